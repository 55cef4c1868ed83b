#!/usr/bin/env bash
# Runs COMMAND as a client of a headless weston of its own, with a private
# runtime folder, as a Wayland desktop runs programs; weston is stopped and
# its folder removed afterwards. Exit status: COMMAND's, or 77 (skipped)
# when weston or Qt's Wayland platform is not installed.
# Usage: weston_session.sh [--keyboard] [--xwayland | --x11] COMMAND...
#   --keyboard  weston runs in a window of a virtual X display instead of
#               headless, and so has a keyboard: the windows it shows are
#               made active;
#   --xwayland  weston runs an X server too (Xwayland), DISPLAY is set and
#               QT_QPA_PLATFORM is left unset, as on a desktop with both;
#   --x11       the same with QT_QPA_PLATFORM=xcb: an X11 client of Xwayland;
#   otherwise   QT_QPA_PLATFORM=wayland.
set -euo pipefail

keyboard= session= xwayland= platform=wayland backend=headless-backend.so
if [ "${1:-}" = --keyboard ]; then
  keyboard=1 backend=x11-backend.so
  shift
fi
case "${1:-}" in
  --xwayland) session=$1 xwayland=1 platform= ; shift ;;
  --x11) session=$1 xwayland=1 platform=xcb; shift ;;
esac
if ! command -v weston >/dev/null; then
  echo "skipped: needs weston (scripts/setup.sh test installs it)"
  exit 77
fi
if ! compgen -G "/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so" >/dev/null; then
  echo "skipped: needs Qt's Wayland platform, qt6-wayland (scripts/setup.sh test installs it)"
  exit 77
fi
if [ -n "$xwayland" ] && ! command -v Xwayland >/dev/null; then
  echo "skipped: needs Xwayland, xwayland (scripts/setup.sh test installs it)"
  exit 77
fi

if [ -n "$keyboard" ] && [ -z "${QUORRIN_WESTON_DISPLAY:-}" ]; then
  if ! command -v xvfb-run >/dev/null; then
    echo "skipped: needs xvfb-run, xvfb (scripts/setup.sh test installs it)"
    exit 77
  fi
  QUORRIN_WESTON_DISPLAY=1 exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" --keyboard ${session:+"$session"} "$@"
fi

runtime=$(mktemp -d "${TMPDIR:-/tmp}/quorrin-weston.XXXXXX")
chmod 700 "$runtime"
socket=wayland-quorrin
options=("--backend=$backend" --use-pixman "--socket=$socket" --idle-time=0)
[ -n "$xwayland" ] && options+=(--xwayland)
XDG_RUNTIME_DIR=$runtime weston "${options[@]}" >"$runtime/weston.log" 2>&1 &
weston_pid=$!
stop_weston() {
  kill "$weston_pid" 2>/dev/null || true
  wait "$weston_pid" 2>/dev/null || true
  rm -rf "$runtime"
}
trap stop_weston EXIT

# Polls COMMAND every 0.1 s for at most SECONDS.
wait_for() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    [ $SECONDS -lt $deadline ] || return 1
    kill -0 "$weston_pid" 2>/dev/null || return 1
    sleep 0.1
  done
}
weston_is_up() {
  [ -S "$runtime/$socket" ] || return 1
  [ -z "$xwayland" ] || grep -q "xserver listening on display" "$runtime/weston.log"
}
if ! wait_for 20 weston_is_up; then
  echo "weston did not start:"
  cat "$runtime/weston.log"
  exit 1
fi

# No session bus: none is started for the X server either (which libdbus
# would otherwise start one for, and leave behind).
environment=(XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" QT_IM_MODULE=none
  DBUS_SESSION_BUS_ADDRESS="unix:path=$runtime/no-bus")
if [ -n "$xwayland" ]; then
  display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$runtime/weston.log" | head -n 1)
  environment+=(DISPLAY="$display")
fi
if [ -n "$platform" ]; then
  environment+=(QT_QPA_PLATFORM="$platform")
else
  unset QT_QPA_PLATFORM
fi
status=0
env "${environment[@]}" "$@" || status=$?
if [ "$status" -ne 0 ]; then
  echo "--- weston's log:"
  tail -n 20 "$runtime/weston.log"
fi
exit "$status"
