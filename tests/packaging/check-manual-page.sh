#!/usr/bin/env bash
# The installed manual page must render without a single groff or man warning, name this
# release, and give whatis(1) its one-line summary; the example settings file next to it
# must change nothing as installed and show the key to uncomment.
# Usage: check-manual-page.sh <build-dir> <version>
set -euo pipefail
build=$1
version=$2
# shellcheck source=tests/packaging/lib.sh
source "$(dirname "$0")/lib.sh"

prefix=$scratch/prefix
install_tree "$build" "$prefix"
page=$prefix/share/man/man1/stumpticker.1.gz
[[ -f $page ]] || fail "no manual page installed"

LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l "$page" \
    >"$scratch/page.txt" 2>"$scratch/warnings" || fail "man cannot render the page"
if [[ -s $scratch/warnings ]]; then
    cat "$scratch/warnings" >&2
    fail "man warns about the page"
fi

zgrep -q "^\.TH STUMPTICKER 1 [0-9-]* \"Stumpticker $version\" " "$page" \
    || fail "the page's title line does not name Stumpticker $version"
whatis=$(lexgrog "$page") || fail "lexgrog finds no NAME line"
[[ $whatis == *'"stumpticker - live cricket score viewer for the desktop"' ]] \
    || fail "unexpected whatis entry: $whatis"

example=$prefix/share/doc/stumpticker/stumpticker.conf.example
[[ -f $example ]] || fail "no example settings file installed"
if grep -Ev '^([#;].*|\[General\])?$' "$example"; then
    fail "the example settings file sets something as installed"
fi
grep -Eq '^;feed=https?://[^/]*\.example\.org/' "$example" \
    || fail "the example settings file does not show the feed key with an example.org address"

echo "manual page ok"
