#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game in run/, where its sound, its help
# files and the record file "tirvo.sav" live.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh play
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTIRVO_TESTS=OFF
cmake --build build -j"$(nproc)" --target tirvo
mkdir -p run
cp data/tirvo.wav data/tirvo_tick.wav data/tirvo_key.txt data/tirvo_rule.txt run/
cd run
exec ../build/tirvo/shell/tirvo
