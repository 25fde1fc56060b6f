// A game, its view and a real back buffer of a chosen client size, without a window.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "display/colors.h"
#include "display/debug.h"
#include "display/font.h"
#include "display/state.h"
#include "display/surface.h"
#include "expected_layout.h"
#include "tests/support/pixels.h"
#include "tirvo/rules/game.h"
#include "tirvo/view/view.h"

namespace tirvo::view {

using support::Box;
using support::Picture;
using support::pictureOf;

inline constexpr uint32_t BOARD = kBoardColour;

class ViewTest : public testing::Test {
 public:
  NoSignals signals;
  std::unique_ptr<rules::Game> game = std::make_unique<rules::Game>(signals);
  View view{*game};

  void SetUp() override {
    client(600, 600);
    game->RESTART();
  }
  void TearDown() override { display::RELEASEBMP(display::_PMAIN); }

  // A fresh white back buffer of w x h pixels, reported as the client size.
  void client(int32_t w, int32_t h) {
    display::RELEASEBMP(display::_PMAIN);
    display::_PMAIN =
        display::CREATEBMP(static_cast<uint32_t>(w), static_cast<uint32_t>(h), display::WHITE);
    display::_W = w;
    display::_H = h;
    display::_CFG = display::BLACK;
    display::SETFONT();  // as the window does for each new back buffer
  }

  void frame(bool SHOWQ = false) { view.drawFrame(SHOWQ); }
  uint32_t at(int32_t x, int32_t y) const { return display::getPixel(display::_PMAIN, x, y); }

  // A surface of the back buffer's size in one colour, with the current font.
  static display::PBITMAP plain(uint32_t C) {
    display::PBITMAP b = display::CREATEBMP(display::_PMAIN->WIDTH, display::_PMAIN->HEIGHT, C);
    display::SETFONT(b);
    return b;
  }

  // The back buffer's pixels, all of them.
  static std::vector<uint32_t> snapshot() { return pictureOf(display::_PMAIN).rgb; }

  // Stones (column, row, value) standing at step 1, which was a pass: no move number lies on
  // a point. The repetition marks and region data describe the position.
  void stones(std::initializer_list<std::tuple<int32_t, int32_t, int32_t>> points) {
    game->STEP = game->STEPEND = 1;
    game->STEPX[1] = game->STEPY[1] = game->BDSZ + 1;
    game->BD[1] = {};
    for (const auto& [x, y, value] : points) game->BD[1][x][y] = value;
    game->CHECKJ();
  }

  // Plays the moves through the engine, black first (a point beyond the board passes).
  void play(std::initializer_list<std::pair<int32_t, int32_t>> moves) {
    for (const auto& [x, y] : moves) game->PUT(x, y);
  }
};

}  // namespace tirvo::view
