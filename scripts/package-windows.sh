#!/usr/bin/env bash
# Makes the downloads for Windows users in build-windows/:
#   Quorrin-<version>-win64.zip        Quorrin.exe, linkpage.exe and a short read-me in Chinese
#                                      and English: runs from any folder, even a read-only one
#   Quorrin-<version>-win64-setup.exe  installs Quorrin.exe and linkpage.exe for the current user
#                                      or for all users (packaging/windows/quorrin.nsi)
# Builds the "windows" preset first when one of its programs is missing. The
# version in the names is project()'s, as the configured build wrote it.
set -euo pipefail
cd "$(dirname "$0")/.."
top=$PWD

bin=build-windows/bin
if [ ! -f $bin/linkpage.exe ] || [ ! -f $bin/Quorrin.exe ] || [ ! -f build-windows/version.txt ]; then
  scripts/setup-windows.sh && cmake --preset windows && cmake --build --preset windows
fi
for program in linkpage.exe Quorrin.exe; do
  [ -f $bin/$program ] || { echo "package-windows.sh: $bin/$program is missing after building the \"windows\" preset" >&2; exit 1; }
done
scripts/install-packages.sh nsis
version=$(cat build-windows/version.txt)
name=Quorrin-$version-win64
staging=build-windows/package/$name
programs=build-windows/package/setup

rm -rf build-windows/package "build-windows/$name.zip" "build-windows/$name-setup.exe"
mkdir -p "$staging" "$programs"
cp $bin/Quorrin.exe $bin/linkpage.exe "$staging/"
x86_64-w64-mingw32-strip "$staging"/*.exe
# Windows' own line ends, and a byte-order mark so that Notepad reads UTF-8.
{ printf '\357\273\277'; sed 's/$/\r/' packaging/windows/README.txt; } > "$staging/README.txt"
(cd build-windows/package && zip -q -r -X "../$name.zip" "$name")
echo "Windows download: build-windows/$name.zip"

cp $bin/Quorrin.exe $bin/linkpage.exe "$programs/"
x86_64-w64-mingw32-strip "$programs"/*.exe
makensis -V2 -WX -INPUTCHARSET UTF8 -DSOURCE_DIR="$top/$programs" -DVERSION="$version" \
  -DOUTFILE="$top/build-windows/$name-setup.exe" packaging/windows/quorrin.nsi
echo "Windows setup program: build-windows/$name-setup.exe"
