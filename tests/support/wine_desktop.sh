# Sourced, with $top set to the project's folder, by the scripts that drive
# Quorrin.exe under Wine on an X display with xdotool: the main window and
# typing into it. With it come waiting and the windows a program shows
# (x_desktop.sh), the main window's caption and size (main_window.sh), and
# the Chinese locale (chinese_locale.sh). Needs bash.

# shellcheck source=tests/support/x_desktop.sh
. "$top/tests/support/x_desktop.sh"
# shellcheck source=tests/support/chinese_locale.sh
. "$top/tests/support/chinese_locale.sh"
# shellcheck source=tests/support/main_window.sh
. "$top/tests/support/main_window.sh"

# Waits for the main window and sets $window, and $border and $top_edge: with
# no window manager Wine draws the frame into the X window itself, a border on
# three sides and the caption above the client area.
find_main_window() {
  window=$(timeout 60 xdotool search --sync --onlyvisible --name "^$main_caption\$" 2>/dev/null | head -n 1) || true
  [ -n "$window" ] || return 1
  wait_for 10 window_has_focus || return 1
  local geometry width height
  geometry=$(xwininfo -id "$window")
  width=$(sed -n 's/^ *Width: //p' <<<"$geometry")
  height=$(sed -n 's/^ *Height: //p' <<<"$geometry")
  border=$(((width - main_width) / 2))
  top_edge=$((height - main_height - border))
  [ "$border" -ge 0 ] && [ "$top_edge" -ge 0 ]
}
window_has_focus() { [ "$(xdotool getwindowfocus -f 2>/dev/null)" = "$window" ]; }
# True when no main window is shown. A program that has just ended can leave
# its window on the display for a moment, where the next program's would be
# looked for.
no_main_window() { ! xdotool search --onlyvisible --name "^$main_caption\$" >/dev/null 2>&1; }

# Clicks at a point of the main window's client area, in the resource
# script's pixels.
click() { xdotool mousemove --window "$window" $((border + $1)) $((top_edge + $2)) click 1; }

# xdotool types a character that is on no key through a spare key it maps
# for that one press only; a Wine slower than the typing reads the key after
# it is unmapped, and the character is lost or garbled. So such characters
# go one at a time, slowly; the rest at typing speed.
type_text() {
  local c run=
  while IFS= read -r c; do
    if [[ $c == [\ -~] ]]; then run+=$c; continue; fi
    [ -z "$run" ] || xdotool type --delay 20 "$run"
    run=
    xdotool type --delay 1000 "$c"
  done < <(printf '%s\n' "$1" | grep -o .)
  [ -z "$run" ] || xdotool type --delay 20 "$run"
}

# Clicks into the edit field at X Y, selects all and types TEXT.
type_into_edit() {
  click "$1" "$2"
  xdotool key --clearmodifiers ctrl+a
  type_text "$3"
}
