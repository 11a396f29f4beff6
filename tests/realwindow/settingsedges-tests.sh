#!/usr/bin/env bash
# The real program over settings files that are not what they should be: one far larger than
# any settings file opens the window at once on the defaults, says why on stderr and leaves the
# file as it was.
# Usage: settingsedges-tests.sh PROGRAM SAMPLE_FEED_SERVER PUBLISHER_URL OUTPUT_DIR
set -euo pipefail

program=$1
feed_server=$2

# shellcheck source=scratch-session.sh
source "$(dirname "$0")/scratch-session.sh"

start_server "$work/feed.port" \
    "$feed_server" --static --port 0 --port-file "$work/feed.port" --log "$work/feed.log"

settings=$XDG_CONFIG_HOME/stumpticker/stumpticker.conf
mkdir -p "$(dirname "$settings")"
{
    echo "above=true"
    head -c 20000000 /dev/zero | tr '\0' '#'
} >"$settings"
size=$(stat -c %s "$settings")

started=$(date +%s%N)
"$program" --feed "$feed_url" 2>"$work/stderr" &
app=$!
pids+=("$app")
window=$(xdotool search --sync --onlyvisible --name '^Stumpticker$' | head -n 1)
echo "a ${size}-byte settings file: the window showed $((($(date +%s%N) - started) / 1000000)) ms after start"
check "a 20 MB settings file: the window opens" test -n "$window"
said() { grep -qi "settings not read, defaults used: .*stumpticker.conf" "$work/stderr"; }
check "it says on stderr why the settings were not read" wait_for 10 said
loaded() { grep -q "GET" "$work/feed.log"; }
check "it loads the feed as usual" wait_for 10 loaded
kill "$app"
wait_for 10 dead "$app"
check "the settings file is left as it was" test "$(stat -c %s "$settings")" -eq "$size"

echo "Totals: $passes passed, $failures failed"
exit $((failures > 0))
