/*
 * Holds the dead-stone marks and komi of a game's scoring phase, and every change to them bumps
 * version_. start seeds the marks with guessDead, toggle flips one group and end clears them. The
 * area and the texts are counted from the current board and marks.
 */
#include "tirvo/score/scoring.h"

#include "tirvo/score/guess.h"

namespace tirvo::score {

bool Scoring::anyDead() const {
  for (const auto& column : dead_)
    for (bool d : column)
      if (d) return true;
  return false;
}

bool Scoring::start(const rules::Game& game) {
  if (!game.GAMEOVER) return false;
  dead_ = guessDead(game.BD[game.STEP], game.BDSZ);
  active_ = true;
  ++version_;
  return true;
}

bool Scoring::toggle(const rules::Game& game, int32_t x, int32_t y) {
  if (!game.GAMEOVER || x < 1 || y < 1 || x > game.BDSZ || y > game.BDSZ) return false;
  const Marks group = groupAt(game.BD[game.STEP], game.BDSZ, x, y);
  if (!group[x][y]) return false;
  // Toggling without a prior start begins from no dead stones instead of from the guess.
  if (!active_) dead_ = Marks{};
  active_ = true;
  // The whole group takes the opposite of the clicked stone's mark.
  const bool mark = !dead_[x][y];
  for (int32_t px = 1; px <= game.BDSZ; ++px)
    for (int32_t py = 1; py <= game.BDSZ; ++py)
      if (group[px][py]) dead_[px][py] = mark;
  ++version_;
  return true;
}

void Scoring::end() {
  if (!active_) return;
  active_ = false;
  dead_ = Marks{};
  ++version_;
}

void Scoring::stepKomi() { setKomi(nextKomi(komi_)); }

void Scoring::setKomi(int32_t halfKomi) {
  komi_ = halfKomi;
  ++version_;
}

Area Scoring::area(const rules::Game& game) const {
  return countArea(game.BD[game.STEP], game.BDSZ, dead_);
}

std::string Scoring::resultTitle(const rules::Game& game) const {
  return score::resultTitle(game.STEP, area(game), komi_);
}

std::string Scoring::sgfResult(const rules::Game& game) const {
  return score::sgfResult(area(game), komi_);
}

std::string Scoring::komiTitle(const rules::Game& game) const {
  return active_ ? resultTitle(game) : score::komiTitle(komi_);
}

}  // namespace tirvo::score
