#!/usr/bin/env bash
# The Windows window's fit tests (Fit.* of winui_tests.exe) at 125, 150 and
# 200 %: the screen's resolution (LogPixels 120, 144 and 192) set in a copy of
# the tests' Wine prefix, so that the other tests keep theirs, with a
# wineserver of its own. Every caption of every language must fit its box,
# the windows must open on the screen and the font dialog be handed 8 points.
#
# Runs on the display in DISPLAY (scripts/test-windows.sh runs the Windows
# tests on a virtual one); without DISPLAY, on a virtual display of its own.
# Exit status: 0 passed, 1 failed, 77 skipped (the reason is printed).
# Usage: tests/win32_window/scale_test.sh WINUI_TESTS_EXE
set -euo pipefail
# shellcheck source=tests/support/test_preamble.sh
. "$(dirname "$0")/../support/test_preamble.sh"
arguments 1 WINUI_TESTS_EXE "$@"
tests=$(realpath -m "$1")
prefix=${QUORRIN_WINEPREFIX:-$top/build-windows/wine-prefix}

on_a_display "$@"
[ -f "$prefix/system.reg" ] || skip "no Wine prefix at $prefix (scripts/setup-windows.sh makes it)"

work=$(mktemp -d /tmp/quorrin-scale.XXXXXX)
export QUORRIN_WINEPREFIX=$work/prefix
cleanup() {
  WINEPREFIX=$QUORRIN_WINEPREFIX timeout 30 "$(command -v wineserver || echo /usr/lib/wine/wineserver64)" -k \
    2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
cp -a "$prefix" "$QUORRIN_WINEPREFIX"
rm -f "$QUORRIN_WINEPREFIX"/wineserver*

status=0
for dpi in 120 144 192; do
  for key in 'HKCU\Control Panel\Desktop' 'HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts'; do
    timeout 120 "$top/scripts/wine.sh" reg add "$key" /v LogPixels /t REG_DWORD /d "$dpi" /f </dev/null >/dev/null 2>&1
  done
  echo "LogPixels $dpi ($((dpi * 100 / 96)) %):"
  QUORRIN_TEST_PIXELS_PER_INCH=$dpi timeout 300 "$top/scripts/wine.sh" "$tests" --gtest_filter='Fit.*' \
    </dev/null >"$work/fit.log" 2>&1 || status=1
  grep -E '^\[  (PASSED|FAILED) |Failure|Expected|actual|Which is|^[^[].*: ' "$work/fit.log" || cat "$work/fit.log"
done
exit $status
