// The Go clock in the real window: the clock row's layout and the ticks of the last seconds.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "x_session.h"

namespace e2e {
namespace {

using namespace std::chrono_literals;

class ClockWindow : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(x.start(TIRVO_BIN, TIRVO_DATA)) << "no window appeared"; }
  void expectTitle(const std::string& want) { EXPECT_EQ(x.waitTitle(want), want); }
  void cycleTo(const std::string& title, int presses) {
    for (int i = 0; i < presses; ++i) x.key("c");
    expectTitle(title);
  }

  XSession x;
};

TEST_F(ClockWindow, TheRowBelowTheLabelsComesAndGoesWithTheClock) {
  std::this_thread::sleep_for(300ms);  // the first frame
  const Shot before = x.shot();
  cycleTo("GO - Clock 10:00", 1);
  std::this_thread::sleep_for(300ms);
  Shot s = x.shot();
  // Cells of 28 pixels now (600 div 21): the row of clocks is 560 to 587.
  EXPECT_EQ(s.at(14, 574), kBlack) << "black's stone at the left";
  int white = 0;
  for (int px = 300; px < 560; ++px) white += s.at(px, 574) == kWhite;
  EXPECT_GT(white, 5) << "white's stone at the right";
  for (int px = 0; px < 600; px += 5) EXPECT_EQ(s.at(px, 595), kBoard) << px << ": below the row";

  x.click(300, 574);  // in the clock row: not a pass
  x.key("Tab");
  expectTitle("GO(1) - Pass <0:0(361)>");

  cycleTo("GO - Clock off", 4);
  std::this_thread::sleep_for(300ms);
  s = x.shot();
  // The label strip and below as before the clock (the corner cell now holds the pass).
  for (int py = 560; py < 600; ++py)
    for (int px = 0; px < 560; ++px) ASSERT_EQ(s.at(px, py), before.at(px, py)) << px << ", " << py;
}

TEST_F(ClockWindow, TicksEachOfTheLastTenSecondsOfEveryPeriod) {
  cycleTo("GO - Clock 1:00 + 3 x 0:10", 4);
  x.key("Tab");  // white's clock runs: a minute, then three periods of 10 s
  expectTitle("GO(1) - Pass <0:0(361)>");
  // An idle window still shows every second of the running clock (white's, at the right).
  const Shot first = x.shot();
  std::this_thread::sleep_for(1100ms);
  const Shot later = x.shot();
  int changed = 0;
  for (int py = 560; py < 588; ++py)
    for (int px = 300; px < 560; ++px) changed += first.at(px, py) != later.at(px, py);
  EXPECT_GT(changed, 0) << "white's clock shows the next second";
  x.key("m");
  expectTitle("GO - Audio ON");
  std::this_thread::sleep_for(88s);
  expectTitle("GO - White lost on time");
  std::this_thread::sleep_for(500ms);  // the disk audio device writes in real time
  EXPECT_EQ(soundCount(x.audioFile(), 300), 30) << "ten ticks in each period";
}

}  // namespace
}  // namespace e2e
