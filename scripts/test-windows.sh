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
scripts/wine.sh --server start
trap 'scripts/wine.sh --server stop' EXIT

cmake --preset windows
timeout 1800 cmake --build --preset windows
xvfb-run -a -s "-screen 0 1024x768x24" ctest --preset windows --timeout 300

cmake --preset windows-i686
timeout 1800 cmake --build --preset windows-i686

# The downloads as users get them: the setup program for the current user and
# for all users, updates included, and the zip unpacked into a read-only
# folder, each in Wine prefixes of the test's own (it makes its own virtual
# display).
scripts/package-windows.sh
timeout 900 tests/package/windows_setup_test.sh build-windows
