#!/usr/bin/env bash
# The real program under an X11 window manager (openbox), on a virtual
# display: the main window, the instructions and a warning box each offer
# no maximise (the actions the manager allows them, _NET_WM_ALLOWED_ACTIONS),
# and a maximise asked for all the same leaves each at its size.
# Exit status: 0 passed, 1 failed, 77 skipped (the reason is printed).
# Usage: window_manager_test.sh QUORRIN
set -euo pipefail
# shellcheck source=tests/support/test_preamble.sh
. "$(dirname "$0")/../support/test_preamble.sh"
arguments 1 QUORRIN "$@"
quorrin=$(realpath "$1")
needs xvfb-run xdotool xprop xwininfo openbox wmctrl
on_its_own_display QUORRIN_WM_DISPLAY "$@"

# shellcheck source=tests/support/x_desktop.sh
. "$top/tests/support/x_desktop.sh"
# shellcheck source=tests/support/main_window.sh
. "$top/tests/support/main_window.sh"
# shellcheck source=tests/support/stop_program.sh
. "$top/tests/support/stop_program.sh"
export LC_ALL=C.UTF-8

work=$(mktemp -d /tmp/quorrin-wm.XXXXXX)
wm_pid= pid=
trap 'stop_program "$pid"; stop_program "$wm_pid"; rm -rf "$work"' EXIT
# A configuration of its own: no user's or system's openbox settings.
HOME=$work openbox >"$work/openbox.log" 2>&1 &
wm_pid=$!
wm_is_up() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
wait_for 20 wm_is_up || fail "openbox did not start: $(cat "$work/openbox.log")"

list="$work/links.txt"
printf '%s\n' 'http://www.example.com/' > "$list"
env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=zh_CN.UTF-8 QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$work/config" \
  "$quorrin" "$list" </dev/null >"$work/quorrin.log" 2>&1 &
pid=$!
main=$(timeout 30 xdotool search --sync --onlyvisible --name "^$main_caption\$" 2>/dev/null | head -n 1) || true
[ -n "$main" ] || fail "no window captioned \"$main_caption\" within 30 s: $(cat "$work/quorrin.log")"
xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main"
keys() { xdotool key --delay 80 "$@"; }
size_of() { xwininfo -id "$1" | sed -n 's/^ *Width: \([0-9]*\)$/w\1/p; s/^ *Height: \([0-9]*\)$/h\1/p' | tr -d '\n'; }

# WHAT, WINDOW: offers no maximise, and stays its size when asked for one.
check() {
  local what=$1 window=$2 actions size
  actions=$(xprop -id "$window" _NET_WM_ALLOWED_ACTIONS)
  case "$actions" in
    *_NET_WM_ACTION_CLOSE*) ;;
    *) fail "$what: the window manager has not framed it: $actions" ;;
  esac
  case "$actions" in *MAXIMIZE*) fail "$what offers a maximise: $actions" ;; esac
  size=$(size_of "$window")
  # As a pager or a keyboard shortcut asks the window manager.
  wmctrl -i -r "$window" -b add,maximized_vert,maximized_horz
  # The window manager's answer, then the program's.
  sleep 1
  kill -0 "$pid" 2>/dev/null || fail "$what: the program ended on a maximise"
  [ "$(size_of "$window")" = "$size" ] || fail "$what: maximised from $size to $(size_of "$window")"
  echo "$what: no maximise offered, and one asked for leaves it at its size"
}
check "the main window" "$main"

# The instructions: Tab to 说明, Space.
before=$(windows_of "$pid")
keys Tab Tab Tab Tab space
wait_for_new_window 30 "$pid" "$before" || fail "说明 opened no window within 30 s"
check "the instructions" "$new_window"
keys Escape

# A warning: an output in no folder, then 开工.
xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main"
keys shift+Tab shift+Tab shift+Tab ctrl+a
xdotool type --delay 40 "$work/no such folder/x.html"
before=$(windows_of "$pid")
keys Tab Tab Tab Tab Tab Tab Return
wait_for_new_window 30 "$pid" "$before" || fail "开工 with an output in no folder showed no warning within 30 s"
check "a warning box" "$new_window"
keys Return
