#!/usr/bin/env bash
# Cross-builds the motion core, velomat-cli and their tests for 64-bit ARM Linux (no Qt) and
# runs the tests under qemu-user: the extended arithmetic in software on a machine without an
# x87 unit, checked against the same expectations and golden outputs as on x86.
#   scripts/cross-test.sh [build-dir]   (default: build-aarch64/)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup-debian.sh"

build=${1:-"$root/build-aarch64"}
generator=()
if command -v ninja >/dev/null 2>&1; then generator=(-G Ninja); fi
launcher=()
if command -v ccache >/dev/null 2>&1; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" "${generator[@]}" "${launcher[@]}" \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-aarch64-linux-gnu.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DVELOMAT_WERROR=ON -DVELOMAT_BUILD_GUI=OFF \
    -DVELOMAT_BUILD_BENCH=OFF -DVELOMAT_GTEST_SOURCE_DIR=/usr/src/googletest
fi
cmake --build "$build" --parallel "$(nproc)"
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)"
