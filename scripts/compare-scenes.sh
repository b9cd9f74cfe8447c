#!/usr/bin/env bash
# Draws every screenshot scene with two builds and compares them pixel by pixel: the table and
# the table actions at each zoom and scale, the replay, look-at-top and reveal windows, the deck
# editor and the internet dialog.
#
#   scripts/compare-scenes.sh BEFORE_BUILD AFTER_BUILD [OUT_DIR]
#
# BEFORE_BUILD and AFTER_BUILD are build trees (say, one of main and one of a branch). The
# pictures are kept in OUT_DIR (a temporary folder by default). Exits 1 when any scene differs.
# The head-to-head game and its connection manager are left out: they shuffle from the clock and
# listen on a free port.
set -euo pipefail
if [ $# -lt 2 ]; then
    sed -n '2,10p' "$0" >&2
    exit 2
fi
before="$(cd "$1" && pwd)/bin"
after="$(cd "$2" && pwd)/bin"
out="${3:-$(mktemp -d)}"
export QT_QPA_PLATFORM=offscreen

draw() {  # draw BIN DIR
    local bin="$1" dir="$2"
    mkdir -p "$dir/dialogs"
    for zoom in 50 75 100 200 400; do
        "$bin/tabrillo-screenshot" "$dir/table-$zoom.png" "$zoom"
        "$bin/tabrillo-screenshot" --actions "$dir/actions-$zoom.png" "$zoom"
    done
    for scale in 1.25 2; do
        QT_SCALE_FACTOR=$scale "$bin/tabrillo-screenshot" "$dir/table-scale$scale.png"
        QT_SCALE_FACTOR=$scale "$bin/tabrillo-screenshot" --actions "$dir/actions-scale$scale.png"
    done
    "$bin/tabrillo-screenshot" --replay "$dir/replay.png"
    "$bin/tabrillo-screenshot" --look "$dir/look.png"
    "$bin/tabrillo-screenshot" --reveal "$dir/reveal.png"
    "$bin/tabrillo-dialog-screenshots" "$dir/dialogs" >/dev/null
    rm -f "$dir/dialogs/head-to-head.png" "$dir/dialogs/connection-manager.png"
}

draw "$before" "$out/before" 2>/dev/null
draw "$after" "$out/after" 2>/dev/null
status=0
count=0
while IFS= read -r picture; do
    count=$((count + 1))
    if ! "$after/tabrillo-screenshot" --same "$out/before/$picture" "$out/after/$picture"; then
        status=1
    fi
done < <(cd "$out/before" && find . -name '*.png' | sort)
if [ "$status" -eq 0 ]; then
    echo "all $count scenes are the same pixel for pixel ($out)"
fi
exit "$status"
