#!/usr/bin/env bash
# Sets up a fresh Debian machine, then builds and runs every test twice: a normal build and an
# AddressSanitizer + UndefinedBehaviorSanitizer build. Then each fuzz target runs briefly.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
jobs="$(nproc)"
"$root/scripts/deps.sh" test

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

run_suite() {
    local dir="$1"; shift
    echo "=== build: $dir"
    "$root/scripts/build.sh" "$dir" "$@"
    echo "=== test: $dir"
    # One private session bus for the automation tests.
    dbus-run-session -- ctest --test-dir "$dir" --output-on-failure -j "$jobs" --timeout 600
}

# Line tables are all a failing test's or a sanitizer's backtrace needs, and cost a quarter
# (normal build) and a tenth (sanitizer build) less time than full debug information.
run_suite "$root/build-ci" -DTABRILLO_UNITY_TESTS=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DTABRILLO_BUILD_BENCH=ON
run_suite "$root/build-ci-asan" -DTABRILLO_UNITY_TESTS=ON -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS_DEBUG="-g1" -DTABRILLO_SANITIZE=ON -DTABRILLO_BUILD_BENCH=OFF

if [ -x "$root/scripts/fuzz.sh" ]; then
    "$root/scripts/fuzz.sh" brief
fi
