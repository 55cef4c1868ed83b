#!/bin/sh
# linkpage.exe under Wine writing over an older page on a disk that fills up
# partway: it exits 1 naming the page and the reason, the older page stays
# as it was, and nothing is left beside it. The small disk is a file system
# of the test's own, which only root may mount; others skip (status 77).
# Usage: full_disk_under_wine_test.sh LINKPAGE_EXE WINE_SH
set -eu
# shellcheck source=tests/support/test_preamble.sh
. "$(dirname "$0")/../support/test_preamble.sh"
program=$1
wine=$2
[ "$(id -u)" -eq 0 ] || skip "only root may mount the small disk this test fills"
dir=$(mktemp -d)
mkdir "$dir/disk"
trap 'umount -l "$dir/disk" 2>/dev/null; rm -rf "$dir"' EXIT
mount -t tmpfs -o size=256k,mode=0755 tmpfs "$dir/disk" ||
  skip "cannot mount a small file system here"

# About 3 MB of list: a page ten times the disk's size.
i=0
while [ $i -lt 60000 ]; do
  echo "http://www.example.com/path/to/page/$i.html"
  i=$((i + 1))
done > "$dir/list.txt"
printf '<html>the older page</html>\r\n' > "$dir/disk/page.html"
cp "$dir/disk/page.html" "$dir/older.html"

set +e
timeout 120 "$wine" "$program" "Z:$dir/list.txt" -o "Z:$dir/disk/page.html" </dev/null >/dev/null 2>"$dir/err"
status=$?
set -e
[ $status -eq 1 ] || { echo "exit status $status, expected 1"; cat "$dir/err"; exit 1; }
expected="linkpage: Z:$dir/disk/page.html: No space left on device"
# Messages reach a file as a console user reads them, with CR LF.
[ "$(tr -d '\r' < "$dir/err")" = "$expected" ] || { echo "said '$(cat "$dir/err")', expected '$expected'"; exit 1; }
cmp -s "$dir/disk/page.html" "$dir/older.html" || { echo "the older page was not kept"; exit 1; }
left=$(ls -A "$dir/disk")
[ "$left" = page.html ] || { echo "left beside the page: $left"; exit 1; }
echo "the full disk was told, and the older page kept whole"
