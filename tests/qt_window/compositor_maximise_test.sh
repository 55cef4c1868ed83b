#!/usr/bin/env bash
# The compositor's own maximise (weston's Super+Shift+M), pressed on the real
# program as a Wayland client of weston, which runs in a window of a virtual
# X display to take the keys xdotool presses. The main window, the
# instructions and a warning box are each maximised and must come back at
# their size with the program running, and "开工" must still write the page
# and hand it to a stand-in xdg-open. All by keyboard.
# Exit status: 0 passed, 1 failed, 77 skipped (the reason is printed).
# Usage: compositor_maximise_test.sh QUORRIN LINKPAGE [--xwayland]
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
on_its_own_display QUORRIN_COMPOSITOR_DISPLAY "$@"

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

work=$(mktemp -d /tmp/quorrin-compositor.XXXXXX)
pid=
trap 'stop_program "$pid"; stop_program "$weston_pid"; rm -rf "$work"' EXIT
start_nested_weston "$work" "$xwayland"

make_recording_opener "$work"
list="$work/地址.txt"
printf '%s\n' 'http://www.example.com/' 'mailto:someone@example.com' > "$list"
env -u LANGUAGE -u LC_ALL -u LC_MESSAGES "${weston_environment[@]}" \
  PATH="$work/bin:$PATH" XDG_CONFIG_HOME="$work/config" LANG=zh_CN.UTF-8 \
  "$quorrin" "$list" </dev/null >/dev/null 2>"$protocol_log" &
pid=$!

running() { kill -0 "$pid" 2>/dev/null; }
type_over() {
  keys ctrl+a
  xdotool type --delay 40 "$1"
}
# Waits for the window titled TITLE, the COUNT-th toplevel, to be shown.
wait_shown() {
  wanted_title=$1 wanted_count=$2
  shown() { titled "$wanted_title" && [ "$(toplevels)" -ge "$wanted_count" ]; }
  wait_for 30 shown || fail "no window \"$1\" within 30 s"
  # Mapped and drawn: the compositor has answered with its first frame.
  sleep 0.5
}
# Presses the compositor's maximise on the focused window, named WHAT: the
# window is shown afresh (a new toplevel) and the program keeps running
# after drawing it.
maximise() {
  toplevels_before=$(toplevels)
  local before
  before=$(mark)
  keys super+shift+m
  afresh() { [ "$(toplevels)" -gt "$toplevels_before" ] || ! running; }
  wait_for 30 afresh || fail "$1: Super+Shift+M changed nothing within 30 s"
  # The compositor gives the keyboard to a window once it is drawn.
  running && wait_focused "$before" "$1"
  running || fail "$1: the program ended after the compositor's maximise: $(grep -i error "$protocol_log" | tail -n 3)"
  ! grep -q "does not match the configured" "$protocol_log" || fail "$1: the compositor refused the window's size"
  echo "$1: survived the compositor's maximise"
}

wait_shown "$main_caption" 1
wait_focused 0 "the main window"
# 1. The instructions: Tab to 说明 and Space; maximised; Escape puts them away.
keys Tab Tab Tab Tab
before=$(mark)
keys space
wait_shown "说明" 2
wait_focused "$before" "the instructions"
maximise "the instructions"
before=$(mark)
keys Escape
wait_focused "$before" "the main window, the instructions put away"
# 2. The main window, its focus on 说明.
maximise "the main window"
# 3. A warning: an output in no folder, 开工 pressed, the box maximised and answered.
keys shift+Tab shift+Tab shift+Tab  # 标题, 窗口打开参数, 输出文件
type_over "$work/no such folder/x.html"
n=$(toplevels)
keys Tab Tab Tab Tab Tab Tab  # to 开工
before=$(mark)
keys Return
# Message boxes are captioned with the program's title.
wait_shown Quorrin $((n + 1))
wait_focused "$before" "the warning box"
maximise "a warning box"
before=$(mark)
keys Return
wait_focused "$before" "the main window, the warning answered"
running || fail "the program ended with the warning box"
# 4. The page still written by 开工, with everything typed kept.
keys shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab  # back to 输出文件
page="$work/page.html"
type_over "$page"
keys Tab Tab Tab Tab Tab Tab Return
opened() { [ -f "$work/opened" ]; }
wait_for 30 opened || fail "开工 after the maximises handed nothing to xdg-open within 30 s"
[ "$(path_of_file_url "$(cat "$work/opened")")" = "$page" ] || fail "xdg-open got $(cat "$work/opened"), expected $page"
"$linkpage" -o "$work/expected.html" "$list"
cmp "$work/expected.html" "$page" || fail "the page differs from linkpage's for the list"
echo "开工 wrote and opened the page after every maximise."
