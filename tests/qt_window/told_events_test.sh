#!/usr/bin/env bash
# The window tests of what assistive technology is told (ToldEvents.*), on
# a virtual X display with a session bus and the accessibility bus, where Qt
# has its bridge to assistive technology: there the tests must run, not skip.
# Exit status: 0 passed, 1 failed, 77 skipped (the reason is printed).
# Usage: told_events_test.sh WINDOW_TESTS
set -euo pipefail
# shellcheck source=tests/support/test_preamble.sh
. "$(dirname "$0")/../support/test_preamble.sh"
tests=$(realpath "$1")
needs xvfb-run dbus-run-session dbus-send /usr/libexec/at-spi-bus-launcher
work=$(mktemp -d /tmp/quorrin-told.XXXXXX)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work XDG_CONFIG_HOME=$work/config QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
status=0
# Qt's bridge joins the accessibility bus once it is there; a screen reader
# would have started it, here asking for its address does.
timeout 240 xvfb-run -a -s "-screen 0 1024x768x24" dbus-run-session -- sh -c '
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null &&
    exec "$1" --gtest_filter="ToldEvents.*"' told "$tests" >"$work/out" 2>&1 || status=$?
cat "$work/out"
if [ $status -eq 0 ] && grep -q '^\[  SKIPPED \]' "$work/out"; then
  echo "told_events_test: Qt's accessibility bridge was not active on the virtual display"
  status=1
fi
exit $status
