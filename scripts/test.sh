#!/usr/bin/env bash
# Builds everything and runs all tests.
#   NV_BUILD_DIR  build folder (default: build)
#   NV_SANITIZE   ON for an AddressSanitizer + UndefinedBehaviorSanitizer build
#   NV_WERROR     ON to fail on any compiler warning
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
dir="${NV_BUILD_DIR:-build}"
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="${NV_BUILD_TYPE:-RelWithDebInfo}" \
    -DNV_SANITIZE="${NV_SANITIZE:-OFF}" -DNV_WERROR="${NV_WERROR:-OFF}" >/dev/null
cmake --build "$dir" -j"$(nproc)"
ctest --test-dir "$dir" --output-on-failure -j"$(nproc)"
