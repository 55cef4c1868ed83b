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
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q </dev/null
options=(-y -q)
[ "${QUORRIN_NO_RECOMMENDS:-}" = 1 ] && options+=(--no-install-recommends)
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install "${options[@]}" "${missing[@]}" </dev/null
