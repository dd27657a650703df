#!/usr/bin/env bash
# Builds everything and runs every test: the format check, the debug build with warnings
# as errors (its tests include the kill test), then the address+undefined sanitizer build,
# then the browser build and its test in headless chromium (scripts/web.sh build, test),
# then a short run of each fuzz target. Installs what is missing first.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh xvfb xauth xdotool

jobs=$(nproc)

echo "== format check"
mapfile -t sources < <(git ls-files --cached --others --exclude-standard -- '*.h' '*.cpp')
if [ ${#sources[@]} -gt 0 ]; then
  clang-format --dry-run --Werror "${sources[@]}"
fi

for preset in debug asan; do
  echo "== $preset: configure and build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  echo "== $preset: tests"
  ctest --preset "$preset" -j "$jobs"
done

echo "== web: the browser build"
scripts/web.sh build
echo "== web: the browser test"
scripts/web.sh test

echo "== fuzz: each target for a short while (scripts/fuzz.sh SECONDS runs them longer)"
scripts/fuzz.sh 15
