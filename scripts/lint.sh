#!/usr/bin/env bash
# The house style, checked: clang-format over every C++ file (fails on any
# difference) and clang-tidy's checks of .clang-tidy over the program's own
# sources. Needs the compile commands of a configured build folder (default:
# build/asan, the one scripts/test.sh makes).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/asan}
cd "$root"

mapfile -t files < <(git ls-files '*.h' '*.cpp')
if ! clang-format --dry-run --Werror "${files[@]}"; then
  echo "clang-format: the files above differ from .clang-format; run clang-format -i on them" >&2
  exit 1
fi

mapfile -t sources < <(git ls-files 'src/*.cpp' 'tools/*.cpp')
run-clang-tidy -quiet -p "$build" -j "$(nproc)" "${sources[@]/#/$root/}" >"$build/clang-tidy.log" 2>&1 || {
  grep -E 'warning:|error:' "$build/clang-tidy.log" | sort -u >&2
  echo "clang-tidy found the faults above (full log: $build/clang-tidy.log)" >&2
  exit 1
}
echo "format and tidy: clean"
