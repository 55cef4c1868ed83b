#!/bin/sh
# Installs the build into a scratch prefix and checks that it holds what a
# desktop needs: both programs, the desktop entry naming the program and the
# icon, the icon where the icon theme looks for it, and the file managers'
# entries for a text file.
# Usage: install_test.sh BUILD_DIR VERSION
set -eu
build=$1
version=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

status=0
for file in bin/quorrin bin/linkpage share/applications/quorrin.desktop \
    share/icons/hicolor/scalable/apps/quorrin.svg share/kio/servicemenus/quorrin.desktop \
    share/nemo/actions/quorrin.nemo_action; do
  [ -f "$prefix/$file" ] || { echo "missing: $file"; status=1; }
done
for size in 16 24 32 48 64 96 128 256; do
  png=$prefix/share/icons/hicolor/${size}x${size}/apps/quorrin.png
  [ -f "$png" ] || { echo "missing: $png"; status=1; continue; }
  # A PNG's width and height are the big-endian words at bytes 16 and 20.
  dims=$(od -An -tx1 -j16 -N8 "$png" | tr -d ' \n')
  expected=$(printf '%08x%08x' "$size" "$size")
  [ "$dims" = "$expected" ] || { echo "$png is not ${size}x${size}"; status=1; }
done
for program in bin/quorrin bin/linkpage; do
  [ -x "$prefix/$program" ] || { echo "not executable: $program"; status=1; }
done
entry=$prefix/share/applications/quorrin.desktop
# Every file handed over, in one process: "Open with" on three lists starts
# one window, which says what it left.
grep -qx 'Exec=quorrin %F' "$entry" || { echo "the desktop entry does not start quorrin with the files"; status=1; }
# Naming a type would make it the default for that type on a desktop with no
# defaults of its own: the file managers' entries offer it instead.
! grep -q '^MimeType=' "$entry" || { echo "the desktop entry names a type, and may become its default"; status=1; }
for menu in kio/servicemenus/quorrin.desktop nemo/actions/quorrin.nemo_action; do
  grep -q '^Exec=quorrin %F$' "$prefix/share/$menu" || { echo "$menu does not start quorrin with the files"; status=1; }
  grep -qi '^Mimetypes\?=text/plain;$' "$prefix/share/$menu" || { echo "$menu is not offered for text files"; status=1; }
  # Text files only: no extension list besides (Nemo's "any" takes pictures
  # and folders too).
  ! grep -q '^Extensions=' "$prefix/share/$menu" || { echo "$menu is offered by extension: $(grep '^Extensions=' "$prefix/share/$menu")"; status=1; }
done
grep -qx 'Icon=quorrin' "$entry" || { echo "the desktop entry does not name the icon"; status=1; }
[ "$("$prefix/bin/linkpage" --version)" = "linkpage $version" ] || { echo "wrong version"; status=1; }
[ $status -eq 0 ] && echo "installed: both programs, the desktop entry, the file managers' entries and the icon in every size"
exit $status
