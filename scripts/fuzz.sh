#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs them on their seed corpora
# in fuzz/corpus/<target>/ for the given total seconds (default 60), shared by
# all targets: one fuzzer per core at a time, each for total * cores / targets
# seconds, but at least 10.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
total="${1:-60}"
shopt -s nullglob
targets=(fuzz/*.cpp)
if [ ${#targets[@]} -eq 0 ]; then
    echo "no fuzz targets"
    exit 0
fi
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNV_FUZZ=ON >/dev/null
names=()
for src in "${targets[@]}"; do names+=("$(basename "$src" .cpp)"); done
cmake --build build-fuzz -j"$(nproc)" --target "${names[@]}"
cores=$(nproc)
seconds=$(( total * cores / ${#names[@]} ))
[ "$seconds" -lt 10 ] && seconds=10
echo "fuzzing ${#names[@]} targets for ${seconds}s each, $cores at a time"
# The log of hostile inputs would only slow the fuzzers down.
export NV_LOG="*=off"
# Any sanitizer report ends the fuzzer with an error, undefined behaviour included.
# No filling of fresh allocations: it costs each input a third of its time and finds nothing.
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1:max_malloc_fill_size=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export UBSAN_OPTIONS="halt_on_error=1:abort_on_error=1:print_stacktrace=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
# One fuzzer per core at a time; any crash, leak or sanitizer report fails the run.
run_one() {
    local name=$1 seconds=$2 root=$3 work log
    # fuzz/<target>.options: further libFuzzer switches of a target (one line), such as a -max_len.
    local options=()
    [ -f "$root/fuzz/$name.options" ] && read -r -a options <"$root/fuzz/$name.options"
    work=$(mktemp -d)
    log="$work.log"
    [ -d "$root/fuzz/corpus/$name" ] && cp -r "$root/fuzz/corpus/$name"/. "$work"/
    # A report the sanitizer recovered from still counts as a finding. Each
    # fuzzer has a folder of its own: rereading it for others' finds (-reload) only costs time.
    if (cd "$work" && "$root/build-fuzz/bin/$name" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 \
            -reload=0 -print_final_stats=1 "${options[@]}" "$work" >"$log" 2>&1) &&
        ! grep -qE "runtime error:|ERROR: [A-Za-z]+Sanitizer|WARNING: [A-Za-z]+Sanitizer" "$log"; then
        echo "fuzzed $name for ${seconds}s: $(grep -m1 number_of_executed_units "$log" | awk '{print $2}') runs, no finding"
        rm -rf "$work" "$log"
    else
        echo "FUZZER FINDING in $name:"
        tail -n 40 "$log"
        # The input itself, to reproduce the finding from the log alone.
        for art in "$work"/crash-* "$work"/leak-* "$work"/timeout-* "$work"/oom-*; do
            [ -f "$art" ] || continue
            echo "input $(basename "$art") as base64:"
            head -c 65536 "$art" | base64 -w 0
            echo
        done
        rm -rf "$work"
        return 1
    fi
}
export -f run_one
printf '%s\n' "${names[@]}" | xargs -P "$cores" -I{} bash -c 'run_one "$@"' _ {} "$seconds" "$PWD"
