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
  packages+=(chromium xvfb xauth xdotool x11-utils clang-tidy)
  # The window read through the accessibility bus, as a screen reader does.
  packages+=(at-spi2-core dbus-daemon dbus-bin gir1.2-atspi-2.0 python3-gi)
fi

scripts/install-packages.sh "${packages[@]}"

cmake --preset dev
cmake --build --preset dev
