#!/usr/bin/env bash
# Fuzzes the page writer for a while: scripts/fuzz.sh [seconds, default 600].
# Builds with clang's libFuzzer, AddressSanitizer and UBSan into build-fuzz/.
# New inputs go to build-fuzz/corpus; a failing input is saved in
# build-fuzz/findings/ and belongs in tests/fuzz/corpus once fixed.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}

scripts/install-packages.sh clang libclang-rt-14-dev

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DQUORRIN_FUZZ=ON \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all"
cmake --build build-fuzz --target page_fuzzer

mkdir -p build-fuzz/corpus build-fuzz/findings
build-fuzz/bin/page_fuzzer -max_total_time="$seconds" -max_len=65536 -timeout=10 \
  -artifact_prefix=build-fuzz/findings/ build-fuzz/corpus tests/fuzz/corpus
