// The rules engine: the whole game as a history of positions, with the moves that made them.
//
// Pure: no window, no files, no clock. What the rules make the user see or hear leaves
// through `Signals`, in the order the operations raise it.
//
// Invariants after every operation:
//  - 0 <= STEP <= STEPEND <= MAXSTEP;
//  - BD[0] is the empty board and is never written;
//  - BD[1..STEP] are the settled positions of the current line of play; BD[STEP + 1] is scratch;
//  - STEPX, STEPY [1..STEPEND] are the record; a pass is (BDSZ + 1, BDSZ + 1);
//  - only points 1..BDSZ of a board are read or compared.
//
// The history's limit: the record holds MAXSTEP steps. A player's move or pass from STEP = MAXSTEP
// is refused with the title "GO - History full" (when the game has not ended); the check at
// STEP = MAXSTEP uses the scratch board beyond.
#pragma once

#include <array>
#include <cstdint>

#include "tirvo/rules/position_index.h"

namespace tirvo::rules {

inline constexpr int32_t MAXBDSZ = 26;    // largest board; every board array is 26 x 26
inline constexpr int32_t MAXSTEP = 1000;  // steps the history and the record hold

// Point values: 0 empty, 1 black, 2 white. Arrays are indexed column first and from 1,
// as the rules count points; index 0 is never used.
using Board = std::array<std::array<int32_t, MAXBDSZ + 1>, MAXBDSZ + 1>;
using Marks = std::array<std::array<bool, MAXBDSZ + 1>, MAXBDSZ + 1>;

// The middle text of the status title: ") - ", ") - Redo ", ") - Undo ".
enum class Middle { Move, Redo, Undo };

// The fixed titles the engine raises: a new game, a new board size, a step refused because the
// history is full. The program's own titles (files, switches, help) are the shell's.
enum class Title { New, Size, HistoryFull };

// What the engine makes the user see or hear. The shell implements it; tests record it.
struct Signals {
  virtual ~Signals() = default;
  virtual void PLAYWAV() = 0;                                // the move sound, if switched on
  virtual void statusTitle(Middle middle, int32_t stp) = 0;  // status title, move of step stp
  virtual void fixedTitle(Title title) = 0;                  // one of the engine's fixed titles
  virtual void refit() = 0;  // W := 0; H := 0: the next frame fits the board to the window
};

// Signals that go nowhere: for games played out of sight (a trial replay, a benchmark).
struct NoSignals : Signals {
  void PLAYWAV() override {}
  void statusTitle(Middle, int32_t) override {}
  void fixedTitle(Title) override {}
  void refit() override {}
};

struct Game {
  explicit Game(Signals& signals) : out(&signals) {}

  Signals* out;  // never owning

  // Bumped by every public operation that can change what a frame shows (also when it refuses),
  // so a view tells an unchanged game from a changed one without comparing boards.
  uint32_t changes = 0;

  // Board and history.
  int32_t BDSZ = 19;  // board size in lines, 2 to 26 (as INIT leaves it)
  // BD[s]: the position after s steps. One board beyond MAXSTEP is scratch, so that the
  // check after the 1000th step has its trial board and every array access stays inside.
  std::array<Board, MAXSTEP + 2> BD{};
  int32_t STEP = 0;                          // the current step: BD[STEP] is shown
  int32_t STEPEND = 0;                       // the last recorded step
  std::array<int32_t, MAXSTEP + 1> STEPX{};  // column of the move of step s (1..MAXSTEP)
  std::array<int32_t, MAXSTEP + 1> STEPY{};  // row of the move of step s
  bool CHECKJB = true;    // repetition check in force (false only while a redo replays)
  bool GAMEOVER = false;  // a pass repeated a position
  bool REPLAYB = false;   // a redo is replaying a recorded move
  bool BDJPASS = false;   // a pass now would repeat an earlier position

  // Regions, liberties and capture of the position last analysed.
  Board BDQ{};                                        // region number of every point
  std::array<int32_t, MAXBDSZ * MAXBDSZ + 1> LSTQ{};  // per region: -contacts, or owner mask
  int32_t K = 0;                                      // the region count of the last pass

  Marks BDJ{};  // BDJ[x][y]: a stone of the side to move there would repeat a position

  std::array<int32_t, 4> SC{};  // area count by owner value: 1 black, 2 white, 3 both

  // How the repetition check is computed. Both give the same results and leave the same state,
  // except the scratch board. Hashed: trials settled around their point, earlier positions found
  // by hash, every hash match confirmed by comparing the boards. Literal: every trial made on
  // the whole board and compared with every earlier position, the reference for the hashed one;
  // tests and benchmarks select it here, the one way to reach it from outside the engine.
  enum class Checker { Hashed, Literal };
  Checker checker = Checker::Hashed;

  // History (src/history.cpp).
  void SAVESTEP(int32_t X, int32_t Y);  // record (X, Y) as the move of STEP; STEPEND := STEP
  bool historyFull() const { return STEP >= MAXSTEP; }  // no step can be made: the history is full

  // Regions, liberties and capture on BD[STEP] (src/regions.cpp).
  void TAKEQ();                                            // region pass: BDQ, LSTQ and K
  void FILLQ(int32_t K, int32_t I, int32_t J, int32_t D);  // flood region K from (I, J), value D
  bool TAKEC(int32_t Q);  // remove Q's stones in groups without liberty; true if any went
  void CHECKQ();          // settle BD[STEP]: opponent's dead groups, then the mover's; TAKEQ

  // Repetition check (src/repetition.cpp).
  void CHECKJ(int32_t M, int32_t N);  // BDJ[M][N] for the current position; a no-op off the board
  void CHECKJ();                      // every BDJ, BDJPASS, then the region data and SC of BD[STEP]

  // Area count (src/area.cpp).
  void CALCQ();  // SC from BD[STEP], BDQ and LSTQ (which must describe BD[STEP])

  // Moves and passes (src/moves.cpp). Refused moves change nothing and raise nothing, except a
  // player's move or pass refused because the history is full: "GO - History full".
  void PUT(int32_t X, int32_t Y);  // stone of the side to move; X or Y > BDSZ passes, < 1 ignored
  void PASS();                     // pass; ends the game when BDJPASS is set

  // Undo, redo, new game, board size (src/navigation.cpp).
  void UNDO();              // one step back; clears GAMEOVER and BDJPASS even at step 0
  void REDO();              // replay the recorded move of STEP + 1, check off, no record or sound
  void RESTART();           // new game on BDSZ lines: sound, "GO - New"
  void SETSIZE(int32_t N);  // N in 2..26: BDSZ := N, new game, "GO - Size N", refit

 private:
  // The engine's own steps, used only by the operations above.
  void copyToNext();                    // copy points 1..BDSZ of BD[STEP] into BD[STEP + 1]
  void tryStone(int32_t M, int32_t N);  // BD[STEP + 1]: a stone on (M, N), settled; its regions
  // Whether BD[STEP + 1] equals BD[k] for a k <= STEP with STEP + 1 - k even: by comparing with
  // every such board (src/repetition_literal.cpp), or from the index (src/repetition_hashed.cpp).
  bool repeatsLiteral() const;
  bool repeatsHashed();
  void checkAllHashed();  // CHECKJ's results by local trials and the index
  void indexSteps();      // index the boards up to BD[STEP] not yet indexed

  PositionIndex<MAXSTEP + 2> index_;  // hashes of BD[0..STEP] (steps above may be stale)
};

}  // namespace tirvo::rules
