#!/usr/bin/env bash
# The ticker strip of the real program under a window manager (openbox), on an X server, a
# session bus and an accessibility bus of its own: its place and dock properties read with
# xprop and xwininfo, a maximised window stopping short of it, its text read as a screen
# reader reads it, its motion seen in screenshots, its clicks and its menu driven with
# xdotool, and its choices saved and read back by a new start.
# Usage: tickerstrip-tests.sh PROGRAM SAMPLE_FEED_SERVER DATA_DIR (the feed is served from
# a folder of the test's own, not by the sample server)
set -euo pipefail

program=$1
data=$3
here=$(dirname "$0")

# shellcheck source=scratch-session.sh
source "$here/scratch-session.sh"

if ! command -v openbox >/dev/null; then
    echo "SKIP   : openbox not installed"
    exit 0
fi
# shellcheck source=accessibility-bus.sh
source "$here/accessibility-bus.sh"
openbox --sm-disable &
pids+=($!)
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
check "the window manager runs" wait_for 10 wm_running

# Six matches, more than a line of the screen holds; the feed is a file, changed between
# loads.
mkdir -p "$work/site/rss"
feed_file=$work/site/rss/livescores.xml
cp "$data/six.xml" "$feed_file"
start_server "$work/feed.port" "$here/loopback-server.py" files "$work/site" "$work/feed.port" \
    "$work/feed.log"
fetches() { grep -c livescores "$work/feed.log" || true; }

settings=$XDG_CONFIG_HOME/stumpticker/stumpticker.conf
mkdir -p "$(dirname "$settings")"
printf 'ticker=bottom\nteams=Pakistan\n' >"$settings"
saved() { grep -qx "$1" "$settings"; }

eval "$(xwininfo -root | awk '/Width:/ { print "screen_width=" $2 } /Height:/ { print "screen_height=" $2 }')"
start_program() {
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" --feed "$feed_url" &
    app=$!
    pids+=("$app")
    window=$(xdotool search --sync --onlyvisible --name '^Stumpticker$' | head -n 1)
    strip=$(xdotool search --sync --onlyvisible --name '^Stumpticker Ticker$' | head -n 1)
}
# The strip's place: strip_x, strip_y, strip_width, strip_height.
strip_place() {
    eval "$(xwininfo -id "$strip" | awk '
        /Absolute upper-left X:/ { print "strip_x=" $4 }
        /Absolute upper-left Y:/ { print "strip_y=" $4 }
        /Width:/ { print "strip_width=" $2 }
        /Height:/ { print "strip_height=" $2 }')"
}
at_bottom() { strip_place && ((strip_y + strip_height == screen_height)); }
at_top() { strip_place && ((strip_y == 0)); }
shot() { # name: the strip alone
    import -window root -crop "${strip_width}x${strip_height}+${strip_x}+${strip_y}" +repage \
        "$work/$1.png"
}
same() { [[ $(compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1) == 0 ]]; }
differs() { ! same "$1" "$2"; }
shows_anew() { shot "$2" && differs "$1" "$2"; } # before, after
reads() { /usr/bin/python3 "$here/tickerreader.py" text "$@"; }
menu() { # entries..., through the strip's right click
    /usr/bin/python3 "$here/tickerreader.py" menu $((strip_x + 40)) $((strip_y + 2)) "$@"
}
pointer_away() { xdotool mousemove --sync $((screen_width / 2)) $((screen_height / 2)); }
pointer_on_strip() { xdotool mousemove --sync $((strip_x + ${1:-40})) $((strip_y + strip_height / 2)); }

# --- Along the bottom, scrolling ------------------------------------------------------------
pointer_away
start_program
check "the strip opens along the bottom of the screen" wait_for 10 at_bottom
check "it is the screen's full width" test "$strip_x" -eq 0 -a "$strip_width" -eq "$screen_width"
check "it is one line high" test "$strip_height" -ge 12 -a "$strip_height" -le 40
check "it is a dock" bash -c "xprop -id $strip _NET_WM_WINDOW_TYPE | grep -q _NET_WM_WINDOW_TYPE_DOCK"
check "it is on every workspace" bash -c "xprop -id $strip _NET_WM_DESKTOP | grep -q '= 4294967295$'"
check "it reserves the bottom edge" bash -c "xprop -id $strip _NET_WM_STRUT_PARTIAL |
    grep -q '= 0, 0, 0, $strip_height, 0, 0, 0, 0, 0, 0, 0, $((screen_width - 1))$'"
check "it stays above other windows" bash -c "xprop -id $strip _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE"

xmessage -name maximised "a window to maximise" &
pids+=($!)
other=$(xdotool search --sync --onlyvisible --name '^maximised$' | head -n 1)
/usr/bin/python3 "$here/maximise.py" "$other"
maximised() { xprop -id "$other" _NET_WM_STATE | grep -q MAXIMIZED_VERT; }
check "the other window is maximised" wait_for 10 maximised
eval "$(xwininfo -id "$other" | awk '/Absolute upper-left Y:/ { print "other_y=" $4 } /Height:/ { print "other_height=" $2 }')"
check "a maximised window stops short of the strip" \
    test $((other_y + other_height)) -le "$strip_y" -a $((other_y + other_height)) -ge $((strip_y - 2))

check "a screen reader reads every match, the followed team's first" \
    reads "england v Pakistan" "Australia v India" "South Africa v New Zealand" \
    "West Indies v Sri Lanka" "Bangladesh v Afghanistan" "Ireland v Zimbabwe"

shot moving-1
check "it moves" wait_for 5 shows_anew moving-1 moving-2
pointer_on_strip
sleep 0.3
shot paused-1
sleep 1 # proves that nothing moves under the pointer
shot paused-2
check "it stops under the pointer" same paused-1 paused-2
pointer_away
check "it moves on once the pointer leaves" wait_for 5 shows_anew paused-2 moving-3

# --- The menu: Step, then the top of the screen -----------------------------------------------
check "a right click on the strip opens the window's menu: Step" menu "Ticker Strip" "Step"
check "Step is saved" wait_for 5 saved tickermotion=step
check "a right click on the strip opens the window's menu: the top" \
    menu "Ticker Strip" "Top of Screen"
check "the top is saved" wait_for 5 saved ticker=top
check "the strip moves to the top of the screen" wait_for 10 at_top
kill "$app"
wait_for 10 dead "$app"

# --- A new start reads the choices back: the top, stepping ---------------------------------
cp "$data/three.xml" "$feed_file"
pointer_away
start_program
check "a new start opens the strip at the top" wait_for 10 at_top
check "it reserves the top edge" bash -c "xprop -id $strip _NET_WM_STRUT_PARTIAL |
    grep -q '= 0, 0, $strip_height, 0, 0, 0, 0, 0, 0, $((screen_width - 1)), 0, 0$'"
check "the strip reads every match" \
    reads "england v Pakistan" "Australia v India" "South Africa v New Zealand"
sleep 0.5
shot step-1
check "Step changes to the next match" wait_for 8 shows_anew step-1 step-2
check "the screen reader's text stays the same" \
    reads "england v Pakistan" "Australia v India" "South Africa v New Zealand"

# Stopped under the pointer on the second match, a load that reorders the feed keeps it shown.
pointer_on_strip 20
shot step-held
before=$(fetches)
cp "$data/three-moved.xml" "$feed_file"
xdotool key --window "$window" F5
more_fetches() { test "$(fetches)" -gt "$before"; }
check "the feed is read again" wait_for 10 more_fetches
check "the strip reads the feed's new order" \
    reads "england v Pakistan" "South Africa v New Zealand" "Australia v India"
shot step-after-load
check "the load keeps the match in view" same step-held step-after-load

# A click chooses it in the window.
xdotool click 1
check "a click on the strip chooses its match in the window" \
    /usr/bin/python3 "$here/tickerreader.py" chosen "Australia v India"

echo "Totals: $passes passed, $failures failed"
exit $((failures > 0))
