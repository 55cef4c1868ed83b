#!/bin/sh
# Installs the build into a scratch prefix and checks that it holds what a
# desktop needs: both programs, the desktop entry naming the program and the
# icon, and the icon where the icon theme looks for it.
# Usage: install_test.sh BUILD_DIR VERSION
set -eu
build=$1
version=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

status=0
for file in bin/quorrin bin/linkpage share/applications/quorrin.desktop \
    share/icons/hicolor/scalable/apps/quorrin.svg; do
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
grep -qx 'Exec=quorrin %f' "$entry" || { echo "the desktop entry does not start quorrin with the file"; status=1; }
grep -qx 'MimeType=text/plain;' "$entry" || { echo "the desktop entry does not offer to open text files"; status=1; }
grep -qx 'Icon=quorrin' "$entry" || { echo "the desktop entry does not name the icon"; status=1; }
[ "$("$prefix/bin/linkpage" --version)" = "linkpage $version" ] || { echo "wrong version"; status=1; }
[ $status -eq 0 ] && echo "installed: both programs, the desktop entry and the icon in every size"
exit $status
