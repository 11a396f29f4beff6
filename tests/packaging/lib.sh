# shellcheck shell=bash
# Helpers shared by the packaging tests; sourced, never run.

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Runs a command every 0.1 s until it succeeds; fails once the whole seconds given are up.
wait_for() { # seconds, command...
    local deadline=$((${EPOCHREALTIME//[!0-9]/} + $1 * 1000000))
    shift
    until "$@"; do
        ((${EPOCHREALTIME//[!0-9]/} < deadline)) || return 1
        sleep 0.1
    done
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

# The files `cmake --install` puts under its prefix, as `LC_ALL=C sort` orders them.
installed_files="bin/stumpticker
share/applications/stumpticker.desktop
share/doc/stumpticker/copyright
share/doc/stumpticker/stumpticker.conf.example
share/icons/hicolor/128x128/apps/stumpticker.png
share/icons/hicolor/32x32/apps/stumpticker.png
share/man/man1/stumpticker.1.gz
share/metainfo/org.example.stumpticker.metainfo.xml
share/stumpticker/translations/stumpticker_bn.qm
share/stumpticker/translations/stumpticker_hi.qm
share/stumpticker/translations/stumpticker_ur.qm"

# Fails unless the files under a prefix are the program's own and nothing else.
expect_installed_files() {
    local prefix=$1 actual
    actual=$(cd "$prefix" && find . \( -type f -o -type l \) | sed 's|^\./||' | LC_ALL=C sort)
    if [[ $actual != "$installed_files" ]]; then
        diff -u <(echo "$installed_files") <(echo "$actual") >&2 || true
        fail "installed files differ from the program's own"
    fi
}

# Packs the build tree with CPack into the scratch directory and names the package in $deb.
# The umask is a group-writable one on purpose: the package's modes must not follow it.
build_deb() {
    local build=$1 version=$2
    [[ -x $build/stumpticker ]] || fail "$build/stumpticker is missing: build the project first"
    (umask 0002 && cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch") \
        >"$scratch/cpack.log" 2>&1 || fail "cpack failed: $(cat "$scratch/cpack.log")"
    local debs=("$scratch"/stumpticker_"$version"-1_*.deb)
    [[ -f ${debs[0]} ]] || fail "no stumpticker_$version-1_*.deb made: $(ls "$scratch")"
    # shellcheck disable=SC2034 # read by the scripts that source this file
    deb=${debs[0]}
}

# Value of a key in the [Desktop Entry] group of a desktop file.
desktop_key() {
    local file=$1 key=$2
    awk -v key="$key" '/^\[/ { group = $0 }
        group == "[Desktop Entry]" && index($0, key "=") == 1 { print substr($0, length(key) + 2); exit }' "$file"
}
