#!/usr/bin/env bash
# Runs clang-tidy (checks in .clang-tidy) over our own sources. Any finding
# fails.
#   Linux: every file but the Windows-only ones, with the compile commands of
#     the build in build/.
#   Windows: the Windows-only files (*_win.cpp, *_win_test.cpp, the Windows
#     window and its tests), with the compile commands of the mingw-w64 x86_64
#     build in build-windows/ ("windows" preset, configured here), parsed for
#     that target with mingw-w64's headers and its compiler's C++ library.
set -euo pipefail
cd "$(dirname "$0")/.."
[ -f build/compile_commands.json ] || { echo "lint: build/ is not configured; run scripts/setup.sh" >&2; exit 2; }

# FILES... with clang-tidy's own ARGUMENTS, given as: ARGUMENTS... -- FILES...
tidy() {
  local arguments=()
  while [ "$1" != -- ]; do arguments+=("$1"); shift; done
  shift
  printf '%s\0' "$@" \
    | xargs -0 -P "$(nproc)" -n 4 clang-tidy --quiet "${arguments[@]}" 2> >(grep -v -E '^[0-9]+ warnings? generated\.$' >&2)
}

mapfile -t linux_files < <(git ls-files '*.cpp' ':!:*_win.cpp' ':!:*_win_test.cpp' ':!:winui/*' ':!:tests/win32_window/*')
tidy -p build -- "${linux_files[@]}"
echo "lint: clang-tidy found nothing in ${#linux_files[@]} files for Linux (build/)"

# The cross build's compile commands: its libraries and Wine prefix made when
# missing, then configured (quick when it already is), so that every file
# built for Windows has its command.
scripts/setup-windows.sh
cmake --preset windows >build-windows/lint-configure.log 2>&1 \
  || { cat build-windows/lint-configure.log >&2; echo "lint: configuring the \"windows\" preset failed" >&2; exit 1; }
# The sources include the word table the build makes from po/.
cmake --build --preset windows --target word_table >>build-windows/lint-configure.log 2>&1 \
  || { cat build-windows/lint-configure.log >&2; echo "lint: making the word table failed" >&2; exit 1; }
triple=x86_64-w64-mingw32
# mingw-w64's headers from its own root (and not the build machine's
# /usr/include), and the C++ library of the cross compiler, which clang does
# not find by itself: the folders the compiler names for it. clang keeps its
# own built-in headers. The build's link-time optimisation flags mean nothing
# to clang-tidy.
mapfile -t cxx_dirs < <(${triple}-g++-posix -x c++ -E -v - </dev/null 2>&1 >/dev/null \
  | sed -n '/^#include <\.\.\.> search starts here:$/,/^End of search list\.$/s/^ //p' | grep '/include/c++')
[ "${#cxx_dirs[@]}" -gt 0 ] || { echo "lint: ${triple}-g++-posix names no C++ library headers" >&2; exit 1; }
windows_arguments=(-p build-windows "--extra-arg=--target=$triple" "--extra-arg=--sysroot=/usr/$triple"
  --extra-arg=-nostdinc++ --extra-arg=-Wno-ignored-optimization-argument)
for dir in "${cxx_dirs[@]}"; do windows_arguments+=("--extra-arg=-isystem$dir"); done
# The Windows window's headers are checked with its sources.
windows_arguments+=("--header-filter=/(linkpage|cli|shell|winui|tests)/[^/]*\.h$")

mapfile -t windows_files < <(git ls-files '*_win.cpp' '*_win_test.cpp' 'winui/*.cpp' 'tests/win32_window/*.cpp')
tidy "${windows_arguments[@]}" -- "${windows_files[@]}"
echo "lint: clang-tidy found nothing in ${#windows_files[@]} files for Windows ($triple, build-windows/)"
