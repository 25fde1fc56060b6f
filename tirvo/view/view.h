// The board view: draws one frame of the game into the back buffer and fits it to the window.
//
// The client area is cut into SZ x SZ cells from its top-left corner. Cell (x, y), x and y
// 1..BDSZ, is board point (x, y); row and column BDSZ + 1 hold the labels, and their shared
// corner cell the pass indicator. Everything else shows the board colour.
//
// The view reads the game and never changes it. Every drawing operation below draws at the
// current cell (RTL..RTY), which GETRT sets.
//
// While a clock is set, one more row of cells below the label strip (row BDSZ + 2) holds both
// players' clocks: black's at the left, white's at the right, each a small stone then its text.
//
// A window too small for BDSZ + 1 pixels on its shorter side (or minimized, 0 x 0) gives
// SZ = 0: the frame then shows only the board colour, no board and no labels, until the window
// is large enough again (the shell ignores clicks meanwhile).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "display/colors.h"
#include "display/state.h"
#include "tirvo/clock/clock.h"
#include "tirvo/rules/game.h"
#include "tirvo/score/scoring.h"

namespace tirvo::view {

inline constexpr const char* kLabelFace = "Consolas";  // the face of the board's labels
inline constexpr uint32_t kBoardColour = 7327727;      // CBG at start-up: 6FCFEF

// Which move numbers a frame shows: every one, those of the last 10 moves whose stones still
// stand, or none (the last move's stone then carries a red ring).
enum class Numbers { All, Last10, None };

// A board point; (0, 0) is no point.
struct Point {
  int32_t X = 0;
  int32_t Y = 0;
  bool operator==(const Point&) const = default;
};

struct View {
  explicit View(const rules::Game& game, const score::Scoring* scoring = nullptr)
      : game(&game), scoring(scoring) {}

  const rules::Game* game;        // the game shown; never owning, never changed
  const score::Scoring* scoring;  // its dead marks, if any; never owning, never changed
  clock::Clock* clock = nullptr;  // the clock shown, if any; never owning, only read

  int32_t SZ = 30;              // cell side in pixels, set by the fit
  uint32_t CBG = kBoardColour;  // board colour
  double SZC = 0.46;            // stone radius as a fraction of the cell side
  // Colour by point value or region owner mask: nothing, black, white, both.
  static constexpr std::array<uint32_t, 4> QC{display::TRANSPARENT, display::BLACK, display::WHITE,
                                              display::RED};

  // The current cell: left, right, top, bottom pixel (inclusive) and centre.
  int32_t RTL = 0, RTR = 0, RTU = 0, RTD = 0, RTX = 0, RTY = 0;

  bool fittedRow = false;  // whether the last fit kept the clock row
  uint32_t FW = 0;         // width of one label character cell: SZ div 3
  uint32_t FH = 0;         // height of one label character cell: FW * 2.2 rounded
  int32_t W = 0;           // client width at the last fit; 0 forces a fit
  int32_t H = 0;           // client height at the last fit

  Numbers numbers = Numbers::All;  // the move numbers shown (V steps through them)
  bool ghost = false;              // G: a half-transparent stone under the pointer
  // The pointer in client pixels, as the last pointer message left it; -1 before any.
  int32_t pointerX = -1, pointerY = -1;

  // Layout.
  void GETRT(int32_t X, int32_t Y);  // the current cell := cell (X, Y)
  // The cell under client pixel (x, y), as a click maps it; SZ must be positive.
  Point cellAt(int32_t x, int32_t y) const { return {x / SZ + 1, y / SZ + 1}; }
  void refit();  // W := 0; H := 0: the next frame fits the board again

  // Board and stones.
  void DRAWBG();                                // the whole W x H client area in CBG
  void DRAWBD(int32_t X, int32_t Y);            // grid, doubled border and star point of (X, Y)
  void square(int32_t side, uint32_t C) const;  // filled side x side square on the cell centre
  // A disc of radius R in CBG, then of R - 1 in CFG (a one-pixel rim); nothing if CFG is
  // TRANSPARENT.
  static void CIRCLEXY(int32_t X, int32_t Y, int32_t R, uint32_t CBG, uint32_t CFG);
  static void CIRCLEXY(display::PBITMAP B, int32_t X, int32_t Y, int32_t R, uint32_t CBG,
                       uint32_t CFG);  // the same on surface B
  void DRAWC(int32_t X, int32_t Y);    // the stone on (X, Y) at the current step, if any
  int32_t stoneRadius() const;         // SZ * SZC rounded

  // Overlays. In cells of fewer than 3 pixels (FW = 0) no text is drawn.
  void DRAWNUM(const std::string& S);  // S in black, centred, kept right of and below pixel 0
  // Number K centred, a negative position mirrored; red for the current step, else the colour
  // opposite to the stone of move K. X, Y: the move's point, already passed to GETRT.
  void DRAWSTEP(int32_t K, int32_t X, int32_t Y);
  void DRAWQ(int32_t X, int32_t Y);  // 3 x 3 region dot in the owner's colour
  void DRAWJ(int32_t X, int32_t Y);  // 5 x 5 red mark where a stone would repeat a position
  void DRAWPASS();                   // corner cell: stone of the side to move, red if a pass ends
  // The move numbers in the chosen mode; in mode None the red ring on the last move's stone.
  void drawNumbers();
  // Whether the stone of move K (on the board, not a pass) still stands at the current step.
  bool stillStands(int32_t K) const;

  // Ghost stone. The point a click would place a stone on, if the ghost is on: the pointer
  // inside the client area, over an empty point that carries no forbidden mark, the game not
  // ended and the board usable; (0, 0) otherwise. Decided from the pointer and the game now.
  Point ghostPoint() const;
  // What the player switches; each bumps `changes` where the picture can differ. The pointer
  // moves the ghost, so it bumps only when ghostPoint() changes, not on every pixel.
  void showNumbers(Numbers mode);
  void showGhost(bool on);
  void movePointer(int32_t x, int32_t y);
  void drawGhost();  // the side to move's stone, blended at alpha 128, on ghostPoint()

  // Scoring, while some group is marked dead after the end. owners: the region owners with the
  // dead stones taken off (score::owners).
  void drawDead(int32_t X, int32_t Y);  // the stone on (X, Y) blended over the board at alpha 128
  // Point (X, Y) of a scored board: board, owner's dot and live stone, or dead stone and dot.
  void drawScored(int32_t X, int32_t Y, const rules::Board& owners);

  // The clock row (src/clock_row.cpp).
  bool clockRow() const;  // a clock is set: the fit keeps a row of cells for it
  // Black's clock from the left, white's ending at the right of the labels' column: a small
  // stone, then m:ss and periods or stones; the running clock's text red in its last 10 s.
  void drawClocks();

  // Frame. SHOWQ: the region overlay is held on (the space bar).
  void fit();  // refits SZ, FW, FH and the label font if the client size or the clock row changed
  bool usable() const;         // SZ > 0 and a board size and step the arrays hold
  void drawFrame(bool SHOWQ);  // fit, then the whole frame into the back buffer
  void DRAWALL(bool SHOWQ);    // drawFrame, then FRESHWIN: the frame reaches the window

  // Frames only where the picture can differ (src/shown.cpp). A picture is the game's and the
  // view's change counters, SHOWQ, the client size and the back buffer it was drawn into; a
  // new back buffer (a size change rebuilds it) holds nothing shown yet.
  uint32_t changes = 0;          // bumped by every view operation that can change the picture
  bool stale(bool SHOWQ) const;  // the picture may differ from the frame last shown
  bool showChanged(bool SHOWQ);  // DRAWALL when stale; true when it drew

 private:
  struct Picture {
    uint32_t game = 0;
    uint32_t view = 0;
    uint64_t scoring = 0;
    bool SHOWQ = false;
    uint32_t width = 0;
    uint32_t height = 0;
    const void* buffer = nullptr;  // the back buffer's record
    bool operator==(const Picture&) const = default;
  };
  Picture picture(bool SHOWQ) const;  // what a frame drawn now would show
  Picture shown_{};                   // the last frame shown; no back buffer before the first
  // The ghost's stone on a cell-sized surface keyed by the board colour. The display library
  // owns the surface for the run; it is remade only when the cell side changes.
  display::PBITMAP ghostStone_ = nullptr;
  int32_t ghostSide_ = -1;
  // The stone of colour body, as DRAWC draws it, blended at alpha 128 over the current cell
  // (through the ghost's surface): the ghost and dead stones.
  void halfStone(uint32_t body);
};

}  // namespace tirvo::view
