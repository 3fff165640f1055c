#!/usr/bin/env bash
# Checks the Windows packages under wine, as a pharmacist would use them:
#  1. unpacks the portable zip into a fresh wine prefix, starts ex-report.exe
#     on a virtual screen, adds a drug with an Arabic company through the
#     search dialog and checks the bytes the program wrote to Files/Expire.Rpt;
#     hands that company's drugs over in the returns window and reads the
#     record of returns (Files/returns.db) back;
#  2. shows the setup program's first pages (screenshots) and cancels it;
#     installs it silently (/S), starts the installed copy and checks that it
#     laid out its data in the user's own folder, not beside the program;
#  3. builds the tests that need no display for Windows and runs them under wine.
# Screenshots go to dist/smoke/. Run `bash scripts/package.sh windows` first.
# It works on the screen that DISPLAY names, else on a virtual screen of its
# own; wine runs in a fresh prefix of its own, without its menu builder, so
# nothing is left in this machine's menus.
#
# EXREPORT_SMOKE_NATIVE=<folder with ex-report and Files/> runs step 1 against
# a Linux build instead, to check the checks themselves.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
version=$(sed -n 's/^project(ex-report VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
zip="$root/dist/ex-report-$version-win64.zip"
setup="$root/dist/ex-report-$version-win64-setup.exe"
shots="$root/dist/smoke"
caption="Kestor Ex-Report  1    IV =  100"
wine=/usr/lib/wine/wine64
[ -x "$wine" ] || wine=$(command -v wine64 || command -v wine)

fail() {
  echo "windows-smoke: FAILED: $*" >&2
  exit 1
}
say() { echo "windows-smoke: $*"; }

work=$(mktemp -d /tmp/ex-smoke.XXXXXX)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  [ -n "${WINEPREFIX:-}" ] && [ -d "$WINEPREFIX" ] && "$(dirname "$wine")/wineserver" -k 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$shots"

# The screen to work on: the one that DISPLAY names when it is set (a desktop
# session, or a virtual screen of the caller's), else a virtual screen of our
# own. Xvfb picks a display number that is free itself (-displayfd) and says
# which once it takes connections, so the checks never drive a screen that
# they were not given and did not start. Our own screen gets a window manager
# that gives focus as a desktop does.
start_own_screen() {
  local numbers="$work/display" xvfb number
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$numbers" >/dev/null 2>&1 &
  xvfb=$!
  pids+=("$xvfb")
  for _ in $(seq 1 100); do
    [ -s "$numbers" ] && break
    kill -0 "$xvfb" 2>/dev/null || fail "Xvfb did not start"
    sleep 0.1
  done
  number=$(tr -dc 0-9 <"$numbers")
  [ -n "$number" ] || fail "Xvfb named no display within 10 seconds"
  kill -0 "$xvfb" 2>/dev/null || fail "Xvfb ended after taking display :$number"
  export DISPLAY=":$number"
  xdpyinfo >/dev/null 2>&1 || fail "our Xvfb does not answer on $DISPLAY"
  openbox >/dev/null 2>&1 &
  pids+=($!)
  sleep 1
}
if [ -n "${DISPLAY:-}" ]; then
  xdpyinfo >/dev/null 2>&1 || fail "DISPLAY is $DISPLAY, but no X server answers there"
  say "working on the screen of DISPLAY=$DISPLAY"
else
  start_own_screen
  say "working on a virtual screen of our own, $DISPLAY"
fi

wait_for_window() { # name, seconds
  local id
  for _ in $(seq 1 "$2"); do
    id=$(xdotool search --name "^$1\$" 2>/dev/null | head -n1 || true)
    [ -n "$id" ] && echo "$id" && return 0
    sleep 1
  done
  return 1
}

# The search dialog as the main window opens it with Ctrl+F: a trade name
# typed into its first box, the one result clicked, quantity and expiry
# typed, Enter in the expiry box. Places are those of the dialog's layout
# in twips at 96 dots per inch (15 twips a pixel).
add_drug_through_search() { # main window id
  local main=$1 dialog
  xdotool windowactivate --sync "$main"
  xdotool key --clearmodifiers ctrl+f
  sleep 3
  dialog=$(xdotool getactivewindow)
  [ "$dialog" != "$main" ] || fail "the search dialog did not open"
  xdotool type --delay 60 "Lubilfyl 80/12.5mg"
  sleep 3
  xdotool mousemove --window "$dialog" 116 136 click 1
  sleep 1
  xdotool mousemove --window "$dialog" 556 401 click 1
  xdotool type --delay 60 "3"
  xdotool key Tab
  xdotool type --delay 60 "06-2030"
  import -window root "$shots/$2-search.png"
  xdotool key Return
  sleep 3
}

# The record of returns as the package carries it: from the main window's
# Tools menu (its first item), the supplier report, its returns button, the
# one company (its row in the companies tab), "سلمت للمندوب..." under the
# table and Enter on the date that it offers
# (today). Places are those of the windows' layouts in the program's own
# fonts at 96 dots per inch. Escape closes the two windows again.
hand_over_through_returns_window() { # main window id, data folder
  local main=$1 report returns
  xdotool windowactivate --sync "$main"
  xdotool mousemove --window "$main" 116 15 click 1
  sleep 1
  xdotool key Down Return
  report=$(wait_for_window "تقرير الموردين" 30) || fail "the supplier report did not open"
  sleep 2
  xdotool mousemove --window "$report" 86 404 click 1
  returns=$(wait_for_window "المرتجعات والتسويات" 30) || fail "the returns window did not open"
  sleep 2
  xdotool mousemove --window "$returns" 915 151 click 1
  sleep 1
  xdotool mousemove --window "$returns" 722 510 click 1
  sleep 2
  xdotool key Return
  sleep 2
  import -window root "$shots/$3-returns.png"
  python3 - "$2/Files/returns.db" <<'PY' || fail "the record of returns does not hold the hand-over"
import sqlite3, sys
db = sqlite3.connect("file:" + sys.argv[1] + "?mode=ro", uri=True)
returns = db.execute("SELECT company FROM returns").fetchall()
rows = db.execute("SELECT page, name, expire, quantity, price, company FROM return_rows").fetchall()
assert returns == [("مختبرات رامتيقة",)], returns
assert rows == [(1, "Lubilfyl 80/12.5mg 28 Tabs", "06-2030", 3.0, 1.0, "مختبرات رامتيقة")], rows
PY
  say "the record of returns holds the company's hand-over"
  xdotool key --clearmodifiers Escape
  sleep 1
  xdotool key --clearmodifiers Escape
  sleep 1
}

# Closes the program as a user does, with Alt+F4 on its main window (it has
# nothing unsaved to ask about), and waits for wine to wind down.
close_program() { # main window id
  xdotool windowactivate --sync "$1" 2>/dev/null || true
  xdotool key --clearmodifiers alt+F4
  for _ in $(seq 1 30); do
    xdotool getwindowname "$1" >/dev/null 2>&1 || break
    sleep 1
  done
  xdotool getwindowname "$1" >/dev/null 2>&1 && fail "the program did not close on Alt+F4"
  timeout 60 "$(dirname "$wine")/wineserver" -w || fail "wine did not end after the program closed"
}

# The checks of the report file: its size, and row 1 of page 1 as the
# program's record layout has it (names at 0, prices at 5100, quantities at
# 5304, expiries at 5508, companies at 5865; 51 entries each, row 0 unused).
check_report() { # file
  local f=$1
  [ -f "$f" ] || fail "no report file $f"
  [ "$(stat -c %s "$f")" = 5496500 ] || fail "report file is $(stat -c %s "$f") bytes, not 5496500"
  field() { dd if="$f" bs=1 skip="$1" count="$2" status=none; }
  padded() { # text width: the text in code page 1256, padded with spaces
    local bytes
    bytes=$(printf '%s' "$1" | iconv -f UTF-8 -t CP1256 | od -An -v -tx1 | tr -d ' \n')
    while [ ${#bytes} -lt $(($2 * 2)) ]; do bytes="${bytes}20"; done
    echo "$bytes"
  }
  hex() { od -An -v -tx1 | tr -d ' \n'; }
  [ "$(field 100 100 | hex)" = "$(padded 'Lubilfyl 80/12.5mg 28 Tabs' 100)" ] || fail "trade name bytes"
  [ "$(field 5965 100 | hex)" = "$(padded 'مختبرات رامتيقة' 100)" ] || fail "Arabic company bytes"
  [ "$(field 5515 7)" = "06-2030" ] || fail "expiry bytes"
  [ "$(field 5104 4 | od -An -tf4 | tr -d ' ')" = 1 ] || fail "price"
  [ "$(field 5308 4 | od -An -tf4 | tr -d ' ')" = 3 ] || fail "quantity"
  say "report file holds the added drug, Arabic company in code page 1256"
}

if [ -n "${EXREPORT_SMOKE_NATIVE:-}" ]; then
  cp -r "$EXREPORT_SMOKE_NATIVE" "$work/native"
  rm -f "$work/native/Files/Expire.Rpt" "$work/native/Files/ex-report.lock"
  "$work/native/ex-report" >"$work/native.log" 2>&1 &
  pids+=($!)
  main=$(wait_for_window "$caption" 60) || fail "no main window"
  sleep 2
  import -window root "$shots/native-main.png"
  add_drug_through_search "$main" native
  import -window root "$shots/native-added.png"
  check_report "$work/native/Files/Expire.Rpt"
  exit 0
fi

# Windows' dialog font in a fresh wine prefix is wine's own Tahoma, which has
# no Arabic letters: the installer's pages and the system's boxes would show
# empty squares where a Windows desk shows Arabic. The dialog faces are mapped
# to DejaVu Sans, which has Latin and Arabic letters as Tahoma has on Windows.
map_dialog_fonts() {
  local substitutes='HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes' face
  for face in "MS Shell Dlg" "MS Shell Dlg 2"; do
    "$wine" reg add "$substitutes" /v "$face" /d "DejaVu Sans" /f >/dev/null 2>&1 ||
      fail "cannot map the dialog font $face"
  done
  "$wine" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v Tahoma /d "DejaVu Sans" /f >/dev/null 2>&1 ||
    fail "cannot replace Tahoma"
}

# A look at the installer's pages, as a user starting it sees them: the first
# page (what is installed and on which Windows it runs) and the folder
# page; then Cancel, which leaves nothing installed.
look_at_installer() {
  local window
  "$wine" "$setup" >"$work/setup-pages.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 1 60); do
    window=$(xdotool search --onlyvisible --class "$(basename "$setup")" 2>/dev/null | head -n1 || true)
    [ -n "$window" ] && break
    sleep 1
  done
  [ -n "$window" ] || fail "the setup program shows no window"
  sleep 2
  import -window root "$shots/setup-1-welcome.png"
  xdotool windowactivate --sync "$window" 2>/dev/null || true
  xdotool key --clearmodifiers Return
  sleep 2
  import -window root "$shots/setup-2-folder.png"
  xdotool key --clearmodifiers Escape
  timeout 60 "$(dirname "$wine")/wineserver" -w || fail "the setup program did not end on Cancel"
  [ ! -e "$WINEPREFIX/drive_c/Program Files/ex-report" ] || fail "a cancelled setup left files behind"
}

[ -f "$zip" ] && [ -f "$setup" ] || fail "run 'bash scripts/package.sh windows' first"
# No .NET or HTML engines to install, and no menu builder: the shortcuts that
# the setup program makes must not become entries in this machine's menus.
export WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml,winemenubuilder.exe='
new_prefix() { # folder
  export WINEPREFIX=$1
  "$wine" wineboot -i >/dev/null 2>&1
  # The Windows that the packages are made for; the setup program refuses older ones.
  "$wine" winecfg -v win10 >/dev/null 2>&1 || fail "cannot make the wine prefix a Windows 10"
}

# The main window of the portable copy in <folder>, as a picture of the
# window alone; leaves the program running and prints its window id.
start_portable() { # folder, picture
  "$wine" "$1/ex-report/ex-report.exe" >"$1.log" 2>&1 &
  pids+=($!)
  local id
  id=$(wait_for_window "$caption" 120) || fail "the portable copy in $1 shows no main window"
  sleep 3
  xdotool mousemove 0 0
  import -window "$id" "$2"
  echo "$id"
}

# The program brings its own fonts and asks for no other: on a desk that
# has none of this machine's fonts, only wine's own (a Windows without
# Arabic fonts), its main window looks as it does with them.
say "portable zip on a desk without this machine's fonts"
unzip -q "$zip" -d "$work/portable"
printf '<?xml version="1.0"?>\n<fontconfig><cachedir>%s</cachedir></fontconfig>\n' "$work/fc-cache" \
  >"$work/no-fonts.conf"
export FONTCONFIG_FILE="$work/no-fonts.conf"
new_prefix "$work/prefix-bare"
main=$(start_portable "$work/portable" "$shots/portable-main-no-system-fonts.png")
close_program "$main"
unset FONTCONFIG_FILE
# The same folder again, fresh, so that the two pictures name the same path.
rm -rf "$work/portable"

new_prefix "$work/prefix"
map_dialog_fonts

say "portable zip"
unzip -q "$zip" -d "$work/portable"
main=$(start_portable "$work/portable" "$shots/portable-main.png")
differing=$(compare -metric AE -fuzz 2% "$shots/portable-main.png" "$shots/portable-main-no-system-fonts.png" \
  null: 2>&1 || true)
[ "${differing%% *}" -le 50 ] 2>/dev/null ||
  fail "the main window looks different without this machine's fonts ($differing pixels differ)"
say "the main window looks the same with and without this machine's fonts (${differing%% *} pixels differ)"
import -window root "$shots/portable-main-screen.png"
add_drug_through_search "$main" portable
import -window root "$shots/portable-added.png"
check_report "$work/portable/ex-report/Files/Expire.Rpt"
hand_over_through_returns_window "$main" "$work/portable/ex-report" portable
close_program "$main"

say "installer's pages"
look_at_installer

say "installer"
"$wine" "$setup" /S
installed="$WINEPREFIX/drive_c/Program Files/ex-report"
[ -f "$installed/ex-report.exe" ] || fail "setup installed no ex-report.exe"
[ -f "$installed/sample/Files/1.ver" ] || fail "setup installed no sample"
[ ! -e "$installed/Files" ] || fail "setup put a data folder beside the program"
"$wine" "C:\\Program Files\\ex-report\\ex-report.exe" >"$work/installed.log" 2>&1 &
pids+=($!)
main=$(wait_for_window "$caption" 120) || fail "the installed copy shows no main window"
sleep 3
import -window root "$shots/installed-main.png"
own=$(find "$WINEPREFIX/drive_c/users" -path '*AppData/Local/ex-report/Files/1.ver' | head -n1)
[ -n "$own" ] || fail "the installed copy laid out no data in the user's own folder"
[ ! -e "$(dirname "$own")/Expire.Rpt" ] || [ "$(stat -c %s "$(dirname "$own")/Expire.Rpt")" -le 5496500 ] ||
  fail "odd report file in the user's folder"
say "installed copy runs on $(dirname "$(dirname "$own")")"
close_program "$main"

say "tests without a display, under wine"
tests="$root/build/windows-tests"
# shellcheck source=scripts/windows-configure.sh
source "$root/scripts/windows-configure.sh"
configure_windows_build "$tests" ON
cmake --build "$tests"
# A fresh wine prefix is made by the first program run in it, which takes
# a minute or more on a busy machine: made here, so that the first test's
# time limit is its own.
"$tests/wine-run.sh" wineboot --init >/dev/null 2>&1 || true
QT_QPA_PLATFORM=offscreen ctest --test-dir "$tests" --output-on-failure -j 2
say "all checks passed"
