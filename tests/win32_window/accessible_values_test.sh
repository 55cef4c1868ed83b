#!/usr/bin/env bash
# Quorrin.exe under Wine, read from another program through the system's
# accessibility layer (MSAA) as a screen reader reads it: ACCESSIBLE_VALUES_EXE
# prints the names, values and descriptions of 字体, 颜色 and 效果.
#  1. In each language (LANG set to its locale, as on a Windows set to it),
#     字体's value must be the page font in words and 颜色's the page colour,
#     in the catalogue's words (PO_DIR).
#  2. In Simplified Chinese, bold, 12 points and a colour are picked in the
#     system font dialog, by keyboard: both values must change to say so.
#
# Runs on the display in DISPLAY (scripts/test-windows.sh runs the Windows
# tests on a virtual one); without DISPLAY, on a virtual display of its own.
# Exit status: 0 passed, 1 failed, 77 skipped (the reason is printed).
# Usage: tests/win32_window/accessible_values_test.sh QUORRIN_EXE ACCESSIBLE_VALUES_EXE PO_DIR
set -euo pipefail
# shellcheck source=tests/support/test_preamble.sh
. "$(dirname "$0")/../support/test_preamble.sh"
arguments 3 "QUORRIN_EXE ACCESSIBLE_VALUES_EXE PO_DIR" "$@"
# shellcheck source=tests/support/languages.sh
. "$top/tests/support/languages.sh"
quorrin=$(realpath -m "$1")
reader=$(realpath -m "$2")
po=$(realpath -m "$3")
wine=$top/scripts/wine.sh
# shellcheck source=tests/support/wine_desktop.sh
. "$top/tests/support/wine_desktop.sh"
# shellcheck source=tests/support/stop_program.sh
. "$top/tests/support/stop_program.sh"


installer=scripts/setup-windows.sh needs xdotool xwininfo localedef
needs_python 'import polib' "polib (Debian's python3-polib)"
on_a_display "$@"

work=$(mktemp -d /tmp/quorrin-accessible-values.XXXXXX)
pid=
stop_window() {
  stop_program "$pid"
  pid=
  wait_for 10 no_main_window || fail "the main window was still shown 10 s after Quorrin.exe ended"
}
trap 'stop_program "$pid"; rm -rf "$work"' EXIT

# The locales, made in the work folder where the system has none.
make_window_locales "$work" || skip "cannot make the $locale_error locale"

# read_values FILE: what the reader gets of the running window, into FILE.
read_values() {
  local status=0
  timeout 90 "$wine" "$reader" "$main_caption" 60 </dev/null >"$1" 2>/dev/null || status=$?
  [ $status -ne 3 ] || skip "this system gives no accessible object of another program's control"
  [ $status -eq 0 ] || fail "the reader found no Quorrin window within 60 s (status $status)"
}

# check LANGUAGE FILE EXPECTED...: each EXPECTED is KEY=WORDS, the words
# with the catalogue's keys in braces ({FontPoints:8} fills a place-holder).
check() {
  PYTHONPATH=$top/tests/support /usr/bin/python3 - "$po" "$@" <<'PYTHON'
import re
import sys

from catalogue import catalogue_words

po, language, shown, expected = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:]
words = catalogue_words(po, language)


def word(match):
    key, _, value = match.group(1).partition(":")
    return words[key].replace("%1", value)


seen = dict(line.rstrip("\r\n").split("=", 1) for line in open(shown, encoding="utf-8") if "=" in line)
faults = []
for item in expected:
    key, pattern = item.split("=", 1)
    want = re.sub(r"\{([A-Za-z]+(?::[^}]*)?)\}", word, pattern)
    if seen.get(key) != want:
        faults.append(f"{language}: {key} is {seen.get(key)!r}, expected {want!r}")
for fault in faults:
    print(fault)
if not faults:
    print(f"{language}: " + "; ".join(f"{item.split('=', 1)[0]} = {seen[item.split('=', 1)[0]]!r}" for item in expected))
sys.exit(1 if faults else 0)
PYTHON
}

start_font='MS Sans Serif{DescriptionSeparator}{FontPoints:8}{DescriptionSeparator}{StyleRegular}{DescriptionSeparator}{WindowTextColor}'
for each in $(window_languages "$top"); do
  language=${each%%=*}
  locale=${each#*=}
  env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG="$locale" "$wine" "$quorrin" </dev/null >"$work/wine.log" 2>&1 &
  pid=$!
  read_values "$work/$language"
  check "$language" "$work/$language" "FontLabel.name={FontLabelName}" "FontLabel.value=$start_font" \
    "ColorLabel.name={ColorLabelName}" "ColorLabel.value={WindowTextColor}" "ShowLabel.description=$start_font" \
    || fail "$language: the values are not the catalogue's"
  stop_window
done

# A choice by keyboard, in a Simplified Chinese window.
use_chinese_locale "$work" || skip "cannot make the zh_CN.UTF-8 locale${locale_error:+: $locale_error}"
"$wine" "$quorrin" </dev/null >"$work/wine.log" 2>&1 &
pid=$!
find_main_window || fail "no main window with the keyboard focus within 60 s; $(cat "$work/wine.log")"
keys() { xdotool key --delay 100 "$@"; }
# From 源文件 to 字体, pressed with Space: the system font dialog.
keys Tab Tab Tab Tab Tab Tab Tab Tab
before=$(windows_of "$pid")
keys space
wait_for_new_window 30 "$pid" "$before" || fail "Space on 字体 opened no font dialog within 30 s"
dialog=$new_window
dialog_focused() { [ "$(xdotool getwindowfocus -f 2>/dev/null)" = "$dialog" ]; }
dialog_gone() { ! xwininfo -id "$dialog" 2>/dev/null | grep -q IsViewable; }
wait_for 10 dialog_focused || fail "the font dialog never got the keyboard focus"
# Face, then style (two down is bold), then size; Alt+C goes to the colour
# list, Down Down to the second colour after the one shown.
keys Tab Down Down Tab ctrl+a
xdotool type --delay 50 12
keys alt+c Down Down Return
wait_for 10 dialog_gone || fail "the font dialog did not close on Enter"
wait_for 10 window_has_focus || fail "the main window did not get the focus back"
read_values "$work/chosen"
colour=$(tr -d '\r' <"$work/chosen" | sed -n 's/^ColorLabel\.value=//p')
[ -n "$colour" ] || fail "颜色 tells no value after a colour was picked: $(cat "$work/chosen")"
check zh_CN "$work/chosen" "ColorLabel.value=$colour" \
  "FontLabel.value=MS Sans Serif{DescriptionSeparator}{FontPoints:12}{DescriptionSeparator}{StyleBold}{DescriptionSeparator}$colour" \
  || fail "字体 does not tell the font chosen"
check zh_CN "$work/chosen" "ColorLabel.value={WindowTextColor}" >/dev/null \
  && fail "颜色 still tells the window-text colour after a colour was picked"
echo "字体 and 颜色 told the choice made: $(tr -d '\r' <"$work/chosen" | sed -n 's/^FontLabel\.value=//p')"
