#!/usr/bin/env bash
# Debian's own checker must find no error and no warning in the package CPack makes; its
# informational and pedantic notes are listed for the reader, not failed on.
# Usage: check-lintian.sh <build-dir> <version>
set -euo pipefail
build=$1
version=$2
# shellcheck source=tests/packaging/lib.sh
source "$(dirname "$0")/lib.sh"

build_deb "$build" "$version"

status=0
report=$(lintian --fail-on error,warning --no-override --display-info --pedantic \
    --display-experimental --tag-display-limit 0 "$deb" 2>"$scratch/lintian.err") || status=$?
echo "$report"
if grep -E '^[EW]: ' <<<"$report" >/dev/null || ((status != 0)); then
    cat "$scratch/lintian.err" >&2
    fail "lintian finds errors or warnings in $(basename "$deb") (exit status $status)"
fi

echo "lintian ok: $(basename "$deb")"
