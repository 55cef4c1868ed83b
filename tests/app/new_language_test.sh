#!/bin/bash
# A language is one more catalogue in po/ and nothing else: a copy of the
# sources with po/ja.po (the template, "Language: ja" and one word
# translated) builds, and its window, started on a Japanese desktop, speaks
# that catalogue's word (the line it writes when it finds no desktop); the
# file managers' menu entry and the software centre's summary gain their
# Japanese lines.
#   new_language_test.sh SOURCE_DIR PYTHON3
set -euo pipefail
top=$1
python=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

mkdir "$work/src"
tar -C "$top" --exclude=./.git --exclude='./build*' -cf - . | tar -C "$work/src" -xf -
[ ! -e "$work/src/po/ja.po" ] || fail "the sources already have po/ja.po"
"$python" - "$work/src/po" <<'PY'
import sys
import polib
po = sys.argv[1]
catalogue = polib.pofile(f"{po}/quorrin.pot")
catalogue.metadata["Language"] = "ja"
for entry in catalogue:
    if entry.msgctxt == "NoDesktop":
        entry.msgstr = "%1: デスクトップがありません（%1 --help を参照）。"
    if entry.msgctxt == "VerbCaption":
        entry.msgstr = "Quorrin でリンクのページを作る"
    if entry.msgctxt == "DesktopComment":
        entry.msgstr = "アドレスの一覧をリンクの HTML ページにする"
catalogue.save(f"{po}/ja.po")
PY

cmake -S "$work/src" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  >"$work/configure.log" 2>&1 || { cat "$work/configure.log" >&2; fail "the copy with po/ja.po does not configure"; }
cmake --build "$work/build" --target quorrin quorrin_servicemenu_desktop metainfo --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-4}" >"$work/build.log" 2>&1 \
  || { tail -40 "$work/build.log" >&2; fail "the copy with po/ja.po does not build"; }
grep -qx ja "$work/build/languages.txt" || fail "ja is not among the languages: $(cat "$work/build/languages.txt")"

program=$work/build/bin/quorrin
status=0
said=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANGUAGE -u LC_ALL -u LC_MESSAGES \
  LANG=ja_JP.UTF-8 "$program" 2>&1 >/dev/null </dev/null) || status=$?
[ "$status" -eq 1 ] || fail "with no display in ja_JP.UTF-8, exit $status: $said"
[ "$said" = "quorrin: デスクトップがありません（quorrin --help を参照）。" ] \
  || fail "with no display in ja_JP.UTF-8, said: $said"
grep -qx 'Name\[ja\]=Quorrin でリンクのページを作る' "$work/build/ui/quorrin-servicemenu.desktop" \
  || fail "the file managers' entry has no Japanese name: $(cat "$work/build/ui/quorrin-servicemenu.desktop")"
grep -q '<summary xml:lang="ja">アドレスの一覧をリンクの HTML ページにする</summary>' \
  "$work/build/packaging/linux/com.example.Quorrin.metainfo.xml" \
  || fail "the software centre's summary has no Japanese line: $(cat "$work/build/packaging/linux/com.example.Quorrin.metainfo.xml")"
echo "ok: a window, a menu entry and a summary in Japanese from po/ja.po alone"
