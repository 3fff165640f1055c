#!/usr/bin/env bash
# Makes the packages of the program under dist/:
#   bash scripts/package.sh deb       dist/ex-report_<version>_amd64.deb and its
#                                     debug symbols, ex-report-dbgsym_<version>_amd64.ddeb;
#                                     lintian checks the package when installed
#   bash scripts/package.sh windows   dist/ex-report-<version>-win64.zip and
#                                     dist/ex-report-<version>-win64-setup.exe
# The Windows build needs Qt cross-built for Windows; scripts/build-cross-qt.sh
# makes it once and keeps it in /var/cache/ex-report.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dist="$root/dist"
# The version is the project's, in the top CMakeLists.txt.
version=$(sed -n 's/^project(ex-report VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
[ -n "$version" ] || { echo "no project version in CMakeLists.txt" >&2; exit 1; }

# shellcheck source=scripts/pe-imports.sh
source "$root/scripts/pe-imports.sh"
# shellcheck source=scripts/windows-configure.sh
source "$root/scripts/windows-configure.sh"

usage() {
  echo "usage: bash scripts/package.sh deb|windows" >&2
  exit 2
}
[ $# -eq 1 ] || usage


package_deb() {
  bash "$root/scripts/install-deps.sh" packaging
  local build="$root/build/package-deb"
  # A fresh build folder: the sample must hold only what the build laid out.
  # Built with debug information, which CPack moves into ex-report-dbgsym
  # before it strips the program.
  rm -rf "$build"
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS=-g \
    -DEXREPORT_TESTS=OFF -DEXREPORT_REQUIRE_RETURNS_RECORD=ON -DCMAKE_INSTALL_PREFIX=/usr >/dev/null
  cmake --build "$build"
  (cd "$build" && cpack -G DEB >/dev/null)
  mkdir -p "$dist"
  local deb="$dist/ex-report_${version}_amd64.deb"
  local ddeb="$dist/ex-report-dbgsym_${version}_amd64.ddeb"
  cp "$build/dist/ex-report_${version}_amd64.deb" "$deb"
  cp "$build/dist/ex-report-dbgsym_${version}_amd64.ddeb" "$ddeb"
  mend_ddeb "$ddeb"
  check_deb "$deb"
  check_deb "$ddeb"
  echo "$deb"
  echo "$ddeb"
}

# CPack writes the debug package's md5sums with the paths of its own staging
# folder, which no installed file has. The package is made again with the
# paths inside the package, and with its documentation folder a link to the
# program's, as Debian's own debug packages have it.
mend_ddeb() {
  local ddeb=$1 tmp
  tmp=$(mktemp -d)
  dpkg-deb -R "$ddeb" "$tmp/root"
  (cd "$tmp/root" && find usr -type f -print0 | sort -z | xargs -0 md5sum >DEBIAN/md5sums)
  mkdir -p "$tmp/root/usr/share/doc"
  ln -s ex-report "$tmp/root/usr/share/doc/ex-report-dbgsym"
  dpkg-deb --root-owner-group -Zxz -b "$tmp/root" "$ddeb" >/dev/null
  rm -rf "$tmp"
}

# Lintian's verdict on the package, when lintian is installed: an error
# fails the packaging; warnings and notes are shown.
check_deb() {
  local deb=$1
  if ! command -v lintian >/dev/null; then
    echo "lintian is not installed; the package is not checked" >&2
    return 0
  fi
  echo "lintian $(basename "$deb"):" >&2
  if ! lintian --display-info --fail-on error "$deb" >&2; then
    echo "lintian found errors in $deb" >&2
    return 1
  fi
}

# Copies a Windows program or DLL's DLLs from the cross Qt and the MinGW
# runtime into a folder, following their own imports; Windows' own DLLs are
# not found in these folders and are left out.
copy_dll_closure() {
  local target=$1 dest=$2
  shift 2
  local queue=("$target") seen=" " f name dir
  while [ ${#queue[@]} -gt 0 ]; do
    f=${queue[0]}
    queue=("${queue[@]:1}")
    for name in $(x86_64-w64-mingw32-objdump -p "$f" | sed -n 's/^[[:space:]]*DLL Name: //p'); do
      case "$seen" in *" $name "*) continue ;; esac
      seen="$seen$name "
      for dir in "$@"; do
        if [ -f "$dir/$name" ]; then
          cp "$dir/$name" "$dest/"
          queue+=("$dir/$name")
          break
        fi
      done
    done
  done
}

package_windows() {
  bash "$root/scripts/install-deps.sh" packaging
  local build="$root/build/package-win"
  rm -rf "$build"
  configure_windows_build "$build" OFF
  local qt=$windows_qt
  cmake --build "$build"

  # The portable folder: the program, its DLLs and plugins, the fonts, Qt's
  # Arabic texts, the sample data in Files/ beside the program, the read-me
  # and the licences.
  local stage="$build/stage"
  local app="$stage/ex-report"
  rm -rf "$stage"
  mkdir -p "$app/platforms" "$app/styles" "$app/fonts" "$app/translations" "$app/licences" "$app/Files/DBI"
  cp "$build/bin/ex-report.exe" "$app/"
  cp "$qt/plugins/platforms/qwindows.dll" "$app/platforms/"
  cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$app/styles/"
  local gcc_dir
  gcc_dir=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
  local dll_dirs=("$qt/bin" "$gcc_dir" /usr/x86_64-w64-mingw32/lib)
  for f in "$app/ex-report.exe" "$app"/platforms/*.dll "$app"/styles/*.dll; do
    copy_dll_closure "$f" "$app" "${dll_dirs[@]}"
  done
  x86_64-w64-mingw32-strip --strip-unneeded "$app"/*.dll "$app"/*/*.dll "$app/ex-report.exe"
  # Every DLL that the program, its DLLs and its plugins import is beside the
  # program or part of Windows; a DLL that the copying above missed stops the
  # packaging here rather than the program on a pharmacy's desk.
  check_pe_imports "$app"
  printf '[Paths]\r\nPrefix = .\r\n' >"$app/qt.conf"
  local noto=/usr/share/fonts/truetype/noto
  cp "$noto/NotoSansArabic-Regular.ttf" "$noto/NotoSansArabic-Bold.ttf" \
    "$noto/NotoSans-Regular.ttf" "$noto/NotoSans-Bold.ttf" "$app/fonts/"
  cp /usr/share/qt6/translations/qtbase_ar.qm "$app/translations/"
  cp "$build/bin/Files/1.ver" "$app/Files/"
  cp "$build/bin/Files/DBI/DEB.Dll" "$build/bin/Files/DBI/OrbLists.5F100" "$app/Files/DBI/"
  sed 's/$/\r/' "$root/packaging/windows/README.txt" >"$app/README.txt"
  cp /usr/share/common-licenses/LGPL-3 "$app/licences/Qt-LGPL-3.txt"
  cp /usr/share/common-licenses/GPL-3 "$app/licences/Qt-GPL-3.txt"
  cp /usr/share/doc/libqt6core6/copyright "$app/licences/Qt-copyright.txt"
  cp /usr/share/doc/fonts-noto-core/copyright "$app/licences/Noto-fonts-OFL.txt"
  cp /usr/share/doc/gcc-mingw-w64-base/copyright "$app/licences/MinGW-GCC-runtime.txt"
  cp /usr/share/doc/mingw-w64-common/copyright "$app/licences/MinGW-w64-runtime.txt"
  cp /usr/share/doc/libsqlite3-dev/copyright "$app/licences/SQLite-copyright.txt"

  mkdir -p "$dist"
  local zip="$dist/ex-report-$version-win64.zip"
  rm -f "$zip"
  (cd "$stage" && zip -qr -X "$zip" ex-report)

  # The installer's copy keeps the sample apart (sample/Files), so that the
  # program never takes its installed folder for a data folder.
  local setup_stage="$build/setup-stage"
  rm -rf "$setup_stage"
  cp -r "$app" "$setup_stage"
  mkdir -p "$setup_stage/sample"
  mv "$setup_stage/Files" "$setup_stage/sample/Files"
  # The uninstaller removes what was installed, file by file, and nothing else.
  (cd "$setup_stage" && find . -type f | sed 's|^\./||; s|/|\\|g; s|^|  Delete "$INSTDIR\\|; s|$|"|') \
    >"$build/uninstall-files.nsh"
  (cd "$setup_stage" && find . -mindepth 1 -type d | sort -r | sed 's|^\./||; s|/|\\|g; s|^|  RMDir "$INSTDIR\\|; s|$|"|') \
    >>"$build/uninstall-files.nsh"
  local setup="$dist/ex-report-$version-win64-setup.exe"
  makensis -V2 -DBUILD_INFO="$build/packaging/version.nsh" -DSTAGE="$setup_stage" \
    -DUNINSTALL_LIST="$build/uninstall-files.nsh" \
    -DICON="$build/icons/ex-report.ico" -DOUTFILE="$setup" "$root/packaging/windows/ex-report.nsi"
  echo "$zip"
  echo "$setup"
}

case "$1" in
  deb) package_deb ;;
  windows) package_windows ;;
  *) usage ;;
esac
