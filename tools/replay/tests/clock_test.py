#!/usr/bin/env python3
"""The clock through tirvo-replay: presets, periods, the end on time, undo and redo, resets.

Each case is a script and, for chosen lines of its output (0 = the first command), the fields
expected there; `black`/`white` compare (ms, periods, stones) of that side's clock. A case may
give files to put in the working folder first, and the SGF text a line's export must write.
Usage: clock_test.py path/to/tirvo-replay
"""
import json
import os
import subprocess
import sys
import tempfile

BYO = "clock 4"  # 1:00 + 3 x 0:10
CANADIAN = "clock 3"  # 5:00 + 25 / 5:00

CASES = [
    ("titles of C and P; off is null", ["clock 1", "pause", "put 1 1", "pause", "pause", "clock 0", "pause"], {
        0: {"title": "GO - Clock 10:00", "black": (600000, None, None), "running": None},
        1: {"title": "GO - Clock paused", "running": None},
        2: {"running": None, "step": 1},  # a move while paused: the clocks stay paused
        3: {"title": "GO - Clock running", "running": "white"},
        4: {"title": "GO - Clock paused", "running": None},
        5: {"title": "GO - Clock off", "clock": None},
        6: {"title": None, "clock": None},  # P does nothing with the clock off
    }),
    ("byo-yomi: periods begin, a move keeps them, an overrun costs one",
     [BYO, "put 1 1", "tick 60000", "tick 9999", "tick 1", "put 2 2", "pass", "tick 4000", "put 3 3"], {
        0: {"title": "GO - Clock 1:00 + 3 x 0:10", "white": (60000, 3, None)},
        2: {"white": (10000, 3, None), "running": "white"},
        3: {"white": (1, 3, None)},
        4: {"white": (10000, 2, None)},
        5: {"white": (10000, 2, None), "black": (60000, 3, None), "running": "black"},
        8: {"white": (10000, 2, None), "running": "black"},  # the next period starts full
    }),
    ("byo-yomi: the last period running out loses; undo leaves the end, redo the recorded state",
     [BYO, "put 1 1", "put 2 2", "tick 90000", "put 3 3", "undo", "redo", "undo", "undo"], {
        3: {"title": "GO - Black lost on time", "gameover": True, "step": 2, "running": None,
            "black": (0, 0, None)},
        4: {"step": 2, "gameover": True},  # no move after the end
        5: {"step": 1, "gameover": False, "black": (60000, 3, None), "white": (60000, 3, None),
            "running": "white"},
        6: {"step": 2, "running": "black", "black": (60000, 3, None)},
        8: {"step": 0, "running": "black"},
    }),
    ("Canadian: a period begins with 25 stones owed, moves lower them, running out loses",
     [CANADIAN, "put 1 1", "tick 300000", "put 2 2", "pass", "tick 1000", "put 3 3", "pass",
      "tick 298999", "tick 1"], {
        2: {"white": (300000, None, 25)},
        3: {"white": (300000, None, 24), "black": (300000, None, None)},
        5: {"white": (299000, None, 24)},
        6: {"white": (299000, None, 23)},
        8: {"white": (1, None, 23)},
        9: {"title": "GO - White lost on time", "gameover": True, "step": 5, "white": (0, None, 23)},
    }),
    ("absolute: the end on time, then undo and play on",
     ["clock 1", "put 1 1", "tick 600000", "undo", "put 2 2"], {
        2: {"title": "GO - White lost on time", "gameover": True, "white": (0, None, None)},
        3: {"step": 0, "gameover": False, "white": (600000, None, None), "running": "black"},
        4: {"step": 1, "running": "white"},
    }),
    ("new game, size and load set both clocks to the preset; a refused size keeps them",
     [BYO, "put 1 1", "tick 5000", "size 30", "save", "restart", "put 1 1", "tick 5000", "size 9",
      "put 1 1", "tick 5000", "load"], {
        3: {"white": (55000, 3, None), "running": "white"},
        5: {"white": (60000, 3, None), "running": None, "clock": {"preset": 4}},
        8: {"white": (60000, 3, None), "running": None, "bdsz": 9},
        11: {"title": "GO - Load", "step": 1, "white": (60000, 3, None), "running": None},
    }),
    ("bad arguments are errors and change nothing",
     ["clock 5", "clock -1", "tick -1", "pause 1", BYO, "tick x"], {
        0: {"error": "clock takes a preset 0 to 4", "clock": None},
        2: {"error": "tick takes a number of milliseconds, 0 or more"},
        3: {"error": "pause takes no arguments"},
        5: {"error": "tick takes 1 integer(s)", "clock": {"preset": 4}},
    }),
    ("SGF: a byo-yomi game exported with its clocks and imported at the step shown",
     [BYO, "put 1 1", "tick 65000", "put 2 2", "tick 2500", "pass", "undo", "export", "clock 1",
      "import", "redo", "tick 1000"], {
        7: {"sgf": "(;GM[1]FF[4]CA[UTF-8]AP[tirvo]SZ[19]TV[2]KM[7.5]RU[NZ]TM[60]OT[3x10 byo-yomi]\n"
                   ";B[aa]BL[60.0]\n;W[bb]WL[10.0]OW[3]\n;B[]BL[57.5]\n)\n"},
        9: {"title": "GO - Import SGF", "step": 2, "clock": {"preset": 4}, "running": None,
            "black": (60000, 3, None), "white": (10000, 3, None)},
        10: {"step": 3, "black": (57500, 3, None)},
        11: {"running": None},  # an import waits for the next move
    }),
    ("SGF: a Canadian game lost on time",
     [CANADIAN, "put 1 1", "tick 300000", "put 2 2", "tick 300000", "tick 300000", "export",
      "import"], {
        5: {"title": "GO - Black lost on time"},
        6: {"sgf": "(;GM[1]FF[4]CA[UTF-8]AP[tirvo]SZ[19]TV[2]KM[7.5]RU[NZ]RE[W+T]TM[300]OT[25/300 Canadian]\n"
                   ";B[aa]BL[300.0]\n;W[bb]WL[300.0]OW[24]\n)\n"},
        7: {"gameover": False, "step": 2, "black": (300000, None, None),
            "white": (300000, None, 24)},
    }),
    ("SGF: other controls make a custom clock",
     ["import", "pass"], {
        0: {"clock": {"preset": -1, "black": {"ms": 80000, "periods": 2, "stones": None}},
            "white": (12000, 1, None), "step": 2},
        1: {"running": "white", "white": (12000, 1, None)},
    }, {"tirvo.sgf": "(;SZ[9]TM[90]OT[2x20 byo-yomi];B[aa]BL[80];W[bb]WL[12]OW[1])"}),
    ("SGF: moves that are not the steps one for one (white first) leave the clocks fresh",
     ["import"], {
        0: {"step": 2, "clock": {"preset": 1}, "white": (600000, None, None)},
    }, {"tirvo.sgf": "(;SZ[9]TM[600];W[bb]WL[12])"}),
]


def side(clock, name):
    s = clock[name]
    return (s["ms"], s["periods"], s["stones"])


def run(replay, script, files):
    """Each output line, with the SGF file as it stood after each export."""
    lines = []
    with tempfile.TemporaryDirectory() as folder:
        for name, text in files.items():
            with open(os.path.join(folder, name), "w") as f:
                f.write(text)
        for n in range(1, len(script) + 1):  # one run per prefix: the file after each line
            out = subprocess.run([replay, "--last"], input="\n".join(script[:n]) + "\n",
                                 capture_output=True, text=True, cwd=folder, check=True).stdout
            line = json.loads(out)
            if script[n - 1] == "export":
                with open(os.path.join(folder, "tirvo.sgf")) as f:
                    line["sgf"] = f.read()
            lines.append(line)
    return lines


def check(replay, name, script, expected, files=None):
    lines = run(replay, script, files or {})
    failures = []
    for index, fields in expected.items():
        line = lines[index]
        for key, want in fields.items():
            if key in ("black", "white"):
                got = side(line["clock"], key)
            elif key == "running":
                got = line["clock"]["running"] if line["clock"] else None
            elif key == "clock" and isinstance(want, dict):
                got = {k: line["clock"][k] for k in want}
            else:
                got = line.get(key)
            if got != want:
                failures.append(f"{name}: line {index} ({script[index]}): {key} is {got!r}, "
                                f"expected {want!r}")
    return failures


def main():
    failures = []
    for case in CASES:
        failures += check(os.path.abspath(sys.argv[1]), *case)
    for f in failures:
        print(f)
    print(f"{len(CASES)} cases, {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
