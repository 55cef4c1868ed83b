#!/usr/bin/env bash
# The Windows setup program as a user runs it, under Wine in a fresh prefix of
# its own: a silent install puts the programs, the Start-menu shortcut and the
# uninstall entry in place, the installed linkpage.exe writes the golden page,
# and a silent uninstall takes all of it away again.
# Usage: tests/windows/installer_test.sh BUILD_WINDOWS_DIR
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 BUILD_WINDOWS_DIR" >&2; exit 2; }
build=$(cd "$1" && pwd)
top=$(cd "$(dirname "$0")/../.." && pwd)
version=$(sed -n 's/^project(Quorrin VERSION \([0-9.]*\) .*/\1/p' "$top/CMakeLists.txt")
setup=$build/Quorrin-$version-win64-setup.exe

fail() { echo "installer_test: $*" >&2; exit 1; }
[ -f "$setup" ] || fail "$setup is missing: run scripts/package-windows.sh first"

prefix=$build/installer-test-prefix
export QUORRIN_WINEPREFIX=$prefix
# winemenubuilder would copy the shortcut into this desktop's own menus.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
wine() { local seconds=$1; shift; timeout "$seconds" "$top/scripts/wine.sh" "$@" </dev/null; }

program_dir=$prefix/drive_c/Program\ Files/Quorrin
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quorrin'
shortcuts() { find "$prefix/drive_c/ProgramData" "$prefix/drive_c/users" -path '*Start Menu*' -name Quorrin.lnk 2>/dev/null; }

cleanup() {
  timeout 60 "$top/scripts/wine.sh" --server stop || true
  rm -rf "$prefix"
}
trap cleanup EXIT

rm -rf "$prefix"
mkdir -p "$prefix"
start=$SECONDS
wine 300 wineboot -i >/dev/null 2>&1 || fail "wineboot -i failed in $prefix"
wine 60 --server stop
# A persistent server with Wine's services running: a service started by a
# later call would otherwise hold that call's output open.
wine 120 --server start || fail "the wineserver of $prefix did not start"

wine 300 "$setup" /S || fail "the silent install exited with status $?"

for file in Quorrin.exe linkpage.exe uninstall.exe; do
  [ -f "$program_dir/$file" ] || fail "not installed: C:\\Program Files\\Quorrin\\$file"
done
shortcut=$(shortcuts)
[ -n "$shortcut" ] || fail "no Quorrin.lnk in a Start Menu folder"
# The shortcut names its target's path.
grep -aq 'Quorrin\\Quorrin.exe' "$shortcut" || fail "$shortcut does not point to Quorrin.exe"

entry=$(wine 60 reg query "$key" | tr -d '\r') || fail "no uninstall entry $key"
expect_value() {
  grep -Fxq "    $1    $2    $3" <<<"$entry" || fail "uninstall entry: expected $1 = $3, found: $(grep -F "    $1    " <<<"$entry")"
}
expect_value DisplayName REG_SZ Quorrin
expect_value DisplayVersion REG_SZ "$version"
expect_value Publisher REG_SZ Brelvo
expect_value UninstallString REG_SZ '"C:\Program Files\Quorrin\uninstall.exe"'
expect_value QuietUninstallString REG_SZ '"C:\Program Files\Quorrin\uninstall.exe" /S'
expect_value InstallLocation REG_SZ 'C:\Program Files\Quorrin'
expect_value DisplayIcon REG_SZ 'C:\Program Files\Quorrin\Quorrin.exe,0'
expect_value NoModify REG_DWORD 0x1
expect_value NoRepair REG_DWORD 0x1

wine 120 'C:\Program Files\Quorrin\linkpage.exe' "Z:$top/tests/data/ab.txt" > "$prefix/page.html" \
  || fail "the installed linkpage.exe exited with status $?"
cmp "$prefix/page.html" "$top/tests/data/default-ab.html" \
  || fail "the installed linkpage.exe wrote a page other than tests/data/default-ab.html"
echo "Installed silently in $((SECONDS - start)) s; the installed linkpage.exe writes the golden page."

# As Windows does: the command the uninstall entry gives.
wine 60 'C:\Program Files\Quorrin\uninstall.exe' /S || fail "the silent uninstall exited with status $?"
# The uninstaller runs on from a copy of itself in the temporary folder.
deadline=$((SECONDS + 60))
while :; do
  left=()
  [ ! -e "$program_dir" ] || left+=("C:\\Program Files\\Quorrin")
  [ -z "$(shortcuts)" ] || left+=("$(shortcuts)")
  ! wine 60 reg query "$key" >/dev/null 2>&1 || left+=("$key")
  [ ${#left[@]} -gt 0 ] || break
  [ $SECONDS -lt $deadline ] || fail "left after uninstalling: ${left[*]}"
  sleep 1
done
strays=$(find "$prefix/drive_c" -iname '*quorrin*')
[ -z "$strays" ] || fail "left after uninstalling: $strays"
echo "Uninstalled silently; nothing of Quorrin is left ($((SECONDS - start)) s in all)."
