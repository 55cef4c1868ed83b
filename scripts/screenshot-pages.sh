#!/usr/bin/env bash
# Makes the phone-sized pictures of the two kinds of page in docs/, as the
# browser test shows them in chromium on a 360-pixel phone:
#   docs/page-classic-phone.png  the page of old, laid out 980 pixels wide
#                                and drawn to a third of that;
#   docs/page-modern-phone.png   the same list as --page modern writes it.
# Needs the build in build/ and what scripts/setup.sh test installs.
set -eu
cd "$(dirname "$0")/.."
shots=build/tests/browser/screenshots
rm -f "$shots"/classic-phone.png "$shots"/plain-phone.png
timeout 300 build/bin/browser_tests \
  --gtest_filter='ModernPageInBrowser.AxeFindsWhatThePageOfOldLacks:ModernPageInBrowser.NoAxeViolationAndEveryLinkInEveryMode' \
  >/dev/null
cp "$shots"/classic-phone.png docs/page-classic-phone.png
cp "$shots"/plain-phone.png docs/page-modern-phone.png
echo "docs/page-classic-phone.png docs/page-modern-phone.png"
