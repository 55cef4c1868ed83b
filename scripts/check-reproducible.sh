#!/usr/bin/env bash
# Checks that the downloads are reproducible: anyone who builds this commit
# gets the same bytes. Makes them here (package-linux.sh, package-windows.sh:
# quick when they are up to date), then a second time from a second clone of
# the same commit in another folder (a longer one, with a space), with
# another umask, locale and time zone, and compares every file:
#   build/          quorrin_<version>_amd64.deb, SHA256SUMS
#   build-windows/  Quorrin-<version>-win64-setup.exe, ...-win64.zip, SHA256SUMS,
#                   bin/Quorrin.exe, bin/linkpage.exe
# and checks the checksum lists with sha256sum -c. On a difference it prints
# diffoscope's account of it, and fails.
#
# The second clone builds only what the downloads hold (the Debian package's
# release build, and the two Windows programs); the Windows build's
# libraries (GoogleTest and CLI11 in its cross root), which need no building
# from the commit, are copied from here. Changes not yet committed go into
# the second clone too. The seconds each step takes are printed.
set -euo pipefail
cd "$(dirname "$0")/.."
top=$PWD
# shellcheck source=scripts/reproducible.sh
. scripts/reproducible.sh
# shellcheck source=tests/support/chinese_locale.sh
. tests/support/chinese_locale.sh

step_start=$SECONDS
took() { echo "check-reproducible: $1 ($((SECONDS - step_start)) s)"; step_start=$SECONDS; }

scripts/package-linux.sh >/dev/null
scripts/package-windows.sh >/dev/null
took "the downloads made here"

work=$(mktemp -d /tmp/quorrin-reproducible.XXXXXX)
trap 'chmod -R u+w "$work" 2>/dev/null || true; rm -rf "$work"' EXIT
second="$work/second clone of Quorrin"
git clone --quiet --no-checkout "$top" "$second"
git -C "$second" checkout --quiet --detach "$(git rev-parse HEAD)"
if ! git diff --quiet HEAD; then
  git diff --binary HEAD | git -C "$second" apply --whitespace=nowarn
fi
git ls-files -z --others --exclude-standard | xargs -0 -r cp --parents -t "$second"
mkdir -p "$second/build-windows"
cp -r build-windows/cross-root "$second/build-windows/"
took "the second clone"

# The second build: another umask, locale and time zone (the time is another
# by itself); SOURCE_DATE_EPOCH comes from the clone's own history.
use_chinese_locale "$work" || export LC_ALL=C.UTF-8
(
  umask 077
  export TZ=Asia/Shanghai
  unset SOURCE_DATE_EPOCH
  cd "$second"
  scripts/package-linux.sh >"$work/linux.log" 2>&1 || { cat "$work/linux.log"; exit 1; }
) || { echo "check-reproducible: the second clone's Debian package failed" >&2; exit 1; }
took "the Debian package built again in the second clone"
(
  umask 077
  export TZ=Asia/Shanghai
  unset SOURCE_DATE_EPOCH
  cd "$second"
  { cmake --preset windows && scripts/package-windows.sh; } >"$work/windows.log" 2>&1 || { cat "$work/windows.log"; exit 1; }
) || { echo "check-reproducible: the second clone's Windows downloads failed" >&2; exit 1; }
took "the Windows programs and downloads built again in the second clone"

version=$(cat build-windows/version.txt)
files=(
  "build/quorrin_${version}_amd64.deb" build/SHA256SUMS
  "build-windows/Quorrin-$version-win64-setup.exe" "build-windows/Quorrin-$version-win64.zip"
  build-windows/SHA256SUMS build-windows/bin/Quorrin.exe build-windows/bin/linkpage.exe
)
different=()
for file in "${files[@]}"; do
  [ -f "$file" ] || { echo "check-reproducible: $file was not made here" >&2; exit 1; }
  [ -f "$second/$file" ] || { echo "check-reproducible: $file was not made in the second clone" >&2; exit 1; }
  cmp -s "$file" "$second/$file" || different+=("$file")
done
for folder in build build-windows "$second/build" "$second/build-windows"; do
  (cd "$folder" && sha256sum --check --quiet SHA256SUMS) \
    || { echo "check-reproducible: sha256sum -c SHA256SUMS fails in $folder" >&2; exit 1; }
done

if [ "${#different[@]}" -gt 0 ]; then
  scripts/install-packages.sh diffoscope-minimal >/dev/null
  for file in "${different[@]}"; do
    echo "check-reproducible: $file differs between the two builds:"
    timeout 600 diffoscope --text - --max-text-report-size 40000 --exclude-directory-metadata=yes \
      "$file" "$second/$file" | head -n 200 || true
  done
  echo "check-reproducible: ${#different[@]} of ${#files[@]} files differ: ${different[*]}" >&2
  exit 1
fi
took "compared"
echo "check-reproducible: the same bytes from both clones: ${files[*]}"
