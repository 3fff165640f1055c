#!/usr/bin/env bash
# Makes the packages of the program under dist/:
#   bash scripts/package.sh deb       dist/ex-report_<version>_amd64.deb
#   bash scripts/package.sh windows   dist/ex-report-<version>-win64.zip and
#                                     dist/ex-report-<version>-win64-setup.exe
# The Windows build needs Qt cross-built for Windows; scripts/build-cross-qt.sh
# makes it once and keeps it in /var/cache/ex-report.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dist="$root/dist"
version=$(sed -n 's/^project(ex-report VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")

usage() {
  echo "usage: bash scripts/package.sh deb|windows" >&2
  exit 2
}
[ $# -eq 1 ] || usage

apt_install() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed$' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "These packages are missing and installing them needs root: ${missing[*]}" >&2
    exit 1
  fi
  DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 install -y -qq \
    --no-install-recommends "${missing[@]}"
}

package_deb() {
  bash "$root/scripts/install-deps.sh"
  apt_install dpkg-dev fakeroot
  local build="$root/build/package-deb"
  # A fresh build folder: the sample must hold only what the build laid out.
  rm -rf "$build"
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DEXREPORT_TESTS=OFF \
    -DCMAKE_INSTALL_PREFIX=/usr >/dev/null
  cmake --build "$build"
  (cd "$build" && cpack -G DEB >/dev/null)
  mkdir -p "$dist"
  cp "$build/dist/ex-report_${version}_amd64.deb" "$dist/"
  echo "$dist/ex-report_${version}_amd64.deb"
}

case "$1" in
  deb) package_deb ;;
  windows) bash "$root/scripts/package-windows.sh" "$version" ;;
  *) usage ;;
esac
