#!/usr/bin/env bash
# Drives the real program in a real X window (run under xvfb-run): a person's clicks, drags
# and pointer moves through xdotool, what they see through screenshots.
# Every server takes a free port, named to the program with --feed.
# Usage: realwindow-tests.sh PROGRAM SAMPLE_FEED_SERVER PUBLISHER_URL OUTPUT_DIR
set -euo pipefail

program=$1
feed_server=$2
publisher_url=$3
output_dir=$4
servers="$(dirname "$0")/loopback-server.py"

# shellcheck source=scratch-session.sh
source "$(dirname "$0")/scratch-session.sh"


screenshot() { import -window root "$work/$1.png"; }
# Colour of one screen pixel as #RRGGBB.
pixel() { convert "$work/$1.png" -crop "1x1+$2+$3" -depth 8 txt:- | tail -n 1 | grep -o '#[0-9A-F]\{6\}'; }
crop() { convert "$work/$1.png" -crop "$2" +repage "$work/$3.png"; }
same() { [[ $(compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1) == 0 ]]; }
differs() { ! same "$1" "$2"; }
# How many pixels of a picture have exactly the given colour.
count_colour() { convert "$work/$1.png" -depth 8 txt:- | grep -c "$2" || true; }

start_program() { # [program]
    "${1:-$program}" --feed "$feed_url" &
    app=$!
    pids+=("$app")
    window=$(xdotool search --sync --onlyvisible --name '^Stumpticker$' | head -n 1)
    eval "$(xdotool getwindowgeometry --shell "$window")"
    wx=$X
    wy=$Y
}

# Clicks and moves are given in the window's own pixels. xdotool's --sync waits for the
# pointer to move, and so long for a move to where it already is: that one is left out.
move_to() {
    local x=$((wx + $1)) y=$((wy + $2))
    [[ $(xdotool getmouselocation) == "x:$x y:$y "* ]] || xdotool mousemove --sync "$x" "$y"
}
click_at() { move_to "$1" "$2"; xdotool click 1; }
# The details box in a new screenshot, as a picture of the given name; what the window shows
# takes a moment after a click, so the checks below take it again until it reads as expected.
details() { # name
    screenshot "$1-screen"
    crop "$1-screen" 528x62+$((wx + 11))+$((wy + 90)) "$1"
}
details_are() { details "$1" && "$2" "$1" "$3"; } # name, same|differs, other name
details_shown() { details "$1" && test "$(count_colour "$1" '#0000C0')" -gt 20; } # name

# A browser that only notes what it was asked to open.
cat >"$work/browser" <<RECORDER
#!/bin/sh
echo "\$@" >>"$work/browser.log"
RECORDER
chmod +x "$work/browser"
export BROWSER="$work/browser"

# --- A feed that answers ---------------------------------------------------------------
start_server "$work/feed.port" \
    "$feed_server" --static --port-file "$work/feed.port" --log "$work/feed.log"

start_program
screen_width=$(xdpyinfo | awk '/dimensions:/ { split($2, d, "x"); print d[1] }')
check "window is 548 x 193 and centred" \
    test "$WIDTH" -eq 548 -a "$HEIGHT" -eq 193 -a "$wx" -eq $(((screen_width - 548) / 2))

wait_for 10 grep -q livescores "$work/feed.log"
wait_for 10 details_shown details-first || true
crop details-first-screen 548x193+$wx+$wy window
cp "$work/window.png" "$output_dir/screenshot.png"
check "details of the first match are shown in dark blue" \
    test "$(count_colour details-first '#0000C0')" -gt 20

# The list's second row lies at y 54 to 66 of the window.
click_at 250 60
check "a click on the second row shows other details" \
    wait_for 5 details_are details-second differs details-first
click_at 250 47
check "a click on the first row shows its details again" \
    wait_for 5 details_are details-first-again same details-first

# The hot-spot's frame in a new screenshot of the given name: black at its left and right.
framed() { # name
    screenshot "$1"
    test "$(pixel "$1" $((wx + 525)) $((wy + 10)))" = "#000000" -a "$(pixel "$1" $((wx + 544)) $((wy + 10)))" = "#000000"
}
unframed() { screenshot "$1" && test "$(pixel "$1" $((wx + 525)) $((wy + 10)))" != "#000000"; }
move_to 535 9
check "the pointer on the hot-spot frames it" wait_for 5 framed hover
check "the frame's top stays under the bar" test "$(pixel hover $((wx + 535)) "$wy")" = "#708BDE"
move_to 200 8
check "the pointer on the title removes the frame" wait_for 5 unframed title

drag() { # button
    move_to 200 8
    xdotool mousedown "$1"
    for step in 1 2 3 4 5; do
        xdotool mousemove --sync $((wx + 200 + step * 10)) $((wy + 8 + step * 6))
    done
    xdotool mouseup "$1"
}
at() { # x, y: the window's place, read into X and Y
    eval "$(xdotool getwindowgeometry --shell "$window")"
    test "$X" -eq "$1" -a "$Y" -eq "$2"
}
drag 3
sleep 0.3 # proves the window stays put in that time
check "a right drag of the title leaves the window" at "$wx" "$wy"
drag 1
check "a left drag of the title moves the window by the pointer's offset" \
    wait_for 5 at $((wx + 50)) $((wy + 30))
wx=$X
wy=$Y

click_at 510 166
wait_for 5 test -s "$work/browser.log" || true
check "a click on the logo opens the publisher's site" \
    grep -qxF "$publisher_url" "$work/browser.log"

click_at 535 1
sleep 1 # proves the program runs on in that time
check "a click above the hot-spot, on the bar, does not close" alive "$app"

started=$SECONDS
click_at 535 9
wait_for 1 dead "$app" || true
check "a click on the hot-spot ends the program within a second" dead "$app"
status=0
wait "$app" || status=$?
check "the program ends with status 0" test "$status" -eq 0 -a $((SECONDS - started)) -le 2

# --- Two matches listed alike, a refresh, the keyboard ----------------------------------
kill "${pids[@]}" 2>/dev/null || true
wait 2>/dev/null || true
pids=()
# Two fixtures between the same sides read the same in the first two rows; the feed is the
# fixture file, served as it is at every fetch.
mkdir -p "$work/twins/rss"
touch "$work/twins.log" # no request yet, until the first is logged
cp "$(dirname "$0")/../data/twins.xml" "$work/twins/rss/livescores.xml"
start_server "$work/twins.port" \
    "$servers" files "$work/twins" "$work/twins.port" "$work/twins.log"
fetches() { grep -c 'GET /rss/livescores.xml' "$work/twins.log" || true; }
fetched() { test "$(fetches)" -ge "$1"; }

# This build refreshes every 5 seconds rather than 30, so that the test need not wait.
start_program "$QUICK_REFRESH_PROGRAM"
wait_for 10 fetched 1
wait_for 10 details_shown twins-first || true
click_at 250 60
check "the second of two rows that read the same shows its own match" \
    wait_for 5 details_are twins-second differs twins-first

launches=$(wc -l <"$work/browser.log")
launched() { test "$(wc -l <"$work/browser.log")" -gt "$launches"; }
move_to 510 166
xdotool click --repeat 2 --delay 120 1
wait_for 5 launched || true
sleep 1.5 # proves no second launch follows in that time
check "a double click on the logo runs the browser once" \
    test "$(wc -l <"$work/browser.log")" -eq $((launches + 1))

# Each step below fits between two refreshes.
check "the feed is fetched again at the next refresh" wait_for 10 fetched $(($(fetches) + 1))
sleep 0.5 # proves the details do not change as the refreshed feed comes in
details twins-refreshed
check "the second of two rows that read the same stays chosen across a refresh" \
    same twins-second twins-refreshed
xdotool key Down
check "after the refresh, Down moves the selection on" \
    wait_for 5 details_are twins-third differs twins-refreshed
xdotool key Up
check "and Up back to the second" wait_for 5 details_are twins-up same twins-second

# --- A feed that never answers: closing during the load -----------------------------------
kill "${pids[@]}" 2>/dev/null || true
wait 2>/dev/null || true
pids=()
start_server "$work/silent.port" "$servers" silent "$work/silent.port" "$work/silent.log"
start_program
# The start-up load is waiting for the feed once the server holds its connection.
wait_for 10 test -s "$work/silent.log" || true
check "the program runs while its load waits" alive "$app"
click_at 535 9
wait_for 1 dead "$app" || true
check "closing during a load ends the program within a second" dead "$app"
status=0
wait "$app" || status=$?
check "and with status 0" test "$status" -eq 0

echo "Totals: $passes passed, $failures failed"
exit $((failures > 0))
