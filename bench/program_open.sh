#!/usr/bin/env bash
# The shipped program's open of a database as a person does it: the program
# starts with a 10,000-entry database on its command line, on a private
# desktop (desktop_session.sh: Xvfb, openbox, a session bus) with a fresh home
# for every start; nv_bench_window waits for its password prompt to be painted,
# types the password with synthetic keys, presses Return and times from there
# to the main window painted with the database's title (a window counts as
# painted at the first X Damage report drawn into it once mapped). Beside it,
# in the same run, nv_bench_db --open of the same file, the whole process.
# Each run is pinned to one core, the two alternately; prints the medians, the
# time the window adds to the load (open_ms - nv_bench_db_ms), both peaks with
# their ratio (the window's memory over the loaded database's alone), and the
# fastest runs.
#
#   bench/program_open.sh [build]
# Environment: CORE (default 2), XCORE (default 3, for the X server, the window
# manager, the bus and the watcher), RUNS (default 7), ENTRIES (default 10000),
# BUDGET_MS (default 20), PEAK_BUDGET (default 2.5, the most the program's peak
# may be of nv_bench_db's), NO_BUILD=1 to use the build folder as it is.
set -euo pipefail

BUILD=${1:-build}
CORE=${CORE:-2}
XCORE=${XCORE:-3}
RUNS=${RUNS:-7}
ENTRIES=${ENTRIES:-10000}
BUDGET_MS=${BUDGET_MS:-20}
PEAK_BUDGET=${PEAK_BUDGET:-2.5}
PW=bench-password-1

if [ -z "${NO_BUILD:-}" ]; then
    cmake --build "$BUILD" --target Norvane nv_bench_db nv_bench_window >/dev/null
fi
PROGRAM=$BUILD/bin/Norvane
BENCH_DB=$BUILD/bin/nv_bench_db
WATCH=$BUILD/bin/nv_bench_window
for bin in "$PROGRAM" "$BENCH_DB" "$WATCH"; do
    [ -x "$bin" ] || { echo "no $bin: build the Norvane, nv_bench_db and nv_bench_window targets first" >&2; exit 2; }
done

WORK=$(mktemp -d)
HERE=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=bench/desktop_session.sh
. "$HERE/desktop_session.sh"
trap 'stop_desktop_session; rm -rf "$WORK"' EXIT
start_desktop_session

DB=$WORK/bench$ENTRIES.pswd
"$BENCH_DB" --make "$ENTRIES" --out "$DB" --password "$PW" >/dev/null
entries=$("$BENCH_DB" --open "$DB" --password "$PW" | sed -n 's/^entries=\([0-9]*\).*/\1/p')
[ "$entries" = "$ENTRIES" ] || { echo "nv_bench_db finds $entries entries, expected $ENTRIES" >&2; exit 1; }
(umask 077 && printf '%s\n' "$PW" >"$WORK/password")

# One start of the program in a fresh world, to the painted main window.
RUN=0
program_once() {
    RUN=$((RUN + 1))
    local world=$WORK/world$RUN
    # shellcheck disable=SC2046
    env $(fresh_world "$world") taskset -c "$XCORE" "$WATCH" --cpu "$CORE" --first . \
        --open " - bench$ENTRIES\\.pswd \\(" --password-file "$WORK/password" -- "$PROGRAM" "$DB" \
        >>"$1" 2>"$WORK/err" </dev/null || { echo "the program did not show the database:" >&2; cat "$WORK/err" >&2; exit 1; }
    rm -rf "$world"
}

db_once() {
    taskset -c "$XCORE" "$WATCH" --cpu "$CORE" -- "$BENCH_DB" --open "$DB" --password "$PW" >>"$1" 2>"$WORK/err" </dev/null ||
        { echo "failed: nv_bench_db --open" >&2; cat "$WORK/err" >&2; exit 1; }
}

db_once /dev/null  # warm-up
program_once /dev/null
: >"$WORK/a" && : >"$WORK/b"
for _ in $(seq "$RUNS"); do
    db_once "$WORK/a"
    program_once "$WORK/b"
done
a_ms=$(field exit_ms "$WORK/a" | median)
b_ms=$(field open_ms "$WORK/b" | median)
first_ms=$(field first_ms "$WORK/b" | median)
a_kb=$(field peak_kb "$WORK/a" | median)
b_kb=$(field peak_kb "$WORK/b" | median)
# The fastest runs as well: on a busy machine they show the work, the medians the wait.
a_best=$(field exit_ms "$WORK/a" | sort -n | head -n1)
b_best=$(field open_ms "$WORK/b" | sort -n | head -n1)
awk -v n="$ENTRIES" -v a="$a_ms" -v b="$b_ms" -v f="$first_ms" -v ak="$a_kb" -v bk="$b_kb" -v budget="$BUDGET_MS" \
    -v a1="$a_best" -v b1="$b_best" -v pbudget="$PEAK_BUDGET" 'BEGIN {
    added = b - a
    printf "entries=%d nv_bench_db_ms=%.1f open_ms=%.1f ratio=%.2f added_ms=%.1f budget_ms=%d %s (first window %.1f ms)\n",
           n, a, b, b / a, added, budget, added <= budget ? "within" : "OVER", f
    printf "memory: nv_bench_db_peak_kb=%d program_peak_kb=%d peak_ratio=%.2f peak_budget=%.2f %s\n",
           ak, bk, bk / ak, pbudget, bk / ak <= pbudget ? "within" : "OVER"
    printf "fastest: nv_bench_db_ms=%.1f open_ms=%.1f added_ms=%.1f\n", a1, b1, b1 - a1 }'
