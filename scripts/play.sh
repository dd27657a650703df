#!/usr/bin/env bash
# Builds the game (release) and opens its window. Arguments go to `parking-game play`.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target parking-game
exec build/release/parking-game play "$@"
