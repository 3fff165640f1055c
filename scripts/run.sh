#!/usr/bin/env bash
# Installs what is missing, builds the program (Release) with its sample data
# beside it, and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"

build="$root/build/release"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DEXREPORT_TESTS=OFF >/dev/null
cmake --build "$build"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No graphical display is available (DISPLAY is not set)." >&2
  echo "To start the program without a screen, run it under a virtual one:" >&2
  echo "  xvfb-run -a bash scripts/run.sh" >&2
  exit 2
fi
exec "$build/bin/ex-report" "$@"
