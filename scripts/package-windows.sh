#!/usr/bin/env bash
# Makes the downloads for Windows users in build-windows/:
#   Quorrin-<version>-win64.zip        Quorrin.exe, linkpage.exe and a short read-me in Chinese
#                                      and English: runs from any folder, even a read-only one
#   Quorrin-<version>-win64-setup.exe  installs Quorrin.exe and linkpage.exe for the current user
#                                      or for all users (packaging/windows/quorrin.nsi)
#   SHA256SUMS                         the two downloads' checksums, as sha256sum writes them
# The programs are the "windows" preset's, as linked (release builds are
# stripped as they link); they are brought up to date first, and the preset
# is set up and configured when it is not yet. The version in the names is
# project()'s, as the configured build wrote it.
#
# The same commit gives the same bytes, wherever and whenever it is built:
# every file packed carries the last commit's time (SOURCE_DATE_EPOCH), a
# fixed mode and a fixed place in the zip.
set -euo pipefail
cd "$(dirname "$0")/.."
top=$PWD
# shellcheck source=scripts/reproducible.sh
. scripts/reproducible.sh

if [ ! -f build-windows/CMakeCache.txt ]; then
  scripts/setup-windows.sh
  cmake --preset windows
fi
cmake --build --preset windows --target Quorrin linkpage-cli
bin=build-windows/bin
scripts/install-packages.sh nsis zip
version=$(cat build-windows/version.txt)
name=Quorrin-$version-win64
staging=build-windows/package/$name
programs=build-windows/package/setup

rm -rf build-windows/package "build-windows/$name.zip" "build-windows/$name-setup.exe"
mkdir -p "$staging" "$programs"
cp $bin/Quorrin.exe $bin/linkpage.exe "$staging/"
cp $bin/Quorrin.exe $bin/linkpage.exe "$programs/"
# The languages, from the catalogues in po/ in the order of the windows'
# language list: the read-me lists them, the setup speaks them.
catalogues=()
while read -r language _ catalogue; do
  [ "$language" = en ] || catalogues+=("$catalogue")
done < <(/usr/bin/python3 app/make_word_table.py --languages po)
/usr/bin/python3 packaging/windows/make_setup_languages.py --read-me packaging/windows/README.txt \
  build-windows/package/README.txt "${catalogues[@]}"
/usr/bin/python3 packaging/windows/make_setup_languages.py packaging/windows/quorrin.nsi \
  build-windows/package/setup_languages.nsh po/quorrin.pot "${catalogues[@]}"
# Windows' own line ends, and a byte-order mark so that Notepad reads UTF-8.
{ printf '\357\273\277'; sed 's/$/\r/' build-windows/package/README.txt; } > "$staging/README.txt"
fix_file_times build-windows/package

# The zip lists its files in one order, with the fixed times (in UTC: a zip
# keeps the time of day of no particular zone) and no owner or other extras.
(cd build-windows/package && find "$name" | LC_ALL=C sort | TZ=UTC zip -q -X -@ "../$name.zip")
echo "Windows download: build-windows/$name.zip"

# The setup program gives the installed files the times they are packed with.
makensis -V2 -WX -INPUTCHARSET UTF8 -DSOURCE_DIR="$top/$programs" -DVERSION="$version" \
  -DCOPYRIGHT="$(cat build-windows/copyright.txt)" -DSETUP_LANGUAGES="$top/build-windows/package/setup_languages.nsh" \
  -DOUTFILE="$top/build-windows/$name-setup.exe" packaging/windows/quorrin.nsi
echo "Windows setup program: build-windows/$name-setup.exe"

(cd build-windows && sha256sum "$name.zip" "$name-setup.exe" > SHA256SUMS)
echo "Checksums: build-windows/SHA256SUMS"
