#!/usr/bin/env bash
# Under a window manager: the window saved as kept above others ("above=true") asks the
# manager for _NET_WM_STATE_ABOVE, as read with xprop, and one saved without it does not.
# Usage: keepabove-tests.sh PROGRAM SAMPLE_FEED_SERVER PUBLISHER_URL OUTPUT_DIR
set -euo pipefail

program=$1
feed_server=$2

# shellcheck source=scratch-session.sh
source "$(dirname "$0")/scratch-session.sh"

if ! command -v openbox >/dev/null; then
    echo "SKIP   : openbox not installed"
    exit 0
fi
openbox --sm-disable &
pids+=($!)
# The manager is there once it names itself on the root window.
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
check "the window manager runs" wait_for 10 wm_running

start_server "$work/feed.port" \
    "$feed_server" --static --port 0 --port-file "$work/feed.port" --log "$work/feed.log"

settings=$XDG_CONFIG_HOME/stumpticker/stumpticker.conf
mkdir -p "$(dirname "$settings")"
window_state() { xprop -id "$window" _NET_WM_STATE; }
above() { window_state | grep -q _NET_WM_STATE_ABOVE; }
not_above() { ! window_state | grep -q _NET_WM_STATE_ABOVE; }

for saved in true false; do
    printf 'above=%s\n' "$saved" >"$settings"
    "$program" --feed "$feed_url" &
    app=$!
    pids+=("$app")
    window=$(xdotool search --sync --onlyvisible --name '^Stumpticker$' | head -n 1)
    check "above=$saved: the window opens" test -n "$window"
    if [[ $saved == true ]]; then
        check "above=true: the manager keeps it above others" wait_for 10 above
    else
        check "above=false: the window is managed" wait_for 10 \
            xprop -id "$window" _NET_WM_STATE
        check "above=false: it is not kept above" not_above
    fi
    kill "$app"
    wait_for 10 dead "$app"
done

echo "Totals: $passes passed, $failures failed"
exit $((failures > 0))
