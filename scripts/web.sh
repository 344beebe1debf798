#!/usr/bin/env bash
# Builds Velomat's web page into build-web/site/ and serves it.
#   scripts/web.sh            build, then serve at http://127.0.0.1:8080/ (VELOMAT_WEB_PORT)
#   scripts/web.sh --build    build only
#   scripts/web.sh --test     build, then run the page's tests (node and headless Chromium)
# Needs emscripten (Debian package), node and npm (the page's tools come through `npm ci`
# from web/package-lock.json) and, for --test, chromium.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
mode=${1:-serve}
core="$root/build-web/core"
site="$root/build-web/site"

# Debian's emscripten 3.1.6 finds its node modules (acorn, terser) only through NODE_PATH, and
# node 20 refuses the option emcmake hands it for running test programs.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
if [ ! -f "$core/CMakeCache.txt" ]; then
  generator=()
  if command -v ninja >/dev/null 2>&1; then generator=(-G Ninja); fi
  emcmake cmake -S "$root" -B "$core" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release \
    -DVELOMAT_WERROR=ON "-DCMAKE_CROSSCOMPILING_EMULATOR=/usr/bin/node;--no-experimental-fetch"
fi
cmake --build "$core" --target velomat-core --parallel "$(nproc)"

# npm ci only when the lock file changed since the last install.
stamp="$root/web/node_modules/.velomat-lock"
if [ ! -f "$stamp" ] || ! cmp -s "$root/web/package-lock.json" "$stamp"; then
  (cd "$root/web" && npm ci --no-audit --no-fund --loglevel=error)
  cp "$root/web/package-lock.json" "$stamp"
fi
(cd "$root/web" && npx --no-install tsc --noEmit -p . && npx --no-install tsc --noEmit -p tsconfig.sw.json)
node "$root/web/build.mjs" --core "$core/web" --out "$site"

case "$mode" in
  --build) ;;
  --test)
    VELOMAT_SITE="$site" node --test --test-concurrency=1 \
      "$root/web/tests/core.test.mjs" "$root/web/tests/page.test.mjs"
    ;;
  serve) exec node "$root/web/serve.mjs" "$site" "${VELOMAT_WEB_PORT:-8080}" ;;
  *) echo "usage: scripts/web.sh [--build|--test]" >&2; exit 2 ;;
esac
