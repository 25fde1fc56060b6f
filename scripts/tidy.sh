#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over the project's own sources and the headers
# they include, with the compile commands of a configured build dir; any finding fails.
# Usage: scripts/tidy.sh [build dir, default build]
set -euo pipefail
cd "$(dirname "$0")/.."

# The folders checked: every .cpp below them except tests, and their headers. The fuzzers are
# left out: only a clang build with the fuzzer's flags compiles them (fuzz/run.sh).
folders=(display tirvo tools bench)

dir=${1:-build}
if [ ! -f "$dir/compile_commands.json" ]; then
  echo "tidy: no $dir/compile_commands.json; configure $dir with cmake first" >&2
  exit 1
fi

root=$(pwd)
joined=$(IFS='|'; echo "${folders[*]}")
mapfile -t sources < <(find "${folders[@]}" -name '*.cpp' -not -path '*/tests/*' | sort)
echo "tidy: ${#sources[@]} sources in ${folders[*]}"
# One clang-tidy per source, so an error names its own file; each prints its findings at its
# end, so parallel runs keep them whole. xargs fails when any run does.
printf '%s\n' "${sources[@]}" |
  xargs -P "$(nproc)" -n 1 clang-tidy -p "$dir" --quiet --header-filter="^$root/($joined)/" 2>&1 |
  { grep -v -E '^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$' || true; }
