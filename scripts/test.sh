#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test twice: in build/, then in build-asan/
# under AddressSanitizer and UndefinedBehaviorSanitizer, where any finding (a leak too) fails.
# Between the two, clang-tidy checks the sources (scripts/tidy.sh); any finding fails.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh test

# suite <build dir> <cmake options...>: configures, builds and runs the whole test suite.
suite() {
  local dir=$1
  shift
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTIRVO_TESTS=ON "$@"
  cmake --build "$dir" -j"$(nproc)"
  ctest --test-dir "$dir" --output-on-failure -j"$(nproc)"
}
# The normal build also compiles the benchmarks (not run here), so they and their checks keep up.
suite build -DTIRVO_SANITIZE=OFF -DTIRVO_BENCHMARKS=ON
scripts/tidy.sh build
suite build-asan -DTIRVO_SANITIZE=ON
