#!/usr/bin/env bash
# Times the page writer against one-liners and a plain copy, and measures its
# peak memory; prints a markdown table. See bench/README.md.
#
#   bench/run.sh
#
# Settings (environment):
#   COUNT=1000000   addresses in the generated list
#   RUNS=10         timed runs per command (after 2 warm-up runs)
#   BUILD_DIR=...   build folder (default: build-bench, a Release build without tests)
#   BENCH_OUT=...   work folder for lists and pages (default: bench/out, not in git)
#   KEEP=1          keep the generated list and pages afterwards
#   TIMER=loop      time with our own loop (median) even when hyperfine is there
#   SHAPES=0        leave out the lists of every shape (the second table)
#   LONG_BYTES=50000000  the length of the one long line among the shapes
#   WINDOW=0        leave out the window's start-up against a bare Qt form
#   WINE=0          leave out linkpage.exe under Wine against cmd /c copy
#                   (timed when build-windows/bin/linkpage.exe and Wine are there)
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(dirname "$here")
build=${BUILD_DIR:-$root/build-bench}
out=${BENCH_OUT:-$here/out}
count=${COUNT:-1000000}
runs=${RUNS:-10}
keep=${KEEP:-0}
bin=$build/bin

die() {
  echo "bench: $*" >&2
  exit 1
}
note() { echo "bench: $*" >&2; }

# --- Build (only what the benchmark needs; one job, the machine is shared) ---
mkdir -p "$out"
buildLog=$out/build.log
if [ ! -f "$build/CMakeCache.txt" ]; then
  note "configuring $build (Release, no tests)"
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >"$buildLog" 2>&1 ||
    { cat "$buildLog" >&2; die "configure failed"; }
fi
note "building linkpage, bench-addresses, bench-window-page"
cmake --build "$build" --target linkpage-cli bench-addresses bench-window-page -j1 >"$buildLog" 2>&1 ||
  { cat "$buildLog" >&2; die "build failed"; }
# The window's start-up programs exist where the Qt window is built.
if [ "${WINDOW:-1}" != 0 ]; then
  cmake --build "$build" --target bench-window-start bench-bare-form -j1 >>"$buildLog" 2>&1 ||
    note "no window start-up programs (a build without the Qt window): that step is left out"
fi

command -v perl >/dev/null || die "perl is needed"
command -v awk >/dev/null || die "awk is needed"
[ -x /usr/bin/time ] || die "/usr/bin/time is needed for peak memory (Debian package: time)"

cd "$out"
cleanup() {
  if [ "$keep" != 1 ]; then
    rm -f list.txt list16.txt list10.txt page.html page16.html plain.html window.html awk.html perl.html copy.html dd.html mem.html
    rm -f shape.txt shape-zh.txt shape.html shape-out.html shape-copy.html wine-page.html wine-out.html wine-copy.html
  fi
}
trap cleanup EXIT

# --- Input ---
note "generating $count addresses"
"$bin/bench-addresses" "$count" >list.txt
read -r lines bytes long longest < <(awk '{ n = length($0); b += n + 1; if (n > 99) l++; if (n > m) m = n }
                                          END { print NR, b, l + 0, m }' list.txt)
listSum=$(sha256sum list.txt | cut -c1-16)
# The same addresses as Notepad's "Unicode" saves them: UTF-16 LE with a mark.
{ printf '\377\376'; iconv -f UTF-8 -t UTF-16LE list.txt; } >list16.txt
bytes16=$(stat -c %s list16.txt)

# --- The commands ---
# Each one-liner writes the page the default settings give: the fixed head with
# the GB2312 generator note and title, one entry per line, the entry for the
# read that meets the end of the list (which ends with a line feed), the tail;
# every line end CR LF. Input here is ASCII with LF line ends, so nothing else
# of the reader's rules comes into play.
AWK_CMD=$(cat <<'EOF'
LC_ALL=C awk 'BEGIN{ORS="\r\n";G="\264\313\315\370\322\263\323\311Brelvo\326\306\327\367\265\304Quorrin\310\355\274\376\262\372\311\372";print "<html>\r\n\r\n<head>";print "<meta http-equiv=\"Content-Language\" content=\"en-us\">";print "<meta name=\"GENERATOR\" content=\"" G "\">";print "<meta name=\"ProgId\" content=\"" G "\">";print "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=gb2312\">";print "<title>\315\370\322\263\261\352\314\342</title>";print "</head>\r\n\r\n\r\n<body>\r\n";printf "<p><font size=\"1\" face=\"MS Sans Serif\" color=\"#080000\">"}{print "<p><a href=\"" $0 "\"><font color=\"#080000\"> " $0 "</font></a></p>"}END{print "<p><a href=\"\"><font color=\"#080000\"> </font></a></p>";print "</font></body>\r\n\r\n</html>\r\n"}' list.txt >awk.html
EOF
)
PERL_CMD=$(cat <<'EOF'
perl -ne 'BEGIN{$g="\xB4\xCB\xCD\xF8\xD2\xB3\xD3\xC9Brelvo\xD6\xC6\xD7\xF7\xB5\xC4Quorrin\xC8\xED\xBC\xFE\xB2\xFA\xC9\xFA";print "<html>\r\n\r\n<head>\r\n<meta http-equiv=\"Content-Language\" content=\"en-us\">\r\n<meta name=\"GENERATOR\" content=\"$g\">\r\n<meta name=\"ProgId\" content=\"$g\">\r\n<meta http-equiv=\"Content-Type\" content=\"text/html; charset=gb2312\">\r\n<title>\xCD\xF8\xD2\xB3\xB1\xEA\xCC\xE2</title>\r\n</head>\r\n\r\n\r\n<body>\r\n\r\n<p><font size=\"1\" face=\"MS Sans Serif\" color=\"#080000\">"}chomp;print "<p><a href=\"$_\"><font color=\"#080000\"> $_</font></a></p>\r\n";END{print "<p><a href=\"\"><font color=\"#080000\"> </font></a></p>\r\n</font></body>\r\n\r\n</html>\r\n\r\n"}' list.txt >perl.html
EOF
)
# The floor: copying a file the size of the page. cp may copy inside the
# kernel (copy_file_range, as coreutils 9 does on ext4) without the bytes ever
# passing through the program's memory; dd with 1 MiB blocks shows the cost of
# a copy that reads and writes through its own buffer, as any page writer must.
LINKPAGE_CMD="$bin/linkpage list.txt -o page.html"
UTF16_CMD="$bin/linkpage list16.txt -o page16.html"
NOESCAPE_CMD="$bin/linkpage --no-escape list.txt -o plain.html"
WINDOW_CMD="$bin/bench-window-page list.txt window.html"
CP_CMD="cp page.html copy.html"
DD_CMD="dd if=page.html of=dd.html bs=1M status=none"

# Names, commands and the file each one writes, in table order.
names=("linkpage" "the window's generate command" "awk one-liner" "perl one-liner"
       "linkpage, UTF-16 list" "linkpage --no-escape" "cp of the page (floor)" "dd of the page, 1 MiB blocks")
commands=("$LINKPAGE_CMD" "$WINDOW_CMD" "$AWK_CMD" "$PERL_CMD" "$UTF16_CMD" "$NOESCAPE_CMD" "$CP_CMD" "$DD_CMD")
outputs=(page.html window.html awk.html perl.html page16.html plain.html copy.html dd.html)
# The one-liners write every byte as it stands, as linkpage --no-escape does.
same=(page.html page.html plain.html plain.html page.html plain.html)

# --- Same bytes, or no timing at all ---
note "checking that every command writes the same page"
sh -c "$LINKPAGE_CMD" || die "linkpage failed"
sh -c "$NOESCAPE_CMD" || die "linkpage --no-escape failed"
for i in 1 2 3 4; do
  rm -f "${outputs[$i]}"
  sh -c "${commands[$i]}" || die "${names[$i]} failed"
  cmp "${outputs[$i]}" "${same[$i]}" >&2 || die "${names[$i]}: its page differs from linkpage's"
done
pageBytes=$(stat -c %s page.html)

# --- Timing: one row per command, "name<TAB>median<TAB>mean<TAB>sigma<TAB>min<TAB>user + system" in ms ---
# Before each run, outside the timing, the previous output is removed and the
# disk is synced: every run then writes a new file into a clean page cache, as
# a single real run does, instead of being throttled by the gigabytes of dirty
# pages that dozens of back-to-back runs would pile up.
timings=$out/timings.tsv
: >"$timings"
if [ "${TIMER:-}" != loop ] && command -v hyperfine >/dev/null; then
  note "timing with hyperfine: 2 warm-up runs and $runs runs per command"
  args=()
  for i in "${!commands[@]}"; do
    args+=(--prepare "rm -f ${outputs[$i]}; sync" -n "${names[$i]}" "${commands[$i]}")
  done
  hyperfine --warmup 2 --runs "$runs" --style basic --export-json "$out/hyperfine.json" "${args[@]}" >&2
  perl -MJSON::PP -e '
    local $/; my $data = decode_json(<STDIN>);
    for my $r (@{ $data->{results} }) {
      printf "%s\t%.1f\t%.1f\t%.1f\t%.1f\t%.0f + %.0f\n", $r->{command}, 1000 * $r->{median},
        1000 * $r->{mean}, 1000 * ($r->{stddev} // 0), 1000 * $r->{min}, 1000 * $r->{user},
        1000 * $r->{system};
    }' <"$out/hyperfine.json" >"$timings"
else
  note "hyperfine not found: timing with 2 warm-up runs and $runs runs per command, median"
  for i in "${!commands[@]}"; do
    samples=()
    for ((r = -2; r < runs; r++)); do
      rm -f "${outputs[$i]}"; sync
      start=$(date +%s%N)
      sh -c "${commands[$i]}"
      stop=$(date +%s%N)
      ((r >= 0)) && samples+=($(((stop - start) / 1000)))
    done
    printf '%s\n' "${samples[@]}" | sort -n | awk -v name="${names[$i]}" '
      { v[NR] = $1 / 1000; s += v[NR] }
      END {
        med = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
        mean = s / NR; for (i = 1; i <= NR; i++) q += (v[i] - mean) ^ 2
        printf "%s\t%.1f\t%.1f\t%.1f\t%.1f\t-\n", name, med, mean, sqrt(q / (NR > 1 ? NR - 1 : 1)), v[1]
      }' >>"$timings"
  done
fi

# --- Peak memory of linkpage for the list and for a list ten times as long ---
maxRss() {
  rm -f mem.html
  /usr/bin/time -v "$bin/linkpage" "$1" -o mem.html 2>&1 >/dev/null |
    awk -F': ' '/Maximum resident set size/ { print $2 }'
  rm -f mem.html
}
note "peak memory for 1x and 10x the list"
rss1=$(maxRss list.txt)
"$bin/bench-addresses" $((count * 10)) >list10.txt
bytes10=$(stat -c %s list10.txt)
rss10=$(maxRss list10.txt)
rm -f list10.txt
rss16=$(maxRss list16.txt)
# Ten times the list as UTF-16, made on the fly: no disk needed.
rss16x10=$("$bin/bench-addresses" $((count * 10)) | { printf '\377\376'; iconv -f UTF-8 -t UTF-16LE; } |
  /usr/bin/time -v "$bin/linkpage" - -o /dev/null 2>&1 >/dev/null |
  awk -F': ' '/Maximum resident set size/ { print $2 }')

# --- Streaming at scale: the list repeated to about 100 MB and about 1 GB,
# fed through a pipe and written to /dev/null, so no disk is needed ---
repeatedRss() {
  for _ in $(seq "$1"); do cat list.txt; done |
    /usr/bin/time -v "$bin/linkpage" - -o /dev/null 2>&1 >/dev/null |
    awk -F': ' '/Maximum resident set size/ { print $2 }'
}
note "peak memory for about 100 MB and 1 GB of list, through a pipe"
copies100=$(( (100000000 + bytes - 1) / bytes ))
copies1g=$(( (1000000000 + bytes - 1) / bytes ))
rss100=$(repeatedRss "$copies100")
rss1g=$(repeatedRss "$copies1g")

# --- Every shape of list, each against a plain copy of the page it gives ---
# One row per shape and page kind: the list is made, its page written once,
# then linkpage and the copy run in turn, RUNS pairs, each run after the
# previous output is removed and the disk synced (outside the timing). The
# ratio is taken pair by pair, so that the machine's drift during the run
# moves both sides alike; the table gives its median.
shapesTable=$out/shapes.tsv
: >"$shapesTable"
msNow() { date +%s%N; }
median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
# The page kinds, each with the words that choose it; every shape is timed for each.
kindNames=("the page of old" "the modern page" "the bookmark file")
kindArgs=("" "--page modern" "--page bookmarks")
# NAME GOAL LIST-BYTES FLOOR-KIND LINKPAGE-ARGUMENTS...: the list is shape.txt, the page
# shape.html. Standard error (the bookmark file's notes on lines it skips) is
# thrown away, on both sides of the timing alike.
timeShapeOnce() {
  local name=$1 goal=$2 listBytes=$3 floor=$4
  shift 4
  local args=("$@") a b start ratios=() as=() bs=()
  rm -f shape.html
  "$bin/linkpage" "${args[@]}" -o shape.html 2>/dev/null || die "$name: linkpage failed"
  for ((r = -1; r < runs; r++)); do
    rm -f shape-out.html shape-copy.html; sync
    if [ "$floor" = pipe ]; then
      start=$(msNow); "$bin/linkpage" "${args[@]}" -o - 2>/dev/null | cat >/dev/null; a=$(($(msNow) - start))
      start=$(msNow); cat shape.html | cat >/dev/null; b=$(($(msNow) - start))
    else
      start=$(msNow); "$bin/linkpage" "${args[@]}" -o shape-out.html 2>/dev/null; a=$(($(msNow) - start))
      sync
      start=$(msNow); cp shape.html shape-copy.html; b=$(($(msNow) - start))
    fi
    ((r >= 0)) || continue  # a warm-up pair
    as+=("$a"); bs+=("$b"); ratios+=("$(awk -v a="$a" -v b="$b" 'BEGIN { printf "%.4f", a / b }')")
  done
  [ "$floor" = pipe ] || cmp shape-out.html shape.html >&2 || die "$name: the page differs from one run to the next"
  printf '%s\t%s\t%s\t%.1f\t%.1f\t%.2f\t%s\t%s\n' "$name" "$listBytes" "$(stat -c %s shape.html)" \
    "$(awk -v v="$(median "${as[@]}")" 'BEGIN { print v / 1e6 }')" \
    "$(awk -v v="$(median "${bs[@]}")" 'BEGIN { print v / 1e6 }')" "$(median "${ratios[@]}")" "$floor" \
    "$goal" >>"$shapesTable"
  rm -f shape-out.html shape-copy.html
}
# NAME GOAL LIST-BYTES FLOOR-KIND LINKPAGE-ARGUMENTS...: one row for each page kind.
# A list of which the bookmark file keeps no line (none has a scheme) gives a
# bookmark file of a few hundred bytes, whose copy times nothing: its row
# says so instead of a ratio.
timeShape() {
  local name=$1 goal=$2 listBytes=$3 floor=$4
  shift 4
  local k extra
  for k in "${!kindNames[@]}"; do
    read -r -a extra <<<"${kindArgs[$k]}"
    if [ "$k" = 2 ] && [ "${NO_BOOKMARKS:-0}" = 1 ]; then
      printf '%s\t%s\t-\t-\t-\t-\t%s\t%s\n' "$name, ${kindNames[$k]}" "$listBytes" "skipped" "$goal" >>"$shapesTable"
      continue
    fi
    timeShapeOnce "$name, ${kindNames[$k]}" "$goal" "$listBytes" "$floor" "${extra[@]}" "$@"
  done
}
longRss=()
# The bookmark file carries a date: one and the same in every run.
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-1700000000}
if [ "${SHAPES:-1}" != 0 ]; then
  note "every shape of list and page kind against a copy of its page, $runs pairs each"
  timeShape "everyday addresses ($count)" 1.5 "$bytes" cp list.txt
  "$bin/bench-addresses" --letters $((count * 3)) >shape.txt
  NO_BOOKMARKS=1 timeShape "one-letter lines ($((count * 3)))" 2 "$(stat -c %s shape.txt)" cp shape.txt
  "$bin/bench-addresses" --markup "$count" >shape.txt
  NO_BOOKMARKS=1 timeShape "every character & < > \" ($count lines)" 2 "$(stat -c %s shape.txt)" cp shape.txt
  "$bin/bench-addresses" --long "${LONG_BYTES:-50000000}" >shape.txt
  longBytes=$(stat -c %s shape.txt)
  # The bookmark file keeps no line that starts "www." (no scheme), as this one does.
  NO_BOOKMARKS=1 timeShape "one line of $longBytes bytes" 2 "$longBytes" cp shape.txt
  for k in "${!kindNames[@]}"; do
    read -r -a extra <<<"${kindArgs[$k]}"
    longRss+=("$(/usr/bin/time -v "$bin/linkpage" "${extra[@]}" shape.txt -o /dev/null 2>&1 >/dev/null |
      awk -F': ' '/Maximum resident set size/ { print $2 }')")
  done
  "$bin/bench-addresses" --chinese "$count" >shape-zh.txt
  cp shape-zh.txt shape.txt
  timeShape "Chinese UTF-8 lines to the gb2312 page ($count; the modern page and bookmark file stay UTF-8)" 3 \
    "$(stat -c %s shape.txt)" cp shape.txt
  iconv -f UTF-8 -t GBK shape-zh.txt >shape.txt
  timeShape "a GBK list to --charset utf-8 ($count)" 3 "$(stat -c %s shape.txt)" cp --charset utf-8 shape.txt
  rm -f shape.txt shape-zh.txt
  timeShape "everyday addresses into a pipe" 1.5 "$bytes" pipe list.txt
  rm -f shape.html
fi

# --- A whole process against another, RUNS pairs after one warm-up pair ---
# NAME A-COMMAND B-COMMAND [BEFORE-EACH]: "name<TAB>A median ms<TAB>B median ms<TAB>median
# of A/B" to stdout; BEFORE-EACH runs, outside the timing, before each run of either.
pairs() {
  local name=$1 a=$2 b=$3 before=${4:-:} r start ta tb as=() bs=() ratios=()
  for ((r = -1; r < runs; r++)); do
    sh -c "$before"
    start=$(msNow); sh -c "$a" >/dev/null 2>&1; ta=$(($(msNow) - start))
    sh -c "$before"
    start=$(msNow); sh -c "$b" >/dev/null 2>&1; tb=$(($(msNow) - start))
    ((r >= 0)) || continue
    as+=("$ta"); bs+=("$tb"); ratios+=("$(awk -v a="$ta" -v b="$tb" 'BEGIN { printf "%.4f", a / b }')")
  done
  printf '%s\t%.1f\t%.1f\t%.2f\n' "$name" "$(awk -v v="$(median "${as[@]}")" 'BEGIN { print v / 1e6 }')" \
    "$(awk -v v="$(median "${bs[@]}")" 'BEGIN { print v / 1e6 }')" "$(median "${ratios[@]}")"
}
othersTable=$out/others.tsv
: >"$othersTable"

# --- The window's start-up against a bare Qt form with the same widgets ---
# Each program ends once its window has been painted for the first time; the
# window's in the system's language, with Qt's translations and the words.
if [ "${WINDOW:-1}" != 0 ] && [ -x "$bin/bench-window-start" ] && [ -x "$bin/bench-bare-form" ]; then
  display=()
  if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    if command -v xvfb-run >/dev/null; then
      display=(xvfb-run -a -s "-screen 0 1024x768x24")
    else
      note "no display and no xvfb-run: the window's start-up is left out"
      display=(none)
    fi
  fi
  if [ "${display[*]}" != none ]; then
    note "the window's start-up against a bare Qt form, $runs pairs, in English and in Simplified Chinese"
    # The functions go along as text: xvfb-run's shell passes no exported function on.
    for locale in C.UTF-8 zh_CN.UTF-8; do
      LANG=$locale LC_ALL=$locale "${display[@]}" bash -c "$(declare -f pairs median msNow); runs=$runs; "'pairs "$0" "$1" "$2"' \
        "the window shown, LANG=$locale" "$bin/bench-window-start" "$bin/bench-bare-form" >>"$othersTable"
    done
  fi
fi

# --- linkpage.exe under Wine against Wine's own copy of the page ---
wineExe=$root/build-windows/bin/linkpage.exe
if [ "${WINE:-1}" != 0 ] && [ -f "$wineExe" ] && { command -v wine64 >/dev/null || [ -x /usr/lib/wine/wine64 ]; } &&
  [ -d "$root/build-windows/wine-prefix" ]; then
  note "linkpage.exe under Wine against cmd /c copy of its page, $runs pairs"
  wine=$root/scripts/wine.sh
  "$wine" --server start
  "$wine" "$wineExe" list.txt -o wine-page.html
  cmp wine-page.html page.html >&2 || die "linkpage.exe: its page differs from linkpage's"
  pairs "linkpage.exe under Wine, the everyday list" "'$wine' '$wineExe' list.txt -o wine-out.html" \
    "'$wine' cmd /c copy /Y wine-page.html wine-copy.html" "rm -f wine-out.html wine-copy.html; sync" >>"$othersTable"
  "$wine" --server stop
  rm -f wine-page.html wine-out.html wine-copy.html
fi

# --- Report ---
export RSS1=$rss1 RSS10=$rss10 RSS100=$rss100 RSS1G=$rss1g RSS16=$rss16 RSS16X10=$rss16x10
cpu=$(awk -F': ' '/^model name/ { print $2; exit }' /proc/cpuinfo)
fs=$(findmnt -n -o FSTYPE -T "$out" 2>/dev/null || stat -f -c %T "$out")
awkName=$(basename "$(readlink -f "$(command -v awk)")")
{
  echo "Input: $lines addresses, $bytes bytes ($long longer than 99 bytes, longest $longest); list sha256 $listSum…"
  echo "Page: $pageBytes bytes. Machine: $cpu, $(nproc) cores, $(uname -sr), output on $fs; awk is $awkName."
  echo
  perl -F'\t' -lane '
    BEGIN { print "| Command | Median ms | Mean ± σ ms | Min ms | CPU ms, user + system | × cp floor | linkpage faster by |";
            print "|---|---:|---:|---:|---:|---:|---:|" }
    push @rows, [@F];
    $cp = $F[1] if $F[0] =~ /^cp /;
    $lp = $F[1] if $F[0] eq "linkpage";
    END {
      for (@rows) {
        printf "| %s | %.1f | %.1f ± %.1f | %.1f | %s | %.2f | %.2f× |\n",
          $_->[0], $_->[1], $_->[2], $_->[3], $_->[4], $_->[5], $_->[1] / $cp, $_->[1] / $lp;
      }
    }' "$timings"
  echo
  echo "| linkpage peak memory | List | Max RSS |"
  echo "|---|---:|---:|"
  echo "| 1x | $bytes bytes | $rss1 kB |"
  echo "| 10x | $bytes10 bytes | $rss10 kB |"
  echo "| 1x as UTF-16 | $bytes16 bytes | $rss16 kB |"
  echo "| 10x as UTF-16, piped | about $((bytes16 * 10)) bytes | $rss16x10 kB |"
  echo "| list x $copies100, piped | $((bytes * copies100)) bytes | $rss100 kB |"
  echo "| list x $copies1g, piped | $((bytes * copies1g)) bytes | $rss1g kB |"
  echo
  perl -F'\t' -lane '
    $t{$F[0]} = $F[1];
    END {
      my $lp = $t{"linkpage"};
      my $cp = $t{"cp of the page (floor)"};
      my ($fast) = sort { $a <=> $b } ($t{"awk one-liner"}, $t{"perl one-liner"});
      my $speedup = $fast / $lp;
      my $overFloor = $lp / $cp;
      my ($r1, $r10, $r100, $r1g) = @ENV{qw(RSS1 RSS10 RSS100 RSS1G)};
      my $memSame = abs($r10 - $r1) <= 0.02 * $r1;
      my $scaleSame = abs($r1g - $r100) <= 4096;
      my $utf16 = $t{"linkpage, UTF-16 list"} / $lp;
      my ($s1, $s10) = @ENV{qw(RSS16 RSS16X10)};
      my $mem16Same = abs($s10 - $s1) <= 0.02 * $s1 + 512;
      printf "Targets:\n";
      printf "- linkpage at least 3x faster than the fastest one-liner: %.2fx, %s\n",
        $speedup, $speedup >= 3 ? "met" : "NOT met";
      printf "- linkpage within 2x of the cp floor: %.2fx, %s\n",
        $overFloor, $overFloor <= 2 ? "met" : "NOT met";
      printf "- peak memory the same for 1x and 10x: %s kB and %s kB, %s\n",
        $r1, $r10, $memSame ? "met" : "NOT met";
      printf "- peak memory for about 1 GB within a few MB of about 100 MB: %s kB and %s kB, %s\n",
        $r100, $r1g, $scaleSame ? "met" : "NOT met";
      printf "- the UTF-16 list within 1.5x the time of the UTF-8 list: %.2fx, %s\n",
        $utf16, $utf16 <= 1.5 ? "met" : "NOT met";
      printf "- peak memory the same for 1x and 10x the UTF-16 list: %s kB and %s kB, %s\n",
        $s1, $s10, $mem16Same ? "met" : "NOT met";
      my $window = $t{"the window\x27s generate command"} / $lp;
      printf "- the window\x27s generate command within 1.25x of linkpage: %.2fx, %s\n",
        $window, $window <= 1.25 ? "met" : "NOT met";
    }' "$timings"
  if [ -s "$shapesTable" ]; then
    echo
    echo "| List, page kind | List bytes | Page bytes | linkpage ms | floor ms | × floor (median of pairs) | goal | floor |"
    echo "|---|---:|---:|---:|---:|---:|---:|---|"
    awk -F'\t' '{ floor = $7 == "pipe" ? "cat through the same pipe" : "cp of the page";
                   if ($7 == "skipped") floor = "none: the bookmark file keeps no line of this list";
                   printf "| %s | %s | %s | %s | %s | %s | %s | %s |\n", $1, $2, $3, $4, $5, $6, $8, floor }' "$shapesTable"
    echo
    LONG_RSS="${longRss[*]}" LONG_BYTES_READ=${longBytes:-0} perl -F'\t' -lane '
      push @rows, [@F];
      END {
        print "Targets for every shape:";
        for my $row (@rows) {
          my ($name, $ratio, $floor, $goal) = ($row->[0], $row->[5], $row->[6], $row->[7]);
          next if $floor eq "skipped";
          printf "- %s within %sx of its floor: %.2fx, %s\n", $name, $goal, $ratio,
            $ratio <= $goal ? "met" : "NOT met";
        }
        my $limit = int($ENV{LONG_BYTES_READ} / 1024) + 16384;
        my @kinds = ("the page of old", "the modern page", "the bookmark file");
        my @rss = split " ", $ENV{LONG_RSS};
        for my $i (0 .. $#rss) {
          printf "- the long line\x27s peak memory, %s, below the line once plus 16 MiB (%d kB): %s kB, %s\n",
            $kinds[$i], $limit, $rss[$i], $rss[$i] < $limit ? "met" : "NOT met";
        }
      }' "$shapesTable"
  fi
  if [ -s "$othersTable" ]; then
    echo
    echo "| Whole process | ms | floor ms | × floor (median of pairs) | goal | floor |"
    echo "|---|---:|---:|---:|---:|---|"
    awk -F'\t' '{ goal = $1 ~ /^the window/ ? 1.1 : 1.2;
                   floor = $1 ~ /^the window/ ? "a bare Qt form with the same widgets" : "cmd /c copy of the page, under Wine";
                   printf "| %s | %s | %s | %s | %s | %s |\n", $1, $2, $3, $4, goal, floor }' "$othersTable"
  fi
} | tee "$out/table.md"
