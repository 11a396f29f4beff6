#!/usr/bin/env bash
# `cmake --install` must put the program, its desktop entry, icons, metainfo and licence
# where a desktop looks for them, and nothing else.
# Usage: check-install-layout.sh <build-dir> <source-dir>
set -euo pipefail
build=$1
source=$2
# shellcheck source=tests/packaging/lib.sh
source "$(dirname "$0")/lib.sh"

prefix=$scratch/prefix
install_tree "$build" "$prefix"

expected="bin/stumpticker
share/applications/stumpticker.desktop
share/doc/stumpticker/copyright
share/icons/hicolor/128x128/apps/stumpticker.png
share/icons/hicolor/32x32/apps/stumpticker.png
share/metainfo/org.example.stumpticker.metainfo.xml"
actual=$(cd "$prefix" && find . \( -type f -o -type l \) | sed 's|^\./||' | LC_ALL=C sort)
if [[ $actual != "$expected" ]]; then
    diff -u <(echo "$expected") <(echo "$actual") >&2 || true
    fail "installed files differ from the program's own"
fi

binary=$prefix/bin/stumpticker
[[ -x $binary ]] || fail "bin/stumpticker is not executable"
[[ $(file -b "$binary") == "ELF "*" executable"* ]] || fail "bin/stumpticker is not an ELF executable"
if [[ $(readelf -d "$binary") == *"$build"* ]]; then
    fail "bin/stumpticker still looks for libraries in the build tree"
fi

for size in 32 128; do
    icon=$prefix/share/icons/hicolor/${size}x${size}/apps/stumpticker.png
    [[ $(file -b "$icon") == "PNG image data, $size x $size,"* ]] \
        || fail "the ${size}x${size} icon is not a $size x $size PNG: $(file -b "$icon")"
    cmp -s "$icon" "$source/assets/stumpticker-$size.png" \
        || fail "the ${size}x${size} icon is not assets/stumpticker-$size.png"
done

cmp -s "$prefix/share/doc/stumpticker/copyright" "$source/LICENSE" \
    || fail "share/doc/stumpticker/copyright is not the LICENSE file"
grep -q '^MIT License$' "$source/LICENSE" || fail "LICENSE is not the MIT licence"

echo "install layout ok"
