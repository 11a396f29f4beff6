# shellcheck shell=bash disable=SC2034  # sample_feed_url is read by the sourcing script
# Sourced by scripts/run and scripts/demo: starts scripts/sample-feed-server on a free
# loopback port, logging to $1, and sets sample_feed_url to its feed's address. The server
# stops when the sourcing script ends.

sample_feed_dir=$(mktemp -d)
sample_feed_pid=""
sample_feed_url=""
# shellcheck disable=SC2317  # only ever called from the EXIT trap
stop_sample_feed() {
    if [[ -n $sample_feed_pid ]]; then
        kill "$sample_feed_pid" 2>/dev/null || true
        wait "$sample_feed_pid" 2>/dev/null || true
    fi
    rm -rf "$sample_feed_dir"
}
trap stop_sample_feed EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

start_sample_feed() {
    local log=$1
    scripts/sample-feed-server --port-file "$sample_feed_dir/port" --log "$log" >/dev/null &
    sample_feed_pid=$!
    for _ in $(seq 100); do
        if [[ -s $sample_feed_dir/port ]]; then
            sample_feed_url="http://127.0.0.1:$(<"$sample_feed_dir/port")/rss/livescores.xml"
            return 0
        fi
        if ! kill -0 "$sample_feed_pid" 2>/dev/null; then
            echo "sample feed server exited early" >&2
            return 1
        fi
        sleep 0.1
    done
    echo "sample feed server gave no port within 10 s" >&2
    return 1
}
