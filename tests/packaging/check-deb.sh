#!/usr/bin/env bash
# CPack must turn the built tree into a Debian package holding just the program, with
# library dependencies worked out by dpkg-shlibdeps plus the fonts the window draws with.
# Usage: check-deb.sh <build-dir> <version>
set -euo pipefail
build=$1
version=$2
# shellcheck source=tests/packaging/lib.sh
source "$(dirname "$0")/lib.sh"

build_deb "$build" "$version"

expected="./usr/bin/stumpticker
./usr/share/applications/stumpticker.desktop
./usr/share/doc/stumpticker/changelog.Debian.gz
./usr/share/doc/stumpticker/copyright
./usr/share/doc/stumpticker/stumpticker.conf.example
./usr/share/icons/hicolor/128x128/apps/stumpticker.png
./usr/share/icons/hicolor/32x32/apps/stumpticker.png
./usr/share/man/man1/stumpticker.1.gz
./usr/share/metainfo/org.example.stumpticker.metainfo.xml
./usr/share/stumpticker/translations/stumpticker_bn.qm
./usr/share/stumpticker/translations/stumpticker_hi.qm
./usr/share/stumpticker/translations/stumpticker_ur.qm"
listing=$(dpkg-deb -c "$deb")
actual=$(awk '$1 !~ /^d/ { print $6 }' <<<"$listing" | LC_ALL=C sort)
if [[ $actual != "$expected" ]]; then
    diff -u <(echo "$expected") <(echo "$actual") >&2 || true
    fail "the package's files differ from the program's own"
fi
grep -q '^-rwxr-xr-x root/root .* \./usr/bin/stumpticker$' <<<"$listing" \
    || fail "usr/bin/stumpticker is not an executable owned by root"

expect_field() {
    local value
    value=$(dpkg-deb -f "$deb" "$1")
    [[ $value == "$2" ]] || fail "$1 is '$value', expected '$2'"
}
expect_field Package stumpticker
expect_field Version "$version-1"
# Whoever packs sets the maintainer in the cache; the control file must carry it as set.
expect_field Maintainer "$(sed -n 's/^STUMPTICKER_PACKAGE_MAINTAINER:STRING=//p' "$build/CMakeCache.txt")"
expect_field Section net
[[ $(dpkg-deb -f "$deb" Description | head -n 1) == "live cricket score viewer for the desktop" ]] \
    || fail "the description does not start with the summary"

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
# The libraries prove dpkg-shlibdeps ran; the fonts are ours.
for package in fonts-liberation fonts-dejavu-core libc6 libqt6core6 libqt6gui6 \
    libqt6widgets6 libqt6network6 libxml2; do
    pattern=", ${package}[ ,(]"
    [[ ", $depends," =~ $pattern ]] || fail "Depends lacks $package"
done

[[ $(dpkg-deb -f "$deb" Recommends) == "xdg-utils, qt6-wayland" ]] \
    || fail "Recommends is not xdg-utils, qt6-wayland"

mkdir "$scratch/unpacked"
dpkg-deb -x "$deb" "$scratch/unpacked"
[[ $(file -b "$scratch/unpacked/usr/bin/stumpticker") == *", stripped" ]] \
    || fail "the packaged program still carries its symbols"

# A release bumps the version and writes its changelog entry together.
changelog=$scratch/unpacked/usr/share/doc/stumpticker/changelog.Debian.gz
newest=$(zcat "$changelog" | dpkg-parsechangelog -l - -S Version)
[[ $newest == "$version-1" ]] || fail "the newest changelog entry is $newest, not $version-1"

echo "package ok: $(basename "$deb")"
