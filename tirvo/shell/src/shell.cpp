#include "tirvo/shell/shell.h"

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

void Shell::MENU() {
  const auto side = static_cast<uint32_t>((game.BDSZ + 1) * view.SZ);
  CREATEWIN(side, side, BLACK, WHITE);
  fixedTitle(rules::Title::MadeBy);
  PLAY();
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

void Shell::PLAYWAV() {
  if (AUDIOB) SETAUDIOPOS(WAVPLAY, 0);
}

void Shell::statusTitle(rules::Middle middle, int32_t stp) {
  SETTITLE(view::statusTitle(game, middle, stp));
}

void Shell::fixedTitle(rules::Title title) { SETTITLE(view::fixedTitle(game, title)); }

void Shell::refit() { view.refit(); }

void Shell::click() {
  // With no usable board (SZ 0) there is no cell under the pointer; the engine itself ignores
  // a column or row below 1, which a pointer left of or above the window gives.
  if (view.SZ <= 0) return;
  game.PUT(GETMOUSEPOSX() / view.SZ + 1, GETMOUSEPOSY() / view.SZ + 1);
}

void Shell::wheel() {
  if (_MS.WPARAM < 0) {
    game.REDO();
  } else {
    game.UNDO();
  }
}

void Shell::smaller() { game.SETSIZE(game.BDSZ - 1); }
void Shell::larger() { game.SETSIZE(game.BDSZ + 1); }
void Shell::load() { FSAV.LOAD(game); }
void Shell::save() { FSAV.SAVE(game); }
void Shell::exportSgf() { FSGF.EXPORT(game); }
void Shell::importSgf() { FSGF.IMPORT(game); }
void Shell::check() { game.CHECKJ(); }
void Shell::undo() { game.UNDO(); }
void Shell::redo() { game.REDO(); }
void Shell::restart() { game.RESTART(); }
void Shell::pass() { game.PASS(); }
void Shell::quit() { CLOSEWIN(); }

}  // namespace tirvo::shell
