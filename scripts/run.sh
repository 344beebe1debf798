#!/usr/bin/env bash
# Installs what is missing, builds Velomat in Release and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup-debian.sh"
"$root/scripts/build.sh" "$root/build" -DVELOMAT_BUILD_TESTS=OFF -DVELOMAT_BUILD_BENCH=OFF
exec "$root/build/app/velomat"
