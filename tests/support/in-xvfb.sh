#!/usr/bin/env bash
# Runs a command in a virtual X server of its own, so tests of windows, events, the pointer,
# message boxes and fonts also meet a real X server. With --wm NAME, a window manager runs there
# too. Usage: in-xvfb.sh [--wm NAME] COMMAND [ARGS...]
set -euo pipefail
wm=
if [ "${1:-}" = --wm ]; then
  wm=$2
  shift 2
fi
number=$(mktemp)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -f "$number"
}
trap cleanup EXIT
# Xvfb picks a free display and writes its number once it takes clients.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$number" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 200); do
  grep -q '^[0-9]\+$' "$number" 2>/dev/null && break
  sleep 0.05
done
export DISPLAY=":$(head -n1 "$number")"
if [ -n "$wm" ]; then
  "$wm" >/dev/null 2>&1 &
  pids+=($!)
  sleep 0.5
fi
status=0
"$@" || status=$?
exit "$status"
