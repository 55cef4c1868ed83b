# Sourced by the scripts that drive the programs' windows on an X display
# with xdotool: waiting, the windows a program shows, and the page a stand-in
# xdg-open was given. Needs bash.

# Polls COMMAND every 0.1 s for at most SECONDS.
wait_for() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.1
  done
}

# The visible windows of process PID, one id a line, sorted.
windows_of() { xdotool search --onlyvisible --pid "$1" 2>/dev/null | sort; }

# Waits at most SECONDS for a window of process PID that is not among
# BEFORE (as windows_of gave them) and sets $new_window to it.
new_window=
wait_for_new_window() {
  local pid=$2 before=$3
  window_is_new() {
    new_window=$(comm -13 <(echo "$before") <(windows_of "$pid") | head -n 1)
    [ -n "$new_window" ]
  }
  wait_for "$1" window_is_new
}

# The path a file: URL names, its %XX escapes decoded.
path_of_file_url() {
  sed 's/^file:\/\///; s/%\([0-9A-F][0-9A-F]\)/\\x\1/g' <<<"$1" | xargs -0 printf '%b'
}
