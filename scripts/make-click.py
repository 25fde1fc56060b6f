#!/usr/bin/env python3
"""Synthesizes data/tirvo.wav, the move sound: a short, soft click of a stone on wood, and
data/tirvo_tick.wav, the clock's tick in its last seconds.

A stone meeting the board sounds like a brief knock: a few damped resonances of the board
(low wooden body tones) over a very short burst of filtered noise. The result is 16-bit mono
PCM at 22050 Hz, about 90 ms long. Deterministic: the noise uses a fixed seed.

The tick is a clock's: a bright, very short knock (two high damped tones, 30 ms), quieter than
the move sound so that it counts the seconds without covering the stones.

Usage: make-click.py [move.wav [tick.wav]]
"""
import math
import random
import struct
import sys

RATE = 22050
LENGTH = 0.09


def samples():
    rng = random.Random(1729)
    n = int(RATE * LENGTH)
    modes = [(620.0, 0.55, 38.0), (1180.0, 0.30, 55.0), (2350.0, 0.18, 90.0)]
    low = 0.0
    out = []
    for i in range(n):
        t = i / RATE
        body = sum(a * math.exp(-d * t) * math.sin(2 * math.pi * f * t) for f, a, d in modes)
        low += 0.35 * (rng.uniform(-1.0, 1.0) - low)  # a gentle low-pass keeps the noise soft
        knock = 0.6 * low * math.exp(-t * 400.0)
        attack = min(1.0, i / (RATE * 0.0015))  # 1.5 ms fade-in avoids a hard edge
        fade = min(1.0, (n - i) / (RATE * 0.01))  # 10 ms fade-out ends at silence
        out.append(0.7 * attack * fade * (body + knock))
    return out


def tick_samples():
    n = int(RATE * 0.03)
    modes = [(2600.0, 0.5, 180.0), (4100.0, 0.25, 260.0)]
    out = []
    for i in range(n):
        t = i / RATE
        tone = sum(a * math.exp(-d * t) * math.sin(2 * math.pi * f * t) for f, a, d in modes)
        attack = min(1.0, i / (RATE * 0.0005))
        fade = min(1.0, (n - i) / (RATE * 0.005))
        out.append(0.45 * attack * fade * tone)
    return out


def write_wav(path, data):
    frames = b"".join(struct.pack("<h", max(-32767, min(32767, int(v * 32767)))) for v in data)
    header = b"RIFF" + struct.pack("<I", 36 + len(frames)) + b"WAVE"
    fmt = b"fmt " + struct.pack("<IHHIIHH", 16, 1, 1, RATE, RATE * 2, 2, 16)
    with open(path, "wb") as f:
        f.write(header + fmt + b"data" + struct.pack("<I", len(frames)) + frames)


if __name__ == "__main__":
    write_wav(sys.argv[1] if len(sys.argv) > 1 else "data/tirvo.wav", samples())
    write_wav(sys.argv[2] if len(sys.argv) > 2 else "data/tirvo_tick.wav", tick_samples())
