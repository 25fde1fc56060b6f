#!/usr/bin/env python3
"""Makes the reference games for the dead-stone guess: GNU Go self-play under New Zealand rules.

Each game starts with a few random moves (so the games differ), then GNU Go plays both sides
until two passes in a row; `final_status_list dead` gives the reference. One game per line of
the output file:

    <size> <level> <seed> | <moves, GTP vertices, black first, "pass"> | <dead stones' vertices>

Usage: make_games.py [--out FILE] [--games 9:45:1,13:15:101,19:6:201]
(size:count:first seed; the seeds go on from there, one per game, past any game that fails)
Needs the Debian package gnugo (/usr/games/gnugo).
"""
import argparse
import random
import subprocess
import sys

GNUGO = "/usr/games/gnugo"
LETTERS = "ABCDEFGHJKLMNOPQRSTUVWXYZ"  # GTP skips I


class Gtp:
    def __init__(self, size, level, seed):
        self.proc = subprocess.Popen(
            [GNUGO, "--mode", "gtp", "--chinese-rules", "--allow-all-suicide",
             "--situational-superko", "--never-resign", "--level", str(level), "--seed", str(seed),
             "--boardsize", str(size)],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)

    def ask(self, command):
        self.proc.stdin.write(command + "\n")
        self.proc.stdin.flush()
        lines = []
        while True:
            line = self.proc.stdout.readline()
            if line == "":
                raise RuntimeError("gnugo stopped on: " + command)
            if line.strip() == "" and lines:
                break
            if line.strip():
                lines.append(line.strip())
        reply = " ".join(lines)
        return reply[0] == "=", reply[1:].strip()

    def close(self):
        self.ask("quit")
        self.proc.wait()


def play_game(size, level, seed, rng):
    gtp = Gtp(size, level, seed)
    gtp.ask("clear_board")
    moves = []
    colours = ("black", "white")
    # A few random opening moves, away from the edge where the board allows.
    lo, hi = (3, size - 2) if size >= 7 else (1, size)
    for _ in range(rng.randint(1, 4 if size < 19 else 8)):
        for _try in range(50):
            v = LETTERS[rng.randint(lo, hi) - 1] + str(rng.randint(lo, hi))
            ok, _ = gtp.ask("play %s %s" % (colours[len(moves) % 2], v))
            if ok:
                moves.append(v)
                break
    passes = 0
    while passes < 2 and len(moves) < 900:
        ok, v = gtp.ask("genmove " + colours[len(moves) % 2])
        if not ok or v.lower() == "resign":
            gtp.close()
            return None
        v = v.upper()
        moves.append("pass" if v == "PASS" else v)
        passes = passes + 1 if v == "PASS" else 0
    if passes < 2:
        gtp.close()
        return None
    ok, dead = gtp.ask("final_status_list dead")
    gtp.close()
    return moves, dead.split()


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", default="gnugo_games.txt")
    ap.add_argument("--games", default="9:45:1,13:15:101,19:6:201")
    args = ap.parse_args()
    with open(args.out, "w") as out:
        out.write("# GNU Go 3.8 self-play under New Zealand rules (--chinese-rules --allow-all-suicide\n")
        out.write("# --situational-superko --never-resign); made by: make_games.py --games %s\n" % args.games)
        out.write("# size level seed | moves | final_status_list dead\n")
        for part in args.games.split(","):
            size, count, seed = (int(n) for n in part.split(":"))
            made = 0
            while made < count:
                rng = random.Random(seed)
                level = 1 + seed % 3
                game = play_game(size, level, seed, rng)
                if game is not None:
                    moves, dead = game
                    out.write("%d %d %d | %s | %s\n" % (size, level, seed, " ".join(moves), " ".join(dead)))
                    out.flush()
                    made += 1
                    print("size %d game %d (seed %d): %d moves, %d dead" %
                          (size, made, seed, len(moves), len(dead)), file=sys.stderr)
                seed += 1


if __name__ == "__main__":
    main()
