#!/bin/bash
# A language is one more catalogue in po/ and nothing else: a copy of the
# sources with po/ja.po (the template, "Language: ja" and one word
# translated) builds, and its window, started on a Japanese desktop, speaks
# that catalogue's word (the line it writes when it finds no desktop); the
# file managers' menu entry and the software centre's summary gain their
# Japanese lines, the zip's read-me lists the language and, where NSIS is
# installed, the setup program speaks it.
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
catalogue.metadata["Language-Team"] = "Japanese"
for entry in catalogue:
    if entry.msgctxt == "NoDesktop":
        entry.msgstr = "%1: デスクトップがありません（%1 --help を参照）。"
    if entry.msgctxt == "VerbCaption":
        entry.msgstr = "Quorrin でリンクのページを作る"
    if entry.msgctxt == "DesktopComment":
        entry.msgstr = "アドレスの一覧をリンクの HTML ページにする"
    if entry.msgctxt == "LanguageName":
        entry.msgstr = "日本語"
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

# The Windows downloads' languages, as scripts/package-windows.sh makes them.
catalogues=()
while read -r language _ catalogue; do
  [ "$language" = en ] || catalogues+=("$catalogue")
done < <("$python" "$work/src/app/make_word_table.py" --languages "$work/src/po")
"$python" "$work/src/packaging/windows/make_setup_languages.py" --read-me "$work/src/packaging/windows/README.txt" \
  "$work/README.txt" "${catalogues[@]}" || fail "the zip's read-me cannot be made"
grep -qx '  \* 日本語: ja' "$work/README.txt" || fail "the zip's read-me does not list Japanese: $(grep -F '  * ' "$work/README.txt")"
if [ -f "${NSISDIR:-/usr/share/nsis}/Contrib/Language files/Japanese.nlf" ]; then
  "$python" "$work/src/packaging/windows/make_setup_languages.py" "$work/src/packaging/windows/quorrin.nsi" \
    "$work/setup_languages.nsh" "$work/src/po/quorrin.pot" "${catalogues[@]}" 2>/dev/null \
    || fail "the setup's languages cannot be made"
  grep -qx '!insertmacro MUI_LANGUAGE "Japanese"' "$work/setup_languages.nsh" \
    || fail "the setup does not speak Japanese: $(cat "$work/setup_languages.nsh")"
  # shellcheck disable=SC2016 # the setup script's own ${LANG_JAPANESE}, not the shell's
  grep -qx 'LangString VerbCaption ${LANG_JAPANESE} "Quorrin でリンクのページを作る"' "$work/setup_languages.nsh" \
    || fail "the setup's verb has no Japanese caption: $(grep VerbCaption "$work/setup_languages.nsh")"
else
  echo "NSIS is not installed: the setup's languages were not made"
fi
echo "ok: a window, a menu entry, a summary, a read-me line and a setup language in Japanese from po/ja.po alone"
