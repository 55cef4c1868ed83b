# Sourced by the scripts that drive Quorrin.exe under Wine on an X display
# with xdotool: a Chinese locale, the main window and typing into it; waiting
# and the windows a program shows come from tests/support/x_desktop.sh.
# Needs bash.

# shellcheck source=tests/support/x_desktop.sh
. "$(dirname "${BASH_SOURCE[0]}")/../support/x_desktop.sh"

# xdotool types Chinese, and finds windows by Chinese names, only in a UTF-8
# Chinese locale: makes one in FOLDER when the system has none, and sets
# LC_ALL (and LOCPATH) for the programs started from now on. False, with
# localedef's words in $locale_error, when it cannot be made.
use_chinese_locale() {
  locale_error=
  if ! locale -a 2>/dev/null | grep -qix 'zh_CN\.utf-\?8'; then
    locale_error=$(localedef -i zh_CN -f UTF-8 "$1/zh_CN.UTF-8" 2>&1) || true
    export LOCPATH=$1
  fi
  [ "$(LC_ALL=zh_CN.UTF-8 locale charmap 2>/dev/null)" = UTF-8 ] || return 1
  # This shell cannot load a locale from a LOCPATH it did not start with (and
  # needs none); the programs it starts can.
  export LC_ALL=zh_CN.UTF-8 2>/dev/null
}

# Waits for the main window and sets $window, and $border and $top_edge: with
# no window manager Wine draws the frame into the X window itself, a border on
# three sides and the caption above the 352 by 124 client area.
find_main_window() {
  window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Quorrin    Brelvo03-05-03$' 2>/dev/null | head -n 1) || true
  [ -n "$window" ] || return 1
  wait_for 10 window_has_focus || return 1
  local geometry width height
  geometry=$(xwininfo -id "$window")
  width=$(sed -n 's/^ *Width: //p' <<<"$geometry")
  height=$(sed -n 's/^ *Height: //p' <<<"$geometry")
  border=$(((width - 352) / 2))
  top_edge=$((height - 124 - border))
  [ "$border" -ge 0 ] && [ "$top_edge" -ge 0 ]
}
window_has_focus() { [ "$(xdotool getwindowfocus -f 2>/dev/null)" = "$window" ]; }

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
