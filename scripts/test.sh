#!/usr/bin/env bash
# Sets up a fresh Debian machine, then builds and runs the tests twice: a normal build with every
# test, and an AddressSanitizer + UndefinedBehaviorSanitizer build of the libraries (the code that
# reads peers' lines, files, the bus and the router) with the tools and tests that need no window.
# Then every fuzz target runs briefly. Each phase's time is printed at the end.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
jobs="$(nproc)"

phases=()
phase() {
    local name="$1"; shift
    local start=$SECONDS
    "$@"
    phases+=("$(printf '%-22s %4d s' "$name" $((SECONDS - start)))")
}
report() {
    echo "=== phase times on $jobs cores"
    for p in "${phases[@]}"; do echo "    $p"; done
}
trap report EXIT

phase "packages" "$root/scripts/deps.sh" test

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

build() {
    local dir="$1"; shift
    echo "=== build: $dir"
    "$root/scripts/build.sh" "$dir" "$@"
}
run_tests() {
    echo "=== test: $1"
    # One private session bus for the automation tests.
    dbus-run-session -- ctest --test-dir "$1" --output-on-failure -j "$jobs" --timeout 600
}

# No debug information in the normal build: nothing there reads it (a failing test says where
# it failed, and no core is kept). The sanitizer build keeps line tables for its reports.
# -O1: a fifth cheaper to compile than -O2, and the tests measure no speed; the benchmarks are
# only built here, and run from a build of their own.
phase "normal build" build "$root/build-ci" -DTABRILLO_UNITY_TESTS=ON -DTABRILLO_UNITY_LIBS=ON \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g0 -DNDEBUG" \
    -DTABRILLO_BUILD_BENCH=ON
phase "normal tests" run_tests "$root/build-ci"
# -O0: instrumented, -O1 compiles at nearly twice the cost and saves less in the tests than that.
phase "sanitizer build" build "$root/build-ci-asan" -DTABRILLO_UNITY_TESTS=ON -DTABRILLO_UNITY_LIBS=ON \
    -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g1" -DTABRILLO_SANITIZE=ON \
    -DTABRILLO_WINDOWS=OFF -DTABRILLO_BUILD_BENCH=OFF
phase "sanitizer tests" run_tests "$root/build-ci-asan"

if [ -x "$root/scripts/fuzz.sh" ]; then
    phase "fuzz build and run" "$root/scripts/fuzz.sh" brief
fi
