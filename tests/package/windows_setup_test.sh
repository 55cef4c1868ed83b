#!/usr/bin/env bash
# The Windows downloads as users get them, under Wine, each kind of install in
# a fresh prefix of its own (inside BUILD_WINDOWS_DIR):
#  - for the current user: a silent install puts the programs into the user's
#    own programs folder, the shortcuts into the user's Start menu and Send To
#    folder, the .txt verb and the uninstall entry under HKCU, and nothing
#    under HKLM or Program Files; the setup asks for no elevation; what opening
#    a .txt file does is unchanged; the installed linkpage.exe writes the
#    golden page; the verb's command opens a list in the window; a silent
#    uninstall takes all of it away again;
#  - uninstalling while Quorrin.exe runs takes everything away, or keeps the
#    uninstall entry, exits non-zero and leaves the rest for the restart; once
#    the window is closed, uninstalling again takes everything away;
#  - an update while Quorrin.exe runs from the install folder replaces
#    nothing and exits 2; one while a copy runs from elsewhere goes ahead;
#  - an update into another folder (/D=, a Chinese name with a space) leaves
#    nothing in the old folder, and the new install whole; a copy of the old
#    install left behind (as older setups left it) uninstalls only itself,
#    and the new install stays whole;
#  - for all users: the same under HKLM and Program Files;
#  - the verb and the Send To shortcut's description speak the setup's
#    language: Simplified Chinese for the current user's installs, Traditional
#    Chinese for all users', English and Simplified Chinese in the prefix
#    with both;
#  - the setup's first box, the language question, speaks the system's
#    language (Simplified Chinese, Traditional Chinese, English);
#  - both kinds in one prefix, in either order: uninstalling the one installed
#    last leaves the other whole, its verb and the user's Send To entry
#    included, and uninstalling that one too leaves nothing;
#  - the zip: unpacked into a read-only folder, linkpage.exe writes the golden
#    page and Quorrin.exe starts and closes, and the folder is as it was.
# The parts that show a window run on a virtual display (xvfb-run); without
# one they are skipped, with the reason. Every wait has a time limit.
# Exit status: 0 when no part failed.
# Usage: tests/package/windows_setup_test.sh BUILD_WINDOWS_DIR
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 BUILD_WINDOWS_DIR" >&2; exit 2; }
build=$(cd "$1" && pwd)
top=$(cd "$(dirname "$0")/../.." && pwd)
version=$(cat "$build/version.txt")
setup=$build/Quorrin-$version-win64-setup.exe
zip=$build/Quorrin-$version-win64.zip
# shellcheck source=tests/support/wine_desktop.sh
. "$top/tests/support/wine_desktop.sh"
# shellcheck source=tests/support/recording_opener.sh
. "$top/tests/support/recording_opener.sh"
# shellcheck source=tests/support/stop_program.sh
. "$top/tests/support/stop_program.sh"
# shellcheck source=tests/support/languages.sh
. "$top/tests/support/languages.sh"

fail() { echo "windows_setup_test: $*" >&2; exit 1; }
skip() { echo "windows_setup_test: skipped: $*"; exit 77; }
[ -f "$setup" ] || fail "$setup is missing: run scripts/package-windows.sh first"
[ -f "$zip" ] || fail "$zip is missing: run scripts/package-windows.sh first"

# The window's parts need an X display: a virtual one when there is none.
no_display=
if [ -z "${DISPLAY:-}" ]; then
  if command -v xvfb-run >/dev/null; then
    exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" "$@"
  fi
  no_display="no DISPLAY, and no xvfb-run to make one (scripts/setup-windows.sh installs xvfb)"
fi
for tool in xdotool xwininfo; do
  command -v "$tool" >/dev/null || no_display="needs $tool (scripts/setup-windows.sh installs it)"
done

# winemenubuilder would copy the shortcuts into this desktop's own menus.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
wine() { local seconds=$1; shift; timeout "$seconds" "$top/scripts/wine.sh" "$@" </dev/null; }
# The setup program, speaking the language of $setup_locale (Wine takes
# Windows' display language from the locale).
run_setup() { LC_ALL=$setup_locale wine 300 "$@"; }
# Registry output without the CRs.
reg_query() { wine 60 reg query "$@" 2>/dev/null | tr -d '\r'; }
has_key() { wine 60 reg query "$1" >/dev/null 2>&1; }
# A key as a .reg file in UTF-8: reg query prints only ASCII faithfully.
reg_export() {
  rm -f "$work/export.reg"
  wine 60 reg export "$1" "$(windows_path "$work/export.reg")" /y >/dev/null 2>&1 || return 1
  iconv -f UTF-16 -t UTF-8 "$work/export.reg" | tr -d '\r'
}
windows_path() { local p=${1//\//\\}; printf 'Z:%s' "$p"; }
# A text as a .reg file writes it: backslashes doubled.
reg_text() { printf '%s' "${1//\\/\\\\}"; }
# Whether the shortcut SHORTCUT starts $dir\Quorrin.exe: a shortcut holds
# the folder it starts the program in, in UTF-16 (the folder it was made
# for), and the program's name.
starts_installed_quorrin() {
  local bytes
  bytes=$(od -An -v -tx1 "$1" | tr -d ' \n')
  [[ $bytes == *"$(utf16_hex "$dir")"* && $bytes == *"$(utf16_hex 'Quorrin.exe')"* ]]
}
utf16_hex() { printf '%s' "$1" | iconv -f UTF-8 -t UTF-16LE | od -An -v -tx1 | tr -d ' \n'; }
# C:\... of the prefix in $QUORRIN_WINEPREFIX as a Linux path.
unix_path() { local p=${1#[Cc]:\\}; printf '%s/drive_c/%s' "$QUORRIN_WINEPREFIX" "${p//\\//}"; }

uninstall_key='Software\Microsoft\Windows\CurrentVersion\Uninstall\Quorrin'
verb_key='Software\Classes\SystemFileAssociations\.txt\shell\Quorrin'
session_manager='HKLM\System\CurrentControlSet\Control\Session Manager'

work=$(mktemp -d /tmp/quorrin-windows-setup-test.XXXXXX)
prefixes=()
cleanup() {
  local prefix
  for prefix in "${prefixes[@]}"; do
    QUORRIN_WINEPREFIX=$prefix timeout 60 "$top/scripts/wine.sh" --server stop || true
    rm -rf "$prefix"
  done
  chmod -R u+w "$work" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A fresh prefix with the test prefix's settings (scripts/wine-prefix.reg:
# the desktop's opener, no window manager, fonts), and a persistent server with
# Wine's services running: a service started by a later call would otherwise
# hold that call's output open.
new_prefix() {
  export QUORRIN_WINEPREFIX=$build/setup-test-$1
  prefixes+=("$QUORRIN_WINEPREFIX")
  rm -rf "$QUORRIN_WINEPREFIX"
  mkdir -p "$QUORRIN_WINEPREFIX"
  wine 300 wineboot -i >/dev/null 2>&1 || fail "wineboot -i failed in $QUORRIN_WINEPREFIX"
  iconv -f UTF-8 -t UTF-16 "$top/scripts/wine-prefix.reg" > "$work/settings.reg"
  wine 60 regedit /S "$(windows_path "$work/settings.reg")" || fail "regedit could not import scripts/wine-prefix.reg"
  wine 60 --server stop
  wine 120 --server start || fail "the wineserver of $QUORRIN_WINEPREFIX did not start"
}

passed=0 failed=0 skipped=0
start=$SECONDS
# Runs one part in a subshell: its fail ends that part only, and a Quorrin.exe
# it started is ended with it.
part() {
  local name=$1 status
  shift
  set +e
  (set -e; quorrin_pid=; trap stop_quorrin EXIT; "$@")
  status=$?
  set -e
  case $status in
    0) passed=$((passed + 1)); echo "passed: $name ($((SECONDS - start)) s)" ;;
    77) skipped=$((skipped + 1)); echo "skipped: $name" ;;
    *) failed=$((failed + 1)); echo "FAILED: $name" ;;
  esac
}
needs_display() { [ -z "$no_display" ] || skip "$no_display"; }

# What opening a .txt file does, for comparing before and after.
txt_opening() {
  local key
  for key in 'HKCR\.txt' 'HKCR\txtfile\shell\open\command' 'HKCU\Software\Classes\.txt' \
      'HKCU\Software\Classes\txtfile' 'HKLM\Software\Classes\.txt'; do
    printf '%s:\n' "$key"
    reg_query "$key" || echo "(none)"
  done
}

# Checks the install whose folder is $dir (C:\...), registry root $root
# (HKCU or HKLM), Start-menu folder $start_menu (Linux path) and verb caption
# $verb_caption: the Send To shortcut starts it too, described in its words.
check_install() {
  local folder file shortcut entry command
  folder=$(unix_path "$dir")
  for file in Quorrin.exe linkpage.exe uninstall.exe; do
    [ -f "$folder/$file" ] || fail "not installed: $dir\\$file"
  done
  for shortcut in "$start_menu/Quorrin.lnk" "$send_to/Quorrin.lnk"; do
    [ -f "$shortcut" ] || fail "no shortcut $shortcut"
    starts_installed_quorrin "$shortcut" || fail "$shortcut does not start $dir\\Quorrin.exe"
  done
  # A shortcut holds its description in UTF-16.
  [[ $(od -An -v -tx1 "$send_to/Quorrin.lnk" | tr -d ' \n') == *"$(utf16_hex "$verb_caption")"* ]] \
    || fail "the Send To shortcut is not described as \"$verb_caption\""

  entry=$(reg_export "$root\\$uninstall_key") || fail "no uninstall entry $root\\$uninstall_key"
  expect_value() {
    grep -Fxq "\"$1\"=$2" <<<"$entry" || fail "uninstall entry: expected \"$1\"=$2, found: $(grep -F "\"$1\"=" <<<"$entry")"
  }
  expect_value DisplayName '"Quorrin"'
  expect_value DisplayVersion "\"$version\""
  expect_value Publisher '"Brelvo"'
  expect_value UninstallString "\"\\\"$(reg_text "$dir")\\\\uninstall.exe\\\"\""
  expect_value QuietUninstallString "\"\\\"$(reg_text "$dir")\\\\uninstall.exe\\\" /S\""
  expect_value InstallLocation "\"$(reg_text "$dir")\""
  expect_value DisplayIcon "\"$(reg_text "$dir")\\\\Quorrin.exe,0\""
  expect_value NoModify dword:00000001
  expect_value NoRepair dword:00000001

  entry=$(reg_export "$root\\$verb_key") || fail "no verb $root\\$verb_key"
  command=$(sed -n '/\\command\]$/,/^$/s/^@=//p' <<<"$entry")
  [ "$command" = "\"\\\"$(reg_text "$dir")\\\\Quorrin.exe\\\" \\\"%1\\\"\"" ] \
    || fail "the verb's command is not \"$dir\\Quorrin.exe\" \"%1\": $command"
  grep -Fxq "@=\"$verb_caption\"" <<<"$entry" || fail "the verb's caption is not $verb_caption: $entry"
  grep -Fxq "\"Icon\"=\"${dir//\\/\\\\}\\\\Quorrin.exe,0\"" <<<"$entry" || fail "the verb's icon is not $dir\\Quorrin.exe,0: $entry"

  [ "$(txt_opening)" = "$txt_before" ] || fail "what opening a .txt file does has changed:
before: $txt_before
after: $(txt_opening)"

  wine 120 "$dir\\linkpage.exe" "Z:$top/tests/data/ab.txt" > "$work/page.html" \
    || fail "the installed linkpage.exe exited with status $?"
  cmp "$work/page.html" "$top/tests/data/default-ab.html" \
    || fail "the installed linkpage.exe wrote a page other than tests/data/default-ab.html"
}

# What is still there of the install in $dir, under $root: its folder, its
# Start-menu shortcut and its keys.
install_leftovers() {
  [ ! -e "$(unix_path "$dir")" ] || echo "$dir"
  [ ! -e "$start_menu/Quorrin.lnk" ] || echo "$start_menu/Quorrin.lnk"
  ! has_key "$root\\$uninstall_key" || echo "$root\\$uninstall_key"
  ! has_key "$root\\$verb_key" || echo "$root\\$verb_key"
  ! has_key "$root\\Software\\Classes\\SystemFileAssociations\\.txt\\shell" || [ "$root" = HKLM ] \
    || echo "$root\\Software\\Classes\\SystemFileAssociations\\.txt\\shell (made for the verb alone)"
}
# Quorrin's files, shortcuts and keys that are still there.
leftovers() {
  install_leftovers
  [ ! -e "$send_to/Quorrin.lnk" ] || echo "$send_to/Quorrin.lnk"
  find "$QUORRIN_WINEPREFIX/drive_c" -iname '*quorrin*' 2>/dev/null || true
}

# As Windows does: the command the uninstall entry gives, which returns at
# once; the uninstaller runs on from a copy of itself in the temporary folder.
# Given install_leftovers, what it checks is left of this install alone.
uninstall_and_check_nothing_left() {
  local what=${1:-leftovers}
  wine 60 "$dir\\uninstall.exe" /S || fail "the silent uninstall exited with status $?"
  local deadline=$((SECONDS + 60)) left
  until left=$("$what") && [ -z "$left" ]; do
    [ $SECONDS -lt $deadline ] || fail "left after uninstalling: $left"
    sleep 1
  done
}

# Starts Quorrin.exe with ARGUMENTS, the desktop's opener replaced by one that
# records what it was asked to open; waits for its main window. It is a
# Simplified Chinese user's window (scripts/setup.sh test makes the locale),
# whose default title is linkpage.exe's.
start_quorrin() {
  rm -f "$work/opened"
  PATH="$work/bin:$PATH" LC_ALL=zh_CN.UTF-8 "$top/scripts/wine.sh" "$@" </dev/null >"$work/quorrin.log" 2>&1 &
  quorrin_pid=$!
  find_main_window || fail "no main window of $1 within 60 s; $(cat "$work/quorrin.log")"
}
# Closes the window as Windows' task list does, and waits for the program to end.
close_quorrin() {
  wine 30 taskkill /im Quorrin.exe >/dev/null 2>&1 || true
  timeout 30 tail --pid="$quorrin_pid" -f /dev/null || fail "Quorrin.exe did not end within 30 s of being asked to close"
  quorrin_pid=
  wait_for 10 no_main_window || fail "the main window was still shown 10 s after Quorrin.exe ended"
}
# What a part leaves running is ended, without asking.
stop_quorrin() {
  [ -n "${quorrin_pid:-}" ] || return 0
  wine 30 taskkill /f /im Quorrin.exe >/dev/null 2>&1 || true
  stop_program "$quorrin_pid"
}
make_recording_opener "$work"

# ---------------------------------------------------------------- current user
new_prefix current-user
local_app_data=$(wine 30 cmd /c 'echo %LOCALAPPDATA%' | tr -d '\r')
app_data=$(wine 30 cmd /c 'echo %APPDATA%' | tr -d '\r')
[[ $local_app_data == C:\\* && $app_data == C:\\* ]] || fail "no user folders in the prefix: '$local_app_data' '$app_data'"
dir="$local_app_data\\Programs\\Quorrin"
root=HKCU
start_menu=$(unix_path "$app_data\\Microsoft\\Windows\\Start Menu\\Programs")
send_to=$(unix_path "$app_data\\Microsoft\\Windows\\SendTo")
txt_before=$(txt_opening)
setup_locale=zh_CN.UTF-8
verb_caption='用 Quorrin 做成网页'

install_for_current_user() {
  run_setup "$setup" /S /CurrentUser || fail "the silent install exited with status $?"
  check_install
}
part "install for the current user: files, shortcuts, verb, HKCU entry, golden page" install_for_current_user

no_elevation() {
  # A program that needs elevation says so in its manifest.
  local level
  level=$(grep -ao 'requestedExecutionLevel level="[A-Za-z]*"' "$setup" | sort -u)
  [ "$level" = 'requestedExecutionLevel level="asInvoker"' ] || fail "the setup's manifest asks for: ${level:-nothing}"
  level=$(grep -ao 'requestedExecutionLevel level="[A-Za-z]*"' "$(unix_path "$dir\\uninstall.exe")" | sort -u)
  [ "$level" = 'requestedExecutionLevel level="asInvoker"' ] || fail "the uninstaller's manifest asks for: ${level:-nothing}"
  local machine
  machine=$(reg_export HKLM | grep -i quorrin) && fail "the install for the current user wrote under HKLM: $machine"
  machine=$(find "$QUORRIN_WINEPREFIX/drive_c/Program Files" "$QUORRIN_WINEPREFIX/drive_c/ProgramData" \
    "$QUORRIN_WINEPREFIX/drive_c/users/Public" -iname '*quorrin*')
  [ -z "$machine" ] || fail "the install for the current user wrote for all users: $machine"
}
part "the install for the current user asks for no elevation and writes nothing for all users" no_elevation

verb_opens_list() {
  needs_display
  local command exe folder="$work/列 表" page
  command=$(reg_query "HKCU\\$verb_key\\command" | sed -n 's/^    (Default)    REG_SZ    //p')
  # "C:\...\Quorrin.exe" "%1", as Explorer runs it for the list.
  exe=${command%\" \"%1\"}
  [ "$exe" != "$command" ] && [ "${exe:0:1}" = '"' ] || fail "the verb's command is not \"PROGRAM\" \"%1\": $command"
  exe=${exe:1}
  mkdir -p "$folder"
  printf '%s\r\n' 'http://www.example.com/' 'mailto:someone@example.com' > "$folder/地址.txt"
  page="$folder/地址.txt.html"
  start_quorrin "$exe" "$(windows_path "$folder/地址.txt")"
  click 229 65  # 开工
  wait_for 30 test -f "$work/opened" \
    || fail "no page written within 30 s of pressing 开工: Quorrin.exe did not take the list given on its command line"
  [ -f "$page" ] || fail "开工 wrote no 地址.txt.html beside the list given on the command line: it opened $(cat "$work/opened")"
  close_quorrin
  wine 120 "$dir\\linkpage.exe" "$(windows_path "$folder/地址.txt")" -o "$(windows_path "$work/expected.html")" \
    || fail "linkpage.exe failed on the list"
  cmp "$page" "$work/expected.html" || fail "the window's page for the list differs from linkpage.exe's"
}
part "the verb's command opens a list in a Chinese-named folder in the window, as dropped" verb_opens_list

part "silent uninstall for the current user leaves nothing" uninstall_and_check_nothing_left

uninstall_while_running() {
  needs_display
  # /S alone installs for the current user.
  run_setup "$setup" /S || fail "the silent install exited with status $?"
  has_key "HKCU\\$uninstall_key" || fail "/S alone did not install for the current user"
  ! has_key "HKLM\\$uninstall_key" || fail "/S alone installed for all users"
  start_quorrin "$dir\\Quorrin.exe"
  # Run where it is, as "_?=" does, the uninstaller's exit status is its own.
  local status=0 left pending
  wine 120 "$dir\\uninstall.exe" /S "_?=$dir" || status=$?
  [ $status -ne 124 ] || fail "the uninstaller did not end within 120 s"
  left=$(cd "$(unix_path "$dir")" 2>/dev/null && ls | paste -sd " ") || true
  if [ "$left" = uninstall.exe ] || [ -z "$left" ]; then
    # Everything went: only the uninstaller itself, which "_?=" leaves to its caller.
    [ $status -eq 0 ] || fail "the uninstall removed everything but exited with status $status"
    ! has_key "HKCU\\$uninstall_key" || fail "the uninstall removed everything but kept the entry"
    echo "Uninstalling while Quorrin.exe ran removed everything."
  else
    [ $status -ne 0 ] || fail "files are left ($left) but the silent uninstall exited with status 0"
    has_key "HKCU\\$uninstall_key" || fail "files are left ($left) but the uninstall entry is gone"
    pending=$(reg_query "$session_manager" /v PendingFileRenameOperations) \
      || fail "files are left ($left) and none is to be deleted at the restart"
    grep -Fq "$dir\\Quorrin.exe\\0" <<<"$pending" || fail "Quorrin.exe is left and not to be deleted at the restart: $pending"
    echo "Uninstalling while Quorrin.exe ran exited with status $status, kept the entry, and left $left for the restart."
  fi
  close_quorrin
  [ ! -f "$(unix_path "$dir\\uninstall.exe")" ] || uninstall_and_check_nothing_left
  left=$(leftovers)
  [ -z "$left" ] || fail "left after uninstalling again with Quorrin closed: $left"
}
part "uninstall while Quorrin.exe runs: all gone, or the entry kept, non-zero, the rest at restart" uninstall_while_running

update_while_running() {
  needs_display
  run_setup "$setup" /S || fail "the silent install exited with status $?"
  # A mark on the installed linkpage.exe tells whether an update replaced it.
  local installed elsewhere status=0
  installed=$(unix_path "$dir\\linkpage.exe")
  printf mark >> "$installed"
  start_quorrin "$dir\\Quorrin.exe"
  run_setup "$setup" /S || status=$?
  [ $status -eq 2 ] || fail "an update while Quorrin.exe ran from $dir exited with status $status, not 2"
  [ "$(tail -c 4 "$installed")" = mark ] || fail "an update while Quorrin.exe ran from $dir replaced linkpage.exe"
  close_quorrin
  # The zip's Quorrin.exe, run from a folder of its own, is none of the setup's business.
  elsewhere="$work/别处"
  mkdir -p "$elsewhere"
  unzip -q -o "$zip" -d "$elsewhere"
  elsewhere=$elsewhere/Quorrin-$version-win64
  start_quorrin "$(windows_path "$elsewhere/Quorrin.exe")"
  run_setup "$setup" /S || fail "an update while Quorrin.exe ran from elsewhere exited with status $?"
  cmp -s "$installed" "$elsewhere/linkpage.exe" || fail "an update while Quorrin.exe ran from elsewhere did not replace linkpage.exe"
  check_install
  close_quorrin
  uninstall_and_check_nothing_left
}
part "an update while Quorrin.exe runs from the install folder replaces nothing; from elsewhere it goes ahead" update_while_running

update_into_another_folder() {
  run_setup "$setup" /S || fail "the silent install exited with status $?"
  check_install
  local old=$dir old_folder deadline
  old_folder=$(unix_path "$old")
  # What older setups left behind when they updated into another folder.
  cp -a "$old_folder" "$work/old copy"
  dir='C:\其他 位置\Quorrin'
  # As typed in a console: /D= last and unquoted, space and all.
  run_setup cmd /c "$(windows_path "$setup") /S /D=$dir" || fail "the update into $dir exited with status $?"
  [ ! -e "$old_folder" ] || fail "left in the old folder $old: $(ls -A "$old_folder")"
  check_install
  echo "The update into $dir removed the install in $old first."

  cp -a "$work/old copy" "$old_folder"
  wine 60 "$old\\uninstall.exe" /S || fail "the old copy's uninstaller exited with status $?"
  deadline=$((SECONDS + 60))
  until [ ! -e "$old_folder" ]; do
    [ $SECONDS -lt $deadline ] || fail "the old copy's uninstaller left $old: $(ls -A "$old_folder")"
    sleep 1
  done
  check_install
  echo "A copy left in $old uninstalled itself, and only itself."
  uninstall_and_check_nothing_left
}
part "an update into another folder removes the old install; an old copy's uninstaller removes only itself" update_into_another_folder

# ---------------------------------------------------------------- all users
new_prefix all-users
app_data=$(wine 30 cmd /c 'echo %APPDATA%' | tr -d '\r')
dir='C:\Program Files\Quorrin'
root=HKLM
start_menu=$QUORRIN_WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start\ Menu/Programs
# Windows keeps one Send To folder for each user: the installing user's.
send_to=$(unix_path "$app_data\\Microsoft\\Windows\\SendTo")
txt_before=$(txt_opening)
setup_locale=zh_TW.UTF-8
verb_caption='用 Quorrin 做成網頁'

install_for_all_users() {
  run_setup "$setup" /S /AllUsers || fail "the silent install exited with status $?"
  check_install
  ! has_key "HKCU\\$uninstall_key" || fail "the install for all users wrote an entry under HKCU"
  ! has_key "HKCU\\$verb_key" || fail "the install for all users wrote its verb under HKCU"
}
part "install for all users: files, shortcuts, verb, HKLM entry, golden page" install_for_all_users
part "silent uninstall for all users leaves nothing" uninstall_and_check_nothing_left

# ---------------------------------------------------------------- both kinds
new_prefix both-kinds
local_app_data=$(wine 30 cmd /c 'echo %LOCALAPPDATA%' | tr -d '\r')
app_data=$(wine 30 cmd /c 'echo %APPDATA%' | tr -d '\r')
send_to=$(unix_path "$app_data\\Microsoft\\Windows\\SendTo")
txt_before=$(txt_opening)
# The setup's first box, the language question, asked before anything is
# installed here (after an install the setup takes the language it used):
# in each system language its caption and question are that language's.
# Cancel ends the setup.
# setup_word LANGUAGE KEY: the setup's word KEY as LANGUAGE's catalogue has it.
setup_word() {
  /usr/bin/python3 -c 'import sys; sys.path.insert(0, sys.argv[1]); from catalogue import catalogue_words
print(catalogue_words(sys.argv[2], sys.argv[3])[sys.argv[4]])' "$top/tests/support" "$top/po" "$1" "$2"
}
language_question() {
  needs_display
  local name caption question texts status
  while IFS='=' read -r name setup_locale; do
    caption=$(setup_word "$name" SetupLanguageTitle)
    question=$(setup_word "$name" SetupLanguageQuestion)
    run_setup "$setup" &
    status=0
    texts=$(LC_ALL=$setup_locale wine 90 "$(windows_path "$build/bin/window_texts.exe")" --dialog "$caption" 60 \
      | tr -d '\r') || status=$?
    wait $! || true
    [ "$status" -eq 0 ] || fail "$setup_locale: no box captioned \"$caption\" within 60 s (status $status)"
    grep -qxF "$question" <<<"$texts" || fail "$setup_locale: the box captioned \"$caption\" does not ask \"$question\": $texts"
    echo "$setup_locale: the setup asks \"$caption: $question\""
  done < <(window_languages "$top")
}
part "the setup's language question speaks the system's language" language_question

# Each kind in a language of its own, so that a Send To shortcut given back
# to the other install is seen to be that install's.
current_user_kind() {
  kind=/CurrentUser dir="$local_app_data\\Programs\\Quorrin" root=HKCU
  start_menu=$(unix_path "$app_data\\Microsoft\\Windows\\Start Menu\\Programs")
  setup_locale=en_US.UTF-8 verb_caption='Make a link page with Quorrin'
}
all_users_kind() {
  kind=/AllUsers dir='C:\Program Files\Quorrin' root=HKLM
  start_menu=$QUORRIN_WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start\ Menu/Programs
  setup_locale=zh_CN.UTF-8 verb_caption='用 Quorrin 做成网页'
}

# Installs the kind FIRST, then the kind SECOND; uninstalls SECOND, then FIRST.
both_kinds() {
  local first=$1 second=$2 left
  "$first"
  run_setup "$setup" /S "$kind" || fail "the silent install $kind exited with status $?"
  check_install
  "$second"
  run_setup "$setup" /S "$kind" || fail "the silent install $kind exited with status $?"
  check_install
  uninstall_and_check_nothing_left install_leftovers
  "$first"
  check_install
  echo "Uninstalling the other install left the one $kind whole, with the Send To entry."
  uninstall_and_check_nothing_left
  "$second"
  left=$(install_leftovers)
  [ -z "$left" ] || fail "left after uninstalling both: $left"
}
part "for the current user, then for all users: uninstalling the latter leaves the former whole" \
  both_kinds current_user_kind all_users_kind
part "for all users, then for the current user: uninstalling the latter leaves the former whole" \
  both_kinds all_users_kind current_user_kind

# ---------------------------------------------------------------- the zip
unpacked="$work/只读 文件夹"
mkdir -p "$unpacked"
unzip -q "$zip" -d "$unpacked"
program_folder="$unpacked/Quorrin-$version-win64"
chmod -R a-w "$unpacked"
# Root writes into read-only folders all the same: compare what is there.
listing() { (cd "$unpacked" && find . -printf '%M %s %T@ %p\n' | sort); }
listing_before=$(listing)
[ -f "$program_folder/Quorrin.exe" ] && [ -f "$program_folder/linkpage.exe" ] && [ -f "$program_folder/README.txt" ] \
  || fail "the zip lacks Quorrin.exe, linkpage.exe or README.txt: $listing_before"

zip_linkpage() {
  wine 120 "$(windows_path "$program_folder/linkpage.exe")" "Z:$top/tests/data/ab.txt" > "$work/zip-page.html" \
    || fail "the zip's linkpage.exe exited with status $?"
  cmp "$work/zip-page.html" "$top/tests/data/default-ab.html" \
    || fail "the zip's linkpage.exe wrote a page other than tests/data/default-ab.html"
  [ "$(listing)" = "$listing_before" ] || fail "linkpage.exe changed its folder: $(diff <(echo "$listing_before") <(listing))"
}
part "the zip's linkpage.exe writes the golden page from a read-only folder" zip_linkpage

zip_window() {
  needs_display
  start_quorrin "$(windows_path "$program_folder/Quorrin.exe")"
  close_quorrin
  [ "$(listing)" = "$listing_before" ] || fail "Quorrin.exe changed its folder: $(diff <(echo "$listing_before") <(listing))"
}
part "the zip's Quorrin.exe starts and closes in a read-only folder, writing nothing there" zip_window

echo "windows_setup_test: $passed passed, $failed failed, $skipped skipped ($((SECONDS - start)) s)"
[ "$failed" -eq 0 ]
