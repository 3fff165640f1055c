# Checks that a Windows program folder brings every DLL it needs; sourced by
# scripts/package.sh and by its test (tests/packaging).
#
#   check_pe_imports <folder>
#
# reads the import table of every program and DLL under <folder> (the
# program, the DLLs beside it, the plugins in their subfolders) with the cross
# toolchain's objdump; a data file that only has such a name (the drug
# database Files/DBI/DEB.Dll) is no PE file and is left alone. Each imported DLL must be bundled, that is lie beside
# the program in <folder> itself, where Windows looks for it, or be one of
# Windows' own. Windows compares DLL names without regard to case, and so does
# the check. Prints each import that is neither and fails when there is one.

# Windows' own DLLs (Windows 10 and later), in lower case. A new import that
# is truly part of Windows is added here after checking that it is.
pe_windows_dlls="advapi32.dll authz.dll bcrypt.dll cfgmgr32.dll comctl32.dll comdlg32.dll
  crypt32.dll d2d1.dll d3d9.dll d3d11.dll d3d12.dll d3dcompiler_47.dll dbghelp.dll dnsapi.dll
  dwmapi.dll dwrite.dll dxgi.dll gdi32.dll gdiplus.dll hid.dll imm32.dll iphlpapi.dll kernel32.dll
  mpr.dll msimg32.dll msvcrt.dll ncrypt.dll netapi32.dll normaliz.dll ntdll.dll ole32.dll
  oleacc.dll oleaut32.dll opengl32.dll powrprof.dll propsys.dll rpcrt4.dll secur32.dll
  setupapi.dll shcore.dll shell32.dll shlwapi.dll sspicli.dll ucrtbase.dll urlmon.dll user32.dll
  userenv.dll usp10.dll uxtheme.dll version.dll winhttp.dll wininet.dll winmm.dll winspool.drv
  wldap32.dll ws2_32.dll wtsapi32.dll"

# The DLL names that one PE file imports, one a line.
pe_imports_of() { # file
  local dump
  dump=$(x86_64-w64-mingw32-objdump -p "$1") || return 1
  sed -n 's/^[[:space:]]*DLL Name: //p' <<<"$dump"
}

check_pe_imports() { # folder
  local folder=$1 file name lower imports faults=0 count=0
  local -A bundled=() windows=()
  for name in $pe_windows_dlls; do windows[$name]=1; done
  for file in "$folder"/*; do
    [ -f "$file" ] || continue
    name=$(basename "$file")
    bundled[${name,,}]=1
  done
  while IFS= read -r -d '' file; do
    [ "$(head -c 2 "$file")" = MZ ] || continue
    count=$((count + 1))
    if ! imports=$(pe_imports_of "$file"); then
      echo "check_pe_imports: cannot read the imports of ${file#"$folder"/}" >&2
      faults=1
      continue
    fi
    while IFS= read -r name; do
      [ -n "$name" ] || continue
      lower=${name,,}
      [ -n "${bundled[$lower]:-}${windows[$lower]:-}" ] && continue
      case $lower in api-ms-win-* | ext-ms-win-*) continue ;; esac
      echo "check_pe_imports: ${file#"$folder"/} imports $name, which is neither bundled nor part of Windows" >&2
      faults=1
    done <<<"$imports"
  done < <(find "$folder" -type f \( -iname '*.exe' -o -iname '*.dll' \) -print0 | sort -z)
  if [ "$count" -eq 0 ]; then
    echo "check_pe_imports: no program or DLL in $folder" >&2
    return 1
  fi
  return "$faults"
}
