#!/usr/bin/env bash
# Docks tie a running window to its desktop entry by the window's X11 class, so
# StartupWMClass must be what the real window reports. The program is a build of the
# shipped one that fetches from a closed loopback port, so the test never goes online;
# it runs under the installed name because Qt takes the instance name from it.
# Usage: check-window-class.sh <build-dir> <probe-executable>
set -euo pipefail
build=$1
probe=$2
# shellcheck source=tests/packaging/lib.sh
source "$(dirname "$0")/lib.sh"

prefix=$scratch/prefix
install_tree "$build" "$prefix"
entry=$prefix/share/applications/stumpticker.desktop
wanted_class=$(desktop_key "$entry" StartupWMClass)
wanted_instance=$(desktop_key "$entry" Exec)

mkdir "$scratch/bin" "$scratch/runtime"
chmod 700 "$scratch/runtime"
ln -s "$probe" "$scratch/bin/$wanted_instance"

xvfb_pid=""
app_pid=""
# shellcheck disable=SC2317  # only ever called from the EXIT trap
stop_all() {
    for pid in $app_pid $xvfb_pid; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$scratch"
}
trap stop_all EXIT

# Xvfb picks a free display itself, so parallel tests never fight over one.
Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$scratch/display" \
    >"$scratch/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
    [[ -s $scratch/display ]] && break
    kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start: $(cat "$scratch/xvfb.log")"
    sleep 0.1
done
[[ -s $scratch/display ]] || fail "Xvfb gave no display within 10 s"
DISPLAY=":$(<"$scratch/display")"
export DISPLAY

env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$scratch/runtime" \
    "$scratch/bin/$wanted_instance" >"$scratch/app.log" 2>&1 &
app_pid=$!

wm_class=""
for _ in $(seq 100); do
    kill -0 "$app_pid" 2>/dev/null || fail "the program exited: $(cat "$scratch/app.log")"
    if wm_class=$(xprop -name Stumpticker WM_CLASS 2>/dev/null); then
        break
    fi
    wm_class=""
    sleep 0.1
done
[[ -n $wm_class ]] || fail "no window named Stumpticker appeared within 10 s"
echo "$wm_class"

# WM_CLASS(STRING) = "instance", "class"
[[ $wm_class =~ ^WM_CLASS\(STRING\)\ =\ \"([^\"]*)\",\ \"([^\"]*)\"$ ]] \
    || fail "cannot read WM_CLASS: $wm_class"
instance=${BASH_REMATCH[1]}
class=${BASH_REMATCH[2]}
[[ $class == "$wanted_class" ]] || fail "window class is '$class', StartupWMClass is '$wanted_class'"
[[ $instance == "$wanted_instance" ]] || fail "window instance is '$instance', expected '$wanted_instance'"

echo "window class ok"
