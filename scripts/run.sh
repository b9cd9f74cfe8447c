#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds Tabrillo and starts it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/deps.sh" run
"$root/scripts/build.sh" "$root/build" -DCMAKE_BUILD_TYPE=Release -DTABRILLO_BUILD_TESTS=OFF -DTABRILLO_BUILD_BENCH=OFF
exec "$root/build/bin/tabrillo" "$@"
