#!/usr/bin/env bash
# The Windows stage of the tests: builds the programs with mingw-w64 (preset
# "windows", and "windows-i686", which is only compiled: 32-bit code cannot
# run here), runs their tests under Wine on a virtual display (the window's
# tests create windows), and makes and checks the Windows downloads.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-windows.sh

# One wineserver, with Wine's services started, for the whole stage; stopped
# however the stage ends.
unpacked=$(mktemp -d)
scripts/wine.sh --server start
trap 'scripts/wine.sh --server stop; rm -rf "$unpacked"' EXIT

cmake --preset windows
timeout 1800 cmake --build --preset windows
xvfb-run -a -s "-screen 0 1024x768x24" ctest --preset windows --timeout 300

cmake --preset windows-i686
timeout 1800 cmake --build --preset windows-i686

scripts/package-windows.sh
timeout 600 tests/windows/installer_test.sh build-windows

# The download as a user gets it: unpacked, its program writes the golden page.
version=$(sed -n 's/^project(Quorrin VERSION \([0-9.]*\) .*/\1/p' CMakeLists.txt)
unzip -q "build-windows/Quorrin-$version-win64.zip" -d "$unpacked"
timeout 120 scripts/wine.sh "$unpacked/Quorrin-$version-win64/linkpage.exe" "Z:$PWD/tests/data/ab.txt" \
  > "$unpacked/page.html" </dev/null
cmp "$unpacked/page.html" tests/data/default-ab.html
echo "The Windows download writes the same page as the Linux program."
