#!/bin/sh
# linkpage.exe --open under Wine: the page reaches the Windows shell, which
# hands it to the desktop's xdg-open (the prefix is set up so); a stand-in
# xdg-open first on PATH records what it is given. The page's name is
# Chinese, so it also shows that the name went through the wide-character
# calls whole. A page with no extension, which the shell has no program
# for, is still written, and the command says so and exits 1. So is a page
# in a folder deeper than 260 characters: one whose short (8.3) path is
# shorter than that is opened, one whose short path is longer too is told
# to be too long for the program that would open it.
# Usage: open_under_wine_test.sh LINKPAGE_EXE WINE_SH
set -eu
program=$1
wine=$2
# shellcheck source=tests/support/recording_opener.sh
. "$(dirname "$0")/../support/recording_opener.sh"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
make_recording_opener "$dir"
printf 'http://www.example.com/\n' > "$dir/list.txt"

PATH="$dir/bin:$PATH" timeout 120 "$wine" "$program" --open "Z:$dir/list.txt" -o "Z:$dir/链接 1.html" </dev/null
[ -f "$dir/链接 1.html" ] || { echo "no page written"; exit 1; }
# The shell starts the opener on its own time: wait for it, within a minute.
i=0
while [ ! -f "$dir/opened" ] && [ $i -lt 600 ]; do sleep 0.1; i=$((i + 1)); done
[ -f "$dir/opened" ] || { echo "xdg-open was never started"; exit 1; }
expected="file://$dir/%E9%93%BE%E6%8E%A5%201.html"
actual=$(cat "$dir/opened")
[ "$actual" = "$expected" ] || { echo "xdg-open got '$actual', expected '$expected'"; exit 1; }
echo "the shell opened the page"

set +e
PATH="$dir/bin:$PATH" timeout 120 "$wine" "$program" --open "Z:$dir/list.txt" -o "Z:$dir/plain" \
  </dev/null 2>"$dir/err"
status=$?
set -e
[ $status -eq 1 ] || { echo "a page the shell cannot open: exit status $status, expected 1"; exit 1; }
[ -f "$dir/plain" ] || { echo "a page the shell cannot open was not written"; exit 1; }
expected="linkpage: Z:$dir/plain: written, but cannot be opened: No program is associated with it"
[ "$(tr -d '\r' < "$dir/err")" = "$expected" ] || { echo "said '$(cat "$dir/err")', expected '$expected'"; exit 1; }
echo "a page the shell cannot open is written and reported"

# Three folders of 100 letters: 300 characters and more, 8.3 names far fewer.
deep="$dir/$(printf 'a%.0s' $(seq 100))/$(printf 'b%.0s' $(seq 100))/$(printf 'c%.0s' $(seq 100))"
mkdir -p "$deep"
rm -f "$dir/opened"
PATH="$dir/bin:$PATH" timeout 120 "$wine" "$program" --open "Z:$dir/list.txt" -o "Z:$deep/链接.html" </dev/null \
  || { echo "a page in a folder deeper than 260 characters: exit status $?"; exit 1; }
[ -f "$deep/链接.html" ] || { echo "no page written in the folder deeper than 260 characters"; exit 1; }
i=0
while [ ! -f "$dir/opened" ] && [ $i -lt 600 ]; do sleep 0.1; i=$((i + 1)); done
[ -f "$dir/opened" ] || { echo "xdg-open was never started for the page in the deep folder"; exit 1; }
expected="file://${deep}/%E9%93%BE%E6%8E%A5.html"
actual=$(cat "$dir/opened")
[ "$actual" = "$expected" ] || { echo "xdg-open got '$actual', expected '$expected'"; exit 1; }
echo "the shell opened the page in a folder deeper than 260 characters"

# Thirty folders of 12 letters: even their 8.3 names make more than 260.
deeper=$dir
i=0
while [ $i -lt 30 ]; do deeper=$deeper/dddddddddddd; i=$((i + 1)); done
mkdir -p "$deeper"
rm -f "$dir/opened"
set +e
PATH="$dir/bin:$PATH" timeout 120 "$wine" "$program" --open "Z:$dir/list.txt" -o "Z:$deeper/page.html" \
  </dev/null 2>"$dir/err"
status=$?
set -e
[ $status -eq 1 ] || { echo "a page too deep for the shell: exit status $status, expected 1"; exit 1; }
[ -f "$deeper/page.html" ] || { echo "a page too deep for the shell was not written"; exit 1; }
expected="linkpage: Z:$deeper/page.html: written, but cannot be opened: Its path is longer than 260 characters, more than the program that would open it can take"
[ "$(tr -d '\r' < "$dir/err")" = "$expected" ] || { echo "said '$(cat "$dir/err")', expected '$expected'"; exit 1; }
[ ! -f "$dir/opened" ] || { echo "the page too deep for the shell was handed on: $(cat "$dir/opened")"; exit 1; }
echo "a page too deep for the program that would open it is written, and the reason told"
