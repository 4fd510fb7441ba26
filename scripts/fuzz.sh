#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for the given seconds
# (default 60) on its seed corpus in fuzz/corpus/<target>/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
seconds="${1:-60}"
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
for src in "${targets[@]}"; do
    name=$(basename "$src" .cpp)
    work=$(mktemp -d)
    seeds="fuzz/corpus/$name"
    [ -d "$seeds" ] && cp -r "$seeds"/. "$work"/
    echo "fuzzing $name for ${seconds}s"
    (cd "$work" && "$OLDPWD/build-fuzz/bin/$name" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 \
        -print_final_stats=1 "$work" 2>&1 | tail -n 5)
    rm -rf "$work"
done
