#!/usr/bin/env bash
# One window, and its place kept, in a real X window on a session bus of its own (under
# xvfb-run and dbus-run-session): a later start hands its address to the running window and
# ends; a drag is saved and the next start opens there, unless no screen shows that place;
# without a session bus every start opens its own window.
# Usage: windowplace-tests.sh PROGRAM SAMPLE_FEED_SERVER
set -euo pipefail

program=$1
feed_server=$2

# shellcheck source=scratch-session.sh
source "$(dirname "$0")/scratch-session.sh"

start_server "$work/port" "$feed_server" --static --port 0 --port-file "$work/port" --log "$work/feed.log"
feed=$feed_url
export XDG_CONFIG_HOME=$work/config
settings=$XDG_CONFIG_HOME/stumpticker/stumpticker.conf
read -r screen_width screen_height < <(xdpyinfo | awk '/dimensions:/ { split($2, d, "x"); print d[1], d[2] }')

windows() { xdotool search --onlyvisible --name '^Stumpticker$' 2>/dev/null | wc -l; }
windows_are() { test "$(windows)" -eq "$1"; }
start() { # arguments...
    "$program" "$@" &
    app=$!
    pids+=("$app")
    window=$(xdotool search --sync --onlyvisible --name '^Stumpticker$' | tail -n 1)
    eval "$(xdotool getwindowgeometry --shell "$window")"
}
stop() { kill "$app"; wait_for 10 dead "$app"; }
centred() { test "$X" -eq $(((screen_width - 548) / 2)) -a "$Y" -eq $(((screen_height - 193) / 2)); }

# --- One window -----------------------------------------------------------------------
start --feed "$feed"
first=$app
check "the first start opens centred" centred
check "and reads its feed" wait_for 10 grep -q "GET /rss/livescores.xml" "$work/feed.log"
timeout 10 "$program" --feed "http://127.0.0.1:$port/rss/livescores.xml?later" &
later=$!
status=0
wait "$later" || status=$?
check "a later start ends at once, with status 0" test "$status" -eq 0
check "the running window reads its address" wait_for 3 grep -q "GET /rss/livescores.xml?later" "$work/feed.log"
check "one window still" windows_are 1
check "the first start runs on" alive "$first"
check "a handed address is not saved" test ! -e "$settings"

# --- Its place kept -------------------------------------------------------------------
# Dragged by the title, in steps, as a hand would.
xdotool mousemove --sync $((X + 100)) $((Y + 7)) mousedown 1
for step in 1 2 3 4 5; do
    xdotool mousemove --sync $((X + 100 + step * 30)) $((Y + 7 + step * 16))
done
xdotool mouseup 1
check "the drag is saved once the window settles" wait_for 5 grep -qs '^position=' "$settings"
eval "$(xdotool getwindowgeometry --shell "$window")"
check "where the window is" grep -qx "position=$X,$Y" "$settings"
check "after the drag" test "$X" -eq $(((screen_width - 548) / 2 + 150)) -a "$Y" -eq $(((screen_height - 193) / 2 + 80))
dragged_x=$X
dragged_y=$Y
stop

start
check "the next start opens there" test "$X" -eq "$dragged_x" -a "$Y" -eq "$dragged_y"
stop

printf '# mine\nposition=%d,%d\n' $((screen_width + 100)) 40 >"$settings"
start
check "a place no screen shows opens centred" centred
stop
check "and stays in the file as written" grep -qx "position=$((screen_width + 100)),40" "$settings"

# --- Without a session bus ------------------------------------------------------------
unset DBUS_SESSION_BUS_ADDRESS
"$program" --feed "$feed" &
pids+=($!)
"$program" --feed "$feed" &
pids+=($!)
check "without a session bus each start opens its own window" wait_for 10 windows_are 2

echo "Totals: $failures failed"
((failures == 0))
