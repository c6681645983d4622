#!/usr/bin/env bash
# Idle cost of the tray program with 20 stored shares and the 3-second connection check, side
# by side with a program that only shows a tray icon: CPU time over the same stretch (utime +
# stime from /proc/<pid>/stat, and what their finished children used) and peak resident memory
# (VmHWM). Measured twice: with none of the shares mounted, then with 5 of them mounted from a
# throw-away sshd on 127.0.0.1. Run inside tests/fixtures/session. Writes JSON to the given file.
# Usage: idle.sh <build dir> <output.json>; HOLLOWMERE_IDLE_SECONDS shortens each 60 s.
set -euo pipefail

build=$1
output=$2
seconds=${HOLLOWMERE_IDLE_SECONDS:-60}
settle=3
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
cli=$build/bin/hollowmere-cli
work=$(mktemp -d "${HOLLOWMERE_SESSION_ROOT:-/tmp}/idle.XXXXXX")
remote=$work/remote

# The server: its own host key, the client's key as the only way in, trusted only for its port.
ssh-keygen -q -t ed25519 -N '' -f "$work/host_key"
ssh-keygen -q -t ed25519 -N '' -f "$work/client_key"
# A port nothing answers on.
port=$(shuf -i 20000-60000 -n 1)
while (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; do port=$(shuf -i 20000-60000 -n 1); done
cat >"$work/sshd_config" <<EOF
Port $port
ListenAddress 127.0.0.1
HostKey $work/host_key
AuthorizedKeysFile $work/client_key.pub
PasswordAuthentication no
KbdInteractiveAuthentication no
StrictModes no
PidFile none
Subsystem sftp internal-sftp
EOF
/usr/sbin/sshd -D -e -f "$work/sshd_config" 2>"$work/sshd.log" &
sshd=$!
# ssh reads the known hosts of the passwd home, not of $HOME; only lines for our port go there.
known_hosts=$(getent passwd "$(id -un)" | cut -d: -f6)/.ssh/known_hosts
mkdir -p "$(dirname "$known_hosts")"
echo "[127.0.0.1]:$port $(cut -d' ' -f1-2 "$work/host_key.pub")" >>"$known_hosts"

app=
minimal=
cleanup() {
    for i in $(seq 5); do "$cli" unmount "share$i" >/dev/null 2>&1 || true; done
    kill $app $minimal "$sshd" 2>/dev/null || true
    wait 2>/dev/null || true
    sed -i "/^\[127\.0\.0\.1\]:$port /d" "$known_hosts"
}
trap cleanup EXIT

for i in $(seq 20); do
    if ((i <= 5)); then
        mkdir -p "$remote/share$i"
        where=(--host 127.0.0.1 --port "$port" --user "$(id -un)" --identity-file "$work/client_key"
            --remote-path "$remote/share$i")
    else
        where=(--host 127.0.0.1 --port 9 --user nobody --remote-path "/srv/share$i")
    fi
    "$cli" add --name "share$i" "${where[@]}" --mount-point "$HOME/Remote/share$i" >/dev/null
done

log="$work/idle.log"
"$build/bin/hollowmere" >"$log" 2>&1 &
app=$!
"$build/bin/minimal_tray" >>"$log" 2>&1 &
minimal=$!

# Clock ticks used by the process itself, and by its children that have been waited for.
own_ticks() { sed 's/.*) //' "/proc/$1/stat" | awk '{print $12 + $13}'; }
child_ticks() { sed 's/.*) //' "/proc/$1/stat" | awk '{print $14 + $15}'; }
peak_kib() { awk '/^VmHWM:/ {print $2}' "/proc/$1/status"; }

# Prints "app children minimal", the ticks each used over the measured stretch.
measure() {
    sleep "$settle"
    local a c m
    a=$(own_ticks "$app")
    c=$(child_ticks "$app")
    m=$(own_ticks "$minimal")
    sleep "$seconds"
    echo "$(($(own_ticks "$app") - a)) $(($(child_ticks "$app") - c)) $(($(own_ticks "$minimal") - m))"
}

read -r idle_app idle_children idle_minimal < <(measure)
for i in $(seq 5); do "$cli" mount "share$i" >/dev/null; done
mounted=$(grep -c " $HOME/Remote/share" /proc/self/mountinfo || true)
read -r mounted_app mounted_children mounted_minimal < <(measure)

jq -n --argjson seconds "$seconds" --argjson hz "$(getconf CLK_TCK)" \
    --argjson app "$idle_app" --argjson children "$idle_children" --argjson minimal "$idle_minimal" \
    --argjson mapp "$mounted_app" --argjson mchildren "$mounted_children" --argjson mminimal "$mounted_minimal" \
    --argjson mounted "$mounted" --argjson app_kib "$(peak_kib "$app")" --argjson minimal_kib "$(peak_kib "$minimal")" '
    def percent(t): t / $hz / $seconds * 100;
    {
        seconds: $seconds,
        app_cpu_percent: percent($app),
        app_children_cpu_percent: percent($children),
        total_cpu_percent: percent($app + $children),
        minimal_cpu_percent: percent($minimal),
        mounted_shares: $mounted,
        mounted5_app_cpu_percent: percent($mapp),
        mounted5_children_cpu_percent: percent($mchildren),
        mounted5_total_cpu_percent: percent($mapp + $mchildren),
        mounted5_minimal_cpu_percent: percent($mminimal),
        app_peak_kib: $app_kib,
        minimal_peak_kib: $minimal_kib
    }' >"$output"
