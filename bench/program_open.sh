#!/usr/bin/env bash
# The whole program's start with a database: from exec to the main window
# shown with a 10,000-entry database open, beside the same file opened by
# nv_bench_db --open in the same run. The program runs on a private Xvfb and
# session bus with fresh home, configuration and runtime folders for every
# start; the prompt's password reaches it through NV_TEST_PROMPT_PASSWORD_FILE
# (a 0600 file it removes), and NV_TEST_EXIT_WHEN_SHOWN ends it right after
# the window's first paint with the database open. Each run is a whole
# process pinned to one core, the two run alternately; prints the medians,
# the ratio program/nv_bench_db, the time the window adds, and both peaks
# with their ratio (the window's memory over the loaded database's alone).
#
#   bench/program_open.sh [build]
# Environment: CORE (default 2), XCORE (default 3, for Xvfb and the bus),
# RUNS (default 7), ENTRIES (default 10000), BUDGET_MS (default 300),
# PEAK_BUDGET (default 2.5, the most the program's peak may be of nv_bench_db's),
# NO_BUILD=1 to use the build folder as it is.
set -euo pipefail

BUILD=${1:-build}
CORE=${CORE:-2}
XCORE=${XCORE:-3}
RUNS=${RUNS:-7}
ENTRIES=${ENTRIES:-10000}
BUDGET_MS=${BUDGET_MS:-300}
PEAK_BUDGET=${PEAK_BUDGET:-2.5}
PW=bench-password-1

if [ -z "${NO_BUILD:-}" ]; then
    cmake --build "$BUILD" --target NorvaneTest nv_bench_db >/dev/null
fi
PROGRAM=$BUILD/bin/NorvaneTest
BENCH_DB=$BUILD/bin/nv_bench_db
for bin in "$PROGRAM" "$BENCH_DB"; do
    [ -x "$bin" ] || { echo "no $bin: build the NorvaneTest and nv_bench_db targets first" >&2; exit 2; }
done
for need in Xvfb:xvfb dbus-daemon:dbus /usr/bin/time:time; do
    command -v "${need%%:*}" >/dev/null || { echo "${need%%:*} is missing: apt-get install ${need#*:}" >&2; exit 2; }
done

WORK=$(mktemp -d)
XVFB_PID=
BUS_PID=
cleanup() {
    [ -n "$BUS_PID" ] && kill "$BUS_PID" 2>/dev/null
    if [ -n "$XVFB_PID" ]; then
        kill "$XVFB_PID" 2>/dev/null
        wait "$XVFB_PID" 2>/dev/null
    fi
    rm -rf "$WORK"
}
trap cleanup EXIT

# A display and a session bus of our own, off the measured core.
taskset -c "$XCORE" Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset \
    3>"$WORK/display" >/dev/null 2>&1 &
XVFB_PID=$!
for _ in $(seq 100); do
    [ -s "$WORK/display" ] && break
    sleep 0.1
done
[ -s "$WORK/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$WORK/display")"
export QT_QPA_PLATFORM=xcb
taskset -c "$XCORE" dbus-daemon --session --fork --nopidfile --print-address=3 --print-pid=4 \
    3>"$WORK/bus" 4>"$WORK/buspid" </dev/null
BUS_PID=$(head -n1 "$WORK/buspid")
DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$WORK/bus")
export DBUS_SESSION_BUS_ADDRESS

DB=$WORK/bench$ENTRIES.pswd
"$BENCH_DB" --make "$ENTRIES" --out "$DB" --password "$PW" >/dev/null
entries=$("$BENCH_DB" --open "$DB" --password "$PW" | sed -n 's/^entries=\([0-9]*\).*/\1/p')
[ "$entries" = "$ENTRIES" ] || { echo "nv_bench_db finds $entries entries, expected $ENTRIES" >&2; exit 1; }

# One run: prints "US PEAK_KB" for the command, pinned.
run_once() {
    local t0 t1
    t0=$(date +%s%N)
    /usr/bin/time -f %M -o "$WORK/peak" taskset -c "$CORE" "$@" </dev/null >"$WORK/out" 2>"$WORK/err" ||
        { echo "failed: $*" >&2; cat "$WORK/out" "$WORK/err" >&2; exit 1; }
    t1=$(date +%s%N)
    echo "$(( (t1 - t0) / 1000 )) $(tail -n1 "$WORK/peak")"
}

# One start of the program in a fresh world; checks that it ended at the
# shown window with every entry open.
RUN=0
program_once() {
    RUN=$((RUN + 1))
    local world=$WORK/world$RUN
    mkdir -p "$world/home" "$world/etc/xdg"
    mkdir -m 0700 "$world/run"
    (umask 077 && printf '%s\n' "$PW" >"$world/password")
    HOME=$world/home XDG_CONFIG_HOME=$world/home/.config XDG_DATA_HOME=$world/home/.local/share \
        XDG_CACHE_HOME=$world/home/.cache XDG_STATE_HOME=$world/home/.local/state \
        XDG_CONFIG_DIRS=$world/etc/xdg XDG_RUNTIME_DIR=$world/run \
        NV_TEST_PROMPT_PASSWORD_FILE=$world/password NV_TEST_EVENT_LOG=$world/events NV_TEST_EXIT_WHEN_SHOWN=1 \
        run_once timeout 60 "$PROGRAM" "$DB"
    grep -qx "shown bench$ENTRIES.pswd $ENTRIES" "$world/events" ||
        { echo "the program did not show the database:" >&2; cat "$world/events" >&2; exit 1; }
    rm -rf "$world"
}

db_once() { run_once timeout 60 "$BENCH_DB" --open "$DB" --password "$PW"; }

# The median of numbers on stdin.
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

: >"$WORK/a" && : >"$WORK/b"
db_once >/dev/null  # warm-up
program_once >/dev/null
for _ in $(seq "$RUNS"); do
    db_once >>"$WORK/a"
    program_once >>"$WORK/b"
done
a_us=$(cut -d' ' -f1 "$WORK/a" | median)
b_us=$(cut -d' ' -f1 "$WORK/b" | median)
a_kb=$(cut -d' ' -f2 "$WORK/a" | median)
b_kb=$(cut -d' ' -f2 "$WORK/b" | median)
# The fastest runs as well: on a busy machine they show the work, the medians the wait.
a_best=$(cut -d' ' -f1 "$WORK/a" | sort -n | head -n1)
b_best=$(cut -d' ' -f1 "$WORK/b" | sort -n | head -n1)
awk -v n="$ENTRIES" -v a="$a_us" -v b="$b_us" -v ak="$a_kb" -v bk="$b_kb" -v budget="$BUDGET_MS" \
    -v a1="$a_best" -v b1="$b_best" -v pbudget="$PEAK_BUDGET" 'BEGIN {
    added = (b - a) / 1000
    printf "entries=%d nv_bench_db_ms=%.1f program_ms=%.1f ratio=%.2f added_ms=%.1f budget_ms=%d %s nv_bench_db_peak_kb=%d program_peak_kb=%d\n",
           n, a / 1000, b / 1000, b / a, added, budget, added <= budget ? "within" : "OVER", ak, bk
    printf "memory: nv_bench_db_peak_kb=%d program_peak_kb=%d peak_ratio=%.2f peak_budget=%.2f %s\n",
           ak, bk, bk / ak, pbudget, bk / ak <= pbudget ? "within" : "OVER"
    printf "fastest: nv_bench_db_ms=%.1f program_ms=%.1f added_ms=%.1f\n", a1 / 1000, b1 / 1000, (b1 - a1) / 1000 }'
