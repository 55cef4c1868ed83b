#!/usr/bin/env bash
# Quorrin.exe end to end under Wine, driven like a user with xdotool and the
# keyboard alone:
#  1. a list in a folder with a Chinese name is typed into "源文件", the
#     page's name into "输出文件", 新建页面 picked with Down, a Chinese title
#     typed, each reached with Tab; "字体 " is pressed with Space, bold and
#     12 points picked in the system font dialog and confirmed with Enter;
#     "开工", reached with Shift+Tab, is pressed with Enter.
#  2. "Quorrin.exe LIST", as "Send to", "Open with" and a drop on the
#     program's icon start it: Tab to "开工" and Enter write LIST.html.
# Each page must be byte for byte the one LINKPAGE_EXE (linkpage.exe under
# Wine, or the Linux linkpage) writes for the same list and choices, and a
# stand-in xdg-open first on PATH must have been asked to open it.
#
# Runs on the display in DISPLAY (scripts/test-windows.sh runs the Windows
# tests on a virtual one); without DISPLAY, on a virtual display of its own.
# Runs Wine through scripts/wine.sh, so in the build's prefix (or in
# QUORRIN_WINEPREFIX), with the prefix's wineserver if one is running.
# Exit status: 0 passed, 1 failed, 77 skipped (the reason is printed).
# Usage: tests/win32_window/keyboard_test.sh QUORRIN_EXE LINKPAGE_EXE
set -euo pipefail
# shellcheck source=tests/support/test_preamble.sh
. "$(dirname "$0")/../support/test_preamble.sh"
arguments 2 "QUORRIN_EXE LINKPAGE_EXE" "$@"
quorrin=$(realpath -m "$1")
linkpage=$(realpath -m "$2")
wine=$top/scripts/wine.sh
# shellcheck source=tests/support/wine_desktop.sh
. "$top/tests/support/wine_desktop.sh"
# shellcheck source=tests/support/recording_opener.sh
. "$top/tests/support/recording_opener.sh"
# shellcheck source=tests/support/stop_program.sh
. "$top/tests/support/stop_program.sh"
# shellcheck source=tests/support/page_tags.sh
. "$top/tests/support/page_tags.sh"


installer=scripts/setup-windows.sh needs xdotool xwininfo localedef
on_a_display "$@"
[ -f "$quorrin" ] || fail "$quorrin is missing"
[ -f "$linkpage" ] || fail "$linkpage is missing"

work=$(mktemp -d /tmp/quorrin-windows-keyboard.XXXXXX)
pid=
trap 'stop_program "$pid"; rm -rf "$work"' EXIT

use_chinese_locale "$work" \
  || skip "cannot make the zh_CN.UTF-8 locale (its sources are in Debian's locales package)${locale_error:+: $locale_error}"

folder="$work/链接 甲"
mkdir -p "$folder"
printf '%s\r\n' 'http://www.example.com/' 'mailto:someone@example.com' 'ftp://ftp.example.com/' > "$folder/list.txt"
page="$folder/页 1.html"
windows_path() { printf 'Z:%s' "${1//\//\\}"; }

# The Windows shell hands the page to xdg-open (the prefix is set up so).
make_recording_opener "$work"

# expected_page LIST OUT OPTIONS...
expected_page() {
  local source=$1 out=$2
  shift 2
  case "$linkpage" in
    *.exe) timeout 120 "$wine" "$linkpage" "$@" "$(windows_path "$source")" -o "$(windows_path "$out")" </dev/null ;;
    *) timeout 60 "$linkpage" "$@" "$source" -o "$out" </dev/null ;;
  esac || fail "$linkpage $* failed"
}

shown_windows() {
  local id
  for id in $(xdotool search --onlyvisible --name '' 2>/dev/null); do
    printf '  "%s"\n' "$(xdotool getwindowname "$id" 2>/dev/null)"
  done
}

start=$SECONDS
# start_window [LIST]: Quorrin.exe, and its main window with the focus.
start_window() {
  PATH="$work/bin:$PATH" "$wine" "$quorrin" "$@" </dev/null >"$work/wine.log" 2>&1 &
  pid=$!
  find_main_window || fail "no main window with the keyboard focus within 60 s; $(cat "$work/wine.log")"
}
stop_window() {
  stop_program "$pid"
  pid=
  wait_for 10 no_main_window || fail "the main window was still shown 10 s after Quorrin.exe ended"
}
keys() { xdotool key --delay 100 "$@"; }

# The page handed to the opener, as the file: URL of PAGE: it is complete by then.
expect_opened() {
  wait_for 30 test -f "$work/opened" \
    || fail "$1: no page was handed to xdg-open within 30 s; windows shown:
$(shown_windows)"
  [ -f "$2" ] || fail "$1: no page at $2"
  [ "$(path_of_file_url "$(cat "$work/opened")")" = "$2" ] || fail "$1: xdg-open got '$(cat "$work/opened")', expected the page $2"
}

start_window
echo "The main window is shown after $((SECONDS - start)) s."
# 源文件 has the focus at start; Tab selects the whole of the next field.
keys ctrl+a
type_text "$(windows_path "$folder/list.txt")"
keys Tab
type_text "$(windows_path "$page")"
keys Tab Down Down Tab     # 窗口打开参数: 默认, 相同页面, 新建页面
type_text "我的连接"
# "说明", "指定", "指定", "开工", then "字体 ", pressed with Space: the system
# font dialog, the face's box focused; its caption is Wine's, in the prefix's
# language ("字体" or "Font"): found as the program's one new window.
keys Tab Tab Tab Tab Tab
before=$(windows_of "$pid")
keys space
wait_for_new_window 30 "$pid" "$before" || fail "Space on 字体 opened no font dialog within 30 s"
dialog=$new_window
dialog_focused() { [ "$(xdotool getwindowfocus -f 2>/dev/null)" = "$dialog" ]; }
wait_for 10 dialog_focused || fail "the font dialog never got the keyboard focus"
# Face, then style (常规, 斜体, 粗体, 粗斜体: two down is bold), then size.
keys Tab Down Down Tab ctrl+a
xdotool type --delay 50 12
keys Return
dialog_gone() { ! xwininfo -id "$dialog" 2>/dev/null | grep -q IsViewable; }
wait_for 10 dialog_gone || fail "the font dialog did not close on Enter"
wait_for 10 window_has_focus || fail "the main window did not get the focus back"
rm -f "$work/opened"
keys shift+Tab Return       # back to 开工, pressed with Enter
expect_opened "开工 pressed with Enter" "$page"
expected_page "$folder/list.txt" "$work/keyboard.html" --target blank --title "我的连接" --bold --size 12
bold_12=$(page_font_tag b 3 "MS Sans Serif" "#080000")
LC_ALL=C grep -qF "$bold_12" "$page" \
  || fail "the page has not the bold 12-point font $bold_12: $(LC_ALL=C grep -a -m 1 'face=' "$page")"
cmp "$work/keyboard.html" "$page" \
  || fail "the page differs from what $(basename "$linkpage") writes with --target blank --title 我的连接 --bold --size 12"
echo "The whole job done with the keyboard alone: the page written and opened ($((SECONDS - start)) s)."
stop_window

# A list of a Chinese name named on the command line.
list="$folder/地址.txt"
cp "$folder/list.txt" "$list"
rm -f "$work/opened"
start_window "$(windows_path "$list")"
keys Tab Tab Tab Tab Tab Tab Tab Return   # from 源文件 to 开工
expect_opened "Quorrin.exe LIST, then 开工" "$list.html"
expected_page "$list" "$work/list.html"
cmp "$work/list.html" "$list.html" || fail "Quorrin.exe LIST wrote a page other than $(basename "$linkpage")'s for LIST"
echo "Quorrin.exe LIST took the list: 开工 wrote 地址.txt.html beside it and opened it ($((SECONDS - start)) s in all)."
