#!/usr/bin/env bash
# Start-up time and peak memory of the program beside a minimal Qt window that
# shows one Arabic and Latin label, alternating, under Xvfb with openbox.
# Time runs from exec to the first window mapped; memory is the process's
# VmHWM. The program starts with a full 500-page book and the sample drug file.
#
#   bash scripts/bench-startup.sh BIN_DIR [ROUNDS]
#
# BIN_DIR is a Release build's bin folder (scripts/bench.sh passes it). To time
# another build of the program with the same helpers, set EX_PROGRAM_DIR to
# that build's bin folder (it must hold ex-report and Files).
set -euo pipefail
bin=$(cd "$1" && pwd)
rounds=${2:-11}

for tool in Xvfb openbox; do
  command -v "$tool" >/dev/null || { echo "bench-startup: $tool is missing" >&2; exit 1; }
done
[ -x "$bin/startup_mapwatch" ] || { echo "bench-startup: startup_mapwatch was not built (libx11-dev)" >&2; exit 1; }

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# The program as installed: the executable beside its Files folder, with a
# full book in place of the sample one.
program_dir=${EX_PROGRAM_DIR:-$bin}
cp "$program_dir/ex-report" "$work/"
cp -r "$program_dir/Files" "$work/Files"
rm -f "$work/Files/Expire.Rpt" "$work/Files/ex-report.lock"
rm -rf "$work/Files/Backup"
"$bin/startup_make_book" "$work/Files/Expire.Rpt"
drugbytes=$(stat -c %s "$work/Files/DBI/DEB.Dll")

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

# One warm-up each, then alternating rounds.
"$bin/startup_mapwatch" "$bin/startup_minimal_window" >/dev/null
"$bin/startup_mapwatch" "$work/ex-report" >/dev/null
: >"$work/minimal" && : >"$work/program"
for _ in $(seq "$rounds"); do
  "$bin/startup_mapwatch" "$bin/startup_minimal_window" >>"$work/minimal"
  "$bin/startup_mapwatch" "$work/ex-report" >>"$work/program"
done

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
mt=$(cut -d' ' -f1 "$work/minimal" | median)
pt=$(cut -d' ' -f1 "$work/program" | median)
mm=$(cut -d' ' -f2 "$work/minimal" | median)
pm=$(cut -d' ' -f2 "$work/program" | median)
awk -v mt="$mt" -v pt="$pt" -v mm="$mm" -v pm="$pm" -v db="$drugbytes" -v n="$rounds" 'BEGIN {
  limit = mm + 1.2 * db / 1024
  printf "start-up, median of %d alternating runs: program %.1f ms, minimal window %.1f ms: %.2fx (target <= 1.5x): %s\n", \
    n, pt, mt, pt / mt, (pt <= 1.5 * mt) ? "met" : "NOT met"
  printf "peak memory (VmHWM): program %.1f MB, minimal window %.1f MB, drug file %.1f MB: limit %.1f MB: %s\n", \
    pm / 1024, mm / 1024, db / 1048576, limit / 1024, (pm <= limit) ? "met" : "NOT met"
}'
