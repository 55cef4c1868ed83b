#!/usr/bin/env bash
# Installs what the Windows build needs, builds the libraries it uses for
# Windows into its cross root, and makes its Wine prefix; each step is skipped
# when already done.
#   build-windows/cross-root       GoogleTest and CLI11 for x86_64
#   build-windows-i686/cross-root  CLI11 for i686 (that build is compiled only)
#   build-windows/wine-prefix      a fresh Wine prefix for the tests
set -euo pipefail
cd "$(dirname "$0")/.."
top=$PWD

scripts/install-packages.sh cmake ninja-build libcli11-dev googletest \
  g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix binutils-mingw-w64-x86-64 zip unzip fonts-wqy-microhei fonts-wine xvfb xauth xdotool x11-utils imagemagick locales nsis python3-polib
# Wine's recommends pull in much that the tests do not need.
QUORRIN_NO_RECOMMENDS=1 scripts/install-packages.sh wine wine64

# Wine takes Windows' ANSI code page from the locale: the tests run on a
# Simplified Chinese system (936), some on a Traditional Chinese one (950).
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
for locale in zh_CN zh_TW; do
  locale -a 2>/dev/null | grep -qx "$locale.utf8" \
    || "${as_root[@]}" localedef -i "$locale" -f UTF-8 "$locale.UTF-8"
done

copy_cli11() {
  local root=$1
  [ -f "$root/share/cmake/CLI11/CLI11Config.cmake" ] && return 0
  mkdir -p "$root/include" "$root/share/cmake"
  cp -r /usr/include/CLI "$root/include/"
  cp -r /usr/share/cmake/CLI11 "$root/share/cmake/"
}

root=$top/build-windows/cross-root
copy_cli11 "$root"
copy_cli11 "$top/build-windows-i686/cross-root"
if [ ! -f "$root/lib/cmake/GTest/GTestConfig.cmake" ]; then
  cmake -S /usr/src/googletest -B build-windows/googletest -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw-w64.cmake" -DQUORRIN_MINGW_ARCH=x86_64 \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$root" >/dev/null
  cmake --build build-windows/googletest
  cmake --install build-windows/googletest >/dev/null
fi

prefix=$top/build-windows/wine-prefix
if [ ! -f "$prefix/system.reg" ]; then
  echo "Making the Wine prefix $prefix"
  mkdir -p "$prefix"
  scripts/wine.sh wineboot -i </dev/null >/dev/null 2>&1
  iconv -f UTF-8 -t UTF-16 scripts/wine-prefix.reg > "$prefix/settings.reg"
  scripts/wine.sh regedit /S "Z:$prefix/settings.reg" </dev/null
  scripts/wine.sh --server stop
fi
