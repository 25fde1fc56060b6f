// Test support for the rules: moves played in short lists on a game whose signals are recorded.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "tests/support/board_rows.h"
#include "tests/support/random_play.h"
#include "tests/support/recorder.h"
#include "tirvo/rules/game.h"

namespace tirvo::rules {

using Events = std::vector<std::string>;
using Pt = support::Point;
using support::rows;
// A game in the state the program starts its main loop in, after its first RESTART.
using Table = support::Recorded;

inline constexpr Pt PASSPT{0, 0};  // in a move list: a pass

// Plays the moves in turn, black first from the current step; PASSPT passes.
inline void play(Game& g, std::initializer_list<Pt> moves) {
  for (Pt p : moves) {
    if (p.x == 0)
      g.PASS();
    else
      g.PUT(p.x, p.y);
  }
}

}  // namespace tirvo::rules
