#!/usr/bin/env bash
# Installs axe-core for the browser tests into tests/browser/axe/node_modules
# (which git ignores), exactly as tests/browser/axe/package-lock.json pins it,
# version and integrity. A copy that already matches the lock is kept, so a
# machine that cannot reach the npm registry still runs the tests.
set -euo pipefail
cd "$(dirname "$0")/../tests/browser/axe"

wanted=$(node -p 'require("./package-lock.json").packages["node_modules/axe-core"].version')
installed=$(node -p 'try { require("./node_modules/axe-core/package.json").version } catch (e) { "" }')
if [ "$installed" = "$wanted" ] && [ -f node_modules/axe-core/axe.min.js ]; then
  exit 0
fi
echo "Installing axe-core $wanted for the browser tests"
npm ci --ignore-scripts --no-audit --no-fund --prefer-offline
