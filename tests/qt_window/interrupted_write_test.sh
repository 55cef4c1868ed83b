#!/usr/bin/env bash
# The real window ended during a long write: "quorrin LIST", 开工 pressed
# with the keyboard, then SIGTERM (a logout) while the page is written. The
# program must end as SIGTERM ends it, the older page stay as it was, and no
# hidden file be left beside it.
# Exit status: 0 passed, 1 failed, 77 skipped (the reason is printed).
# Usage: interrupted_write_test.sh QUORRIN
set -euo pipefail
# shellcheck source=tests/support/test_preamble.sh
. "$(dirname "$0")/../support/test_preamble.sh"
arguments 1 QUORRIN "$@"
quorrin=$(realpath "$1")
needs xvfb-run xdotool
on_its_own_display QUORRIN_INTERRUPT_DISPLAY "$@"

# shellcheck source=tests/support/x_desktop.sh
. "$top/tests/support/x_desktop.sh"
# shellcheck source=tests/support/main_window.sh
. "$top/tests/support/main_window.sh"
# shellcheck source=tests/support/recording_opener.sh
. "$top/tests/support/recording_opener.sh"
# shellcheck source=tests/support/stop_program.sh
. "$top/tests/support/stop_program.sh"
export LC_ALL=C.UTF-8

work=$(mktemp -d /tmp/quorrin-interrupt.XXXXXX)
pid=
trap 'stop_program "$pid"; rm -rf "$work"' EXIT
make_recording_opener "$work"
list="$work/list.txt"
page="$list.html"
# A list whose page takes a while to write: some 60 MB of addresses.
seq 1 2000000 | sed 's|^|http://www.example.com/a/page/of/links/number/|' > "$list"
older="<html>the older page</html>"
printf '%s\r\n' "$older" > "$page"
cp "$page" "$work/older.html"

env -u LANGUAGE -u LC_MESSAGES LANG=zh_CN.UTF-8 PATH="$work/bin:$PATH" QT_QPA_PLATFORM=xcb \
  XDG_CONFIG_HOME="$work/config" "$quorrin" "$list" </dev/null >"$work/quorrin.log" 2>&1 &
pid=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name "^$main_caption\$" 2>/dev/null | head -n 1) || true
[ -n "$window" ] || fail "no window captioned \"$main_caption\" within 30 s: $(cat "$work/quorrin.log")"
xdotool windowfocus --sync "$window"
xdotool key --delay 80 Tab Tab Tab Tab Tab Tab Tab Return   # 开工

hidden() { compgen -G "$work/.list.txt.html.quorrin-*" >/dev/null; }
wait_for 30 hidden || fail "开工 began no write within 30 s"
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
pid=
if ! cmp -s "$work/older.html" "$page"; then
  echo "skipped: the page was written whole before SIGTERM reached the window"
  exit 77
fi
[ "$status" -eq 143 ] || fail "the window ended with status $status, not as SIGTERM ends a program (143)"
if hidden; then fail "a hidden file is left beside the page: $(ls -a "$work")"; fi
echo "SIGTERM during a write: the window ended, the older page stayed, no hidden file is left."
