# Sourced, after x_desktop.sh, by the scripts that drive the real program as
# a Wayland client of a weston that runs in a window of a virtual X display,
# where the keys xdotool presses reach weston and weston hands them on. The
# sourcing script defines fail MESSAGE. Needs bash.
#
# start_nested_weston WORK [--xwayland]: starts weston with its runtime
# folder in WORK/runtime and its log in WORK/weston.log, waits for its
# window and gives that the keyboard. Sets weston_pid (for stop_program) and
# weston_environment, the variables a Wayland client of it is run with:
# DISPLAY too with --xwayland (weston runs Xwayland, and no platform is
# chosen, as on a desktop with both), QT_QPA_PLATFORM=wayland otherwise.
#
# The program is run with the variables of weston_environment and its
# standard error in $protocol_log: WAYLAND_DEBUG=1 writes there its side of
# the protocol, which tells which windows it has and which has the keyboard.

weston_pid=
weston_environment=()
protocol_log=

start_nested_weston() {
  local work=$1 xwayland=${2:-}
  local runtime=$work/runtime socket=wayland-quorrin
  mkdir -m 700 "$runtime"
  local options=(--backend=x11-backend.so --use-pixman "--socket=$socket" --idle-time=0 --width=1000 --height=700)
  [ -n "$xwayland" ] && options+=(--xwayland)
  XDG_RUNTIME_DIR=$runtime weston "${options[@]}" >"$work/weston.log" 2>&1 &
  weston_pid=$!
  weston_is_up() {
    [ -S "$runtime/$socket" ] || return 1
    [ -z "$xwayland" ] || grep -q "xserver listening on display" "$work/weston.log"
  }
  wait_for 20 weston_is_up || fail "weston did not start: $(cat "$work/weston.log")"
  # weston's own window on the virtual display takes the keys.
  weston_window() {
    local window
    for window in $(xdotool search --name '' 2>/dev/null); do
      case "$(xdotool getwindowname "$window" 2>/dev/null)" in *Compositor*) echo "$window"; return 0 ;; esac
    done
    return 1
  }
  wait_for 20 weston_window >/dev/null || fail "weston's window did not appear"
  local screen
  screen=$(weston_window)
  xdotool windowfocus "$screen"
  xdotool mousemove --window "$screen" 5 690
  weston_environment=(XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" QT_IM_MODULE=none WAYLAND_DEBUG=1)
  if [ -n "$xwayland" ]; then
    weston_environment+=(DISPLAY="$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$work/weston.log" | head -n 1)")
    unset QT_QPA_PLATFORM
  else
    weston_environment+=(QT_QPA_PLATFORM=wayland)
  fi
  protocol_log=$work/protocol.log
}

keys() { xdotool key --delay 80 "$@"; }
# How many windows the program has shown: one xdg_toplevel for each.
toplevels() { grep -c -- '-> xdg_surface@[0-9]*\.get_toplevel' "$protocol_log" || true; }
titled() { grep -qF -- ".set_title(\"$1\")" "$protocol_log"; }
# The protocol log's length now: what came after it is looked at.
mark() { wc -l <"$protocol_log"; }

# True when, after line $focus_mark, the keyboard has entered one of the
# program's windows and stayed there.
focused_since() {
  tail -n +"$((focus_mark + 1))" "$protocol_log" | grep -q 'wl_keyboard@[0-9]*\.enter(' \
    && grep 'wl_keyboard@[0-9]*\.\(enter\|leave\)(' "$protocol_log" | tail -n 1 | grep -q '\.enter('
}
# wait_focused MARK WHAT: waits until, after line MARK, the keyboard has
# entered one of the program's windows, named WHAT.
wait_focused() {
  focus_mark=$1
  wait_for 30 focused_since || fail "$2: no window of the program took the keyboard within 30 s"
}

# The surface of the last window titled TITLE.
surface_titled() {
  local toplevel xdg_surface
  toplevel=$(grep -F -- ".set_title(\"$1\")" "$protocol_log" | tail -n 1 | sed -n 's/.*xdg_toplevel@\([0-9]*\)\.set_title.*/\1/p')
  [ -n "$toplevel" ] || return 0
  xdg_surface=$(grep -- "get_toplevel(new id xdg_toplevel@$toplevel)" "$protocol_log" | tail -n 1 \
    | sed -n 's/.*xdg_surface@\([0-9]*\)\.get_toplevel.*/\1/p')
  grep -- "get_xdg_surface(new id xdg_surface@$xdg_surface, " "$protocol_log" | tail -n 1 \
    | sed -n 's/.*, wl_surface@\([0-9]*\)).*/\1/p'
}
# The surface that has the keyboard, or nothing.
keyboard_surface() {
  grep 'wl_keyboard@[0-9]*\.\(enter\|leave\)(' "$protocol_log" | tail -n 1 \
    | sed -n 's/.*\.enter([0-9]*, wl_surface@\([0-9]*\),.*/\1/p'
}
has_keyboard() {
  local surface
  surface=$(surface_titled "$1")
  [ -n "$surface" ] && [ "$(keyboard_surface)" = "$surface" ]
}
# wait_keyboard TITLE WHAT: waits until the window titled TITLE, named WHAT,
# has the keyboard.
wait_keyboard() {
  wait_for 30 has_keyboard "$1" \
    || fail "$2: the keyboard is not there within 30 s but with window $(keyboard_surface) (that is $(surface_titled "$1"))"
}
