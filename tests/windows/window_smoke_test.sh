#!/usr/bin/env bash
# Quorrin.exe end to end under Wine, driven like a user with xdotool: a list
# in a folder with a Chinese name is typed into "源文件", the page's name into
# "输出文件", and "开工" writes the page and hands it to the desktop's opener;
# then bold and 12 points are picked in the system font dialog ("字体 ") and
# "开工" writes the page again with that font. Each page must be byte for byte
# the one LINKPAGE_EXE (linkpage.exe under Wine, or the Linux linkpage) writes
# for the same list and font, and a stand-in xdg-open first on PATH must have
# been asked to open it.
#
# Runs on the display in DISPLAY (scripts/test-windows.sh runs the Windows
# tests on a virtual one); without DISPLAY, on a virtual display of its own.
# Runs Wine through scripts/wine.sh, so in the build's prefix (or in
# QUORRIN_WINEPREFIX), with the prefix's wineserver if one is running.
# Exit status: 0 passed, 1 failed, 77 skipped (the reason is printed).
# Usage: tests/windows/window_smoke_test.sh QUORRIN_EXE LINKPAGE_EXE
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: $0 QUORRIN_EXE LINKPAGE_EXE" >&2; exit 2; }
top=$(cd "$(dirname "$0")/../.." && pwd)
quorrin=$(realpath -m "$1")
linkpage=$(realpath -m "$2")
wine=$top/scripts/wine.sh
# shellcheck source=tests/windows/wine_desktop.sh
. "$top/tests/windows/wine_desktop.sh"

skip() { echo "skipped: $*"; exit 77; }
fail() { echo "window_smoke_test: $*" >&2; exit 1; }

for tool in xdotool xwininfo localedef; do
  command -v "$tool" >/dev/null || skip "needs $tool (scripts/setup-windows.sh installs it)"
done
if [ -z "${DISPLAY:-}" ]; then
  command -v xvfb-run >/dev/null || skip "no DISPLAY, and no xvfb-run to make one"
  exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" "$@"
fi
[ -f "$quorrin" ] || fail "$quorrin is missing"
[ -f "$linkpage" ] || fail "$linkpage is missing"

work=$(mktemp -d /tmp/quorrin-window-smoke.XXXXXX)
pid=
cleanup() {
  if [ -n "$pid" ]; then
    kill "$pid" 2>/dev/null || true
    timeout 10 tail --pid="$pid" -f /dev/null || kill -KILL "$pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

use_chinese_locale "$work" \
  || skip "cannot make the zh_CN.UTF-8 locale (its sources are in Debian's locales package)${locale_error:+: $locale_error}"

folder="$work/链接 甲"
mkdir -p "$folder" "$work/bin"
printf '%s\r\n' 'http://www.example.com/' 'mailto:someone@example.com' 'ftp://ftp.example.com/' > "$folder/list.txt"
page="$folder/页 1.html"
windows_path() { printf 'Z:%s' "${1//\//\\}"; }

# The Windows shell hands the page to xdg-open (the prefix is set up so).
cat > "$work/bin/xdg-open" <<SCRIPT
#!/bin/sh
printf '%s\n' "\$@" > "$work/opened.part" && mv "$work/opened.part" "$work/opened"
SCRIPT
chmod +x "$work/bin/xdg-open"

expected_page() {
  local out=$1
  shift
  case "$linkpage" in
    *.exe) timeout 120 "$wine" "$linkpage" "$@" "$(windows_path "$folder/list.txt")" -o "$(windows_path "$out")" </dev/null ;;
    *) timeout 60 "$linkpage" "$@" "$folder/list.txt" -o "$out" </dev/null ;;
  esac || fail "$linkpage $* failed"
}

shown_windows() {
  local id
  for id in $(xdotool search --onlyvisible --name '' 2>/dev/null); do
    printf '  "%s"\n' "$(xdotool getwindowname "$id" 2>/dev/null)"
  done
}

start=$SECONDS
PATH="$work/bin:$PATH" "$wine" "$quorrin" </dev/null >"$work/wine.log" 2>&1 &
pid=$!
find_main_window || fail "no main window with the keyboard focus within 60 s; $(cat "$work/wine.log")"
echo "The main window is shown after $((SECONDS - start)) s."

# The "开工" press, then the opener's record: the page is complete by then.
generate() {
  rm -f "$page" "$work/opened"
  click 229 65
  wait_for 30 test -f "$work/opened" \
    || fail "$1: no page was handed to xdg-open within 30 s; windows shown:
$(shown_windows)"
  [ -f "$page" ] || fail "$1: no page at $page"
  local url="file://$work/%E9%93%BE%E6%8E%A5%20%E7%94%B2/%E9%A1%B5%201.html"
  [ "$(cat "$work/opened")" = "$url" ] || fail "$1: xdg-open got '$(cat "$work/opened")', expected '$url'"
}

type_into_edit 120 10 "$(windows_path "$folder/list.txt")"
type_into_edit 120 38 "$(windows_path "$page")"
generate "the first 开工"
expected_page "$work/default.html"
cmp "$work/default.html" "$page" || fail "the page differs from what $(basename "$linkpage") writes with its defaults"
echo "开工 wrote the page and opened it ($((SECONDS - start)) s)."

# "字体 " opens the system font dialog, the face's box focused; its caption
# is Wine's, in the prefix's language ("字体" or "Font"): found as the
# program's one new window.
before=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | sort)
click 301 12
dialog=
new_window() {
  dialog=$(comm -13 <(echo "$before") <(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | sort) | head -n 1)
  [ -n "$dialog" ]
}
wait_for 30 new_window || fail "no font dialog appeared within 30 s"
dialog_focused() { [ "$(xdotool getwindowfocus -f 2>/dev/null)" = "$dialog" ]; }
wait_for 10 dialog_focused || fail "the font dialog never got the keyboard focus"
# Face, then style (常规, 斜体, 粗体, 粗斜体: two down is bold), then size.
xdotool key Tab Down Down Tab ctrl+a
xdotool type --delay 50 12
xdotool key Return
dialog_gone() { ! xwininfo -id "$dialog" 2>/dev/null | grep -q IsViewable; }
wait_for 10 dialog_gone || fail "the font dialog did not close on Enter"

generate "开工 after the font dialog"
expected_page "$work/bold-12.html" --bold --size 12
LC_ALL=C grep -q '<b><font size="3"' "$page" \
  || fail "the page has not the bold 12-point font: $(LC_ALL=C grep -a -m 1 '<font size' "$page")"
cmp "$work/bold-12.html" "$page" || fail "the page differs from what $(basename "$linkpage") writes with --bold --size 12"
echo "The font dialog's bold 12 points reached the page ($((SECONDS - start)) s in all)."
