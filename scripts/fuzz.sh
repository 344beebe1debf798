#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (when present) and runs each for a few seconds.
#   scripts/fuzz.sh [seconds-per-fuzzer]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-20}
if ! command -v clang++ >/dev/null 2>&1; then
  echo "clang++ not found: fuzzers not built"
  exit 0
fi
build="$root/build-fuzz"
CXX=clang++ "$root/scripts/build.sh" "$build" -DVELOMAT_BUILD_FUZZ=ON -DVELOMAT_BUILD_TESTS=OFF \
  -DVELOMAT_BUILD_BENCH=OFF -DVELOMAT_WERROR=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
export QT_QPA_PLATFORM=offscreen
for fuzzer in "$build"/fuzz/fuzz_*; do
  [ -f "$fuzzer" ] && [ -x "$fuzzer" ] || continue
  corpus="$build/corpus/$(basename "$fuzzer")"
  mkdir -p "$corpus"
  echo "== $(basename "$fuzzer") for ${seconds}s"
  "$fuzzer" -max_total_time="$seconds" -rss_limit_mb=2048 -print_final_stats=1 "$corpus" 2>&1 | tail -5
  [ "${PIPESTATUS[0]}" -eq 0 ]
done
