#!/usr/bin/env bash
# A distribution's build: a fresh clone of the source tree's last commit, configured with
# -DBUILD_TESTING=OFF and no other option, must build without the tests, the benchmarks or
# warnings as errors, install into a staging directory (DESTDIR) just the program's own
# files, and the installed program must run.
# The calling build's generator and compiler launcher (ccache) come through CMake's own
# environment variables, so the command line stays the packager's.
# Usage: check-fresh-clone.sh <source-dir> <version> [<generator> [<compiler-launcher>]]
set -euo pipefail
source=$1
version=$2
generator=${3:-}
launcher=${4:-}
# shellcheck source=tests/packaging/lib.sh
source "$(dirname "$0")/lib.sh"

if ! git -C "$source" rev-parse --verify --quiet HEAD >/dev/null; then
    echo "SKIP: $source is not a git checkout with a commit"
    exit 77
fi
clone=$scratch/source
git clone --quiet "$source" "$clone" || fail "git clone $source failed"

# Nothing of the calling build or the developer's environment may reach the configure step.
unset CMAKE_BUILD_TYPE CMAKE_CONFIGURATION_TYPES CMAKE_CXX_FLAGS CXXFLAGS LDFLAGS
if [[ -n $generator ]]; then
    export CMAKE_GENERATOR=$generator
fi
if [[ -n $launcher ]]; then
    export CMAKE_CXX_COMPILER_LAUNCHER=$launcher
    # The clone's folder differs from run to run: paths taken relative to it let the
    # compiler cache serve the next run as well.
    export CCACHE_BASEDIR=$scratch CCACHE_NOHASHDIR=true
fi

build=$scratch/build
log=$scratch/build.log
step() { # what, command...
    local what=$1
    shift
    "$@" >>"$log" 2>&1 || fail "$what failed: $(tail -n 40 "$log")"
}
step "configure" cmake -S "$clone" -B "$build" -DBUILD_TESTING=OFF
step "build" cmake --build "$build" --parallel "$(nproc)"
step "install" env DESTDIR="$scratch/root" cmake --install "$build"

# The defaults a packager gets: no tests, no benchmarks, no -Werror.
cache_value() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
[[ $(cache_value BUILD_TESTING) == OFF ]] || fail "BUILD_TESTING is not OFF"
[[ $(cache_value STUMPTICKER_WERROR) == OFF ]] || fail "warnings are errors by default"
if grep -q -- '-Werror' "$build/compile_commands.json"; then
    fail "the build compiles with -Werror"
fi
built=$(find "$build" -type f -executable \( -name 'tst_*' -o -name 'bench_*' -o -name 'fuzz_*' \))
[[ -z $built ]] || fail "a build without tests made test programs: $built"

# Under the default prefix inside the staging directory, and nowhere else.
prefix=$scratch/root/usr/local
outside=$(cd "$scratch/root" && find . -type f -not -path './usr/local/*')
[[ -z $outside ]] || fail "installed outside the prefix: $outside"
expect_installed_files "$prefix"

shown=$(QT_QPA_PLATFORM=offscreen "$prefix/bin/stumpticker" --version) \
    || fail "the installed program does not run"
[[ $shown == *"$version"* ]] || fail "the installed program says '$shown', not version $version"

echo "fresh clone builds and installs with -DBUILD_TESTING=OFF"
