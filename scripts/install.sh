#!/usr/bin/env bash
# Installs what is missing, builds Velomat in Release (the build of scripts/run.sh) and
# installs it for the current user, with its menu entry and icon, and velomat-cli beside it
# with a link in ~/.local/bin and its manual page:
#   scripts/install.sh [folder]     the program's folder, by default ~/.local/opt/velomat
# That is `cmake --install build --prefix <folder>`; <folder>/uninstall.sh removes it again.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
prefix=${1:-$HOME/.local/opt/velomat}
case "$prefix" in
/*) ;;
*) prefix="$PWD/$prefix" ;;
esac
"$root/scripts/setup-debian.sh"
"$root/scripts/build.sh" "$root/build" -DVELOMAT_BUILD_TESTS=OFF -DVELOMAT_BUILD_BENCH=OFF
cmake --install "$root/build" --prefix "$prefix"
