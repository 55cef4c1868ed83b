#!/usr/bin/env bash
# Builds the program and starts the window. Without a display it says so and
# shows the command line at work instead.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh run

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  page="$PWD/build/sample-links.html"
  cat <<EOF

No display here (DISPLAY and WAYLAND_DISPLAY are not set), so the window,
build/bin/quorrin, cannot open. Run this script in a desktop session to use it.

The command line writes the same pages without a display, for example:

  build/bin/linkpage --title "Sample links" -o "$page" docs/sample-links.txt

EOF
  build/bin/linkpage --title "Sample links" -o "$page" docs/sample-links.txt
  echo "Page written: $page"
  exit 0
fi

exec build/bin/quorrin
