#!/usr/bin/env bash
# Builds the program and writes a link page from a small sample list.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh run

page="$PWD/build/sample-links.html"
build/bin/linkpage --title "Sample links" -o "$page" docs/sample-links.txt
echo "Page written: $page"
