#!/usr/bin/env bash
# The real program as the Orca screen reader speaks it, in each language:
# tests/qt_window/orca_speech.py drives it by keyboard and reads what Orca
# says from its debug log. Runs on a virtual X display, with a session bus
# of its own and the accessibility bus it starts.
# Exit status: 0 passed, 1 failed, 77 skipped (the reason is printed).
# Usage: orca_test.sh QUORRIN
set -euo pipefail
# shellcheck source=tests/support/test_preamble.sh
. "$(dirname "$0")/../support/test_preamble.sh"
quorrin=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
needs orca xvfb-run dbus-run-session xdotool /usr/libexec/at-spi-bus-launcher
needs_python 'import polib' "polib (Debian's python3-polib)"
# shellcheck source=tests/support/languages.sh
. "$here/../support/languages.sh"
languages=$(window_languages "$here/../..")
ORCA_LANGS=${ORCA_LANGS:-$(for each in $languages; do printf '%s ' "${each%%=*}"; done)}
export ORCA_LANGS
for each in $languages; do
  locale=${each#*=}
  locale=${locale%.UTF-8}
  locale -a 2>/dev/null | grep -qix "$locale\.utf-\?8" \
    || skip "needs the $locale.UTF-8 locale (scripts/setup.sh test makes it)"
done
po=$(cd "$here/../../po" && pwd)

work=$(mktemp -d /tmp/quorrin-orca.XXXXXX)
trap 'rm -rf "$work"' EXIT
# Orca, the buses and the program keep their settings and sockets here.
export XDG_RUNTIME_DIR=$work XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache
status=0
timeout 540 xvfb-run -a -s "-screen 0 1024x768x24" dbus-run-session -- \
  /usr/bin/python3 "$here/orca_speech.py" "$quorrin" "$po" "$work" 2>"$work/bus.log" || status=$?
if [ $status -ne 0 ]; then
  cat "$work/bus.log"
  [ ! -f "$work/orca.log" ] || { echo "Orca's last words:"; grep -a "SPEECH OUTPUT" "$work/orca.log" | tail -n 40; }
fi
exit $status
