#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each one:
#   scripts/fuzz.sh brief        # 15 s per target (CI)
#   scripts/fuzz.sh long [SECS]  # 600 s per target by default
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
mode="${1:-brief}"
secs=15
[ "$mode" = long ] && secs="${2:-600}"
dir="$root/build-fuzz"

# Line tables are all a crash report needs.
CC=clang CXX=clang++ cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DTABRILLO_FUZZ=ON \
    -DTABRILLO_BUILD_TESTS=OFF -DTABRILLO_BUILD_BENCH=OFF >/dev/null
# Every fuzz_* target, less the code generator's helper targets.
targets=$(ninja -C "$dir" -t targets all | sed -n 's/^\(fuzz_[A-Za-z0-9_]*\): .*/\1/p' |
    grep -v '_autogen' | sort -u)
if [ -z "$targets" ]; then
    echo "no fuzz targets"
    exit 0
fi
# shellcheck disable=SC2086
ninja -C "$dir" $targets

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
for t in $targets; do
    exe=$(find "$dir" -type f -name "$t" -perm -u+x | head -n 1)
    corpus="$dir/corpus/$t"
    mkdir -p "$corpus"
    # Seeds and dictionary beside the target's sources: fuzz/<area>/corpus/<area>_<name> or
    # .../<name>, and fuzz/<area>/<name>.dict.
    # New inputs go to the first folder, so the committed seeds stay as they are.
    seeds=()
    dict=()
    short="${t#fuzz_}"
    name="${short#*_}"
    for c in "$root"/fuzz/*/corpus/"$short" "$root"/fuzz/*/corpus/"$name"; do
        if [ -d "$c" ]; then seeds+=("$c"); fi
    done
    for d in "$root"/fuzz/*/"$name".dict; do
        if [ -f "$d" ]; then dict+=(-dict="$d"); fi
    done
    echo "=== fuzz: $t for ${secs}s"
    "$exe" -max_total_time="$secs" -print_final_stats=0 "${dict[@]}" "$corpus" "${seeds[@]}" 2>&1 | tail -n 3
done
echo "fuzzing finished: $(echo "$targets" | wc -w) targets, no crash"
