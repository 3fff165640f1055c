#!/usr/bin/env bash
# Builds the benchmarks in Release and runs them.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"

build="$root/build/bench"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DEXREPORT_TESTS=OFF -DEXREPORT_BENCH=ON >/dev/null
cmake --build "$build"
for b in "$build"/bin/bench_*; do
  echo "== $(basename "$b")"
  (cd "$build/bin" && "$b" "$@")
done
echo "== start-up"
bash "$root/scripts/bench-startup.sh" "$build/bin"
echo "== supplier sheets"
bash "$root/scripts/bench-sheets.sh" "$build/bin"
