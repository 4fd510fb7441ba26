#!/usr/bin/env bash
# The README's test command as a loaded machine runs it: three times in a row
# with every core busy beside it (stress-ng, started and ended here), then once
# on two cores alone. Stops at the first failing run; the logs stay in
# build/loaded-runs/.
#   NV_LOADED_RUNS  the number of loaded runs (default 3)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
logs=build/loaded-runs
mkdir -p "$logs"
stress=""
stop_stress() {
    if [ -n "$stress" ]; then
        kill "$stress" 2>/dev/null || true
        wait "$stress" 2>/dev/null || true
        stress=""
    fi
}
trap stop_stress EXIT

run() {
    local name=$1 label=$2
    shift 2
    local log="$logs/$name.log" start end
    start=$(date +%s)
    if "$@" >"$log" 2>&1; then
        end=$(date +%s)
        echo "$label: passed in $((end - start)) s ($(grep -E '^[0-9]+% tests passed' "$log" | tail -n 1))"
    else
        end=$(date +%s)
        echo "$label: FAILED after $((end - start)) s; the end of $log:"
        tail -n 60 "$log"
        exit 1
    fi
}

for i in $(seq 1 "${NV_LOADED_RUNS:-3}"); do
    # One worker per core, at the tests' own priority.
    stress-ng --cpu 0 --quiet &
    stress=$!
    run "loaded-$i" "loaded run $i ($(nproc) cores, $(nproc) stress workers beside)" bash scripts/test.sh
    stop_stress
done
run two-cores "two cores (taskset -c 0,1)" taskset -c 0,1 bash scripts/test.sh
