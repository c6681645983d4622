#!/usr/bin/env bash
# Idle cost of the tray program with 20 stored shares and the 3-second connection check, side
# by side with a program that only shows a tray icon: CPU time over the same stretch (utime +
# stime from /proc/<pid>/stat, and what their finished children used) and peak resident memory
# (VmHWM). Run inside tests/fixtures/session. Writes JSON to the given file.
# Usage: idle.sh <build dir> <output.json>; HOLLOWMERE_IDLE_SECONDS shortens the 60 s.
set -euo pipefail

build=$1
output=$2
seconds=${HOLLOWMERE_IDLE_SECONDS:-60}
settle=3
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

for i in $(seq 20); do
    "$build/bin/hollowmere-cli" add --name "share$i" --host 127.0.0.1 --port 9 --user nobody \
        --remote-path "/srv/share$i" --mount-point "$HOME/Remote/share$i" >/dev/null
done

log="${HOLLOWMERE_SESSION_ROOT:-/tmp}/idle.log"
"$build/bin/hollowmere" >"$log" 2>&1 &
app=$!
"$build/bin/minimal_tray" >>"$log" 2>&1 &
minimal=$!
trap 'kill "$app" "$minimal" 2>/dev/null || true; wait 2>/dev/null || true' EXIT

# Clock ticks used by the process itself, and by its children that have been waited for.
own_ticks() { sed 's/.*) //' "/proc/$1/stat" | awk '{print $12 + $13}'; }
child_ticks() { sed 's/.*) //' "/proc/$1/stat" | awk '{print $14 + $15}'; }
peak_kib() { awk '/^VmHWM:/ {print $2}' "/proc/$1/status"; }

sleep "$settle"
app_own=$(own_ticks "$app")
app_children=$(child_ticks "$app")
minimal_own=$(own_ticks "$minimal")
sleep "$seconds"
app_own=$(($(own_ticks "$app") - app_own))
app_children=$(($(child_ticks "$app") - app_children))
minimal_own=$(($(own_ticks "$minimal") - minimal_own))

jq -n --argjson seconds "$seconds" --argjson hz "$(getconf CLK_TCK)" \
    --argjson app "$app_own" --argjson children "$app_children" --argjson minimal "$minimal_own" \
    --argjson app_kib "$(peak_kib "$app")" --argjson minimal_kib "$(peak_kib "$minimal")" '{
        seconds: $seconds,
        app_cpu_percent: ($app / $hz / $seconds * 100),
        app_children_cpu_percent: ($children / $hz / $seconds * 100),
        minimal_cpu_percent: ($minimal / $hz / $seconds * 100),
        app_peak_kib: $app_kib,
        minimal_peak_kib: $minimal_kib
    }' >"$output"
