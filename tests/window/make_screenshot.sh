#!/bin/sh
# Makes docs/main-window.png: the real window on a virtual X display, with a
# small window manager for its frame, a source and an output path typed in.
# Needs xvfb, xdotool, x11-utils, imagemagick and openbox.
# Usage: tests/window/make_screenshot.sh [PROGRAM]
set -eu
cd "$(dirname "$0")/../.."
program=${1:-build/bin/quorrin}

exec xvfb-run -a -s "-screen 0 800x480x24 -dpi 96" sh -eu -c '
  program=$1
  # Openbox draws a maximise button on every window; the title layout
  # follows what the window asks for (no maximise) as most desktops do.
  config=$(mktemp)
  printf "%s\n" "<openbox_config xmlns=\"http://openbox.org/3.4/rc\">" \
    "<theme><titleLayout>NLIC</titleLayout></theme></openbox_config>" > "$config"
  openbox --config-file "$config" >/dev/null 2>&1 &
  sleep 1
  QT_QPA_PLATFORM=xcb "$program" &
  pid=$!
  trap "kill $pid 2>/dev/null || true; rm -f $config" EXIT
  window=$(timeout 30 xdotool search --sync --onlyvisible --name "^Quorrin    Brelvo03-05-03\$" | head -n 1)
  sleep 1
  # No keyboard focus until the window is clicked.
  xdotool mousemove --window "$window" 120 10 click 1
  xdotool type --delay 20 "/home/me/links.txt"
  xdotool mousemove --window "$window" 120 38 click 1
  xdotool type --delay 20 "/home/me/links.txt.html"
  xdotool mousemove 700 400
  sleep 1
  # With the frame of the window manager, so that the caption shows.
  import -frame -window "$window" docs/main-window.png
' screenshot "$program"
