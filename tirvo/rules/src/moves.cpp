#include "tirvo/rules/game.h"

namespace tirvo::rules {

namespace {

// Said, or the player takes the refused step for a hang. A redo never gets here (it stops at
// STEPEND), and would say nothing.
void sayHistoryFull(const Game& game) {
  if (!game.REPLAYB) game.out->fixedTitle(Title::HistoryFull);
}

}  // namespace

void Game::PUT(int32_t X, int32_t Y) {
  ++changes;
  if (X < 1 || Y < 1) return;  // left of or above the window: no point, no pass
  const int32_t s = STEP;
  const bool onBoard = X <= BDSZ && Y <= BDSZ;
  if (onBoard) CHECKJ(X, Y);  // the clicked point's mark belongs to this position
  // No move: the trial left the region data describing the trial position.
  auto refuse = [&] {
    if (onBoard) CHECKQ();
  };
  if (GAMEOVER) return refuse();
  if (!onBoard) return PASS();
  if (historyFull()) {
    refuse();
    return sayHistoryFull(*this);
  }
  if (BDJ[X][Y] && CHECKJB) return refuse();
  if (BD[s][X][Y] != 0) return refuse();
  BDJPASS = false;
  STEP = s + 1;             // the trial of this empty point has made and settled the very position
  index_.forgetFrom(STEP);  // BD[STEP] is new
  if (CHECKJB) CHECKJ();
  if (REPLAYB) return;  // a redo records nothing, plays nothing and sets its own title
  SAVESTEP(X, Y);
  out->PLAYWAV();
  out->statusTitle(Middle::Move, STEP);
}

void Game::PASS() {
  ++changes;
  if (GAMEOVER) return;
  if (historyFull()) return sayHistoryFull(*this);
  if (BDJPASS) GAMEOVER = true;  // this pass repeats a position: it is still made and recorded
  const int32_t s = STEP;
  copyToNext();
  STEP = s + 1;
  CHECKQ();
  index_.forgetFrom(STEP);
  CHECKJ();
  if (!REPLAYB) {
    SAVESTEP(BDSZ + 1, BDSZ + 1);
    out->PLAYWAV();
    out->statusTitle(Middle::Move, STEP);
  } else {
    out->statusTitle(Middle::Redo, STEP);
  }
}

}  // namespace tirvo::rules
