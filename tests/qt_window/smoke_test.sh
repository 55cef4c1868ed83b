#!/bin/sh
# Starts the real program on a virtual X display (the xcb platform, as on a
# desktop) and checks that its window appears with its caption and size.
# Usage: smoke_test.sh PROGRAM
set -eu
# shellcheck source=tests/support/test_preamble.sh
. "$(dirname "$0")/../support/test_preamble.sh"
program=$1
needs xvfb-run xdotool xwininfo
# shellcheck source=tests/support/main_window.sh
. "$top/tests/support/main_window.sh"

exec xvfb-run -a -s "-screen 0 1024x768x24" sh -eu -c '
  program=$1 caption=$2 width=$3 height=$4
  . "$5"
  QT_QPA_PLATFORM=xcb "$program" &
  pid=$!
  trap "stop_program $pid" EXIT
  window=$(timeout 30 xdotool search --sync --onlyvisible --name "^$caption\$" | head -n 1)
  if [ -z "$window" ]; then
    echo "no window captioned \"$caption\" appeared"
    exit 1
  fi
  name=$(xdotool getwindowname "$window")
  [ "$name" = "$caption" ] || { echo "caption is \"$name\""; exit 1; }
  info=$(xwininfo -id "$window")
  echo "$info" | grep -q "Width: $width\$" || { echo "$info"; echo "width is not $width"; exit 1; }
  echo "$info" | grep -q "Height: $height\$" || { echo "$info"; echo "height is not $height"; exit 1; }
  kill -0 "$pid" || { echo "the program ended by itself"; exit 1; }
  echo "window \"$name\" is shown, $width by $height"
' smoke "$program" "$main_caption" "$main_width" "$main_height" "$top/tests/support/stop_program.sh"
