# Sourced first by the shell tests, after `set -eu` (and pipefail where the
# shell has it), as
#   . "$(dirname "$0")/../support/test_preamble.sh"
# Sets test_name (the script's name without .sh) and top (the project's
# folder), and gives the ways a test ends early. Exit status: 0 passed,
# 1 failed, 2 misused, 77 skipped (the reason is printed).
test_name=$(basename "$0" .sh)
top=$(cd "$(dirname "$0")/../.." && pwd)

# skip REASON...: the test cannot run here.
skip() { echo "skipped: $*"; exit 77; }
# fail REASON...: the test ran and found something wrong.
fail() { echo "$test_name: $*" >&2; exit 1; }

# arguments COUNT USAGE "$@": exactly COUNT arguments, or COUNT+ for at
# least that many; otherwise USAGE is printed and the test ends with 2.
arguments() {
  count=$1 usage=$2
  shift 2
  case $count in
    *+) [ $# -ge "${count%+}" ] && return 0 ;;
    *) [ $# -eq "$count" ] && return 0 ;;
  esac
  echo "usage: $0 $usage" >&2
  exit 2
}

# needs TOOL...: skipped unless each is a command here. Named as the script
# that installs them, in $installer (scripts/setup.sh test unless set).
needs() {
  for tool in "$@"; do
    command -v "$tool" >/dev/null 2>&1 || skip "needs $tool (${installer:-scripts/setup.sh test} installs it)"
  done
}

# needs_python CODE WHAT: skipped, as needing WHAT, unless the machine's
# Python runs CODE (an import).
needs_python() { /usr/bin/python3 -c "$1" 2>/dev/null || skip "needs $2"; }

# on_a_display "$@": without DISPLAY, the test again on a virtual display of
# its own; with one, it goes on there.
on_a_display() {
  [ -z "${DISPLAY:-}" ] || return 0
  command -v xvfb-run >/dev/null 2>&1 || skip "no DISPLAY, and no xvfb-run to make one"
  exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" "$@"
}

# on_its_own_display MARK "$@": the test again on a virtual display of its
# own, with the environment variable MARK set to tell the second run.
on_its_own_display() {
  mark=$1
  shift
  if eval "[ -z \"\${$mark:-}\" ]"; then
    export "$mark=1"
    exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" "$@"
  fi
}
