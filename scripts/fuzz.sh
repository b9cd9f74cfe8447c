#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each one, as many at a time as there are cores:
#   scripts/fuzz.sh brief        # about 60 s in all, shared among the targets (CI)
#   scripts/fuzz.sh long [SECS]  # SECS (600 by default) for every target
# Brief runs give each target the same share of core time, so more cores fuzz longer in the same
# minute, and more targets do not make CI slower.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
mode="${1:-brief}"
jobs="$(nproc)"
dir="$root/build-fuzz"

# Line tables are all a crash report needs.
CC=clang CXX=clang++ cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DTABRILLO_FUZZ=ON \
    -DTABRILLO_WINDOWS=OFF -DTABRILLO_BUILD_TESTS=OFF -DTABRILLO_BUILD_BENCH=OFF >/dev/null
# Every fuzz_* target, less the code generator's helper targets.
targets=$(ninja -C "$dir" -t targets all | sed -n 's/^\(fuzz_[A-Za-z0-9_]*\): .*/\1/p' |
    grep -v '_autogen' | sort -u)
if [ -z "$targets" ]; then
    echo "no fuzz targets"
    exit 0
fi
count=$(echo "$targets" | wc -w)
# shellcheck disable=SC2086
ninja -C "$dir" -j "$jobs" $targets

if [ "$mode" = long ]; then
    secs="${2:-600}"
else
    # 60 s of wall time on every core, shared out; at least 5 s each.
    secs=$((60 * jobs / count))
    [ "$secs" -lt 5 ] && secs=5
fi

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
logs="$dir/logs"
mkdir -p "$logs"

# Runs one target for secs seconds; its output goes to a log of its own, shown when it is done.
fuzz_one() {
    local t="$1"
    local exe corpus short name
    exe=$(find "$dir" -type f -name "$t" -perm -u+x | head -n 1)
    corpus="$dir/corpus/$t"
    mkdir -p "$corpus"
    # Seeds and dictionary beside the target's sources: fuzz/<area>/corpus/<area>_<name> or
    # .../<name>, and fuzz/<area>/<name>.dict. New inputs go to the first folder, so the
    # committed seeds stay as they are.
    local seeds=() dict=()
    short="${t#fuzz_}"
    name="${short#*_}"
    for c in "$root"/fuzz/*/corpus/"$short" "$root"/fuzz/*/corpus/"$name"; do
        if [ -d "$c" ]; then seeds+=("$c"); fi
    done
    for d in "$root"/fuzz/*/"$name".dict; do
        if [ -f "$d" ]; then dict+=(-dict="$d"); fi
    done
    "$exe" -max_total_time="$secs" -print_final_stats=0 "${dict[@]}" "$corpus" "${seeds[@]}" \
        > "$logs/$t.log" 2>&1
}

echo "=== fuzz: $count targets, ${secs}s each, $jobs at a time"
failed=()
running=()
finish() {
    # The oldest run of the batch; its status decides.
    local pid="${running[0]%%:*}" t="${running[0]#*:}"
    running=("${running[@]:1}")
    if wait "$pid"; then
        echo "--- $t"
    else
        echo "--- $t FAILED"
        failed+=("$t")
    fi
    tail -n 3 "$logs/$t.log"
}
for t in $targets; do
    fuzz_one "$t" &
    running+=("$!:$t")
    if [ "${#running[@]}" -ge "$jobs" ]; then finish; fi
done
while [ "${#running[@]}" -gt 0 ]; do finish; done

if [ "${#failed[@]}" -gt 0 ]; then
    echo "fuzzing found a crash in: ${failed[*]} (logs in $logs)"
    exit 1
fi
echo "fuzzing finished: $count targets, no crash"
