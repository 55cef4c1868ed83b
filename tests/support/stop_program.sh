# Sourced by the scripts that start the real programs in the background.

# stop_program PID: ends process PID, and waits until it has: asked to end,
# then killed when it has not within 10 s. An empty PID stops nothing.
stop_program() {
  [ -n "$1" ] || return 0
  kill "$1" 2>/dev/null || true
  timeout 10 tail --pid="$1" -f /dev/null || kill -KILL "$1" 2>/dev/null || true
}
