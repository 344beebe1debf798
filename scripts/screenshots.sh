#!/usr/bin/env bash
# Takes the README's pictures on a virtual X display (Xvfb), into docs/screenshots/: the main
# window, one per tab page, the result area's context menu, the graph window of a sample run,
# the progress window of a long load and the Solve All window in each language, the last three
# once more at scale factor 2 ("@2x").
# Builds the screenshot tool first if needed.
#   scripts/screenshots.sh [build-dir]     (default: build-screenshots/)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-screenshots}
"$root/scripts/setup-debian.sh"

if [ ! -f "$build/CMakeCache.txt" ]; then
  generator=()
  if command -v ninja >/dev/null 2>&1; then generator=(-G Ninja); fi
  cmake -S "$root" -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release \
        -DVELOMAT_BUILD_TESTS=OFF -DVELOMAT_BUILD_BENCH=OFF
fi
cmake --build "$build" --target velomat_screenshots --parallel "$(nproc)"

# The C locale's "." as decimal separator, whatever the machine's, so the pictures match.
LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb \
  xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24" \
  "$build/app/velomat_screenshots" "$root/docs/screenshots"
LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=2 \
  xvfb-run --auto-servernum --server-args="-screen 0 2560x2048x24" \
  "$build/app/velomat_screenshots" "$root/docs/screenshots" "@2x"
echo "Pictures written to $root/docs/screenshots/"
