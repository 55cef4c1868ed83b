#!/usr/bin/env bash
# Checks the Debian package as a user gets it: builds it (package-linux.sh),
# lints it, validates its desktop entry and AppStream metadata, installs it
# with apt, uses the installed programs and manual page, shows the installed
# window on a virtual display and closes it, checks that installing it left
# the desktop's program for text files as it was, then purges the package
# and checks that none of its files is left. The package is purged on every
# exit.
# Needs root, or a user who may use sudo.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh lintian desktop-file-utils appstream groff man-db dpkg-dev file \
  xvfb xauth xdotool x11-utils python3-xlib xdg-utils

scripts/package-linux.sh
version=$(cat build-package/version.txt)
deb=$PWD/build/quorrin_${version}_amd64.deb
[ -f "$deb" ] || { echo "check-package: no $deb" >&2; exit 1; }

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
work=$(mktemp -d)
# A stand-in for the user's text editor, whose name sorts after quorrin's:
# the program a desktop with no defaults of its own opens text files with is
# the first its database lists, in the order of the names.
editor=/usr/share/applications/zz-quorrin-check-text-editor.desktop
purge() {
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get purge -y -q quorrin </dev/null >/dev/null 2>&1 || true
  "${as_root[@]}" rm -f "$editor"
  "${as_root[@]}" update-desktop-database /usr/share/applications >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap purge EXIT

fail() { echo "check-package: $*" >&2; exit 1; }
step() { echo "== $*"; }

step "control fields"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
# Found by dpkg-shlibdeps in the programs, never typed by hand.
for library in libc6 libstdc++6 libqt6core6 libqt6widgets6; do
  [[ $depends == *"$library "* ]] || fail "Depends lacks $library"
done
# The window's Wayland platform, a plugin that no program links.
[[ $depends == *qt6-wayland* ]] || fail "Depends lacks qt6-wayland"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "the package's version is not $version"

step "lintian"
# Errors and warnings fail; each tag that cannot be avoided is overridden in
# packaging/linux/quorrin.lintian-overrides with the reason.
timeout 300 lintian --fail-on error,warning --display-info --show-overrides "$deb"

step "desktop entry and AppStream metadata, as installed"
tree=$work/tree
dpkg-deb -x "$deb" "$tree"
desktop-file-validate "$tree/usr/share/applications/quorrin.desktop"
# validate-tree also checks that the metadata's launchable desktop entry is there.
appstreamcli validate-tree --no-net "$tree"

step "the desktop's program for text files, before"
printf '%s\n' '[Desktop Entry]' 'Type=Application' 'Name=Text editor (check-package)' \
  'Exec=true %f' 'NoDisplay=true' 'MimeType=text/plain;' | "${as_root[@]}" tee "$editor" >/dev/null
"${as_root[@]}" update-desktop-database /usr/share/applications
mkdir -p "$work/home"
# As a user with no defaults list of their own, on a desktop that keeps none.
text_default() {
  env -i PATH=/usr/bin:/bin HOME="$work/home" XDG_DATA_DIRS=/usr/local/share:/usr/share XDG_CONFIG_DIRS=/etc/xdg \
    xdg-mime query default text/plain
}
text_before=$(text_default)
echo "text/plain opens with: ${text_before:-nothing}"

step "install"
# apt's download user reads the package from a folder of its own.
cp "$deb" "$work/"
chmod 755 "$work"
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
  timeout 600 apt-get install -y -q "$work/$(basename "$deb")" </dev/null
dpkg -s quorrin >/dev/null || fail "dpkg does not know quorrin after installing it"

step "the installed programs"
[ "$(/usr/bin/linkpage --version)" = "linkpage $version" ] || fail "wrong version: $(/usr/bin/linkpage --version)"
/usr/bin/linkpage tests/data/ab.txt -o "$work/page.html"
cmp "$work/page.html" tests/data/default-ab.html || fail "the page differs from tests/data/default-ab.html"
/usr/bin/linkpage --bold - <tests/data/ab.txt >"$work/stdout.html"
cmp "$work/stdout.html" tests/data/bold-ab.html || fail "the page from standard input differs from tests/data/bold-ab.html"
status=0
/usr/bin/linkpage tests/data/ab.txt -o /no/such/dir/x.html 2>"$work/err" || status=$?
[ "$status" -eq 1 ] || fail "an unwritable page gave exit status $status, not 1"
[ "$(cat "$work/err")" = "linkpage: /no/such/dir/x.html: No such file or directory" ] \
  || fail "unexpected message: $(cat "$work/err")"
# Installing it changes no default: the desktop database, brought up to date
# as the package's trigger does, still gives text files their program.
"${as_root[@]}" update-desktop-database /usr/share/applications
text_after=$(text_default)
[ "$text_after" = "$text_before" ] ||
  fail "installing made text/plain open with ${text_after:-nothing}, where it opened with ${text_before:-nothing}"
echo "text/plain still opens with: ${text_after:-nothing}"
# File managers offer it for text files through their own menus.
for menu in /usr/share/kio/servicemenus/quorrin.desktop /usr/share/nemo/actions/quorrin.nemo_action; do
  [ -f "$menu" ] || fail "missing: $menu"
done
missing=$(ldd /usr/bin/quorrin | grep 'not found' || true)
[ -z "$missing" ] || fail "the window lacks libraries: $missing"

step "the installed window"
# Shown on a virtual display through Qt's xcb platform, as on a desktop, then
# closed as a user closes it: with no window manager here, the program gets
# the message a window manager sends for the title bar's close button
# (WM_DELETE_WINDOW), from close_window.py. It must then end, with status 0.
cat >"$work/close_window.py" <<'PYTHON'
import sys
from Xlib import X, display
from Xlib.protocol import event

screen = display.Display()
window = screen.create_resource_object("window", int(sys.argv[1], 0))
protocols = screen.intern_atom("WM_PROTOCOLS")
delete = screen.intern_atom("WM_DELETE_WINDOW")
window.send_event(
    event.ClientMessage(window=window, client_type=protocols,
                        data=(32, [delete, X.CurrentTime, 0, 0, 0])),
    event_mask=X.NoEventMask)
screen.sync()
PYTHON
mkdir -m 700 "$work/runtime"
status=0
top=$PWD
# shellcheck source=tests/support/main_window.sh
. tests/support/main_window.sh
XDG_RUNTIME_DIR=$work/runtime timeout 120 xvfb-run -a -s "-screen 0 1024x768x24" bash -euo pipefail -c '
  work=$1 caption=$2
  . "$3"
  QT_QPA_PLATFORM=xcb /usr/bin/quorrin </dev/null >"$work/window.log" 2>&1 &
  pid=$!
  trap "stop_program $pid" EXIT
  window=$(timeout 30 xdotool search --sync --onlyvisible --name "^$caption\$" 2>/dev/null | head -n 1) || true
  [ -n "$window" ] || { echo "no window captioned \"$caption\" within 30 s"; exit 1; }
  protocols=$(timeout 10 xprop -id "$window" WM_PROTOCOLS)
  [[ $protocols == *WM_DELETE_WINDOW* ]] || { echo "the window does not take the close message: $protocols"; exit 1; }
  timeout 10 /usr/bin/python3 "$work/close_window.py" "$window"
  for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  ! kill -0 "$pid" 2>/dev/null || { echo "still running 10 s after its window was closed"; exit 1; }
  status=0
  wait "$pid" || status=$?
  [ "$status" -eq 0 ] || { echo "ended with status $status when its window was closed"; exit 1; }
  echo "the window \"$caption\" was shown, and closing it ended the program with status 0"
' window "$work" "$main_caption" "$top/tests/support/stop_program.sh" || status=$?
[ "$status" -eq 0 ] || { cat "$work/window.log"; fail "the installed window failed (status $status)"; }

step "manual page"
if grep -rqs '^path-exclude=/usr/share/man' /etc/dpkg/dpkg.cfg.d/; then
  echo "dpkg here leaves out manual pages (path-exclude in /etc/dpkg/dpkg.cfg.d): not checked"
else
  man -w linkpage | grep -qx '/usr/share/man/man1/linkpage.1.gz' || fail "man -w linkpage: $(man -w linkpage 2>&1)"
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings linkpage 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "man warns about linkpage(1): $warnings"
  man -w quorrin >/dev/null || fail "man -w quorrin finds nothing"
fi

step "purge"
files=$(dpkg -L quorrin | while read -r path; do [ -d "$path" ] || echo "$path"; done)
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive timeout 300 apt-get purge -y -q quorrin </dev/null
if dpkg -s quorrin >/dev/null 2>&1; then fail "dpkg still knows quorrin after purging it"; fi
left=$(for path in $files /usr/bin/linkpage /usr/bin/quorrin; do [ ! -e "$path" ] || echo "$path"; done)
[ -z "$left" ] || fail "left after purging: $left"

echo "check-package: $(basename "$deb") lints clean, installs, works and purges without a trace"
