#!/usr/bin/env bash
# Quorrin.exe --version and --help, as a Windows user starts them from a
# command line: the answer in a message box (a program of the Windows
# subsystem has no console to write to), and exit status 0 once it is
# closed; no main window. Read back with WINDOW_TEXTS_EXE.
#
# Runs on the display in DISPLAY (scripts/test-windows.sh runs the Windows
# tests on a virtual one); without DISPLAY, on a virtual display of its own.
# Exit status: 0 passed, 1 failed, 77 skipped (the reason is printed).
# Usage: tests/win32_window/help_test.sh QUORRIN_EXE WINDOW_TEXTS_EXE VERSION
set -euo pipefail
# shellcheck source=tests/support/test_preamble.sh
. "$(dirname "$0")/../support/test_preamble.sh"
arguments 3 "QUORRIN_EXE WINDOW_TEXTS_EXE VERSION" "$@"
quorrin=$(realpath -m "$1")
texts=$(realpath -m "$2")
version=$3
wine=$top/scripts/wine.sh
on_a_display "$@"
work=$(mktemp -d /tmp/quorrin-help.XXXXXX)
trap 'rm -rf "$work"' EXIT

# answer OPTION: the text of the message box Quorrin.exe OPTION shows.
answer() {
  env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG=en_US.UTF-8 timeout 120 "$wine" "$quorrin" "$1" \
    </dev/null >"$work/quorrin.log" 2>&1 &
  local pid=$!
  timeout 90 "$wine" "$texts" --message Quorrin 60 </dev/null >"$work/text" 2>/dev/null ||
    { kill "$pid" 2>/dev/null; fail "$1: no message box within 60 s"; }
  local status=0
  wait "$pid" || status=$?
  [ "$status" -eq 0 ] || fail "$1: Quorrin.exe ended with status $status once the box was closed"
  tr -d '\r' <"$work/text"
}

out=$(answer --version)
[ "$out" = "Quorrin.exe $version" ] || fail "--version said: $out"
out=$(answer --help)
case $out in "Usage: Quorrin.exe [LIST...]"*) ;; *) fail "--help said: $out" ;; esac
echo "help and version answered in a message box, then ended with status 0"
