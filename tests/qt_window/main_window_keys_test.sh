#!/usr/bin/env bash
# Keys typed at the main window reach it while a window that does not block
# it is open (the instructions, a notice), on the real program as a Wayland
# client of weston, which runs in a window of a virtual X display to take
# the keys xdotool presses. Each time the other window first has the
# keyboard; the main window is chosen with weston's window switcher
# (Super+Tab) and must then have it, and the title typed there must be the
# one of the page "开工" writes and hands to a stand-in xdg-open.
# Exit status: 0 passed, 1 failed, 77 skipped (the reason is printed).
# Usage: main_window_keys_test.sh QUORRIN LINKPAGE [--xwayland]
#   --xwayland  weston runs Xwayland too, DISPLAY is set and no platform is
#               chosen, as on a desktop with both.
set -euo pipefail
# shellcheck source=tests/support/test_preamble.sh
. "$(dirname "$0")/../support/test_preamble.sh"
arguments 2+ "QUORRIN LINKPAGE [--xwayland]" "$@"
quorrin=$(realpath "$1")
linkpage=$(realpath "$2")
xwayland=${3:-}
needs xvfb-run xdotool weston
compgen -G "/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so" >/dev/null \
  || skip "needs Qt's Wayland platform, qt6-wayland (scripts/setup.sh test installs it)"
[ -z "$xwayland" ] || needs Xwayland
on_its_own_display QUORRIN_MAIN_KEYS_DISPLAY "$@"

# shellcheck source=tests/support/x_desktop.sh
. "$top/tests/support/x_desktop.sh"
# shellcheck source=tests/support/main_window.sh
. "$top/tests/support/main_window.sh"
# shellcheck source=tests/support/recording_opener.sh
. "$top/tests/support/recording_opener.sh"
# shellcheck source=tests/support/stop_program.sh
. "$top/tests/support/stop_program.sh"
# shellcheck source=tests/support/nested_weston.sh
. "$top/tests/support/nested_weston.sh"
export LC_ALL=C.UTF-8

work=$(mktemp -d /tmp/quorrin-main-keys.XXXXXX)
pid=
trap 'stop_program "$pid"; stop_program "$weston_pid"; rm -rf "$work"' EXIT
start_nested_weston "$work" "$xwayland"

make_recording_opener "$work"
list="$work/links.txt"
printf '%s\n' 'http://www.example.com/' 'mailto:someone@example.com' > "$list"
# Message boxes are captioned with the program's title.
box_caption=Quorrin

# start ARGS...: the program, as a Simplified Chinese user starts it.
start() {
  stop_program "$pid"
  rm -f "$work/opened"
  env -u LANGUAGE -u LC_ALL -u LC_MESSAGES "${weston_environment[@]}" \
    PATH="$work/bin:$PATH" XDG_CONFIG_HOME="$work/config" LANG=zh_CN.UTF-8 \
    "$quorrin" "$@" </dev/null >/dev/null 2>"$protocol_log" &
  pid=$!
}
# back_to_main WHAT: the window WHAT has the keyboard; the main window is
# chosen with the switcher and must take it.
back_to_main() {
  keys super+Tab
  wait_keyboard "$main_caption" "the main window chosen while $1 is open"
}
# write_titled TITLE WHAT: with the focus on the title, TITLE typed over it,
# then Tab to "开工" and Enter; the page must be linkpage's with that title.
write_titled() {
  keys ctrl+a
  xdotool type --delay 40 "$1"
  keys Tab Tab Tab Tab Return  # 说明, 指定, 指定, 开工
  opened() { [ -f "$work/opened" ]; }
  wait_for 30 opened || fail "$2: 开工 handed nothing to xdg-open within 30 s"
  local page
  page=$(path_of_file_url "$(cat "$work/opened")")
  "$linkpage" --title "$1" -o "$work/expected.html" "$list"
  cmp "$work/expected.html" "$page" || fail "$2: the page is not linkpage's with the title typed"
  rm -f "$page"
  echo "$2: the keys reached the main window"
}

# 1. A notice at start-up, of a list that cannot be read, beside the window
#    of the one that can; the focus on the source.
start "$work/no such list.txt" "$list"
wait_for 30 titled "$box_caption" || fail "no notice within 30 s"
wait_keyboard "$box_caption" "the notice"
back_to_main "the notice"
keys Tab Tab Tab  # 输出文件, 窗口打开参数, 标题
write_titled "typed beside the notice" "with the notice open"

# 2. The instructions, opened with 说明 by keyboard.
start "$list"
wait_for 30 titled "$main_caption" || fail "no main window within 30 s"
wait_keyboard "$main_caption" "the main window"
keys Tab Tab Tab Tab space  # 输出文件, 窗口打开参数, 标题, 说明
wait_for 30 titled "说明" || fail "说明 showed nothing within 30 s"
wait_keyboard "说明" "the instructions"
back_to_main "the instructions"
keys shift+Tab  # 标题
write_titled "typed beside the instructions" "with the instructions open"
