#!/bin/sh
# Keeps the manual page in step with the program: every long option that
# `linkpage --help` lists has its own entry in the manual page (a .TP tag line
# naming it), and the page renders without a single groff warning.
# Usage: man_page_test.sh LINKPAGE MAN_PAGE
set -eu
program=$1
page=$2

help=$("$program" --help)
# The option column only: "  -o,--output FILE   ..." or "  --bold   ...".
options=$(printf '%s\n' "$help" | sed -n 's/^ *\(-[A-Za-z],\)\{0,1\}--\([a-z][a-z0-9-]*\).*/\2/p')
[ -n "$options" ] || { echo "no options found in: $program --help"; exit 1; }

# The entry tags: each line that follows a .TP, with roff's \- read as -.
tags=$(awk 'previous == ".TP" { print } { previous = $1 }' "$page" | sed 's/\\-/-/g')

status=0
count=0
for option in $options; do
  count=$((count + 1))
  printf '%s\n' "$tags" | grep -Eq -- "--$option([^a-z0-9-]|\$)" \
    || { echo "--$option is in '$program --help' but has no entry in $page"; status=1; }
done

if command -v groff >/dev/null 2>&1; then
  warnings=$(LC_ALL=C.UTF-8 groff -ww -man -Tutf8 "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || { echo "groff warns about $page:"; echo "$warnings"; status=1; }
else
  echo "groff is not installed: the page was not rendered"
fi

[ $status -eq 0 ] && echo "all $count long options of '$program --help' have an entry in $page"
exit $status
