# Configures a Windows build of the program with the cross toolchain, the
# Qt of scripts/build-cross-qt.sh and the SQLite of
# scripts/build-cross-sqlite.sh (both built once and cached); sourced by
# scripts/package.sh and scripts/windows-smoke.sh.
#
#   configure_windows_build <build folder> <ON|OFF: build the tests>
#
# The record of returns is required: a Windows build without it stops here.
configure_windows_build() {
  local build=$1 tests=$2 here qt sqlite multiarch
  here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
  qt=$(bash "$here/scripts/build-cross-qt.sh" | tail -n1)
  sqlite=$(bash "$here/scripts/build-cross-sqlite.sh" | tail -n1)
  multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH 2>/dev/null || echo x86_64-linux-gnu)
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DEXREPORT_TESTS="$tests" \
    -DCMAKE_TOOLCHAIN_FILE="$here/cmake/mingw-w64-x86_64.cmake" -DCMAKE_PREFIX_PATH="$qt" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$multiarch/cmake" \
    -DEXREPORT_REQUIRE_RETURNS_RECORD=ON \
    -DSQLite3_INCLUDE_DIR="$sqlite/include" -DSQLite3_LIBRARY="$sqlite/lib/libsqlite3.a" >/dev/null
  # The folder of the cross Qt, for the callers that copy its DLLs.
  windows_qt=$qt
  windows_sqlite=$sqlite
}
