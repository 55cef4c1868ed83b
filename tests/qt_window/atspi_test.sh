#!/usr/bin/env bash
# The real program read through the accessibility bus (AT-SPI), as the Orca
# screen reader reads it, on a virtual X display with a session bus of its
# own: tests/qt_window/atspi_tree.py checks names, labels and press actions.
# Once in each language, the program started as a user of it starts it: with
# LANG set to the language's locale, and the words read from the catalogues.
# Exit status: 0 passed, 1 failed, 77 skipped (the reason is printed).
# Usage: atspi_test.sh QUORRIN
set -euo pipefail
# shellcheck source=tests/support/test_preamble.sh
. "$(dirname "$0")/../support/test_preamble.sh"
quorrin=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
needs xvfb-run dbus-run-session /usr/libexec/at-spi-bus-launcher
needs_python 'import gi; gi.require_version("Atspi", "2.0")' "Python's AT-SPI bindings (gir1.2-atspi-2.0, python3-gi)"
po=$(cd "$here/../../po" && pwd)
# shellcheck source=tests/support/languages.sh
. "$here/../support/languages.sh"

work=$(mktemp -d /tmp/quorrin-atspi.XXXXXX)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work XDG_CONFIG_HOME=$work/config
timeout 330 xvfb-run -a -s "-screen 0 1024x768x24" dbus-run-session -- bash -c '
  for each in $5; do
    language=${each%%=*}
    locale=${each#*=}
    env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=$locale QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb \
      "$1" </dev/null >"$3/quorrin.log" 2>&1 &
    pid=$!
    status=0
    timeout 90 /usr/bin/python3 "$2" "$language" "$4" || status=$?
    kill $pid 2>/dev/null || true
    wait $pid 2>/dev/null || true
    [ $status -eq 0 ] || { cat "$3/quorrin.log"; exit $status; }
  done
' atspi "$quorrin" "$here/atspi_tree.py" "$work" "$po" "$(window_languages "$here/../..")" 2>"$work/bus.log" || { cat "$work/bus.log"; exit 1; }
