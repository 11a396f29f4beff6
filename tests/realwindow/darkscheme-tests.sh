#!/usr/bin/env bash
# Shows the real program on a light desktop scheme and on a dark one (Qt's GTK platform theme
# with GTK's dark Adwaita), and compares what a person sees (run under xvfb-run).
# Usage: darkscheme-tests.sh PROGRAM SAMPLE_FEED_SERVER PUBLISHER_URL OUTPUT_DIR
set -euo pipefail

program=$1
feed_server=$2
output_dir=$4

# shellcheck source=scratch-session.sh
source "$(dirname "$0")/scratch-session.sh"

start_server "$work/feed.port" \
    "$feed_server" --static --port-file "$work/feed.port" --log "$work/feed.log"
# Nothing but the window itself in the screenshots: no pointer over it, no tooltip.
xdotool mousemove 0 0

loads() { grep -c livescores "$work/feed.log" || true; }
loaded() { (($(loads) > $1)); }
# The window at X, Y shows the first match's details, in dark blue on either scheme.
details_shown() {
    import -window root -crop "528x62+$((X + 11))+$((Y + 90))" +repage "$work/details.png"
    test "$(convert "$work/details.png" -depth 8 txt:- | grep -c '#0000C0' || true)" -gt 20
}

show() { # scheme, environment...
    local scheme=$1
    shift
    local before
    before=$(loads)
    env -u QT_QPA_PLATFORMTHEME -u GTK_THEME "$@" "$program" --feed "$feed_url" &
    local app=$!
    pids+=("$app")
    local window
    window=$(xdotool search --sync --onlyvisible --name '^Stumpticker$' | head -n 1)
    if ! wait_for 10 loaded "$before"; then
        echo "FAIL!  : the window on the $scheme scheme never loaded the feed"
        exit 1
    fi
    eval "$(xdotool getwindowgeometry --shell "$window")"
    if ! wait_for 10 details_shown; then
        echo "FAIL!  : the window on the $scheme scheme never showed the feed"
        exit 1
    fi
    import -window root -crop "548x193+$X+$Y" +repage "$output_dir/scheme-$scheme.png"
    if [[ $scheme == dark ]] && ! grep -q libqgtk3 "/proc/$app/maps"; then
        echo "FAIL!  : the GTK platform theme did not load"
        exit 1
    fi
    kill "$app"
    wait "$app" 2>/dev/null || true
}

show light
show dark QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark
python3 "$(dirname "$0")/schemecontrast.py" "$output_dir/scheme-light.png" "$output_dir/scheme-dark.png"
