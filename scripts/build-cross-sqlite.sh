#!/usr/bin/env bash
# Builds SQLite for 64-bit Windows with MinGW-w64 from Debian's own sqlite3
# source package (the same version as this machine's libsqlite3-dev, with
# Debian's patches): the one-file form of the library is made with the
# source's own tools, then compiled into a static library.
# The result is cached under /var/cache/ex-report (or $EXREPORT_CACHE), keyed
# by the SQLite version, the MinGW version and the compile flags.
#
# Prints the install prefix (include/sqlite3.h, lib/libsqlite3.a) on its last
# line of stdout.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cache_root=${EXREPORT_CACHE:-/var/cache/ex-report}

log() { echo "build-cross-sqlite: $*" >&2; }

bash "$root/scripts/install-deps.sh" packaging >&2

version=$(dpkg-query -W -f='${Version}' libsqlite3-dev)
mingw_ver=$(x86_64-w64-mingw32-gcc-posix -dumpfullversion 2>/dev/null ||
  x86_64-w64-mingw32-gcc-posix -dumpversion)

# Threads as the program's own build has them; no loading of extensions, so
# that a database file can never make the program run code from a DLL.
flags=(
  -O2
  -DSQLITE_THREADSAFE=1
  -DSQLITE_OMIT_LOAD_EXTENSION=1
  -DSQLITE_DQS=0
  -DSQLITE_DEFAULT_FOREIGN_KEYS=1
  -DSQLITE_WIN32_MALLOC=0
)
flag_hash=$(printf '%s\n' "${flags[@]}" | sha256sum | cut -c1-12)
prefix="$cache_root/sqlite-${version//[^0-9A-Za-z.]/_}-mingw$mingw_ver-$flag_hash"

if [ -f "$prefix/.complete" ]; then
  log "cached: $prefix"
  echo "$prefix"
  exit 0
fi

work="${EXREPORT_SQLITE_WORK:-/var/tmp/ex-report-sqlite-$flag_hash}"
mkdir -p "$work" "$cache_root"
src=$(find "$work" -maxdepth 1 -type d -name 'sqlite3-*' | head -n1)
if [ -z "$src" ]; then
  # The deb-src entry that the Qt build adds serves here too.
  if ! apt-get indextargets --format '$(CREATED_BY)' 2>/dev/null | grep -qx Sources; then
    log "no deb-src entry: run scripts/build-cross-qt.sh first, which adds one"
    exit 1
  fi
  (cd "$work" && apt-get source -qq "sqlite3=$version" >&2)
  src=$(find "$work" -maxdepth 1 -type d -name 'sqlite3-*' | head -n1)
fi
log "source: $src"

# The one-file library is made by the source's tools, which run here.
native="$work/native"
if [ ! -f "$native/sqlite3.c" ]; then
  rm -rf "$native"
  mkdir -p "$native"
  (cd "$native" && "$src/configure" --disable-tcl --disable-readline >"$work/configure.log" 2>&1 &&
    make sqlite3.c >"$work/make.log" 2>&1) || {
    tail -n 40 "$work/configure.log" "$work/make.log" 2>/dev/null >&2
    exit 1
  }
fi

rm -rf "$prefix"
mkdir -p "$prefix/include" "$prefix/lib"
x86_64-w64-mingw32-gcc-posix "${flags[@]}" -c "$native/sqlite3.c" -o "$work/sqlite3.o"
x86_64-w64-mingw32-ar rcs "$prefix/lib/libsqlite3.a" "$work/sqlite3.o"
cp "$native/sqlite3.h" "$native/sqlite3ext.h" "$prefix/include/"
cp "$src/debian/copyright" "$prefix/copyright" 2>/dev/null || true
touch "$prefix/.complete"
rm -rf "$work"
log "done: $prefix"
echo "$prefix"
