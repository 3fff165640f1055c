#!/usr/bin/env bash
# Builds Qt for 64-bit Windows with MinGW-w64 from Debian's own qt6-base
# source package, using this machine's Qt tools (moc, rcc, uic) as host tools.
# The result is cached under /var/cache/ex-report (or $EXREPORT_CACHE), keyed
# by the host Qt version, the MinGW version and the configure flags, so that
# a second run only prints the folder.
#
# Prints the install prefix of the cross Qt on its last line of stdout.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cache_root=${EXREPORT_CACHE:-/var/cache/ex-report}
toolchain="$root/cmake/mingw-w64-x86_64.cmake"

log() { echo "build-cross-qt: $*" >&2; }

need_root() {
  if [ "$(id -u)" -ne 0 ]; then
    log "this needs root: $*"
    exit 1
  fi
}

bash "$root/scripts/install-deps.sh" packaging >&2

host_qt=$(dpkg-query -W -f='${Version}' qt6-base-dev | sed 's/[+~-].*//')
mingw_ver=$(x86_64-w64-mingw32-g++-posix -dumpfullversion 2>/dev/null ||
  x86_64-w64-mingw32-g++-posix -dumpversion)

flags=(
  -DCMAKE_BUILD_TYPE=Release
  -DBUILD_SHARED_LIBS=ON
  -DQT_HOST_PATH=/usr
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH 2>/dev/null || echo x86_64-linux-gnu)/cmake
  -DQT_QMAKE_TARGET_MKSPEC=win32-g++
  -DQT_BUILD_EXAMPLES=OFF
  -DQT_BUILD_TESTS=OFF
  -DQT_BUILD_BENCHMARKS=OFF
  -DFEATURE_sql=OFF
  -DFEATURE_network=OFF
  -DFEATURE_dbus=OFF
  -DFEATURE_concurrent=OFF
  -DFEATURE_xml=OFF
  -DFEATURE_opengl=OFF
  -DINPUT_opengl=no
  -DFEATURE_vulkan=OFF
  -DFEATURE_tabletevent=OFF
  -DFEATURE_icu=OFF
  -DFEATURE_system_zlib=OFF
  -DFEATURE_system_pcre2=OFF
  -DFEATURE_system_harfbuzz=OFF
  -DFEATURE_system_freetype=OFF
  -DFEATURE_system_png=OFF
  -DFEATURE_system_jpeg=OFF
  -DFEATURE_system_doubleconversion=OFF
)
flag_hash=$( (printf '%s\n' "${flags[@]}"; cat "$toolchain") | sha256sum | cut -c1-12)
prefix="$cache_root/qt-$host_qt-mingw$mingw_ver-$flag_hash"

if [ -f "$prefix/.complete" ]; then
  log "cached: $prefix"
  echo "$prefix"
  exit 0
fi

# Debian's source of qt6-base, the same version as the host tools.
work="${EXREPORT_QT_WORK:-/var/tmp/ex-report-qt-$flag_hash}"
mkdir -p "$work" "$cache_root"
src=$(find "$work" -maxdepth 1 -type d -name 'qt6-base-*' | head -n1)
if [ -z "$src" ]; then
  if ! apt-get indextargets --format '$(CREATED_BY)' 2>/dev/null | grep -qx Sources; then
    need_root "a deb-src entry"
    # The same mirror and suite as the binary packages come from.
    uri=$(grep -hm1 '^URIs:' /etc/apt/sources.list.d/debian.sources 2>/dev/null | awk '{print $2}')
    suite=$(grep -hm1 '^Suites:' /etc/apt/sources.list.d/debian.sources 2>/dev/null | awk '{print $2}')
    : "${uri:=http://deb.debian.org/debian}" "${suite:=bookworm}"
    cat >/etc/apt/sources.list.d/ex-report-src.sources <<SRC
Types: deb-src
URIs: $uri
Suites: $suite
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SRC
    log "added deb-src entry for $uri $suite"
    apt-get -o DPkg::Lock::Timeout=900 update -qq >&2
  fi
  (cd "$work" && apt-get source -qq "qt6-base=$(dpkg-query -W -f='${Version}' qt6-base-dev)" >&2 ||
    apt-get source -qq qt6-base >&2)
  src=$(find "$work" -maxdepth 1 -type d -name 'qt6-base-*' | head -n1)
fi
log "source: $src"

build="$work/build"
rm -rf "$prefix"
# A build that was stopped half way goes on where it stopped: the folder is
# keyed by the flags, so what is in it was configured with these.
if [ ! -f "$build/build.ninja" ]; then
  rm -rf "$build"
  log "configuring for $prefix"
  cmake -S "$src" -B "$build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    "${flags[@]}" >"$work/configure.log" 2>&1 || {
    tail -n 40 "$work/configure.log" >&2
    exit 1
  }
fi
log "building (this takes a while; log in $work/build.log)"
cmake --build "$build" --parallel "$(nproc)" >>"$work/build.log" 2>&1 || {
  tail -n 40 "$work/build.log" >&2
  exit 1
}
cmake --install "$build" >"$work/install.log" 2>&1
# Only a finished install counts as cached.
touch "$prefix/.complete"
rm -rf "$work"
log "done: $prefix"
echo "$prefix"
