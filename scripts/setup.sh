#!/usr/bin/env bash
# Installs whatever Debian packages are missing, then configures and builds
# into build/. "setup.sh test" also installs what the tests need.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  cmake ninja-build g++ pkg-config
  libcli11-dev libgtest-dev libgmock-dev
  qt6-base-dev qt6-translations-l10n fonts-wqy-microhei xdg-utils
  # The windows' words: the catalogues in po/ are read with polib, and
  # gettext's msgfmt gives the desktop entries their translated lines.
  python3-polib gettext
)
if [ "${1:-}" = test ]; then
  packages+=(chromium xvfb xauth xdotool x11-utils clang-tidy)
  # The window read through the accessibility bus, as a screen reader does.
  packages+=(at-spi2-core dbus-daemon dbus-bin gir1.2-atspi-2.0 python3-gi)
  # The window as the Orca screen reader speaks it, with a font whose name
  # is the same in every language.
  packages+=(orca fonts-dejavu-core)
  # The windows are tried in each of their languages, with the C library's
  # own words in each: the locales.
  packages+=(locales)
  # The window again as a Wayland client, in a headless compositor, and
  # through Xwayland as a Wayland desktop runs X11 programs.
  packages+=(weston qt6-wayland xwayland)
  # The windows under an X11 window manager, asked to maximise.
  packages+=(openbox wmctrl)
  # The browser tests talk to chromium over its DevTools protocol (JSON) and
  # inject axe-core, which npm installs from the lock file: the npm of the
  # machine's own Node.js where it has one (Debian's would conflict with it),
  # Debian's otherwise.
  packages+=(nlohmann-json3-dev)
  command -v npm >/dev/null || packages+=(npm)
  # The bookmark file is imported by both browsers' own importers.
  packages+=(firefox-esr)
fi

scripts/install-packages.sh "${packages[@]}"

if [ "${1:-}" = test ]; then
  as_root=()
  [ "$(id -u)" -eq 0 ] || as_root=(sudo)
  # The window's languages' locales, as po/ has them (zh_CN, zh_TW, en_US).
  # shellcheck source=tests/support/languages.sh
  . tests/support/languages.sh
  for each in $(window_languages "$PWD"); do
    locale=${each#*=}
    locale=${locale%.UTF-8}
    locale -a 2>/dev/null | grep -qx "$locale.utf8" \
      || "${as_root[@]}" localedef -i "$locale" -f UTF-8 "$locale.UTF-8"
  done
  scripts/install-axe.sh
fi

cmake --preset dev
cmake --build --preset dev
