#!/usr/bin/env bash
# The real program's idle cost: starts build/tirvo/shell/tirvo in a virtual X server (with
# openbox, so it can be minimized), loads a 300-step game, and prints the share of one core the
# whole process takes over 15 s at client sizes 600 x 600, 1250 x 1000 and 2500 x 2500, and
# minimized. Usage: scripts/idle-cpu.sh [build-dir] [seconds]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
seconds="${2:-15}"
tirvo="$build/tirvo/shell/tirvo"
replay="$build/tools/tirvo-replay"
for tool in Xvfb xdotool python3 "$tirvo" "$replay"; do
  command -v "$tool" >/dev/null || { echo "missing: $tool" >&2; exit 1; }
done

work="$(mktemp -d)"
pids=()
cleanup() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill "${pids[i]}" 2>/dev/null || true
    wait "${pids[i]}" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT
cp "$root"/data/tirvo.wav "$root"/data/tirvo_tick.wav "$root"/data/tirvo_key.txt "$root"/data/tirvo_rule.txt "$work"/

# A seeded random game of 300 steps, saved as the record "tirvo.sav" by the real engine.
python3 - "$replay" "$work" <<'PY'
import json, random, subprocess, sys
replay, work = sys.argv[1], sys.argv[2]
p = subprocess.Popen([replay], cwd=work, stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
rng, step = random.Random(14), 0
def send(line):
    p.stdin.write(line + "\n"); p.stdin.flush()
    return json.loads(p.stdout.readline())
while step < 300:
    step = send("put %d %d" % (rng.randint(1, 19), rng.randint(1, 19)))["step"]
send("save"); p.stdin.close(); p.wait()
PY

Xvfb -displayfd 5 -screen 0 2700x2700x24 -nolisten tcp 5>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -1 "$work/display")"
if command -v openbox >/dev/null; then
  openbox >/dev/null 2>&1 &
  pids+=($!)
  sleep 1
fi
(cd "$work" && SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}" exec "$tirvo") &
tirvo_pid=$!
pids+=("$tirvo_pid")
window="$(timeout 20 xdotool search --sync --name '^GO - New$' | head -1)"
xdotool key --window "$window" l
sleep 1
echo "title after the load: $(xdotool getwindowname "$window")"

ticks() { awk '{print $14 + $15}' "/proc/$tirvo_pid/stat"; }
measure() {
  sleep 2  # the frames of the change, then quiet
  local t0 t1 hz
  hz="$(getconf CLK_TCK)"
  t0="$(ticks)"
  sleep "$seconds"
  t1="$(ticks)"
  python3 -c "print('%-32s %6.2f %% of one core' % ('$1', ($t1 - $t0) * 100.0 / $hz / $seconds))"
}

for size in 600x600 1250x1000 2500x2500; do
  xdotool windowsize "$window" "${size%x*}" "${size#*x}"
  sleep 1
  shown="$(xdotool getwindowgeometry "$window" | awk '/Geometry/ {print $2}')"
  measure "$size (window $shown)"
done
xdotool windowsize "$window" 600 600
sleep 1
xdotool windowminimize "$window"
measure minimized
