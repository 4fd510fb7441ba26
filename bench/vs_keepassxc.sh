#!/usr/bin/env bash
# Opening a database, side by side with keepassxc-cli: the same generated
# entries (folders of 50; title, user name, password, URL, two-line notes,
# two custom fields) as our file and as a KDBX imported from KeePass XML with
# the peer's default key derivation. Each open is a whole process, pinned to
# one core, run alternately; prints the medians, the ratio ours/theirs and the
# peak RSS of both, for 10,000 and 50,000 entries, and our 50k/10k ratio.
#
#   bench/vs_keepassxc.sh [build/bin/nv_bench_db]
# Environment: CORE (default 2), RUNS (default 7), SIZES (default "10000 50000").
set -euo pipefail

BIN=${1:-build/bin/nv_bench_db}
CORE=${CORE:-2}
RUNS=${RUNS:-7}
SIZES=${SIZES:-10000 50000}
PW=bench-password-1

[ -x "$BIN" ] || { echo "no $BIN: build the nv_bench_db target first" >&2; exit 2; }
if ! command -v keepassxc-cli >/dev/null || [ ! -x /usr/bin/time ]; then
    apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq keepassxc time >/dev/null
fi

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

# One run: prints "MS PEAK_KB" for the command, pinned.
run_once() {
    local input=$1
    shift
    local t0 t1
    t0=$(date +%s%N)
    /usr/bin/time -f %M -o "$WORK/peak" taskset -c "$CORE" "$@" <"$input" >/dev/null 2>"$WORK/err" ||
        { cat "$WORK/err" >&2; exit 1; }
    t1=$(date +%s%N)
    echo "$(( (t1 - t0) / 1000 )) $(tail -n1 "$WORK/peak")"
}

# The median of numbers on stdin.
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

printf '%s\n' "$PW" >"$WORK/pw1"
printf '%s\n%s\n' "$PW" "$PW" >"$WORK/pw2"
: >"$WORK/none"

declare -A OURS_MS OURS_KB
for n in $SIZES; do
    "$BIN" --make "$n" --out "$WORK/ours$n.pwd" --password "$PW" --keepass-xml "$WORK/theirs$n.xml" >/dev/null
    keepassxc-cli import -q -p "$WORK/theirs$n.xml" "$WORK/theirs$n.kdbx" <"$WORK/pw2" >/dev/null 2>"$WORK/err" ||
        { cat "$WORK/err" >&2; exit 1; }
    # A check that both files hold the entries before anything is timed.
    ours_entries=$("$BIN" --open "$WORK/ours$n.pwd" --password "$PW" | sed -n 's/^entries=\([0-9]*\).*/\1/p')
    theirs_entries=$(keepassxc-cli ls -R -f -q "$WORK/theirs$n.kdbx" <"$WORK/pw1" | grep -vc '/$' || true)
    [ "$ours_entries" = "$n" ] && [ "$theirs_entries" = "$n" ] ||
        { echo "entry counts: ours $ours_entries, theirs $theirs_entries, expected $n" >&2; exit 1; }

    : >"$WORK/a" && : >"$WORK/b"
    run_once "$WORK/none" "$BIN" --open "$WORK/ours$n.pwd" --password "$PW" >/dev/null  # warm-up
    run_once "$WORK/pw1" keepassxc-cli ls -R -q "$WORK/theirs$n.kdbx" >/dev/null
    for _ in $(seq "$RUNS"); do
        run_once "$WORK/none" "$BIN" --open "$WORK/ours$n.pwd" --password "$PW" >>"$WORK/a"
        run_once "$WORK/pw1" keepassxc-cli ls -R -q "$WORK/theirs$n.kdbx" >>"$WORK/b"
    done
    a_ms=$(cut -d' ' -f1 "$WORK/a" | median)
    b_ms=$(cut -d' ' -f1 "$WORK/b" | median)
    a_kb=$(cut -d' ' -f2 "$WORK/a" | median)
    b_kb=$(cut -d' ' -f2 "$WORK/b" | median)
    OURS_MS[$n]=$a_ms
    OURS_KB[$n]=$a_kb
    awk -v n="$n" -v a="$a_ms" -v b="$b_ms" -v ak="$a_kb" -v bk="$b_kb" 'BEGIN {
        printf "entries=%d ours_ms=%.1f keepassxc_ms=%.1f ratio=%.3f ours_peak_kb=%d keepassxc_peak_kb=%d\n",
               n, a / 1000, b / 1000, a / b, ak, bk }'
done
if [ -n "${OURS_MS[10000]:-}" ] && [ -n "${OURS_MS[50000]:-}" ]; then
    awk -v a="${OURS_MS[50000]}" -v b="${OURS_MS[10000]}" -v k="${OURS_KB[50000]}" 'BEGIN {
        printf "ours 50000/10000 time=%.2f peak_50000_kb=%d\n", a / b, k }'
fi
