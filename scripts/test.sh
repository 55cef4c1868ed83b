#!/usr/bin/env bash
# Builds everything and runs every test. Linux: the test suite, clang-tidy,
# the suite again built with AddressSanitizer and UndefinedBehaviorSanitizer,
# a minute of fuzzing for each fuzz target, and the Debian package as a user
# gets it. Then Windows: the programs built with mingw-w64 and their tests run
# under Wine. Last, the downloads of both built again from a second clone,
# which must give the same bytes.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh test

ctest --preset dev
scripts/lint.sh

cmake --preset asan
cmake --build --preset asan
ctest --preset asan

# New inputs, not only the corpus: a finding fails the run and is printed.
scripts/fuzz.sh 60

scripts/check-package-linux.sh

scripts/test-windows.sh

scripts/check-reproducible.sh
