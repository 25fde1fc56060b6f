#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh play
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTIRVO_TESTS=OFF
cmake --build build -j"$(nproc)"
if [ -x build/tirvo/shell/tirvo ]; then
  exec build/tirvo/shell/tirvo
fi
exec build/tools/tirvo-replay
