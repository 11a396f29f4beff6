#!/usr/bin/env bash
# The real program in each language it speaks, and in one it does not, on its own
# accessibility bus (under xvfb-run and dbus-run-session): the window, its menu, the Feed
# Address dialog and the About box read as a screen reader reads them; under Urdu, the window
# mirrored. A screenshot of each language is left in SCREENSHOTS when that is given.
# Usage: language-tests.sh PROGRAM SAMPLE_FEED_SERVER [SCREENSHOTS]
set -euo pipefail

program=$1
feed_server=$2
screenshots=${3:-}
here=$(dirname "$0")

# shellcheck source=scratch-session.sh
source "$here/scratch-session.sh"
# shellcheck source=accessibility-bus.sh
source "$here/accessibility-bus.sh"
start_server "$work/feed.port" \
    "$feed_server" --static --port-file "$work/feed.port" --log "$work/feed.log"

# The program's windows on show: its own, and a menu or dialog while one is open.
shown() { xdotool search --onlyvisible --pid "$app" 2>/dev/null | wc -l; }
shown_are() { test "$(shown)" -eq "$1"; }
reader() { /usr/bin/python3 "$here/languagereader.py" "$@"; }
# Qt speaks to assistive technology only when asked; a screen reader asks the same way.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# The language comes from LANGUAGE alone here, over a locale that names none.
export LANG=C.UTF-8
unset LC_ALL LC_MESSAGES

for language in hi bn ur xx; do
    echo "--- LANGUAGE=$language"
    export XDG_CONFIG_HOME=$work/config-$language
    LANGUAGE=$language "$program" --feed "$feed_url" &
    app=$!
    pids+=("$app")
    window=$(xdotool search --sync --onlyvisible --pid "$app" | head -n 1)
    eval "$(xdotool getwindowgeometry --shell "$window")"

    reader "$language" window || failures=$((failures + 1))
    if [[ -n $screenshots ]]; then
        import -window root -crop "548x193+$X+$Y" "$screenshots/window-$language.png"
    fi
    reader "$language" menu "$app" $((X + 300)) $((Y + 130)) || failures=$((failures + 1))
    xdotool key Escape
    wait_for 5 shown_are 1 || true

    # The menu's first entry, by the keyboard the menu grabs, is Feed Address.
    xdotool mousemove --sync $((X + 270)) $((Y + 120)) click 3
    wait_for 5 shown_are 2 || true
    xdotool key Down Return
    reader "$language" feed-dialog || failures=$((failures + 1))
    xdotool key Escape
    wait_for 5 shown_are 1 || true

    # Its last but one, reached upwards, is About.
    xdotool mousemove --sync $((X + 280)) $((Y + 125)) click 3
    wait_for 5 shown_are 2 || true
    xdotool key Up Up Return
    reader "$language" about-box || failures=$((failures + 1))
    xdotool key Escape
    wait_for 5 shown_are 1 || true

    kill "$app"
    wait "$app" 2>/dev/null || true
done

echo "Totals: $((4 * 4 - failures)) passed, $failures failed"
((failures == 0))
