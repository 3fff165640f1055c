#!/usr/bin/env bash
# The supplier sheets' command on a full book (500 pages, 25,000 rows, 50
# companies: 550 sheets in 50 PDF files) beside the program's start on the
# same data folder, alternating, under Xvfb with openbox. The command's time
# runs from exec to its end; the window's from exec to its window mapped.
#
#   bash scripts/bench-sheets.sh BIN_DIR [ROUNDS]
#
# BIN_DIR is a Release build's bin folder (scripts/bench.sh passes it).
set -euo pipefail
bin=$(cd "$1" && pwd)
rounds=${2:-5}

for tool in Xvfb openbox; do
  command -v "$tool" >/dev/null || { echo "bench-sheets: $tool is missing" >&2; exit 1; }
done
[ -x "$bin/startup_mapwatch" ] || { echo "bench-sheets: startup_mapwatch was not built (libx11-dev)" >&2; exit 1; }

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# The program as installed, with a full book in place of the sample one.
cp "$bin/ex-report" "$work/"
cp -r "$bin/Files" "$work/Files"
rm -f "$work/Files/Expire.Rpt" "$work/Files/ex-report.lock"
rm -rf "$work/Files/Backup"
"$bin/startup_make_book" "$work/Files/Expire.Rpt"

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 50); do
  [ -e "/tmp/.X11-unix/X${display#:}" ] && break
  sleep 0.1
done
export DISPLAY=$display
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 1
unset QT_QPA_PLATFORM

sheets_once() {
  rm -rf "$work/out" && mkdir "$work/out"
  local start end
  start=$(date +%s%N)
  "$work/ex-report" --data "$work" --supplier-sheets "$work/out" >/dev/null
  end=$(date +%s%N)
  awk -v ns=$((end - start)) 'BEGIN { printf "%.1f\n", ns / 1e6 }'
}

# One warm-up each, then alternating rounds.
sheets_once >/dev/null
"$bin/startup_mapwatch" "$work/ex-report" --data "$work" >/dev/null
files=$(find "$work/out" -name '*.pdf' | wc -l)
: >"$work/sheets" && : >"$work/window"
for _ in $(seq "$rounds"); do
  sheets_once >>"$work/sheets"
  "$bin/startup_mapwatch" "$work/ex-report" --data "$work" | cut -d' ' -f1 >>"$work/window"
done

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
st=$(median <"$work/sheets")
wt=$(median <"$work/window")
awk -v st="$st" -v wt="$wt" -v n="$rounds" -v files="$files" 'BEGIN {
  printf "supplier sheets of a full book (%d PDF files), median of %d alternating runs: command %.1f ms, window start %.1f ms: %.2fx (target <= 3x): %s\n", \
    files, n, st, wt, st / wt, (st <= 3 * wt) ? "met" : "NOT met"
}'
