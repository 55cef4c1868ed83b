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
loader=$(command -v wine64 || true)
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
exec "$loader" "$@"
