#!/usr/bin/env bash
# A list saved in the system's ANSI code page (Notepad's "ANSI"), read by
# linkpage.exe under Wine, which takes Windows' code page from LC_CTYPE:
#  - a Big5 list on a Traditional Chinese system (code page 950) gives its
#    Chinese in the page: GB18030 (GBK under Wine) on a gb2312 page, UTF-8 on
#    a UTF-8 page;
#  - a GBK list on a Simplified Chinese system (936) gives its Chinese too,
#    its bytes copied into a gb2312 page as they stand.
# Exit status: 0 passed, 1 failed, 77 skipped (the reason is printed).
# Usage: system_code_page_list_test.sh LINKPAGE_EXE
set -euo pipefail
# shellcheck source=tests/support/test_preamble.sh
. "$(dirname "$0")/../support/test_preamble.sh"
arguments 1 LINKPAGE_EXE "$@"
linkpage=$(realpath "$1")
# shellcheck source=tests/support/chinese_locale.sh
. "$top/tests/support/chinese_locale.sh"

work=$(mktemp -d /tmp/quorrin-code-page.XXXXXX)
trap 'rm -rf "$work"' EXIT
make_window_locales "$work" || skip "cannot make the $locale_error locale"
windows_path() { printf 'Z:%s' "${1//\//\\}"; }

# LOCALE ENCODING CHARSET TEXT: the list holds TEXT, then an ASCII line, in
# ENCODING; the page, written on the system of LOCALE with --charset CHARSET,
# must show TEXT as its first link.
check() {
  local locale=$1 encoding=$2 charset=$3 text=$4 page_text
  printf '%s\r\nhttp://example.com/\r\n' "$text" | iconv -f UTF-8 -t "$encoding" > "$work/list.txt"
  rm -f "$work/page.html"
  env -u LC_ALL LC_CTYPE="$locale" timeout 120 "$top/scripts/wine.sh" "$linkpage" --charset "$charset" \
    "$(windows_path "$work/list.txt")" -o "$(windows_path "$work/page.html")" </dev/null > "$work/out" 2>&1 \
    || fail "$encoding list on $locale: linkpage.exe exited with status $?: $(cat "$work/out")"
  [ ! -s "$work/out" ] || fail "$encoding list on $locale: linkpage.exe said: $(cat "$work/out")"
  if [ "$charset" = utf-8 ]; then
    page_text=$(cat "$work/page.html")
  else
    page_text=$(iconv -f GB18030 -t UTF-8 "$work/page.html") \
      || fail "$encoding list on $locale: the gb2312 page is not GB18030: $(od -c "$work/page.html" | head)"
  fi
  grep -qF "<a href=\"$text\"><font color=\"#080000\"> $text</font></a>" <<<"$page_text" \
    || fail "$encoding list on $locale, $charset page: no link to $text in:
$page_text"
  echo "$encoding list on $locale ($charset page): $text"
}

traditional='http://例子.tw/繁體中文網頁?名=連結'
simplified='http://例子.cn/简体中文网页?名=链接'
check zh_TW.UTF-8 BIG5 gb2312 "$traditional"
check zh_TW.UTF-8 BIG5 utf-8 "$traditional"
check zh_CN.UTF-8 GBK gb2312 "$simplified"
check zh_CN.UTF-8 GBK utf-8 "$simplified"
# On code page 936 the page holds the GBK list's own bytes.
iconv -f UTF-8 -t GBK <<<"$simplified" | head -c -1 > "$work/bytes"
check zh_CN.UTF-8 GBK gb2312 "$simplified" >/dev/null
LC_ALL=C grep -qF "$(cat "$work/bytes")" "$work/page.html" || fail "the page on 936 does not hold the list's bytes"
echo "on code page 936 the page holds the GBK list's bytes as they stand"
