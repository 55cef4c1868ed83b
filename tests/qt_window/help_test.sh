#!/bin/sh
# quorrin --help and --version answer on standard output and exit 0, as any
# program does, with no display at all: the xcb platform, which would stop
# the program without one, is never started. The help is in the language
# the user's locale names, from the catalogues.
# Usage: help_test.sh QUORRIN VERSION
set -eu
# shellcheck source=tests/support/test_preamble.sh
. "$(dirname "$0")/../support/test_preamble.sh"
program=$1
version=$2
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
# No display and no platform chosen, as in an ssh session: one line in the
# user's language says a desktop is needed, and the program ends with 1,
# not with the platform plugin's abort.
ulimit -c 0
bare() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANGUAGE -u LC_ALL -u LC_MESSAGES "$@" </dev/null; }
no_desktop() {
  locale=$1
  expected=$2
  status=0
  err=$(bare LANG="$locale" "$program" 2>&1 >/dev/null) || status=$?
  [ "$status" -eq 1 ] || fail "with no display in $locale, exit $status: $err"
  [ "$err" = "$expected" ] || fail "with no display in $locale, said: $err"
}
no_desktop C.UTF-8 "quorrin: needs a desktop to open its window, and finds none here (see quorrin --help)."
if locale -a 2>/dev/null | grep -qi '^zh_CN\.utf-\?8$'; then
  no_desktop zh_CN.UTF-8 "quorrin：需要图形桌面才能打开窗口，这里没有找到（见 quorrin --help）。"
fi
if locale -a 2>/dev/null | grep -qi '^zh_TW\.utf-\?8$'; then
  no_desktop zh_TW.UTF-8 "quorrin：需要圖形桌面才能開啟視窗，這裡沒有找到（見 quorrin --help）。"
fi
# A platform chosen for Qt, in its variable or with -platform, is Qt's to
# start: one that does not exist here reaches Qt's own refusal, not that line.
for chosen in "QT_QPA_PLATFORM=no-such-platform $program" "$program -platform no-such-platform"; do
  # shellcheck disable=SC2086  # the words of the command, split on purpose
  err=$(bare LANG=C.UTF-8 $chosen 2>&1 >/dev/null) && fail "$chosen started"
  case $err in *"needs a desktop"*) fail "$chosen was refused as having no desktop" ;; esac
  case $err in *no-such-platform*) ;; *) fail "$chosen said: $err" ;; esac
done
echo "help and version answered without a display"
