#!/usr/bin/env bash
# Traces what the program touches before its window first paints: the start-up bench's
# child runs main() and leaves at the first paint. Prints the files and network calls, and
# fails when the program opened an internet socket.
# Usage: trace-startup.sh BENCH_STARTUP LABEL [COMMAND PREFIX...]
set -euo pipefail

bench_startup=$1
label=$2
shift 2
log=$(mktemp)
trap 'rm -f "$log"' EXIT

# A private session bus for the traced start-up: without one, the program's first look for
# the bus can launch a bus daemon (dbus-x11's autolaunch), which outlives the program, and
# strace -f would wait for it for ever.
"$@" dbus-run-session -- strace -f -qq -e trace=network,openat -o "$log" \
    "$bench_startup" --child http://127.0.0.1:9/ --exit-at-paint >/dev/null

opens=$(grep -c 'openat(' "$log" || true)
failed=$(grep -c 'openat(.*= -1' "$log" || true)
network=$(grep -vc 'openat(' "$log" || true)
internet=$(grep -cE 'AF_INET6?[,}]' "$log" || true)
echo
echo "Before the first paint, $label (strace -f -e trace=network,openat)"
printf '  %-52s %10d\n' "files opened (openat)" "$opens"
printf '  %-52s %10d\n' "  of which failed (not there)" "$failed"
printf '  %-52s %10d\n' "network calls (socket, connect, ...)" "$network"
printf '  %-52s %10d       goal 0             %s\n' "internet sockets (AF_INET, AF_INET6)" \
    "$internet" "$([[ $internet -eq 0 ]] && echo met || echo MISSED)"
echo "  files by place:"
grep 'openat(' "$log" | grep -v '= -1' | sed -E 's/.*openat\([^"]*"([^"]*)".*/\1/' |
    sed -E -e 's#^/usr/lib/x86_64-linux-gnu/qt6/plugins/([^/]*)/.*#Qt plugins (\1)#' \
        -e 's#^/(usr/)?lib/x86_64-linux-gnu/[^/]*\.so.*#shared libraries#' \
        -e 's#^/usr/lib/locale/.*#locale#' \
        -e 's#^(/usr/share/fonts|/var/cache/fontconfig|/usr/share/fontconfig|/etc/fonts).*#fonts (fontconfig)#' |
    sort | uniq -c | sort -rn | head -12 | sed 's/^/    /'
[[ $internet -eq 0 ]]
