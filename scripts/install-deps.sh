#!/usr/bin/env bash
# Installs the Debian packages the program needs to build, run, test and print.
# Quick when everything is there already: apt-get runs only for what is missing.
#   bash scripts/install-deps.sh             build, run, test
#   bash scripts/install-deps.sh packaging   also what the packages and the
#                                            Windows checks need (cross
#                                            compiler, wine, NSIS, ...)
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config ccache
  qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev
  libgl1-mesa-dev libcups2-dev libsqlite3-dev
  fonts-noto-core qt6-translations-l10n
  libgtest-dev libbenchmark-dev
  xvfb xauth imagemagick poppler-utils
  cups printer-driver-cups-pdf util-linux
  tzdata
  openbox libx11-dev
  clang-format clang-tidy
)
if [ "${1:-}" = packaging ]; then
  packages+=(
    dpkg-dev fakeroot lintian
    g++-mingw-w64-x86-64-posix qt6-base-private-dev
    wine64 nsis zip unzip fonts-dejavu-core python3 tcl
    qt6-translations-l10n
    openbox xdotool x11-utils
  )
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed$'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
  echo "These packages are missing and installing them needs root: ${missing[*]}" >&2
  exit 1
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get -o DPkg::Lock::Timeout=900 install -y -qq --no-install-recommends "${missing[@]}"
