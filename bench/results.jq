# Turns the benchmark programs' output and the idle measurement into bench/results/latest.json:
# the raw numbers and one row per measurement, ratio = value / reference.
def ms: . * 1000 * 100 | round / 100;
def fixed(n): . * pow(10; n) | round / pow(10; n);
def ratio(a; b): if b > 0 then (a / b | fixed(3)) else null end;
def yes(x): if x then "yes" else "no" end;
def arg(name; key): name | capture(key + ":(?<v>[0-9]+)").v | tonumber;

($menu[0].benchmarks | map(select(.name | startswith("stateChange")) | {shares: arg(.name; "shares"),
    items: (arg(.name; "items") == 1), exporter: (arg(.name; "exporter") == 1),
    app_s: (.real_time / 1e6), reference_s: .reference_s})) as $changes
| ($menu[0].benchmarks | map(select(.name | startswith("rebuildMenu")) | {shares: arg(.name; "shares"), entries: arg(.name; "entries"),
    app_s: (.real_time / 1000), reference_s: .reference_s})) as $rebuilds
| ($mount[0].benchmarks[0] | {app_s: (.real_time / 1000), reference_s: .reference_s}) as $click
| ($scan[0].benchmarks | map({processes: arg(.name; "processes"), app_s: (.real_time / 1000),
    reference_s: .reference_s})) as $scans
| ($mount[0].benchmarks | map(select(.name | startswith("mountAgainstSshfsAlone")))[0]
    | {app_s: (.real_time / 1000), reference_s: .reference_s}) as $alone
| ($mount[0].benchmarks | map(select(.name | startswith("mountAgainstGio")))[0]
    | {app_s: (.real_time / 1000), reference_s: .reference_s}) as $gio
| ($mount[0].benchmarks | map(select(.name | startswith("fiveSharesOfOneServer")))[0]
    | {app_s: (.real_time / 1000), reference_s: .reference_s}) as $five
| ($sleep[0].benchmarks | map(select(.name | startswith("sleepDelay")))[0]
    | {app_s: (.real_time / 1000)}) as $sleepDelay
| ($sleep[0].benchmarks | map(select(.name | startswith("wakeToUsable")))[0]
    | {app_s: (.real_time / 1000), reference_s: .reference_s}) as $wake
| $idle[0] as $i
| ([$click.reference_s * 0.05, 0.020] | max) as $allowed
| {
    context: $menu[0].context,
    sleep_delay: $sleepDelay, wake_to_usable: $wake,
    menu_rebuild: $rebuilds, menu_state_change: $changes, click_to_mounted: $click, process_scan: $scans, idle: $i,
    rows: (
      [$rebuilds[] | {
          measurement: "Menu rebuild, \(.shares) shares, \(.entries) mounted",
          value: "\(.app_s | ms) ms", reference: "\(.reference_s | ms) ms",
          ratio: ratio(.app_s; .reference_s),
          target: (if .shares == 100 then "< 5 ms" else "-" end),
          met: (if .shares == 100 then yes(.app_s < 0.005) else "-" end)}]
      + [$rebuilds | group_by(.entries)[]
          | (map(select(.shares == 100))[0]) as $hundred | (map(select(.shares == 1000))[0]) as $thousand
          | {measurement: "Menu growth 100 -> 1000 shares, \($hundred.entries) mounted",
             value: "\(ratio($thousand.app_s; $hundred.app_s))x", reference: "10x",
             ratio: ratio($thousand.app_s / $hundred.app_s; 10),
             target: "linear: <= 12x", met: yes($thousand.app_s / $hundred.app_s <= 12)}]
      + [$changes[] | (if .items then 100e-6 else 30e-6 end) as $target | {
          measurement: "Menu update, 1 of \(.shares) shares, \(if .items then "items come or go" else "label only" end), \(if .exporter then "exported" else "menu alone" end)",
          value: "\(.app_s * 1e6 | fixed(1)) us", reference: "\(.reference_s | ms) ms (full rebuild)",
          ratio: ratio(.app_s; .reference_s), target: "<= \($target * 1e6) us",
          met: yes(.app_s <= $target)}]
      + [{measurement: "Click to mounted (key login)",
          value: "\($click.app_s | ms) ms", reference: "\($click.reference_s | ms) ms",
          ratio: ratio($click.app_s; $click.reference_s),
          target: "adds < \($allowed | ms) ms",
          met: yes($click.app_s - $click.reference_s < $allowed)}]
      + [{measurement: "Mount from no connection, against sshfs alone",
          value: "\($alone.app_s | ms) ms", reference: "\($alone.reference_s | ms) ms",
          ratio: ratio($alone.app_s; $alone.reference_s), target: "<= 1.15x",
          met: yes($alone.app_s <= 1.15 * $alone.reference_s)}]
      + [{measurement: "Mount from no connection, against gio mount (password)",
          value: "\($gio.app_s | ms) ms", reference: "\($gio.reference_s | ms) ms",
          ratio: ratio($gio.app_s; $gio.reference_s), target: "faster",
          met: yes($gio.app_s < $gio.reference_s)}]
      + [{measurement: "Five shares of one server, one after the other, against one",
          value: "\($five.app_s | ms) ms", reference: "\($five.reference_s | ms) ms",
          ratio: ratio($five.app_s; $five.reference_s), target: "<= 2x",
          met: yes($five.app_s <= 2 * $five.reference_s)}]
      + [{measurement: "Sleep delay, 5 shares (one busy, one hung)",
          value: "\($sleepDelay.app_s | ms) ms", reference: "2000 ms (limit)",
          ratio: ratio($sleepDelay.app_s; 2), target: "< 1000 ms",
          met: yes($sleepDelay.app_s < 1)},
         {measurement: "Wake to usable, 5 shares of 2 servers, against sshfs by hand",
          value: "\($wake.app_s | ms) ms", reference: "\($wake.reference_s | ms) ms",
          ratio: ratio($wake.app_s; $wake.reference_s), target: "<= 1.2x",
          met: yes($wake.app_s <= 1.2 * $wake.reference_s)}]
      + [$scans[] | {measurement: "Process scan, \(.processes) extra processes",
          value: "\(.app_s | ms) ms", reference: "\(.reference_s | ms) ms",
          ratio: ratio(.app_s; .reference_s), target: "-", met: "-"}]
      + [{measurement: "Idle CPU with children, none mounted, \($i.seconds) s",
          value: "\($i.total_cpu_percent | fixed(3)) %", reference: "\($i.minimal_cpu_percent | fixed(3)) %",
          ratio: ratio($i.total_cpu_percent; $i.minimal_cpu_percent),
          target: "< 0.1 % of a core", met: yes($i.total_cpu_percent < 0.1)},
         {measurement: "  of which its children (probes)",
          value: "\($i.app_children_cpu_percent | fixed(3)) %", reference: "-", ratio: null,
          target: "-", met: "-"},
         {measurement: "Idle CPU with children, \($i.mounted_shares) mounted, \($i.seconds) s",
          value: "\($i.mounted5_total_cpu_percent | fixed(3)) %",
          reference: "\($i.mounted5_minimal_cpu_percent | fixed(3)) %",
          ratio: ratio($i.mounted5_total_cpu_percent; $i.mounted5_minimal_cpu_percent),
          target: "< 0.3 % of a core", met: yes($i.mounted5_total_cpu_percent < 0.3)},
         {measurement: "  of which its children (probes)",
          value: "\($i.mounted5_children_cpu_percent | fixed(3)) %", reference: "-", ratio: null,
          target: "-", met: "-"},
         {measurement: "Idle peak memory (VmHWM)",
          value: "\($i.app_peak_kib) KiB", reference: "\($i.minimal_peak_kib) KiB",
          ratio: ratio($i.app_peak_kib; $i.minimal_peak_kib),
          target: "< 1.5x", met: yes($i.app_peak_kib < 1.5 * $i.minimal_peak_kib)}]
      | map(.ratio |= (if . == null then "-" else tostring end)))
  }
