#include "tirvo/shell/shell.h"

#include <cstdio>

#include "display/display.h"
#include "tirvo/shell/data_file.h"
#include "tirvo/shell/pacing.h"
#include "tirvo/view/titles.h"

namespace tirvo::shell {

using namespace display;

void Shell::INIT() {
  game.BDSZ = 19;
  view.SZ = 30;
  view.CBG = 7327727;
  view.SZC = 0.46;
  FRAMETIME = 30;
  AUDIOB = false;
  game.CHECKJB = true;
  WAVPLAY = LOADAUDIO(dataFile("tirvo.wav"));
  FSAV.FSAV = "tirvo.sav";
  FSGF.FSGF = "tirvo.sgf";
}

int Shell::MENU() {
  const auto side = static_cast<uint32_t>((game.BDSZ + 1) * view.SZ);
  CREATEWIN(side, side, BLACK, WHITE);
  if (!ISWIN()) {
    std::fprintf(stderr, "tirvo: no window can be shown: %s\n", windowError().c_str());
    return 1;
  }
  warnMissing();
  fixedTitle(rules::Title::MadeBy);
  PLAY();
  return 0;
}

// The game goes on without labels or sound; the terminal is told once why.
void Shell::warnMissing() {
  if (!fontFound(view::kLabelFace)) {
    std::fprintf(stderr, "tirvo: warning: no font for the board labels (\"%s\" or a stand-in)\n",
                 view::kLabelFace);
  }
  if (!audioOpened(WAVPLAY)) {
    std::fprintf(stderr, "tirvo: warning: the move sound \"tirvo.wav\" cannot be opened\n");
  }
}

void Shell::PLAY() {
  STARTTIME = GETTIME();
  game.RESTART();
  LOOP();
}

void Shell::LOOP() {
  for (;;) {
    PACE(STARTTIME, FRAMETIME, GETTIME, [this] { view.showChanged(SHOWQ); });
    if (ISNEXTMSG()) INPUT();
    waitForMessage(PAUSE(STARTTIME, FRAMETIME, GETTIME(), view.stale(SHOWQ)));
    if (!ISWIN()) return;
  }
}

void Shell::HELP() {
  fixedTitle(rules::Title::Help);
  MSGBOX("Please check " + dataFile("tirvo_key.txt") + " and " + dataFile("tirvo_rule.txt") + ".");
}

void Shell::AUDIOSWITCH() {
  AUDIOB = !AUDIOB;
  fixedTitle(AUDIOB ? rules::Title::AudioOn : rules::Title::AudioOff);
}

void Shell::numbersSwitch() {
  using view::Numbers;
  switch (view.numbers) {
    case Numbers::All:
      view.showNumbers(Numbers::Last10);
      fixedTitle(rules::Title::NumbersLast10);
      return;
    case Numbers::Last10:
      view.showNumbers(Numbers::None);
      fixedTitle(rules::Title::NumbersNone);
      return;
    case Numbers::None:
      view.showNumbers(Numbers::All);
      fixedTitle(rules::Title::NumbersAll);
      return;
  }
}

void Shell::ghostSwitch() {
  view.showGhost(!view.ghost);
  fixedTitle(view.ghost ? rules::Title::GhostOn : rules::Title::GhostOff);
}

void Shell::pointerMoved() {
  // The position in client pixels where the pointer was when it moved: x in the low word,
  // y in the high word, each signed (left of or above the window is negative).
  const auto word = [](uint32_t w) { return static_cast<int32_t>(static_cast<int16_t>(w)); };
  const auto lparam = static_cast<uint32_t>(_MS.LPARAM);
  view.movePointer(word(lparam & 0xFFFFu), word(lparam >> 16));
}

void Shell::PLAYWAV() {
  if (AUDIOB) SETAUDIOPOS(WAVPLAY, 0);
}

void Shell::statusTitle(rules::Middle middle, int32_t stp) {
  SETTITLE(view::statusTitle(game, middle, stp));
}

void Shell::fixedTitle(rules::Title title) {
  // A new game, a size change, a load and an import (the titles of their success) each leave
  // a position that was never scored.
  using rules::Title;
  if (title == Title::New || title == Title::Size || title == Title::Load ||
      title == Title::SgfImport)
    scoring.end();
  SETTITLE(view::fixedTitle(game, title));
}

void Shell::refit() { view.refit(); }

void Shell::click() {
  // With no usable board (SZ 0) there is no cell under the pointer; the engine itself ignores
  // a column or row below 1, which a pointer left of or above the window gives.
  if (view.SZ <= 0) return;
  const view::Point p = view.cellAt(GETMOUSEPOSX(), GETMOUSEPOSY());
  // After the end a click on a stone marks its group; anywhere else it goes to the engine,
  // which refuses it there as before.
  if (scoring.toggle(game, p.X, p.Y)) {
    SETTITLE(scoring.resultTitle(game));
    return;
  }
  game.PUT(p.X, p.Y);
}

void Shell::wheel() {
  if (_MS.WPARAM < 0) {
    redo();
  } else {
    undo();
  }
}

void Shell::smaller() { game.SETSIZE(game.BDSZ - 1); }
void Shell::larger() { game.SETSIZE(game.BDSZ + 1); }
void Shell::load() { FSAV.LOAD(game); }
void Shell::save() { FSAV.SAVE(game); }
void Shell::exportSgf() {
  FSGF.EXPORT(game, {scoring.komi(), scoring.active() ? scoring.sgfResult(game) : ""});
}

void Shell::importSgf() {
  FSGF.IMPORT(game);
  if (FSGF.KOMI) scoring.setKomi(*FSGF.KOMI);
}
void Shell::check() { game.CHECKJ(); }
void Shell::undo() {
  game.UNDO();
  scoring.end();
}
void Shell::redo() { game.REDO(); }
void Shell::restart() { game.RESTART(); }
void Shell::pass() { game.PASS(); }
void Shell::quit() { CLOSEWIN(); }

void Shell::result() {
  if (scoring.start(game)) SETTITLE(scoring.resultTitle(game));
}

void Shell::komi() {
  scoring.stepKomi();
  SETTITLE(scoring.komiTitle(game));
}

}  // namespace tirvo::shell
