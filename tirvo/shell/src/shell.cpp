#include "tirvo/shell/shell.h"

#include <algorithm>
#include <cstdio>

#include "display/display.h"
#include "tirvo/clock/follow.h"
#include "tirvo/clock/texts.h"
#include "tirvo/record/clock_sgf.h"
#include "tirvo/shell/data_file.h"
#include "tirvo/shell/pacing.h"
#include "tirvo/view/titles.h"

namespace tirvo::shell {

using namespace display;

void Shell::INIT() {
  game.BDSZ = 19;
  view.SZ = 30;
  view.CBG = view::kBoardColour;
  view.SZC = 0.46;
  FRAMETIME = 30;
  AUDIOB = false;
  game.CHECKJB = true;
  WAVPLAY = LOADAUDIO(dataFile("tirvo.wav"));
  wavTick = LOADAUDIO(dataFile("tirvo_tick.wav"));
  FSAV = record::recordFile();
  sgf = record::sgfFile();
  view.clock = &clock;
}

int Shell::MENU() {
  const auto side = static_cast<uint32_t>((game.BDSZ + 1) * view.SZ);
  CREATEWIN(side, side, BLACK, WHITE);
  if (!ISWIN()) {
    std::fprintf(stderr, "tirvo: no window can be shown: %s\n", windowError().c_str());
    return 1;
  }
  warnMissing();
  say(view::Notice::MadeBy);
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
  loop();
}

void Shell::loop() {
  for (;;) {
    const uint32_t clockWait = clockTurn();
    pace(STARTTIME, FRAMETIME, GETTIME, [this] { view.showChanged(SHOWQ); });
    if (ISNEXTMSG()) input();
    waitForMessage(
        std::min(clockWait, framePause(STARTTIME, FRAMETIME, GETTIME(), view.stale(SHOWQ))));
    if (!ISWIN()) return;
  }
}

void Shell::HELP() {
  say(view::Notice::Help);
  MSGBOX("Please check " + dataFile("tirvo_key.txt") + " and " + dataFile("tirvo_rule.txt") + ".");
}

void Shell::audioSwitch() {
  AUDIOB = !AUDIOB;
  say(AUDIOB ? view::Notice::AudioOn : view::Notice::AudioOff);
}

void Shell::numbersSwitch() {
  using view::Numbers;
  switch (view.numbers) {
    case Numbers::All:
      view.showNumbers(Numbers::Last10);
      say(view::Notice::NumbersLast10);
      return;
    case Numbers::Last10:
      view.showNumbers(Numbers::None);
      say(view::Notice::NumbersNone);
      return;
    case Numbers::None:
      view.showNumbers(Numbers::All);
      say(view::Notice::NumbersAll);
      return;
  }
}

void Shell::ghostSwitch() {
  view.showGhost(!view.ghost);
  say(view.ghost ? view::Notice::GhostOn : view::Notice::GhostOff);
}

void Shell::pointerMoved() {
  // The position in client pixels where the pointer was when it moved: x in the low word,
  // y in the high word, each signed (left of or above the window is negative).
  const auto word = [](uint32_t w) { return static_cast<int32_t>(static_cast<int16_t>(w)); };
  const auto lparam = static_cast<uint32_t>(_MS.LPARAM);
  view.movePointer(word(lparam & 0xFFFFu), word(lparam >> 16));
}

void Shell::cycleClock() {
  clock.cycle(game.STEP);
  SETTITLE(clock::controlTitle(clock.control()));
  ++view.changes;
}

void Shell::pauseClock() {
  if (clock.togglePause()) SETTITLE(clock::pauseTitle(clock.paused()));
}

uint32_t Shell::clockTurn() {
  if (const clock::Player loser = clock::endOnTime(clock, game); loser != clock::Player::None)
    SETTITLE(clock::lostTitle(loser));
  if (!clock.on()) return kWaitForever;
  // Ticks that fell due together (the loop held up) sound as one.
  if (clock.ticksDue() > 0 && AUDIOB) SETAUDIOPOS(wavTick, 0);
  const int64_t now = clockTime.now();
  if (clockDue_ && *clockDue_ <= now) ++view.changes;
  clockDue_ = clock.nextChange();
  if (!clockDue_) return kWaitForever;
  return static_cast<uint32_t>(std::clamp<int64_t>(*clockDue_ - now, 0, kWaitForever - 1));
}

void Shell::PLAYWAV() {
  if (AUDIOB) SETAUDIOPOS(WAVPLAY, 0);
}

void Shell::statusTitle(rules::Middle middle, int32_t stp) {
  SETTITLE(view::statusTitle(game, middle, stp));
}

void Shell::fixedTitle(rules::Title title) {
  // A new game and a size change each leave a position that was never scored.
  if (title == rules::Title::New || title == rules::Title::Size) scoring.end();
  SETTITLE(view::fixedTitle(game, title));
}

void Shell::refit() { view.refit(); }

void Shell::say(view::Notice notice) { SETTITLE(view::fixedTitle(notice)); }

std::optional<record::Saved> Shell::loadFile(const record::GameFile& file, view::Notice done,
                                             view::Notice failed) {
  const uint32_t before = game.changes;
  std::optional<record::Saved> saved = loader.load(game, file);
  clock::replaced(clock, game, before);
  if (!saved) {
    say(failed);
    return saved;
  }
  scoring.end();  // the loaded position was never scored
  say(done);
  view.refit();
  return saved;
}

void Shell::SAVE() {
  say(record::save(FSAV, game) ? view::Notice::Save : view::Notice::SaveFailed);
}

void Shell::LOAD() { loadFile(FSAV, view::Notice::Load, view::Notice::LoadFailed); }

void Shell::exportSgf() {
  const bool saved = record::exportSgf(sgf, game, scoring, clock);
  say(saved ? view::Notice::SgfExport : view::Notice::SgfExportFailed);
}

void Shell::importSgf() {
  const std::optional<record::Saved> saved =
      loadFile(sgf, view::Notice::SgfImport, view::Notice::SgfImportFailed);
  record::importedSgf(saved, sgf, game, scoring, clock);
}

void Shell::click() {
  // With no usable board (SZ 0) there is no cell under the pointer; the engine itself ignores
  // a column or row below 1, which a pointer left of or above the window gives.
  if (view.SZ <= 0) return;
  const view::Point p = view.cellAt(GETMOUSEPOSX(), GETMOUSEPOSY());
  if (view.fittedRow && p.Y == game.BDSZ + 2) return;  // the clock row: not a pass
  // After the end a click on a stone marks its group; anywhere else it goes to the engine,
  // which refuses it there as before.
  if (scoring.toggle(game, p.X, p.Y)) {
    SETTITLE(scoring.resultTitle(game));
    return;
  }
  const int32_t before = game.STEP;
  game.PUT(p.X, p.Y);
  clock::played(clock, game, before);
}

void Shell::wheel() {
  if (_MS.WPARAM < 0) {
    redo();
  } else {
    undo();
  }
}

void Shell::smaller() {
  const uint32_t before = game.changes;
  game.SETSIZE(game.BDSZ - 1);
  clock::replaced(clock, game, before);
}
void Shell::larger() {
  const uint32_t before = game.changes;
  game.SETSIZE(game.BDSZ + 1);
  clock::replaced(clock, game, before);
}
void Shell::check() { game.CHECKJ(); }
void Shell::undo() {
  game.UNDO();
  scoring.end();
  clock.onUndo(game.STEP);
}
void Shell::redo() {
  game.REDO();
  clock.onRedo(game.STEP);
}
void Shell::restart() {
  const uint32_t before = game.changes;
  game.RESTART();
  clock::replaced(clock, game, before);
}
void Shell::pass() {
  const int32_t before = game.STEP;
  game.PASS();
  clock::played(clock, game, before);
}
void Shell::quit() { CLOSEWIN(); }

void Shell::result() {
  if (scoring.start(game)) SETTITLE(scoring.resultTitle(game));
}

void Shell::komi() {
  scoring.stepKomi();
  SETTITLE(scoring.komiTitle(game));
}

}  // namespace tirvo::shell
