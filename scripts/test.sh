#!/usr/bin/env bash
# Installs what is missing, builds Velomat with its tests (warnings are errors) and runs the
# whole suite headless, the web page's too (scripts/web.sh --test).
#   scripts/test.sh              Release build in build-test/
#   scripts/test.sh --sanitize   AddressSanitizer + UndefinedBehaviorSanitizer in build-asan/
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup-debian.sh"

build="$root/build-test"
extra=(-DVELOMAT_WERROR=ON -DVELOMAT_BUILD_BENCH=ON)
if [ "${1:-}" = "--sanitize" ]; then
  build="$root/build-asan"
  extra=(-DVELOMAT_WERROR=ON -DVELOMAT_SANITIZE=ON -DVELOMAT_BUILD_BENCH=OFF
         -DCMAKE_BUILD_TYPE=RelWithDebInfo)
  export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=1}
  export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
fi
"$root/scripts/build.sh" "$build" "${extra[@]}"

export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)"

# The web page: its core built with Emscripten, its tests under node and in headless Chromium.
# Once, with the release build: the sanitizers have no part in it.
if [ "${1:-}" != "--sanitize" ]; then
  "$root/scripts/web.sh" --test
fi
