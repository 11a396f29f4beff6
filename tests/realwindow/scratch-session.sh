# shellcheck shell=bash
# Sourced by the real-window scripts: a scratch folder, runtime and settings folders of the
# program's own, and every background process stopped when the script ends.
work=$(mktemp -d)
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# Settings of the run's own: the program saves what a test does (a dragged window's place),
# and the user's settings neither reach a test nor are changed by one.
export XDG_CONFIG_HOME="$work/config"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

wait_for() { # seconds, command...
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.05
    done
}
# shellcheck disable=SC2154  # port is the sourcing script's
port_open() { (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; }
alive() { kill -0 "$1" 2>/dev/null; }
dead() { ! kill -0 "$1" 2>/dev/null; }
