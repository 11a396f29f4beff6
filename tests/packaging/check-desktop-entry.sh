#!/usr/bin/env bash
# The installed desktop entry must validate cleanly and launch the installed program by
# name, with the link it is opened on, with the icon from the theme.
# Usage: check-desktop-entry.sh <build-dir>
set -euo pipefail
build=$1
# shellcheck source=tests/packaging/lib.sh
source "$(dirname "$0")/lib.sh"

prefix=$scratch/prefix
install_tree "$build" "$prefix"
entry=$prefix/share/applications/stumpticker.desktop

# Hints are advice about menu placement; errors and warnings are real faults.
report=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate rejects the entry: $report"
if grep -E ': (error|warning):' <<<"$report"; then
    fail "desktop-file-validate complains about the entry"
fi

expect_key() {
    local value
    value=$(desktop_key "$entry" "$1")
    [[ $value == "$2" ]] || fail "$1 is '$value', expected '$2'"
}
expect_key Type Application
expect_key Name Stumpticker
expect_key Comment "A live cricket score viewer"
expect_key Exec "stumpticker %u"
expect_key MimeType "x-scheme-handler/feed;"
expect_key Icon stumpticker
expect_key Terminal false
expect_key StartupWMClass Stumpticker

# The languages the program speaks name and describe it in their own words.
for language in bn hi ur; do
    for key in Name GenericName Comment Keywords; do
        translated=$(desktop_key "$entry" "$key[$language]")
        [[ -n $translated && $translated != "$(desktop_key "$entry" "$key")" ]] \
            || fail "$key[$language] is missing or English: '$translated'"
    done
done

categories=";$(desktop_key "$entry" Categories)"
for category in Network Sports; do
    [[ $categories == *";$category;"* ]] || fail "Categories lacks $category: $categories"
done

exec_line=$(desktop_key "$entry" Exec)
[[ -x $prefix/bin/${exec_line%% *} ]] || fail "Exec names no installed program"
[[ -f $prefix/share/icons/hicolor/32x32/apps/$(desktop_key "$entry" Icon).png ]] \
    || fail "Icon names no installed icon"

echo "desktop entry ok"
