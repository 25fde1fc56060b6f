#include "tirvo/rules/game.h"

namespace tirvo::rules {

void Game::UNDO() {
  ++changes;
  GAMEOVER = false;
  BDJPASS = false;
  if (STEP > 0) {
    STEP = STEP - 1;
    CHECKQ();
    CALCQ();
    out->statusTitle(Middle::Undo, STEP + 1);
  }
}

void Game::REDO() {
  ++changes;
  if (STEP >= STEPEND) return;
  REPLAYB = true;
  CHECKJB = false;
  PUT(STEPX[STEP + 1], STEPY[STEP + 1]);
  CHECKJB = true;
  REPLAYB = false;
  // No CHECKQ here: PUT leaves BD[STEP] settled and the region data describing it on every path.
  CALCQ();
  out->statusTitle(Middle::Redo, STEP);
}

void Game::RESTART() {
  ++changes;
  STEP = 0;
  STEPEND = 0;
  GAMEOVER = false;
  index_.forgetFrom(1);  // BD[0] stays the empty board
  CHECKQ();
  CHECKJ();
  out->PLAYWAV();
  out->fixedTitle(Title::New);
}

void Game::SETSIZE(int32_t N) {
  if (N <= 1 || N > MAXBDSZ) return;
  BDSZ = N;
  RESTART();
  out->fixedTitle(Title::Size);
  out->refit();
}

}  // namespace tirvo::rules
