// The program: start-up defaults, the window, the main loop, the input table, help and the
// move sound. It owns the one game and its view, and shows what the engine signals.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "display/timer.h"
#include "tirvo/clock/clock.h"
#include "tirvo/record/game_file.h"
#include "tirvo/rules/game.h"
#include "tirvo/score/scoring.h"
#include "tirvo/shell/wide_time.h"
#include "tirvo/view/titles.h"
#include "tirvo/view/view.h"

namespace tirvo::shell {

struct Shell final : rules::Signals {
  rules::Game game{*this};               // the one game of the program's run
  score::Scoring scoring;                // the scoring step after the end of the game
  view::View view{game, &scoring};       // draws both
  WideTime clockTime{display::GETTIME};  // the clock's time: GETTIME, never going back
  clock::Clock clock{clockTime};         // the Go clock, off until C

  uint32_t FRAMETIME = 30;  // frame period in milliseconds
  uint32_t STARTTIME = 0;   // start of the frame period now running, on GETTIME's clock
  bool AUDIOB = false;      // the audio switch
  uint32_t WAVPLAY = 0;     // audio id of the move sound
  uint32_t wavTick = 0;     // audio id of the clock's tick
  record::GameFile FSAV = record::recordFile();  // the record file "tirvo.sav"
  record::GameFile sgf = record::sgfFile();      // the record in SGF: F7 writes it, F8 reads it
  record::Loader loader;                         // loads either, replayed on its scratch game first
  bool SHOWQ = false;                            // the space bar is held: region dots shown

  void INIT();  // the defaults, in order; opens the move sound before any window exists
  // Opens the 600 x 600 window, "GO - Made by mevdor", then PLAY; the program's exit status:
  // 0, or 1 when no window can be shown (said in one line on standard error).
  int MENU();
  void PLAY();  // STARTTIME, a new game, then loop
  // Per turn: a frame when one falls due and the picture changed, one message, and a wait for
  // the next message or frame; until no window.
  void loop();
  void HELP();  // "GO - Help" and the modal help box naming the two help files
  // Writes the game to FSAV: "GO - Save", or on any failure "GO - Save failed" with the
  // previous file as it was.
  void SAVE();
  // Reads FSAV and replays it: sound and "GO - New", the replay's titles, then "GO - Load" and a
  // refit. A missing, unreadable or refused record, including one whose replay fails, leaves
  // the game untouched and sets "GO - Load failed".
  void LOAD();
  void exportSgf();      // F7: SAVE's way into the SGF file, with komi, result and clock
  void importSgf();      // F8: LOAD's way from the SGF file; its komi and clock too
  void input();          // applies the input table to the current event _MS
  void audioSwitch();    // M: flips AUDIOB and says so in the title
  void numbersSwitch();  // V: all numbers, the last 10, none, all again; says so in the title
  void ghostSwitch();    // G: the ghost stone on or off; says so in the title
  void pointerMoved();   // a pointer message: the ghost follows the pointer's position
  void cycleClock();     // C: the next clock preset, named in the title
  void pauseClock();     // P: pause or resume a set clock, said in the title
  // Each turn, before any input: a side whose time ran out loses; a tick due sounds once (if
  // the switch is on); a shown second of the clock that changed since the last turn makes the
  // picture stale. The milliseconds until the next such change (UINT32_MAX for none), to
  // bound the loop's wait.
  uint32_t clockTurn();

  // What the engine signals.
  void PLAYWAV() override;  // the move sound from its start, if the switch is on
  void statusTitle(rules::Middle middle, int32_t stp) override;
  void fixedTitle(rules::Title title) override;
  void refit() override;  // the next frame fits the board to the window again

 private:
  void click();    // left button: the point under the pointer, or a pass beyond the board
  void wheel();    // one undo or redo per wheel message, by its direction
  void smaller();  // SETSIZE(BDSZ - 1)
  void larger();   // SETSIZE(BDSZ + 1)
  void say(view::Notice notice);  // one of the program's fixed titles
  // Loads `file` (LOAD's steps): `done`, scoring ended and a refit, or else `failed` alone.
  std::optional<record::Saved> loadFile(const record::GameFile& file, view::Notice done,
                                        view::Notice failed);
  void check();  // J: the repetition marks renewed
  void undo();
  void redo();
  void restart();
  void pass();
  void quit();
  void warnMissing();  // one warning line each for a missing label font or move sound
  void result();       // R: scoring starts again with the guess; the result title
  void komi();         // K: the next komi; its title, or the result title while scoring

  std::optional<int64_t> clockDue_;  // when the clock's shown text next changes, at the last turn
};

}  // namespace tirvo::shell
