#!/usr/bin/env bash
# The import check of the Windows packages (scripts/pe-imports.sh) on a small
# program and plugin built against MinGW's C++ runtime: a folder that brings
# every DLL passes; a missing DLL of a DLL, a DLL that lies only beside the
# plugin, and a damaged DLL fail; names are compared as Windows does, without
# regard to case, and data files that merely end in .dll are no programs.
#   pe_imports_test.sh <pe-imports.sh> <program.exe> <plugin.dll> <runtime DLL>...
set -euo pipefail
source "$1"
exe=$2 plugin=$3
shift 3
runtime=("$@")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# A program folder: the program, the plugin in platforms/ and the runtime
# DLLs beside the program.
lay_out() { # folder
  mkdir -p "$1/platforms"
  cp "$exe" "$1/"
  cp "$plugin" "$1/platforms/"
  cp "${runtime[@]}" "$1/"
}

# expect <name> pass|fail <text the messages must hold> <set-up commands...>
expect() {
  local name=$1 verdict=$2 text=$3 folder="$work/$1" out
  shift 3
  lay_out "$folder"
  (cd "$folder" && eval "$*")
  if out=$(check_pe_imports "$folder" 2>&1); then got=pass; else got=fail; fi
  if [ "$got" != "$verdict" ] || ! grep -qF -- "$text" <<<"$out"; then
    echo "FAIL $name: expected $verdict with '$text', got $got:"
    echo "$out"
    failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
}

expect everything-bundled pass "" true
expect names-in-other-case pass "" 'mv libstdc++-6.dll LIBSTDC++-6.DLL'
expect dll-of-a-dll-missing fail "libstdc++-6.dll imports libwinpthread-1.dll" 'rm libwinpthread-1.dll'
expect dll-only-beside-plugin fail "$(basename "$exe") imports libstdc++-6.dll" \
  'mv libstdc++-6.dll platforms/'
expect plugin-import-missing fail "platforms/$(basename "$plugin") imports libgcc_s_seh-1.dll" \
  'rm libgcc_s_seh-1.dll'
expect data-file-named-dll pass "" 'mkdir -p Files/DBI && echo data >Files/DBI/DEB.Dll'
expect damaged-dll fail "cannot read the imports of Qt6Broken.dll" 'head -c 300 libstdc++-6.dll >Qt6Broken.dll'
expect empty-folder fail "no program or DLL" 'rm -r ./*'

[ "$failures" -eq 0 ]
