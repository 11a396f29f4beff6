#!/usr/bin/env bash
# Runs the real program natively on Wayland, under a headless Weston compositor, on its own
# accessibility bus (under dbus-run-session): its window maps at its size, the first load
# fills the list, and pressing the close hot-spot ends the program with status 0.
# Usage: wayland-tests.sh PROGRAM SAMPLE_FEED_SERVER
set -euo pipefail

program=$1
feed_server=$2

# shellcheck source=scratch-session.sh
source "$(dirname "$0")/scratch-session.sh"

# Nothing of X: the program must find its way on Wayland alone.
unset DISPLAY
socket=stumpticker-test-$$
weston --backend=headless-backend.so --socket="$socket" --width=1024 --height=768 \
    --idle-time=0 --log="$work/weston.log" &
pids+=($!)
if ! wait_for 10 test -S "$XDG_RUNTIME_DIR/$socket"; then
    echo "FAIL!  : Weston did not start"
    cat "$work/weston.log"
    exit 1
fi

# shellcheck source=accessibility-bus.sh
source "$(dirname "$0")/accessibility-bus.sh"
start_server "$work/feed.port" \
    "$feed_server" --static --port-file "$work/feed.port" --log "$work/feed.log"

WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    "$program" --feed "$feed_url" 2>"$work/program.log" &
program_pid=$!

status=0
/usr/bin/python3 "$(dirname "$0")/wayland.py" \
    "Australia v India " "England v Pakistan " "South Africa v West Indies " || status=$?

# The press on the close hot-spot ends the program, by itself and cleanly.
exit_status=""
if wait_for 10 dead "$program_pid"; then
    wait "$program_pid" && exit_status=0 || exit_status=$?
fi
if [[ $exit_status == 0 ]]; then
    echo "PASS   : the program ended with status 0 when closed"
else
    echo "FAIL!  : the program did not end with status 0 when closed (${exit_status:-still running})"
    kill "$program_pid" 2>/dev/null || true
    status=1
fi
if ((status)); then
    echo "-- program's messages:"
    cat "$work/program.log"
    echo "-- feed server's log:"
    cat "$work/feed.log"
fi
exit "$status"
