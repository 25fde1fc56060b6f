// The clock row below the labels: each player's small stone and clock.
#include <algorithm>

#include "display/font.h"
#include "tirvo/view/view.h"

namespace tirvo::view {

bool View::clockRow() const { return clock != nullptr && clock->on(); }

void View::drawClocks() {
  const int32_t BDSZ = game->BDSZ;
  GETRT(1, BDSZ + 2);
  const int32_t y = RTY;
  const int32_t radius = std::max(1, stoneRadius() / 2);
  const int32_t right = (BDSZ + 1) * SZ - SZ / 4;  // white's text ends a little inside the row
  for (const clock::Player p : {clock::Player::Black, clock::Player::White}) {
    const std::string text = clock->text(p);
    const auto width = static_cast<int32_t>(FW * text.size());
    // Black: the stone in the first cell, the text after it; white: the text ending at the
    // right, the stone half a cell before it.
    const int32_t textLeft = p == clock::Player::Black ? SZ : std::max(0, right - width);
    const int32_t stoneX = p == clock::Player::Black ? SZ / 2 : std::max(0, textLeft - SZ / 2);
    CIRCLEXY(stoneX, y, radius, display::BLACK,
             p == clock::Player::Black ? display::BLACK : display::WHITE);
    if (FW == 0) continue;
    display::DRAWTEXTXY(text, static_cast<uint32_t>(textLeft),
                        static_cast<uint32_t>(std::max(0, y - static_cast<int32_t>(FH / 2))),
                        clock->red(p) ? display::RED : display::BLACK);
  }
}

}  // namespace tirvo::view
