#!/usr/bin/env bash
# Makes docs/windows-main-window.png: the real Quorrin.exe under Wine on a
# virtual X display, with a list, a page and a title typed in, the focus on
# "开工", cropped to the window with the caption Wine draws for it; and the
# same in Traditional Chinese and in English, as users of those languages
# start it, in docs/windows-main-window-zh_TW.png and -en.png. Wine runs
# in a fresh prefix of its own with the test prefix's settings
# (scripts/wine-prefix.reg), so the picture does not depend on the state of
# build-windows/wine-prefix.
# Usage: scripts/screenshot-windows.sh [QUORRIN_EXE]
set -euo pipefail
cd "$(dirname "$0")/.."
top=$PWD
# shellcheck source=tests/support/wine_desktop.sh
. tests/support/wine_desktop.sh
# shellcheck source=tests/support/stop_program.sh
. tests/support/stop_program.sh
program=$(realpath -m "${1:-build-windows/bin/Quorrin.exe}")
[ -f "$program" ] || { echo "$program is missing: cmake --build --preset windows --target Quorrin" >&2; exit 1; }

if [ "${QUORRIN_SCREENSHOT_DISPLAY:-}" != yes ]; then
  for tool in xvfb-run xdotool xwininfo import localedef; do
    command -v "$tool" >/dev/null || { scripts/install-packages.sh xvfb xauth xdotool x11-utils imagemagick locales; break; }
  done
  QUORRIN_SCREENSHOT_DISPLAY=yes exec xvfb-run -a -s "-screen 0 800x600x24 -dpi 96" bash "$0" "$program"
fi

work=$(mktemp -d /tmp/quorrin-windows-screenshot.XXXXXX)
export QUORRIN_WINEPREFIX=$work/prefix
wine() { local seconds=$1; shift; timeout "$seconds" scripts/wine.sh "$@" </dev/null; }
pid=
cleanup() {
  stop_program "$pid"
  wine 60 --server stop || true
  rm -rf "$work"
}
trap cleanup EXIT

use_chinese_locale "$work" || { echo "cannot make the zh_CN.UTF-8 locale: $locale_error" >&2; exit 1; }

mkdir -p "$QUORRIN_WINEPREFIX"
wine 300 wineboot -i >/dev/null 2>&1
iconv -f UTF-8 -t UTF-16 scripts/wine-prefix.reg > "$QUORRIN_WINEPREFIX/settings.reg"
wine 120 regedit /S "Z:$QUORRIN_WINEPREFIX/settings.reg"

# The languages of po/ and their locales: where the system lacks one, all
# are made in the work folder (a LOCPATH hides the system's own).
# shellcheck source=tests/support/languages.sh
. tests/support/languages.sh
languages=$(window_languages "$top")
for locale in $(printf '%s\n' "$languages" | cut -d= -f2); do
  locale -a 2>/dev/null | grep -qix "${locale%.UTF-8}\.utf-\?8" && continue
  for each in $(printf '%s\n' "$languages" | cut -d= -f2); do
    [ -d "$work/$each" ] || localedef -i "${each%.UTF-8}" -f UTF-8 "$work/$each" \
      || { echo "cannot make the $each locale" >&2; exit 1; }
  done
  export LOCPATH=$work
  break
done

# Taken once two pictures in a row are the same: every control is drawn.
shot() { import -window "$window" -strip "$1"; }
settled() {
  shot "$work/b.png"
  cmp -s "$work/a.png" "$work/b.png" && return 0
  mv "$work/b.png" "$work/a.png"
  return 1
}

# picture LOCALE PICTURE: the window as a user of LOCALE starts it.
picture() {
  LC_ALL=$1 scripts/wine.sh "$program" </dev/null >"$work/wine.log" 2>&1 &
  pid=$!
  find_main_window || { echo "Quorrin.exe showed no window with the keyboard focus: $(cat "$work/wine.log")" >&2; exit 1; }
  type_into_edit 120 10 'C:\资料\links.txt'
  type_into_edit 120 38 'C:\资料\links.txt.html'
  type_into_edit 120 65 '我的链接'
  # From the title past the instructions and the two choose buttons to the
  # one that writes the page: no caret blinks in the picture.
  xdotool key Tab Tab Tab Tab
  xdotool mousemove 790 590
  shot "$work/a.png"
  wait_for 10 settled || { echo "the window kept changing" >&2; exit 1; }
  cp "$work/a.png" "$top/$2"
  echo "Wrote $2 ($(identify -format '%w×%h' "$top/$2"))."
  kill "$pid" 2>/dev/null || true
  timeout 10 tail --pid="$pid" -f /dev/null || true
  pid=
}

# Simplified Chinese, the window's own words, is the main picture.
picture zh_CN.UTF-8 docs/windows-main-window.png
for each in $languages; do
  [ "${each%%=*}" = zh_CN ] || picture "${each#*=}" "docs/windows-main-window-${each%%=*}.png"
done
