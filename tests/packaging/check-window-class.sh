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
Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 1024x768x24 3>"$scratch/display" \
    >"$scratch/xvfb.log" 2>&1 &
xvfb_pid=$!
display_given() {
    [[ -s $scratch/display ]] && return 0
    kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start: $(cat "$scratch/xvfb.log")"
    return 1
}
wait_for 10 display_given || fail "Xvfb gave no display within 10 s"
DISPLAY=":$(<"$scratch/display")"
export DISPLAY

# No session bus: on the developer's own, a Stumpticker open on the desktop would take the
# start over. Settings of its own, so that the developer's feed and window place play no
# part.
env -u WAYLAND_DISPLAY -u DBUS_SESSION_BUS_ADDRESS QT_QPA_PLATFORM=xcb \
    XDG_RUNTIME_DIR="$scratch/runtime" XDG_CONFIG_HOME="$scratch/config" \
    "$scratch/bin/$wanted_instance" >"$scratch/app.log" 2>&1 &
app_pid=$!

# The window may be found before Qt has set its class, so wait for a class to read.
# Generous, because a busy machine can take a while to start a Qt program.
wm_class_pattern='^WM_CLASS\(STRING\) = "([^"]*)", "([^"]*)"$'
wm_class=""
class_read() {
    kill -0 "$app_pid" 2>/dev/null || fail "the program exited: $(cat "$scratch/app.log")"
    wm_class=$(xprop -name Stumpticker WM_CLASS 2>&1) || true
    [[ $wm_class =~ $wm_class_pattern ]]
}
wait_for 30 class_read \
    || fail "no window named Stumpticker with a class within 30 s: $wm_class $(cat "$scratch/app.log")"
echo "$wm_class"

instance=${BASH_REMATCH[1]}
class=${BASH_REMATCH[2]}
[[ $class == "$wanted_class" ]] || fail "window class is '$class', StartupWMClass is '$wanted_class'"
[[ $instance == "$wanted_instance" ]] || fail "window instance is '$instance', expected '$wanted_instance'"

echo "window class ok"
