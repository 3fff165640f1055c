#!/usr/bin/env bash
# A print server for the printing tests, started without systemd.
#
# Source this file, then call cups_test_server_start before the tests and
# cups_test_server_stop after them. Starting again while a server from an
# earlier run is still up is fine: the queues are simply set up again.
#
# The tests find the queues through these variables:
#   EX_CUPS_FILE_QUEUE     a queue that writes each job as a PDF to EX_CUPS_FILE_OUTPUT;
#                          A4 by default, printable area 6.35 mm in from the sides and
#                          12.7 mm from top and bottom (the Generic PDF model)
#   EX_CUPS_FILE_OUTPUT    the file the last job of that queue went to
#   EX_CUPS_FULLPAGE_QUEUE a queue like it whose printable area is the whole paper
#                          (a copy of its PPD), writing to EX_CUPS_FULLPAGE_OUTPUT
#   EX_CUPS_LETTER_QUEUE   a queue like the first but with Letter paper by default,
#                          writing to EX_CUPS_LETTER_OUTPUT
#   EX_CUPS_PDF_QUEUE      a cups-pdf queue (output through Ghostscript)
#   EX_CUPS_REFUSING_QUEUE a queue that rejects every job
#   EX_CUPS_PAUSED_QUEUE   a queue that takes jobs but holds them (disabled)

export EX_CUPS_FILE_QUEUE=exreport-file
export EX_CUPS_PDF_QUEUE=exreport-pdf
export EX_CUPS_REFUSING_QUEUE=exreport-refusing
export EX_CUPS_PAUSED_QUEUE=exreport-paused
export EX_CUPS_FULLPAGE_QUEUE=exreport-fullpage
export EX_CUPS_LETTER_QUEUE=exreport-letter
export EX_CUPS_OUTPUT_DIR=/tmp/exreport-cups
export EX_CUPS_FILE_OUTPUT=$EX_CUPS_OUTPUT_DIR/out.pdf
export EX_CUPS_FULLPAGE_OUTPUT=$EX_CUPS_OUTPUT_DIR/fullpage.pdf
export EX_CUPS_LETTER_OUTPUT=$EX_CUPS_OUTPUT_DIR/letter.pdf

_cups_pidfile=$EX_CUPS_OUTPUT_DIR/cupsd.pid

_cups_running() {
  [[ "$(lpstat -r 2>/dev/null)" == *"scheduler is running"* ]]
}

# The model name of a PPD, the given one when the server knows it, else the
# first model whose name holds the fallback pattern.
_cups_model() {
  local wanted=$1 pattern=$2 models
  models=$(lpinfo -m 2>/dev/null | awk '{print $1}')
  if grep -qxF "$wanted" <<<"$models"; then
    echo "$wanted"
  else
    grep -i -m1 -- "$pattern" <<<"$models" || true
  fi
}

# lpadmin warns on every call that printer drivers are deprecated; only a
# failure is worth showing.
_cups_lpadmin() {
  local out
  out=$(lpadmin "$@" 2>&1) || {
    echo "$out" >&2
    return 1
  }
}

# Writes go to a file: device only when the server allows file devices; the
# setting is read at start, so it must be there before cupsd starts.
_cups_allow_file_device() {
  local conf=/etc/cups/cups-files.conf
  if grep -qE '^[[:space:]]*FileDevice[[:space:]]+Yes' "$conf"; then
    return 1
  fi
  if grep -qE '^[[:space:]]*#?[[:space:]]*FileDevice' "$conf"; then
    sed -i -E 's/^[[:space:]]*#?[[:space:]]*FileDevice.*/FileDevice Yes/' "$conf"
  else
    echo 'FileDevice Yes' >>"$conf"
  fi
  return 0
}

# A copy of a PPD in which every paper size is printable up to its edges:
# each ImageableArea becomes "0 0 width length" of its PaperDimension.
_cups_whole_page_ppd() {
  local from=$1 to=$2
  awk '
    NR == FNR {
      if ($1 == "*PaperDimension") {
        key = $2; sub(/[\/:].*/, "", key)
        dims = $0; sub(/^[^"]*"/, "", dims); sub(/".*/, "", dims)
        size[key] = dims
      }
      next
    }
    $1 == "*ImageableArea" {
      key = $2; sub(/[\/:].*/, "", key)
      if (key in size) {
        head = $0; sub(/"[^"]*"[[:space:]]*$/, "", head)
        print head "\"0 0 " size[key] "\""
        next
      }
    }
    { print }
  ' "$from" "$from" >"$to"
}

_cups_wait_until_gone() {
  local pid=$1
  for _ in $(seq 1 100); do
    kill -0 "$pid" 2>/dev/null || return 0
    sleep 0.1
  done
  echo "cupsd (pid $pid) did not stop" >&2
  return 1
}

_cups_start() {
  if [ ! -x /usr/sbin/cupsd ]; then
    echo "cups-test-server: /usr/sbin/cupsd is missing" >&2
    return 1
  fi
  mkdir -p "$EX_CUPS_OUTPUT_DIR"
  chmod 0777 "$EX_CUPS_OUTPUT_DIR"

  local changed=0
  if _cups_allow_file_device; then
    changed=1
  fi

  # A server we started earlier is restarted when the setting had to change;
  # a server that someone else runs is left alone.
  if [ "$changed" = 1 ] && [ -f "$_cups_pidfile" ] && kill -0 "$(cat "$_cups_pidfile")" 2>/dev/null; then
    kill "$(cat "$_cups_pidfile")"
    _cups_wait_until_gone "$(cat "$_cups_pidfile")" || return 1
  fi

  if ! _cups_running; then
    /usr/sbin/cupsd -f >"$EX_CUPS_OUTPUT_DIR/cupsd.out" 2>&1 &
    echo $! >"$_cups_pidfile"
    disown $! 2>/dev/null || true
    for _ in $(seq 1 100); do
      _cups_running && break
      sleep 0.1
    done
    if ! _cups_running; then
      echo "cups-test-server: cupsd did not come up; see $EX_CUPS_OUTPUT_DIR/cupsd.out" >&2
      return 1
    fi
  fi

  local pdf_model file_model
  pdf_model=$(_cups_model lsb/usr/cups-pdf/CUPS-PDF_opt.ppd CUPS-PDF)
  file_model=$(_cups_model lsb/usr/cupsfilters/Generic-PDF_Printer-PDF.ppd Generic-PDF)
  if [ -z "$file_model" ]; then
    echo "cups-test-server: no Generic PDF printer model found (lpinfo -m)" >&2
    return 1
  fi

  # The sheet is laid out for A4; the models default to Letter in some locales.
  _cups_lpadmin -p "$EX_CUPS_FILE_QUEUE" -E -v "file://$EX_CUPS_FILE_OUTPUT" -m "$file_model" \
    -o PageSize=A4 || return 1
  if [ -n "$pdf_model" ]; then
    _cups_lpadmin -p "$EX_CUPS_PDF_QUEUE" -E -v cups-pdf:/ -m "$pdf_model" -o PageSize=A4 || return 1
  fi
  _cups_whole_page_ppd "/etc/cups/ppd/$EX_CUPS_FILE_QUEUE.ppd" "$EX_CUPS_OUTPUT_DIR/fullpage.ppd" || return 1
  _cups_lpadmin -p "$EX_CUPS_FULLPAGE_QUEUE" -E -v "file://$EX_CUPS_FULLPAGE_OUTPUT" \
    -P "$EX_CUPS_OUTPUT_DIR/fullpage.ppd" -o PageSize=A4 || return 1
  # The model's own default paper, Letter, left as it is.
  _cups_lpadmin -p "$EX_CUPS_LETTER_QUEUE" -E -v "file://$EX_CUPS_LETTER_OUTPUT" -m "$file_model" \
    -o PageSize=Letter || return 1
  _cups_lpadmin -p "$EX_CUPS_REFUSING_QUEUE" -E -v file:///dev/null -m "$file_model" \
    -o PageSize=A4 || return 1
  _cups_lpadmin -p "$EX_CUPS_PAUSED_QUEUE" -E -v file:///dev/null -m "$file_model" \
    -o PageSize=A4 || return 1

  local q
  for q in "$EX_CUPS_FILE_QUEUE" "$EX_CUPS_FULLPAGE_QUEUE" "$EX_CUPS_LETTER_QUEUE" "$EX_CUPS_PDF_QUEUE"; do
    if lpstat -p "$q" >/dev/null 2>&1; then
      cupsenable "$q" && cupsaccept "$q" || return 1
    fi
  done
  cupsenable "$EX_CUPS_REFUSING_QUEUE" || return 1
  cupsreject -r "closed for the printing tests" "$EX_CUPS_REFUSING_QUEUE" || return 1
  cupsaccept "$EX_CUPS_PAUSED_QUEUE" || return 1
  cupsdisable -r "paused for the printing tests" "$EX_CUPS_PAUSED_QUEUE" || return 1
  # Jobs held by an earlier run are of no use.
  cancel -a "$EX_CUPS_PAUSED_QUEUE" 2>/dev/null || true
  _cups_lpadmin -d "$EX_CUPS_FILE_QUEUE" || return 1
  return 0
}

# A server that does not come up does not stop the test run: the printing
# tests then skip, or fail when CI=true.
cups_test_server_start() {
  if ! _cups_start; then
    echo "cups-test-server: the print server is not ready; printing tests skip (or fail with CI=true)" >&2
  fi
  return 0
}

cups_test_server_stop() {
  [ -f "$_cups_pidfile" ] || return 0
  local pid
  pid=$(cat "$_cups_pidfile")
  if kill -0 "$pid" 2>/dev/null; then
    kill "$pid"
    _cups_wait_until_gone "$pid" || return 1
  fi
  rm -f "$_cups_pidfile"
}
