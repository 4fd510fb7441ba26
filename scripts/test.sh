#!/usr/bin/env bash
# Builds everything and runs all tests.
#   NV_BUILD_DIR  build folder (default: build)
#   NV_SANITIZE   ON for an AddressSanitizer + UndefinedBehaviorSanitizer build
#   NV_WERROR     ON to fail on any compiler warning
#   NV_BUILD_TYPE CMake build type (default: RelWithDebInfo)
#   CC, CXX       the compilers (default: the system's, GCC)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
dir="${NV_BUILD_DIR:-build}"
compilers=()
[ -n "${CC:-}" ] && compilers+=(-DCMAKE_C_COMPILER="$CC")
[ -n "${CXX:-}" ] && compilers+=(-DCMAKE_CXX_COMPILER="$CXX")
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="${NV_BUILD_TYPE:-RelWithDebInfo}" \
    -DNV_SANITIZE="${NV_SANITIZE:-OFF}" -DNV_WERROR="${NV_WERROR:-OFF}" "${compilers[@]}" >/dev/null
cmake --build "$dir" -j"$(nproc)"
ctest --test-dir "$dir" --output-on-failure -j"$(nproc)"
