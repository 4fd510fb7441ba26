#!/usr/bin/env bash
# Builds everything and starts the main program. While the program is not
# yet built, it runs the cipher benchmarks (the part of the system that exists).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"
if [ -x build/bin/Norvane ]; then
    exec build/bin/Norvane "$@"
fi
exec build/bin/bench_cipher "$@"
