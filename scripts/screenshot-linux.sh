#!/usr/bin/env bash
# Makes the pictures in docs/ from the real program on a virtual X display,
# with a small window manager for the frames:
#   docs/main-window.png      the window with a source and an output typed in,
#                             in Simplified Chinese; docs/main-window-zh_TW.png
#                             and docs/main-window-en.png the same in
#                             Traditional Chinese and in English;
#   docs/font-dialog.png      the font dialog with a face, style, size and
#                             colour picked by keyboard;
#   docs/page-in-browser.png  the page the window then writes with that font,
#                             as headless chromium shows it.
# The desktop opener is replaced by a stand-in that notes what the window asks
# it to open, and that is the page chromium renders.
# Needs xvfb, xdotool, x11-utils, imagemagick, openbox and chromium.
# Usage: scripts/screenshot-linux.sh [PROGRAM]
set -eu
cd "$(dirname "$0")/.."
top=$PWD
program=$(realpath "${1:-build/bin/quorrin}")

if [ "${QUORRIN_SCREENSHOT_DISPLAY:-}" != yes ]; then
  QUORRIN_SCREENSHOT_DISPLAY=yes exec xvfb-run -a -s "-screen 0 800x600x24 -dpi 96" "$0" "$program"
fi

work=$(mktemp -d /tmp/quorrin-screenshot.XXXXXX)
config=$work/openbox.xml
# Openbox draws a maximise button on every window; the title layout follows
# what the window asks for (no maximise) as most desktops do.
printf '%s\n' '<openbox_config xmlns="http://openbox.org/3.4/rc">' \
  '<theme><titleLayout>NLIC</titleLayout></theme></openbox_config>' > "$config"
openbox --config-file "$config" >/dev/null 2>&1 &
sleep 1

# shellcheck source=tests/support/recording_opener.sh
. tests/support/recording_opener.sh
# shellcheck source=tests/support/stop_program.sh
. tests/support/stop_program.sh
# shellcheck source=tests/support/main_window.sh
. tests/support/main_window.sh
make_recording_opener "$work"
cp docs/sample-links.txt "$work/links.txt"

pid=
trap 'stop_program "$pid"; rm -rf "$work"' EXIT
caption=$main_caption

# main_window LOCALE PICTURE: the window as a user of LOCALE starts it, with
# a source and an output typed in; $pid and $window are left set.
main_window() {
  env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG="$1" PATH="$work/bin:$PATH" QT_QPA_PLATFORM=xcb "$program" &
  pid=$!
  window=$(timeout 30 xdotool search --sync --onlyvisible --name "^$caption\$" | head -n 1)
  sleep 1
  # No keyboard focus until the window is clicked.
  xdotool mousemove --window "$window" 120 10 click 1
  xdotool type --delay 20 "/home/me/links.txt"
  xdotool mousemove --window "$window" 120 38 click 1
  xdotool type --delay 20 "/home/me/links.txt.html"
  xdotool mousemove 700 500
  sleep 1
  # With the frame of the window manager, so that the caption shows.
  import -frame -window "$window" "$2"
}

# Each language of po/ in a picture of its own; Simplified Chinese, the
# window's own words, is the main picture, taken last for the page below.
# shellcheck source=tests/support/languages.sh
. "$top/tests/support/languages.sh"
for each in $(window_languages "$top"); do
  [ "${each%%=*}" = zh_CN ] && continue
  main_window "${each#*=}" "docs/main-window-${each%%=*}.png"
  stop_program "$pid"
done
main_window zh_CN.UTF-8 docs/main-window.png

# The real list and page, in place of the names shown above.
xdotool mousemove --window "$window" 120 10 click 1 key ctrl+a
xdotool type --delay 10 "$work/links.txt"
xdotool mousemove --window "$window" 120 38 click 1 key ctrl+a
xdotool type --delay 10 "$work/links.html"

# "字体 ": the face list has the focus; then style, size and colour.
xdotool mousemove --window "$window" 300 12 click 1
dialog=$(timeout 30 xdotool search --sync --onlyvisible --name '^字体$' | head -n 1)
sleep 1
xdotool type --delay 20 "DejaVu Serif"
xdotool key Tab Down Down Down Tab ctrl+a
xdotool type --delay 20 "14"
# Size list, strike-out, underline, then the colour list: maroon.
xdotool key Tab Tab Tab Tab Down Down
xdotool mousemove 790 590
sleep 1
import -frame -window "$dialog" docs/font-dialog.png
xdotool key Return
sleep 1

# "开工": the page is written and handed to the opener.
xdotool mousemove --window "$window" 229 65 click 1
for _ in 1 2 3 4 5 6 7 8 9 10; do
  [ -s "$work/opened" ] && break
  sleep 1
done
page=$(cat "$work/opened")
chromium --headless --no-sandbox --disable-gpu --no-first-run --disable-background-networking \
  --disable-component-update --disable-sync --user-data-dir="$work/chromium" \
  --screenshot="$PWD/docs/page-in-browser.png" --window-size=600,170 "$page" 2>/dev/null
