// Test support: a game with a recorder of what it raises, and short ways to play moves.
#pragma once

#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tirvo/rules/game.h"

namespace tirvo::rules {

// Records the engine's signals as short texts: "sound", "status Undo 1", "title Size", "refit".
struct Recorder : Signals {
  std::vector<std::string> events;
  void PLAYWAV() override { events.push_back("sound"); }
  void statusTitle(Middle middle, int32_t stp) override {
    const char* name = middle == Middle::Move ? "Move" : middle == Middle::Redo ? "Redo" : "Undo";
    events.push_back(std::string("status ") + name + " " + std::to_string(stp));
  }
  void fixedTitle(Title title) override {
    static const char* const names[] = {"New", "Size", "HistoryFull"};
    static_assert(std::size(names) == static_cast<size_t>(Title::HistoryFull) + 1);
    events.push_back(std::string("title ") + names[static_cast<int>(title)]);
  }
  void refit() override { events.push_back("refit"); }
  std::vector<std::string> take() { return std::exchange(events, {}); }
};

// A game in the state the program starts its main loop in, after its first RESTART.
struct Table {
  Recorder rec;
  std::unique_ptr<Game> game = std::make_unique<Game>(rec);
  explicit Table(int32_t size = 19) {
    game->SETSIZE(size);
    rec.events.clear();
  }
  Game& operator*() { return *game; }
  Game* operator->() { return game.get(); }
};

struct Pt {
  int32_t x, y;
};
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

// The current board as rows, y = 1 first: '.', 'X' black, 'O' white.
inline std::vector<std::string> rows(const Game& g) {
  std::vector<std::string> out;
  for (int32_t y = 1; y <= g.BDSZ; ++y) {
    std::string row;
    for (int32_t x = 1; x <= g.BDSZ; ++x) row += ".XO"[g.BD[g.STEP][x][y]];
    out.push_back(row);
  }
  return out;
}

}  // namespace tirvo::rules
