#!/usr/bin/env bash
# Runs the real program on its own accessibility bus (under xvfb-run and dbus-run-session)
# and reads it as a screen reader would.
# Usage: screenreader-tests.sh PROGRAM SAMPLE_FEED_SERVER
set -euo pipefail

program=$1
feed_server=$2

# shellcheck source=scratch-session.sh
source "$(dirname "$0")/scratch-session.sh"

# shellcheck source=accessibility-bus.sh
source "$(dirname "$0")/accessibility-bus.sh"
start_server "$work/feed.port" \
    "$feed_server" --static --port-file "$work/feed.port" --log "$work/feed.log"

# Qt speaks to assistive technology only when asked; a screen reader asks the same way.
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" --feed "$feed_url" &
pids+=($!)

# Debian's own Python carries the accessibility bindings.
/usr/bin/python3 "$(dirname "$0")/screenreader.py" \
    "Australia v India " "England v Pakistan " "South Africa v West Indies "
