#!/bin/sh
# quorrin --help and --version answer on standard output and exit 0, as any
# program does, with no display at all: the xcb platform, which would stop
# the program without one, is never started. The help is in the language
# the user's locale names, from the catalogues.
# Usage: help_test.sh QUORRIN VERSION
set -eu
program=$1
version=$2
fail() { echo "help_test: $*" >&2; exit 1; }
run() { env -u DISPLAY -u WAYLAND_DISPLAY -u LANGUAGE -u LC_ALL -u LC_MESSAGES QT_QPA_PLATFORM=xcb "$@" </dev/null; }

out=$(run LANG=C.UTF-8 "$program" --help) || fail "--help exited $?"
case $out in "Usage: quorrin [LIST...]"*) ;; *) fail "--help said: $out" ;; esac
out=$(run LANG=C.UTF-8 "$program" -h) || fail "-h exited $?"
case $out in "Usage: quorrin"*) ;; *) fail "-h said: $out" ;; esac
out=$(run LANG=C.UTF-8 "$program" --version) || fail "--version exited $?"
[ "$out" = "quorrin $version" ] || fail "--version said: $out"
# A name after "--" is a list, even one spelt as an option: without a
# display, the window then cannot start.
if run LANG=C.UTF-8 "$program" -- --help >/dev/null 2>&1; then fail "a list named --help started a window"; fi
if locale -a 2>/dev/null | grep -qi '^zh_TW\.utf-\?8$'; then
  out=$(run LANG=zh_TW.UTF-8 "$program" --help) || fail "--help in zh_TW exited $?"
  case $out in "用法：quorrin [清單...]"*) ;; *) fail "--help in zh_TW said: $out" ;; esac
fi
echo "help and version answered without a display"
