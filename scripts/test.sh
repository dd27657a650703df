#!/usr/bin/env bash
# Builds everything and runs every test: the format check, the debug build with the
# address and undefined-behaviour sanitizers and warnings as errors (every test, the kill
# test included, and the benchmarks built, not run), then the browser build and its test in
# headless chromium (scripts/web.sh build, test), then a short run of each fuzz target. The
# plain debug preset builds and runs the same tests without the sanitizers; it is left out
# here because the sanitizer run covers it and the two together took most of the run's time.
# Installs what is missing first.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh xvfb xauth xdotool

jobs=$(nproc)

echo "== format check"
mapfile -t sources < <(git ls-files --cached --others --exclude-standard -- '*.h' '*.cpp')
if [ ${#sources[@]} -gt 0 ]; then
  clang-format --dry-run --Werror "${sources[@]}"
fi

echo "== asan: configure and build"
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$jobs"
echo "== asan: tests"
ctest --preset asan -j "$jobs"

echo "== web: the browser build"
scripts/web.sh build
echo "== web: the browser test"
scripts/web.sh test

echo "== fuzz: each target for a short while (scripts/fuzz.sh SECONDS runs them longer)"
scripts/fuzz.sh 15
