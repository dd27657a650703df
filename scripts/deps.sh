#!/usr/bin/env bash
# Installs the Debian packages the build needs when any is missing. As root it uses
# apt-get; otherwise it names what is missing and fails, so nothing is left half set up.
# Usage: scripts/deps.sh [extra-package ...]
set -euo pipefail

packages=(
  cmake g++ ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev libboost-dev
  libglm-dev libsqlite3-dev libcurl4-openssl-dev
  libsdl2-dev fonts-dejavu-core
  libegl-dev libgles-dev libgl1-mesa-dri libegl-mesa0
  nlohmann-json3-dev libstb-dev libcli11-dev libbullet-dev zlib1g-dev libdeflate-dev
  clang-format
  clang libclang-rt-14-dev
)
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "error: these Debian packages are missing: ${missing[*]}" >&2
  echo "install them with: sudo apt-get install ${missing[*]}" >&2
  exit 1
fi
echo "installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
