#!/usr/bin/env bash
# Makes the download for Windows users, build-windows/Quorrin-<version>-win64.zip:
# linkpage.exe and a short read-me in Chinese and English. Builds the
# "windows" preset first when its program is missing.
set -euo pipefail
cd "$(dirname "$0")/.."

[ -f build-windows/bin/linkpage.exe ] || { scripts/setup-windows.sh && cmake --preset windows && cmake --build --preset windows; }
version=$(sed -n 's/^project(Quorrin VERSION \([0-9.]*\) .*/\1/p' CMakeLists.txt)
name=Quorrin-$version-win64
staging=build-windows/package/$name

rm -rf build-windows/package "build-windows/$name.zip"
mkdir -p "$staging"
cp build-windows/bin/linkpage.exe "$staging/"
x86_64-w64-mingw32-strip "$staging/linkpage.exe"
# Windows' own line ends, and a byte-order mark so that Notepad reads UTF-8.
{ printf '\357\273\277'; sed 's/$/\r/' packaging/windows/README.txt; } > "$staging/README.txt"
(cd build-windows/package && zip -q -r -X "../$name.zip" "$name")
echo "Windows download: build-windows/$name.zip"
