#!/usr/bin/env bash
# Fuzzes every target for a while: scripts/fuzz.sh [SECONDS [TARGET...]]
#   SECONDS  for each target (default 600)
#   TARGET   page_fuzzer, size_word_fuzzer, colour_text_fuzzer,
#            option_word_fuzzer, utf16_decoder_fuzzer, link_line_fuzzer
#            (default: all of them)
# Builds with clang's libFuzzer, AddressSanitizer and UBSan into build-fuzz/.
# Each target starts from its corpus in tests/fuzz/corpus/TARGET and grows
# its own in build-fuzz/corpus/TARGET, which never goes into the repository.
# A finding stops that target, is kept in build-fuzz/findings/TARGET/, and is
# printed as base64 with the command that replays it, so that it can be
# reproduced from a log alone; once fixed, it belongs in the target's corpus.
# The script fails when any target found anything.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
shift || true
targets=("$@")
[ "${#targets[@]}" -gt 0 ] ||
  targets=(page_fuzzer size_word_fuzzer colour_text_fuzzer option_word_fuzzer utf16_decoder_fuzzer link_line_fuzzer)

scripts/install-packages.sh clang libclang-rt-14-dev cmake ninja-build

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON \
  -DCMAKE_CXX_COMPILER=clang++ -DQUORRIN_FUZZ=ON \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all" >/dev/null
cmake --build build-fuzz --target "${targets[@]}"

# The longest input each target is given: a list, or a word.
max_len() {
  case $1 in
    page_fuzzer | utf16_decoder_fuzzer) echo 65536 ;;
    *) echo 256 ;;
  esac
}

failed=()
for target in "${targets[@]}"; do
  corpus=build-fuzz/corpus/$target
  findings=build-fuzz/findings/$target
  mkdir -p "$corpus" "$findings"
  echo "fuzz: $target for ${seconds}s"
  log=build-fuzz/$target.log
  marker=build-fuzz/$target.started
  touch "$marker"
  status=0
  # The time limit bounds the fuzzing; timeout bounds a fuzzer that hangs
  # outside it (a slow input is itself a finding, at -timeout).
  timeout $((seconds + 300)) "build-fuzz/bin/$target" -max_total_time="$seconds" -max_len="$(max_len "$target")" \
    -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$findings/" \
    "$corpus" "tests/fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::new_units_added):' "$log" | sed "s/^/fuzz: $target: /" || true
  mapfile -t found < <(find "$findings" -type f -newer "$marker")
  if [ "$status" -ne 0 ] || [ "${#found[@]}" -gt 0 ]; then
    failed+=("$target")
    echo "fuzz: $target FOUND something (exit status $status); the end of its log:" >&2
    tail -n 40 "$log" >&2
    for input in "${found[@]}"; do
      echo "fuzz: $target: input $(basename "$input"), $(stat -c %s "$input") bytes, as base64:" >&2
      base64 -w 76 "$input" >&2
      echo "fuzz: to replay: base64 -d > input <<'EOF' ... EOF; then build-fuzz/bin/$target input" >&2
    done
  else
    echo "fuzz: $target: nothing found"
  fi
done

if [ "${#failed[@]}" -gt 0 ]; then
  echo "fuzz: findings in: ${failed[*]}" >&2
  exit 1
fi
echo "fuzz: nothing found in ${#targets[@]} targets, ${seconds}s each"
