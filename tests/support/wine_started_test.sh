#!/bin/sh
# scripts/wine.sh starts a test program once more only when Wine never ran
# it: the program's note that it started is missing and Wine failed. A test
# program that ran and failed, and any other program, is started once.
# Wine itself is played by a stand-in loader that does what each case says.
# Usage: wine_started_test.sh WINE_SH
set -eu
wine_sh=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "wine_started_test: $*" >&2; exit 1; }

# The stand-in: each start is counted; "the program" runs (notes its start
# and exits with RAN_STATUS) from start number RUNS_FROM on, and before that
# Wine fails with status 53 and says nothing.
cat >"$work/loader" <<'LOADER'
#!/bin/sh
starts=$(( $(cat "$COUNT" 2>/dev/null || echo 0) + 1 ))
echo "$starts" >"$COUNT"
[ "$starts" -ge "$RUNS_FROM" ] || exit 53
if [ -n "${QUORRIN_TEST_STARTED:-}" ] && [ "$NOTES" = yes ]; then
  echo started >"${QUORRIN_TEST_STARTED#Z:}"
fi
cat >/dev/null  # what it is given on standard input
echo "the program ran"
exit "$RAN_STATUS"
LOADER
chmod +x "$work/loader"
printf 'MZ... QUORRIN_TEST_STARTED ...' >"$work/test_program.exe"
printf 'MZ... a program ...' >"$work/other_program.exe"

# name | program | notes its start | runs from start | status when it ran |
#   expected status | expected starts | "retried" told
cases='
a test program Wine did not start the first time|test_program.exe|yes|2|0|0|2|yes
a test program Wine started, that passed|test_program.exe|yes|1|0|0|1|no
a test program that ran and failed|test_program.exe|yes|1|1|1|1|no
a test program Wine never starts|test_program.exe|yes|3|0|53|2|yes
another program Wine did not start|other_program.exe|no|2|0|53|1|no
another program that ran and failed|other_program.exe|no|1|1|1|1|no
'
echo "$cases" | while IFS='|' read -r name program notes runs_from ran_status status starts told; do
  [ -n "$name" ] || continue
  rm -f "$work/count"
  got=0
  err=$(echo input | COUNT="$work/count" RUNS_FROM="$runs_from" RAN_STATUS="$ran_status" NOTES="$notes" \
    QUORRIN_WINE_LOADER="$work/loader" TMPDIR="$work" timeout 60 "$wine_sh" "$work/$program" 2>&1 >/dev/null) ||
    got=$?
  [ "$got" -eq "$status" ] || fail "$name: exit status $got, not $status ($err)"
  [ "$(cat "$work/count")" -eq "$starts" ] || fail "$name: started $(cat "$work/count") times, not $starts"
  case $err in
    *"starting it once more"*) [ "$told" = yes ] || fail "$name: told a retry: $err" ;;
    *) [ "$told" = no ] || fail "$name: the retry not told: $err" ;;
  esac
  # The note is the script's own file, and it is not left behind.
  [ -z "$(find "$work" -name 'wine-started.*')" ] || fail "$name: the note was left behind"
done

# Standard input reaches the program, and so does a signal for the script.
cat >"$work/loader" <<'LOADER'
#!/bin/sh
echo started >"${QUORRIN_TEST_STARTED#Z:}"
read -r line
[ "$line" = "the input" ] || exit 3
trap 'echo stopped >"$STOPPED"; exit 143' TERM
while :; do sleep 1; done
LOADER
echo "the input" | STOPPED="$work/stopped" QUORRIN_WINE_LOADER="$work/loader" TMPDIR="$work" \
  timeout 60 "$wine_sh" "$work/test_program.exe" >/dev/null 2>&1 &
script=$!
waited=0
until [ -s "$(find "$work" -name 'wine-started.*' | head -n 1)" ] 2>/dev/null; do
  waited=$((waited + 1))
  [ "$waited" -lt 300 ] || fail "the program did not start"
  sleep 0.1
done
kill -TERM "$script"
status=0
wait "$script" || status=$?
waited=0
until [ -s "$work/stopped" ]; do
  waited=$((waited + 1))
  [ "$waited" -lt 300 ] || fail "a signal for the script did not reach the program"
  sleep 0.1
done
[ "$status" -eq 143 ] || fail "the script stopped with status $status, not the program's 143"
# Stopped before the program noted its start (a timeout while Wine starts),
# it is not started again.
cat >"$work/loader" <<'LOADER'
#!/bin/sh
echo start >>"$STARTS"
trap 'exit 143' TERM
while :; do sleep 1; done
LOADER
rm -f "$work/starts"
STARTS="$work/starts" QUORRIN_WINE_LOADER="$work/loader" TMPDIR="$work" \
  timeout 20 "$wine_sh" "$work/test_program.exe" </dev/null >/dev/null 2>"$work/stopped.err" &
script=$!
waited=0
until [ -s "$work/starts" ]; do
  waited=$((waited + 1))
  [ "$waited" -lt 300 ] || fail "the stand-in did not start"
  sleep 0.1
done
kill -TERM "$script"
status=0
wait "$script" || status=$?
[ "$status" -eq 143 ] || fail "stopped while Wine started: status $status, not 143: $(cat "$work/stopped.err")"
[ "$(wc -l <"$work/starts")" -eq 1 ] || fail "stopped while Wine started, it was started again: $(cat "$work/stopped.err")"
echo "wine.sh starts a test program once more only when Wine never ran it"
