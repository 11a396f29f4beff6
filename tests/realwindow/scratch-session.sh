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

# Runs a command every 0.05 s until it succeeds; fails once the whole seconds given are up.
# The clock is read to the microsecond: a bound of one second is never cut short by a tick.
wait_for() { # seconds, command...
    local deadline=$((${EPOCHREALTIME//[!0-9]/} + $1 * 1000000))
    shift
    until "$@"; do
        ((${EPOCHREALTIME//[!0-9]/} < deadline)) || return 1
        sleep 0.05
    done
}
# Starts a server in the background that takes a free port and writes it to port_file, and
# sets port and feed_url to it, so that two test runs on one machine never meet. The
# server's standard output is dropped: it keeps its log where its options say.
start_server() { # port_file, command...
    local port_file=$1
    shift
    rm -f "$port_file"
    "$@" >/dev/null &
    pids+=($!)
    if ! wait_for 10 test -s "$port_file"; then
        echo "FAIL!  : the loopback server did not start: $*"
        exit 1
    fi
    port=$(<"$port_file")
    # shellcheck disable=SC2034 # read by the scripts that source this file
    feed_url="http://127.0.0.1:$port/rss/livescores.xml"
}
alive() { kill -0 "$1" 2>/dev/null; }
dead() { ! kill -0 "$1" 2>/dev/null; }
# One line a check, as QtTest writes them; the script ends with the totals.
failures=0
passes=0
check() { # description, command...
    local description=$1
    shift
    if "$@"; then
        echo "PASS   : $description"
        passes=$((passes + 1))
    else
        echo "FAIL!  : $description"
        failures=$((failures + 1))
    fi
}
