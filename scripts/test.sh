#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs every test through CTest.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"

build="$root/build/asan"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DEXREPORT_SANITIZE=ON -DEXREPORT_TESTS=ON >/dev/null
cmake --build "$build"

# Printing tests need a running print server with test queues.
if [ -x "$root/scripts/cups-test-server.sh" ]; then
  # shellcheck source=/dev/null
  source "$root/scripts/cups-test-server.sh"
  cups_test_server_start
  trap cups_test_server_stop EXIT
fi

export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure -j 2 "$@"
