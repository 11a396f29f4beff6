#!/usr/bin/env bash
# On X11 with no session bus (under xvfb-run, with no DBUS_SESSION_BUS_ADDRESS and a runtime
# folder with no bus in it): neither the program nor the toolkit in it, whose accessibility
# bridge looks for the bus as the window shows, launches a bus (dbus-x11's autolaunch would),
# and nothing it started is left when it ends.
# Usage: nobus-tests.sh PROGRAM SAMPLE_FEED_SERVER PUBLISHER_URL OUTPUT_DIR
set -euo pipefail

program=$1
feed_server=$2

# shellcheck source=scratch-session.sh
source "$(dirname "$0")/scratch-session.sh"
unset DBUS_SESSION_BUS_ADDRESS

start_server "$work/feed.port" \
    "$feed_server" --static --port 0 --port-file "$work/feed.port" --log "$work/feed.log"

# Every process the program starts inherits its environment, and with it this mark, even a bus
# daemon that leaves the program's process group and session.
mark="STUMPTICKER_NOBUS_RUN=$$.$RANDOM"
# The processes that carry the mark, as "pid name" lines, the program itself left out.
marked() {
    local environ pid
    for environ in /proc/[0-9]*/environ; do
        pid=${environ#/proc/}
        pid=${pid%/environ}
        [[ $pid != "${app:-}" ]] || continue
        if grep -qszxF "$mark" "$environ"; then
            echo "$pid $(cat "/proc/$pid/comm" 2>/dev/null)"
        fi
    done
}
buses() { marked | grep -E ' (dbus-daemon|dbus-launch)$' || true; }

env "$mark" "$program" --feed "$feed_url" &
app=$!
pids+=("$app")
window=$(xdotool search --sync --onlyvisible --name '^Stumpticker$' | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$window")"
check "the window opens" test -n "$window"
# The load comes a second after the window shows: every look for the bus at start is over.
check "and reads its feed" wait_for 10 grep -q livescores "$work/feed.log"
running=$(buses)
check "while it runs, it has started no bus: ${running:-none}" test -z "$running"

xdotool mousemove --sync $((X + 535)) $((Y + 9)) click 1
check "a click on the hot-spot ends it" wait_for 5 dead "$app"
status=0
wait "$app" || status=$?
check "with status 0" test "$status" -eq 0
left=$(marked)
check "nothing it started is left: ${left:-none}" test -z "$left"

echo "Totals: $passes passed, $failures failed"
exit $((failures > 0))
