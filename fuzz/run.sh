#!/usr/bin/env bash
# Builds the fuzzers with clang and runs one: fuzz/run.sh [name] [seconds] [build dir]
# (default: record, 600 s, build-fuzz). New inputs go to <build dir>/corpus/<name>, seeded from
# fuzz/corpus/<name>; a failing input is written to <build dir>/artifacts/. One job, niced.
set -euo pipefail
cd "$(dirname "$0")/.."
name=${1:-record}
seconds=${2:-600}
build=${3:-build-fuzz}
CC=clang CXX=clang++ cmake -S . -B "$build" -DTIRVO_FUZZ=ON -DTIRVO_TESTS=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j2 --target "${name}_fuzz"
mkdir -p "$build/corpus/$name" "$build/artifacts"
nice -n 10 "$build/fuzz/${name}_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -max_len=16384 -print_final_stats=1 -artifact_prefix="$build/artifacts/" \
  "$build/corpus/$name" "fuzz/corpus/$name"
