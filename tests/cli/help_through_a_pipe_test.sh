#!/usr/bin/env bash
# linkpage.exe --help through a pipe, as "linkpage.exe --help | more" shows
# it in a Chinese console (code page 936), under Wine in a Chinese locale:
#  - the bytes in the pipe are the text in code page 936, as more reads them:
#    they decode without fault, the default title and the named sizes in
#    Chinese among them, with CR LF line ends and no line wider than 79
#    columns (in code page 936 a Chinese character takes two columns, as
#    many as its bytes);
#  - a console program reading the pipe in cmd.exe gets those very lines.
#    Wine has no more.com: find.exe, which passes on the lines that hold its
#    string, stands in for it.
# Exit status: 0 passed, 1 failed, 77 skipped (the reason is printed).
# Usage: help_through_a_pipe_test.sh LINKPAGE_EXE
set -euo pipefail
# shellcheck source=tests/support/test_preamble.sh
. "$(dirname "$0")/../support/test_preamble.sh"
arguments 1 LINKPAGE_EXE "$@"
linkpage=$(realpath "$1")
# shellcheck source=tests/support/chinese_locale.sh
. "$top/tests/support/chinese_locale.sh"

work=$(mktemp -d /tmp/quorrin-help-pipe.XXXXXX)
trap 'rm -rf "$work"' EXIT
use_chinese_locale "$work" \
  || skip "cannot make the zh_CN.UTF-8 locale${locale_error:+: $locale_error}"
wine() { timeout 120 "$top/scripts/wine.sh" "$@" </dev/null; }
windows_path() { printf 'Z:%s' "${1//\//\\}"; }

wine "$linkpage" --help | cat > "$work/piped" || fail "linkpage.exe --help exited with status $?"
iconv -f CP936 -t UTF-8 "$work/piped" > "$work/text" \
  || fail "the help through a pipe is not text in code page 936: $(head -c 300 "$work/piped" | od -c | head)"
for expected in '(default "网页标题")' '五号'; do
  tr -s ' \r\n' '   ' < "$work/text" | grep -qF "$expected" || fail "the help does not read \"$expected\":
$(cat "$work/text")"
done
lines=$(grep -c '' "$work/piped")
[ "$(grep -c $'\r$' "$work/piped")" -eq "$lines" ] || fail "not every line of the help ends with CR LF"
LC_ALL=C awk 'length($0) > 80 { print; bad = 1 } END { exit bad }' "$work/piped" > "$work/long" \
  || fail "lines wider than 79 columns: $(iconv -f CP936 -t UTF-8 "$work/long")"
echo "linkpage.exe --help through a pipe: $lines lines in code page 936, CR LF, none wider than 79 columns"

printf '@"%s" --help | find " "\r\n' "$(windows_path "$linkpage")" > "$work/more.bat"
wine cmd /c "$(windows_path "$work/more.bat")" > "$work/found" || fail "cmd.exe /c more.bat exited with status $?"
grep -aF ' ' "$work/piped" | cmp - "$work/found" \
  || fail "find.exe in cmd.exe read other lines from the pipe: $(iconv -f CP936 -t UTF-8 "$work/found" | head)"
echo "a console program in cmd.exe reads the same lines from the pipe ($(grep -c '' "$work/found") with a space)"
