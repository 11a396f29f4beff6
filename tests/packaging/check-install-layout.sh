#!/usr/bin/env bash
# `cmake --install` must put the program, its desktop entry, icons, metainfo, licence,
# manual page and example settings file where a desktop and man look for them, and
# nothing else.
# Usage: check-install-layout.sh <build-dir> <source-dir>
set -euo pipefail
build=$1
source=$2
# shellcheck source=tests/packaging/lib.sh
source "$(dirname "$0")/lib.sh"

prefix=$scratch/prefix
install_tree "$build" "$prefix"

expect_installed_files "$prefix"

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

grep -q '^MIT License$' "$source/LICENSE" || fail "LICENSE is not the MIT licence"
# Debian's machine-readable form: the licence's copyright line and its whole text as Expat.
python3 - "$prefix/share/doc/stumpticker/copyright" "$source/LICENSE" <<'PY' || fail "share/doc/stumpticker/copyright does not carry LICENSE"
import sys

copyright, licence = (open(path, encoding="utf-8").read() for path in sys.argv[1:])
header, files, expat = copyright.rstrip("\n").split("\n\n")
fields = dict(line.split(": ", 1) for line in (header + "\n" + files).splitlines())
text = "\n".join("" if line == " ." else line[1:] for line in expat.splitlines()[1:])
holders = licence.splitlines()[2].removeprefix("Copyright (c) ")
problems = [
    what
    for what, good in (
        ("format", fields.get("Format") == "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"),
        ("files", fields.get("Files") == "*"),
        ("copyright", fields.get("Copyright") == holders),
        ("licence name", fields.get("License") == "Expat" and expat.startswith("License: Expat\n")),
        ("licence text", licence.rstrip("\n").endswith("\n\n" + text)),
    )
    if not good
]
for problem in problems:
    print("FAIL: copyright file:", problem, "differs", file=sys.stderr)
sys.exit(1 if problems else 0)
PY

echo "install layout ok"
