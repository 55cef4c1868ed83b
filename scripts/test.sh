#!/usr/bin/env bash
# Builds everything and runs every test: the test suite, clang-tidy, and the
# test suite again built with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh test

ctest --preset dev
scripts/lint.sh

cmake --preset asan
cmake --build --preset asan
ctest --preset asan
