#!/usr/bin/env bash
# A new user's set-up, in a real X window on its own accessibility bus (under xvfb-run and
# dbus-run-session): the program starts with no feed; a right click, "Feed Address…", the
# address typed and confirmed list the feed, read as a screen reader reads it. Then the
# installed desktop entry, registered for feed: links in a private data folder, starts the
# program on the feed of an `xdg-open feed://...`.
# Usage: feedsetup-tests.sh PROGRAM SAMPLE_FEED_SERVER BUILD_DIR
set -euo pipefail

program=$1
feed_server=$2
build_dir=$3
here=$(dirname "$0")

# shellcheck source=scratch-session.sh
source "$here/scratch-session.sh"
# shellcheck source=accessibility-bus.sh
source "$here/accessibility-bus.sh"

# The first visible window of that name; xdotool fails when a window it looks at goes away
# meanwhile (the menu as it closes), so it is asked again until the time is up.
find_window() { # name pattern
    local id
    for _ in $(seq 200); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1) || true
        [[ -n $id ]] && echo "$id" && return 0
        sleep 0.05
    done
    return 1
}

# The feed on whichever port is free; the server names it.
start_server "$work/port" "$feed_server" --static --port 0 --port-file "$work/port" --log "$work/feed.log"
feed_path=/rss/livescores.xml
rows=("Australia v India " "England v Pakistan " "South Africa v West Indies ")
requests() { grep -c "GET $1" "$work/feed.log" || true; }
fetched_more() { test "$(requests "$feed_path")" -gt "$1"; }
# The program's windows on show: its own, and its menu while that is open.
shown() { xdotool search --onlyvisible --pid "$app" 2>/dev/null | wc -l; }
shown_are() { test "$(shown)" -eq "$1"; }
# Qt speaks to assistive technology only when asked; a screen reader asks the same way.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

# --- The window's menu and the feed address dialog -------------------------------------
export XDG_CONFIG_HOME=$work/config-dialog
"$program" &
app=$!
pids+=("$app")
window=$(xdotool search --sync --onlyvisible --name '^Stumpticker$' | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$window")"
sleep 1.5 # proves nothing is fetched past the start-up tick, a second in
check "without a feed, nothing is fetched" test "$(requests "$feed_path")" -eq 0

# A right click on the details box, then the first entry, by the keyboard the menu grabs.
xdotool mousemove --sync $((X + 270)) $((Y + 120)) click 3
wait_for 5 shown_are 2 || true
xdotool key Down Return
dialog=$(find_window '^Feed Address$') || true
check "\"Feed Address…\" opens the dialog" test -n "$dialog"
xdotool windowfocus --sync "$dialog"
xdotool key ctrl+a
xdotool type --delay 5 "http://127.0.0.1:$port$feed_path?via=dialog"
xdotool key Return
check "OK reads the new feed at once" wait_for 2 grep -q "GET $feed_path?via=dialog" "$work/feed.log"
check "and closes the dialog" wait_for 5 bash -c "! xdotool search --onlyvisible --name '^Feed Address$' >/dev/null"
check "the address is saved for the next start" \
    grep -qx "feed=http://127.0.0.1:$port$feed_path?via=dialog" "$XDG_CONFIG_HOME/stumpticker/stumpticker.conf"
echo "Reading the window through the accessibility bus:"
/usr/bin/python3 "$here/screenreader.py" "${rows[@]}" || failures=$((failures + 1))

# The keys open the same one menu, which Escape closes; F5 reads the feed again.
xdotool windowfocus --sync "$window"
for keys in Menu shift+F10; do
    xdotool key "$keys"
    check "$keys opens one menu" wait_for 5 shown_are 2
    xdotool key Escape
    check "which Escape closes" wait_for 5 shown_are 1
done
fetched=$(requests "$feed_path")
xdotool key F5
check "F5 reads the feed at once" wait_for 2 fetched_more "$fetched"

# A screen reader hears each entry as the keyboard reaches it; the reader opens the menu
# itself, once it listens. (Elsewhere on the details box: xdotool's --sync waits long for a
# move to where the pointer already is.)
/usr/bin/python3 "$here/menureader.py" "$app" $((X + 300)) $((Y + 130)) \
    "Feed Address…" "Refresh Now" "Refresh Every" "Feeds…" "Open Publisher's Site" \
    "Follow Teams…" "Notify on Score Changes" "Show in Panel" "Keep Above Other Windows" \
    "Start at Login" "Ticker Strip" "About Stumpticker" "Close" || failures=$((failures + 1))
xdotool key Escape
check "Escape closes the menu and nothing opens" wait_for 5 shown_are 1
kill "$app"
wait_for 10 dead "$app"

# --- A feed: link through xdg-open and the installed desktop entry ---------------------
prefix=$work/prefix
cmake --install "$build_dir" --prefix "$prefix" >/dev/null
export PATH=$prefix/bin:$PATH
export XDG_DATA_HOME=$work/data
export XDG_CONFIG_HOME=$work/config-link
export XDG_DATA_DIRS=$prefix/share:/usr/share
mkdir -p "$XDG_DATA_HOME/applications" "$XDG_CONFIG_HOME"
cp "$prefix/share/applications/stumpticker.desktop" "$XDG_DATA_HOME/applications/"
update-desktop-database "$XDG_DATA_HOME/applications"
check "the desktop entry is listed for feed: links" \
    grep -q '^x-scheme-handler/feed=.*stumpticker.desktop' "$XDG_DATA_HOME/applications/mimeinfo.cache"
xdg-mime default stumpticker.desktop x-scheme-handler/feed
check "xdg-mime names it the handler" \
    test "$(xdg-mime query default x-scheme-handler/feed)" = stumpticker.desktop

# xdg-open runs the handler and may wait for it; the program is found by its window.
xdg-open "feed://127.0.0.1:$port$feed_path?via=link" &
pids+=($!)
window=$(find_window '^Stumpticker$')
linked=$(xdotool getwindowpid "$window")
pids+=("$linked")
check "xdg-open starts the installed program" \
    test "$(readlink "/proc/$linked/exe")" = "$(readlink -f "$prefix/bin/stumpticker")"
check "on the feed of the link, as http" wait_for 10 grep -q "GET $feed_path?via=link" "$work/feed.log"
echo "Reading the window through the accessibility bus:"
/usr/bin/python3 "$here/screenreader.py" "${rows[@]}" || failures=$((failures + 1))
check "a link's address is not saved" test ! -e "$XDG_CONFIG_HOME/stumpticker/stumpticker.conf"

echo "Totals: $failures failed"
((failures == 0))
