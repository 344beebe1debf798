#!/usr/bin/env bash
# Installs every Debian 12 package that building, running and testing Velomat needs.
# Runs as root or through sudo; installs only what is missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libqt6opengl6-dev libgl-dev
  libgtest-dev googletest libgmock-dev libbenchmark-dev
  libqrencode-dev libzbar-dev
  fonts-noto-cjk xvfb xauth
  clang libclang-rt-14-dev clang-format
  desktop-file-utils appstream fp-utils libglib2.0-bin
  libcli11-dev help2man qt6-charts-dev qt6-svg-dev poppler-utils qt6-translations-l10n
  chromium fontconfig
)
# On x86-64, the cross build for aarch64 and its emulator (scripts/cross-test.sh).
if [ "$(dpkg --print-architecture)" = amd64 ]; then
  packages+=(g++-aarch64-linux-gnu qemu-user)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -q
  "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
