#!/usr/bin/env bash
# Quorrin.exe as users of each of its languages start it: under Wine with
# LANG set to their locale (zh_CN.UTF-8, zh_TW.UTF-8, en_US.UTF-8), as on a
# Windows set to that language. WINDOW_TEXTS_EXE reads the running window's
# texts back; each must be its language's word in the catalogues in PO_DIR.
#
# Runs on the display in DISPLAY (scripts/test-windows.sh runs the Windows
# tests on a virtual one); without DISPLAY, on a virtual display of its own.
# Exit status: 0 passed, 1 failed, 77 skipped (the reason is printed).
# Usage: tests/win32_window/languages_test.sh QUORRIN_EXE WINDOW_TEXTS_EXE PO_DIR
set -euo pipefail
# shellcheck source=tests/support/test_preamble.sh
. "$(dirname "$0")/../support/test_preamble.sh"
arguments 3 "QUORRIN_EXE WINDOW_TEXTS_EXE PO_DIR" "$@"
# shellcheck source=tests/support/languages.sh
. "$top/tests/support/languages.sh"
quorrin=$(realpath -m "$1")
texts=$(realpath -m "$2")
po=$(realpath -m "$3")
wine=$top/scripts/wine.sh
# shellcheck source=tests/support/chinese_locale.sh
. "$top/tests/support/chinese_locale.sh"
# shellcheck source=tests/support/stop_program.sh
. "$top/tests/support/stop_program.sh"


installer="Debian's locales package" needs localedef
needs_python 'import polib' "polib (Debian's python3-polib)"
on_a_display "$@"

work=$(mktemp -d /tmp/quorrin-languages.XXXXXX)
pid=
stop() {
  stop_program "$pid"
  pid=
}
trap 'stop; rm -rf "$work"' EXIT

# The locales, made in the work folder where the system has none.
make_window_locales "$work" || skip "cannot make the $locale_error locale"

status=0
for each in $(window_languages "$top"); do
  language=${each%%=*}
  locale=${each#*=}
  env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG="$locale" timeout 120 "$wine" "$quorrin" \
    </dev/null >"$work/quorrin.log" 2>&1 &
  pid=$!
  timeout 90 "$wine" "$texts" 'Quorrin    Brelvo03-05-03' 60 </dev/null >"$work/texts" 2>/dev/null \
    || fail "$language: no Quorrin window within 60 s"
  stop
  PYTHONPATH=$top/tests/support /usr/bin/python3 - "$language" "$po" "$work/texts" <<'PYTHON' || status=1
import sys

from catalogue import catalogue_words
from main_form_table import main_form

language, po, shown = sys.argv[1], sys.argv[2], sys.argv[3]
words = catalogue_words(po, language)
# Each control by the key of its word, as the main form's table has it; the
# lists by their first entries, the instructions window by its caption. The
# addresses are no words.
keys = {c["name"]: c["caption"] for c in main_form() if c["caption"]}
keys.update({"ComboBox1": "TargetDefault", "ComboBox2": "PageKindClassic", "AboutBox": "AboutCaption"})
texts = dict(line.rstrip("\r\n").split("=", 1) for line in open(shown, encoding="utf-8") if "=" in line)
faults = [f"{name}: {texts.get(name)!r}, the catalogue says {words[key]!r}"
          for name, key in keys.items() if texts.get(name) != words[key]]
for fault in faults:
    print(f"{language}: {fault}")
if not faults:
    print(f"{language}: the window shows its {len(keys)} words as the catalogue has them")
sys.exit(1 if faults else 0)
PYTHON
done
exit $status
