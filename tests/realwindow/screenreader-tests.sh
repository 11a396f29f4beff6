#!/usr/bin/env bash
# Runs the real program on its own accessibility bus (under xvfb-run and dbus-run-session)
# and reads it as a screen reader would.
# Usage: screenreader-tests.sh PROGRAM SAMPLE_FEED_SERVER PORT
set -euo pipefail

program=$1
feed_server=$2
port=$3

# shellcheck source=scratch-session.sh
source "$(dirname "$0")/scratch-session.sh"

/usr/libexec/at-spi-bus-launcher --launch-immediately &
pids+=($!)
# The program looks for the accessibility bus once, at start: have it up first.
for _ in $(seq 100); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null 2>&1 && break
    sleep 0.1
done
"$feed_server" --static --port "$port" --log "$work/feed.log" >/dev/null &
pids+=($!)

# Qt speaks to assistive technology only when asked; a screen reader asks the same way.
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" &
pids+=($!)

# Debian's own Python carries the accessibility bindings.
/usr/bin/python3 "$(dirname "$0")/screenreader.py" \
    "Australia v India " "England v Pakistan " "South Africa v West Indies "
