#!/usr/bin/env bash
# The program's own windows side by side with KeePassXC's (keepassxc) on the
# same content: our database and a KDBX that keepassxc-cli imports from the
# same KeePass XML (as bench/vs_keepassxc.sh makes them). Each program is
# started with its file on the command line, so that both come up at their
# password prompt, on the same private desktop (desktop_session.sh) with a
# fresh home for every start, pinned to one core, the two alternately.
# nv_bench_window watches the X server from outside: (a) start: exec to the
# first window painted (our prompt, KeePassXC's locked window); then it types
# the password with synthetic keys and presses Return: (b) open: the Return to
# the window painted with the unlocked database's title; (c) the peaks (VmHWM
# with the database open). Prints the medians of RUNS runs, the ratios
# ours/theirs against the budgets, and whether GL libraries were mapped.
#
#   bench/vs_keepassxc_window.sh [build]
# Environment: CORE (default 2), XCORE (default 3, for the X server, the window
# manager, the bus and the watcher), RUNS (default 5), ENTRIES (default 10000),
# START_BUDGET (default 0.5), OPEN_BUDGET (default 0.06).
set -euo pipefail

BUILD=${1:-build}
CORE=${CORE:-2}
XCORE=${XCORE:-3}
RUNS=${RUNS:-5}
ENTRIES=${ENTRIES:-10000}
START_BUDGET=${START_BUDGET:-0.5}
OPEN_BUDGET=${OPEN_BUDGET:-0.06}
PW=bench-password-1

PROGRAM=$BUILD/bin/Norvane
BENCH_DB=$BUILD/bin/nv_bench_db
WATCH=$BUILD/bin/nv_bench_window
for bin in "$PROGRAM" "$BENCH_DB" "$WATCH"; do
    [ -x "$bin" ] || { echo "no $bin: build the Norvane, nv_bench_db and nv_bench_window targets first" >&2; exit 2; }
done
command -v keepassxc >/dev/null || { echo "keepassxc is missing: apt-get install keepassxc" >&2; exit 2; }

WORK=$(mktemp -d)
HERE=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=bench/desktop_session.sh
. "$HERE/desktop_session.sh"
trap 'stop_desktop_session; rm -rf "$WORK"' EXIT
start_desktop_session

OURS=$WORK/bench$ENTRIES.pswd
THEIRS=$WORK/bench$ENTRIES.kdbx
"$BENCH_DB" --make "$ENTRIES" --out "$OURS" --password "$PW" --keepass-xml "$WORK/theirs.xml" >/dev/null
printf '%s\n%s\n' "$PW" "$PW" | keepassxc-cli import -q -p "$WORK/theirs.xml" "$THEIRS" >/dev/null 2>"$WORK/err" ||
    { cat "$WORK/err" >&2; exit 1; }
rm -f "$WORK/theirs.xml"
(umask 077 && printf '%s\n' "$PW" >"$WORK/password")

# One start in a fresh world: appends the watcher's line to FILE.
RUN=0
start_once() {
    local out=$1 open=$2
    shift 2
    RUN=$((RUN + 1))
    local world=$WORK/world$RUN
    # shellcheck disable=SC2046
    env $(fresh_world "$world") taskset -c "$XCORE" "$WATCH" --cpu "$CORE" --first . --open "$open" \
        --password-file "$WORK/password" -- "$@" >>"$out" 2>"$WORK/err" </dev/null ||
        { echo "failed: $*" >&2; cat "$WORK/err" >&2; exit 1; }
    rm -rf "$world"
}
ours_once() { start_once "$1" " - bench$ENTRIES\\.pswd \\(" "$PROGRAM" "$OURS"; }
# KeePassXC titles the unlocked window with the database name of the XML ("bench").
theirs_once() { start_once "$1" "^bench - KeePassXC\$" keepassxc "$THEIRS"; }

ours_once /dev/null  # warm-up
theirs_once /dev/null
: >"$WORK/a" && : >"$WORK/b"
for _ in $(seq "$RUNS"); do
    ours_once "$WORK/a"
    theirs_once "$WORK/b"
done

report() {
    local what=$1 budget=$2
    local a b
    a=$(field "$what" "$WORK/a" | median)
    b=$(field "$what" "$WORK/b" | median)
    awk -v w="$what" -v a="$a" -v b="$b" -v budget="$budget" 'BEGIN {
        printf "%s: norvane=%.1f keepassxc=%.1f ratio=%.3f", w, a, b, a / b
        if (budget != "") printf " budget=%.2f %s", budget, a / b <= budget ? "within" : "OVER"
        printf "\n" }'
}
echo "entries=$ENTRIES runs=$RUNS (medians; ms, peaks in kB)"
report first_ms "$START_BUDGET"
report open_ms "$OPEN_BUDGET"
report peak_kb ""
echo "gl_libs: norvane=$(field gl_libs "$WORK/a" | median) keepassxc=$(field gl_libs "$WORK/b" | median)"
echo "fastest: norvane first_ms=$(field first_ms "$WORK/a" | sort -n | head -n1) open_ms=$(field open_ms "$WORK/a" | sort -n | head -n1)" \
    "keepassxc first_ms=$(field first_ms "$WORK/b" | sort -n | head -n1) open_ms=$(field open_ms "$WORK/b" | sort -n | head -n1)"
