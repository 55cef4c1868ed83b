#!/usr/bin/env bash
# Installs those of the given Debian packages that are missing, with sudo
# when not run as root. QUORRIN_NO_RECOMMENDS=1 leaves out what they recommend.
set -euo pipefail

missing=()
for package in "$@"; do
  dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q '^install ok installed$' \
    || missing+=("$package")
done
[ "${#missing[@]}" -gt 0 ] || exit 0

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
echo "Installing: ${missing[*]}"
# Another install under way (an unattended upgrade, a second clone's setup)
# is waited for rather than failed on.
wait_for_lock=(-o DPkg::Lock::Timeout=900)
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get "${wait_for_lock[@]}" update -q </dev/null
options=(-y -q "${wait_for_lock[@]}")
[ "${QUORRIN_NO_RECOMMENDS:-}" = 1 ] && options+=(--no-install-recommends)
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install "${options[@]}" "${missing[@]}" </dev/null
