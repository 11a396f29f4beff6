# shellcheck shell=bash
# Helpers shared by the packaging tests; sourced, never run.

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# A scratch directory that goes away however the test ends.
scratch=$(mktemp -d "${TMPDIR:-/tmp}/stumpticker-packaging.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

# Installs the build tree the way a user would, into a directory of its own.
install_tree() {
    local build=$1 prefix=$2
    [[ -x $build/stumpticker ]] || fail "$build/stumpticker is missing: build the project first"
    cmake --install "$build" --prefix "$prefix" >/dev/null
}

# Value of a key in the [Desktop Entry] group of a desktop file.
desktop_key() {
    local file=$1 key=$2
    awk -v key="$key" '/^\[/ { group = $0 }
        group == "[Desktop Entry]" && index($0, key "=") == 1 { print substr($0, length(key) + 2); exit }' "$file"
}
