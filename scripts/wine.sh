#!/bin/sh
# Runs a Windows program under Wine, in the Windows build's own Wine prefix
# (build-windows/wine-prefix, made by scripts/setup-windows.sh).
# Usage: scripts/wine.sh PROGRAM [ARGUMENTS...]
#        scripts/wine.sh --server start|stop   (one wineserver for a whole run)
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
export WINEPREFIX="${QUORRIN_WINEPREFIX:-$top/build-windows/wine-prefix}"
export WINEDEBUG="${WINEDEBUG:--all}"
# No .NET or HTML engine prompts: the programs need neither.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"

# Debian puts the 64-bit loader in wine64's own library folder, not on PATH.
# (QUORRIN_WINE_LOADER: a stand-in, for the test of this script.)
loader=${QUORRIN_WINE_LOADER:-$(command -v wine64 || true)}
[ -n "$loader" ] || loader=/usr/lib/wine/wine64
server=$(command -v wineserver || true)
[ -n "$server" ] || server=/usr/lib/wine/wineserver64

if [ "${1:-}" = --server ]; then
  case "${2:-}" in
    # Persistent, with the services already running: a service started by
    # the first test would otherwise hold that test's output open.
    start) "$server" -p && "$loader" wineboot </dev/null >/dev/null 2>&1 ;;
    stop) "$server" -k 2>/dev/null || true ;;
    *) echo "usage: $0 --server start|stop" >&2; exit 2 ;;
  esac
  exit 0
fi

# A test program notes that it has started, as the first thing it does, in
# the file QUORRIN_TEST_STARTED names (tests/support/test_started.cpp). Once
# in a while Wine ends at once, with no output, without having run the
# program at all; for a test program, that is told by the missing note, and
# the program is started once more, saying so. A program that ran and failed
# is never started again. Any other program is simply run.
if [ ! -f "${1:-}" ] || ! grep -qF QUORRIN_TEST_STARTED "$1"; then
  exec "$loader" "$@"
fi

note=$(mktemp "${TMPDIR:-/tmp}/wine-started.XXXXXX")
child=
stopped=
trap 'rm -f "$note"' EXIT
# A signal for this script (timeout, a test's stop) is the program's, and
# a program stopped is never started again.
trap 'stopped=yes; [ -z "$child" ] || kill -TERM "$child" 2>/dev/null' TERM INT HUP
# The program's standard input, which a program started in the background
# would not have.
exec 3<&0
run() {
  QUORRIN_TEST_STARTED="Z:$note" "$loader" "$@" <&3 3<&- &
  child=$!
  status=0
  wait "$child" || status=$?
  # A trapped signal ends the wait early: wait for the program itself.
  while kill -0 "$child" 2>/dev/null; do
    status=0
    wait "$child" || status=$?
  done
  child=
}
run "$@"
if [ "$status" -ne 0 ] && [ ! -s "$note" ] && [ -z "$stopped" ]; then
  echo "wine.sh: Wine ended with status $status before $1 started (nothing of it ran); starting it once more" >&2
  run "$@"
  [ "$status" -eq 0 ] || [ -s "$note" ] ||
    echo "wine.sh: Wine did not start $1 the second time either (status $status)" >&2
fi
exit "$status"
