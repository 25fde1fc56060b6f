// No heap allocation per frame once the window and its font exist: every malloc of the
// process (operator new included, and what SDL calls) is counted while frames are drawn and
// shown in a real window.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "display/display.h"
#include "tests/support/malloc_count.h"
#include "tirvo/rules/game.h"
#include "tirvo/view/view.h"

namespace tirvo::view {
namespace {

TEST(Allocations, NonePerFrame) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer owns malloc";
#endif
  auto b = std::make_unique<int>(1);  // the counter sees operator new
  const size_t seen = support::allocations;
  b = std::make_unique<int>(2);
  ASSERT_GT(support::allocations, seen);

  rules::NoSignals signals;
  auto game = std::make_unique<rules::Game>(signals);
  game->RESTART();
  for (int32_t x = 1; x <= 19; x += 2)  // stones, captures and passes: numbers on every kind
    for (int32_t y = 1; y <= 19; ++y) game->PUT((x + y) % 20 + 1, y);
  ASSERT_GT(game->STEP, 100);
  View view(*game);
  for (const auto& [width, height] : {std::pair{600, 600}, std::pair{1250, 1000}}) {
    display::CREATEWIN(width, height, display::BLACK, display::WHITE);
    ASSERT_TRUE(display::ISWIN());
    for (bool SHOWQ : {false, true}) view.showChanged(SHOWQ);  // the font and its glyphs
    const size_t before = support::allocations;
    for (int i = 0; i < 4; ++i) {
      ++game->changes;
      view.showChanged(i % 2 == 0);
    }
    EXPECT_EQ(support::allocations - before, 0u) << width << " x " << height;
    display::CLOSEWIN();
  }
}

}  // namespace
}  // namespace tirvo::view
