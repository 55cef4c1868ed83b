#!/usr/bin/env bash
# Installs whatever Debian packages are missing, then configures and builds
# into build/. "setup.sh test" also installs what the tests need.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  cmake ninja-build g++ pkg-config
  libcli11-dev libgtest-dev libgmock-dev
  qt6-base-dev qt6-translations-l10n fonts-wqy-microhei xdg-utils
)
if [ "${1:-}" = test ]; then
  packages+=(chromium xvfb xdotool x11-utils clang-tidy)
fi

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q '^install ok installed$' \
    || missing+=("$package")
done
if [ "${#missing[@]}" -gt 0 ]; then
  as_root=()
  [ "$(id -u)" -eq 0 ] || as_root=(sudo)
  echo "Installing: ${missing[*]}"
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q </dev/null
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}" </dev/null
fi

cmake --preset dev
cmake --build --preset dev
