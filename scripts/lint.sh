#!/usr/bin/env bash
# Runs clang-tidy (checks in .clang-tidy) over our own sources, using the
# compile commands of the build in build/. Any finding fails.
set -euo pipefail
cd "$(dirname "$0")/.."
[ -f build/compile_commands.json ] || { echo "lint: build/ is not configured; run scripts/setup.sh" >&2; exit 2; }
# Windows-only files (*_win.cpp, *_win_test.cpp, the Windows window) are not compiled here, so there is nothing to check them against.
git ls-files '*.cpp' ':!:*_win.cpp' ':!:*_win_test.cpp' ':!:winui/*' ':!:tests/win32_window/*' \
  | xargs -P "$(nproc)" -n 4 clang-tidy -p build --quiet 2> >(grep -v -E '^[0-9]+ warnings? generated\.$' >&2)
echo "lint: clang-tidy found nothing"
