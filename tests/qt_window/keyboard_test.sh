#!/usr/bin/env bash
# The whole job with the keyboard alone, on the real program under a virtual
# X display (the xcb platform, as on a desktop), driven with xdotool:
#  1. source, output, title and target typed or picked, Tab between them;
#     "字体 " pressed with Space, bold picked in the font dialog and confirmed
#     with Enter; "开工" reached with Shift+Tab and pressed with Enter. The
#     page must be byte for byte what linkpage writes with the same choices,
#     and a stand-in xdg-open first on PATH must have been asked to open it.
#  2. "quorrin LIST", as a file manager's "Open with" starts it, with a list
#     of a Chinese name in a folder whose name has a space: Tab to "开工" and
#     Enter write LIST.html beside the list and open it.
# Exit status: 0 passed, 1 failed, 77 skipped (the reason is printed).
# Usage: keyboard_test.sh QUORRIN LINKPAGE
set -euo pipefail
# shellcheck source=tests/support/test_preamble.sh
. "$(dirname "$0")/../support/test_preamble.sh"
arguments 2 "QUORRIN LINKPAGE" "$@"
quorrin=$(realpath "$1")
linkpage=$(realpath "$2")
needs xvfb-run xdotool xwininfo
on_its_own_display QUORRIN_KEYBOARD_DISPLAY "$@"

# shellcheck source=tests/support/x_desktop.sh
. "$top/tests/support/x_desktop.sh"
# shellcheck source=tests/support/main_window.sh
. "$top/tests/support/main_window.sh"
# shellcheck source=tests/support/page_tags.sh
. "$top/tests/support/page_tags.sh"
# shellcheck source=tests/support/recording_opener.sh
. "$top/tests/support/recording_opener.sh"
# shellcheck source=tests/support/stop_program.sh
. "$top/tests/support/stop_program.sh"
# xdotool reads the text it types in the locale's encoding.
export LC_ALL=C.UTF-8

work=$(mktemp -d /tmp/quorrin-keyboard.XXXXXX)
pid=
stop() {
  stop_program "$pid"
  pid=
}
trap 'stop; rm -rf "$work"' EXIT

# Typed names are ASCII: xdotool types a character that is on no key through
# a key it maps for that one press, which a busy program can read after the
# mapping is gone. The name given on the command line is Chinese.
mkdir -p "$work/links a" "$work/链接 甲"
make_recording_opener "$work"
typed_list="$work/links a/list.txt"
list="$work/链接 甲/地址.txt"
printf '%s\n' 'http://www.example.com/' 'mailto:someone@example.com' 'ftp://ftp.example.com/文件' > "$list"
cp "$list" "$typed_list"

# Starts the window with ARGS and gives it the keyboard focus; sets $window.
# A Simplified Chinese user's window: its default title is linkpage's.
start() {
  rm -f "$work/opened"
  env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=zh_CN.UTF-8 \
    PATH="$work/bin:$PATH" QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$work/config" "$quorrin" "$@" \
    </dev/null >"$work/quorrin.log" 2>&1 &
  pid=$!
  window=$(timeout 30 xdotool search --sync --onlyvisible --name "^$main_caption\$" 2>/dev/null | head -n 1) || true
  [ -n "$window" ] || fail "no window captioned \"$main_caption\" within 30 s: $(cat "$work/quorrin.log")"
  # No window manager here to give it the focus.
  xdotool windowfocus --sync "$window"
}
keys() { xdotool key --delay 80 "$@"; }
# Types into the focused field, replacing what it holds.
type_over() {
  keys ctrl+a
  xdotool type --delay 40 "$1"
}
focused_window_is() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
opened() { [ -f "$work/opened" ]; }
expect_opened() {
  wait_for 30 opened || fail "$1: nothing was handed to xdg-open within 30 s"
  # xdg-open gets the page as a file: URL; compared decoded.
  [ "$(path_of_file_url "$(cat "$work/opened")")" = "$2" ] || fail "$1: xdg-open got $(cat "$work/opened"), expected the page $2"
}

# 1. Everything by keyboard.
start
page="$work/links a/page 1.html"
type_over "$typed_list"              # 源文件, focused at start
keys Tab && type_over "$page"        # 输出文件
keys Tab Down Down                   # 窗口打开参数: 默认, 相同页面, 新建页面
keys Tab && type_over "My <links>"   # 标题
keys Tab Tab Tab Tab Tab             # 说明, 指定, 指定, 开工, 字体
before=$(windows_of "$pid")
keys space
wait_for_new_window 30 "$pid" "$before" || fail "Space on 字体 opened no font dialog within 30 s"
dialog=$new_window
xdotool windowfocus --sync "$dialog"
# 字形(&Y) goes to the style list: 常规, 倾斜, 粗体.
keys alt+y Down Down Return
dialog_gone() { ! xwininfo -id "$dialog" 2>/dev/null | grep -q IsViewable; }
wait_for 10 dialog_gone || fail "Enter did not confirm the font dialog"
xdotool windowfocus --sync "$window"
keys shift+Tab Return                # back to 开工, pressed with Enter
expect_opened "开工 pressed with Enter" "$page"
[ -f "$page" ] || fail "no page at $page"
"$linkpage" --target blank --title "My <links>" --bold -o "$work/expected.html" "$typed_list"
cmp "$work/expected.html" "$page" || fail "the page differs from: linkpage --target blank --title 'My <links>' --bold"
grep -qF "$(page_font_tag b 1 "MS Sans Serif" "#080000")" "$page" || fail "the page has not the bold face"
echo "The whole job done with the keyboard alone: $(basename "$page") written in bold and opened."
stop

# 2. The list named on the command line.
start "$list"
keys Tab Tab Tab Tab Tab Tab Tab     # to 开工
keys Return
expect_opened "quorrin LIST, then 开工" "$list.html"
"$linkpage" -o "$work/expected-list.html" "$list"
cmp "$work/expected-list.html" "$list.html" || fail "quorrin LIST wrote a page other than linkpage's for LIST"
echo "quorrin LIST took the list: 开工 wrote $(basename "$list").html beside it and opened it."
