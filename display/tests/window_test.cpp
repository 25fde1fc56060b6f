// The window's lifecycle over the real SDL (offscreen video): opening, the two surfaces, frames
// shown, size changes, minimizing, the title, message boxes, closing.
#include "display/window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "display/colors.h"
#include "display/events.h"
#include "display/font.h"
#include "display/shapes.h"
#include "display/surface.h"
#include "display/timer.h"
#include "display_internal.h"
#include "drivers.h"
#include "pushed_events.h"
#include "raster/screen.h"
#include "window_fixture.h"

using namespace display;

namespace {

constexpr uint32_t kBackground = 0x336699;  // red 0x99 in the low byte
constexpr uint32_t kForeground = 0x112233;

class Window : public WindowTest {
 protected:
  // The pixels the window shows now, as colours with red in the low byte.
  static std::vector<uint32_t> shown(int& width, int& height) {
    SDL_Surface* s = SDL_GetWindowSurface(window());
    width = s->w;
    height = s->h;
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
    SDL_ConvertPixels(width, height, s->format->format, s->pixels, s->pitch,
                      SDL_PIXELFORMAT_XBGR8888, pixels.data(), width * 4);
    for (uint32_t& p : pixels) p &= 0xFFFFFF;
    return pixels;
  }
  static void drain() {
    while (ISNEXTMSG()) {
    }
  }
};

TEST_F(Window, OpensWithTheClientSizeAndAClearedBackBuffer) {
  EXPECT_FALSE(ISWIN());
  EXPECT_EQ(_PMAIN, nullptr);
  FRESHWIN();  // nothing to show yet, and nothing happens
  CREATEWIN(320, 240, kForeground, kBackground);
  ASSERT_TRUE(ISWIN());
  ASSERT_NE(_HW, 0u);
  EXPECT_EQ(GETWIDTH(), 320u);
  EXPECT_EQ(GETHEIGHT(), 240u);
  int w = 0, h = 0;
  SDL_GetWindowSize(window(), &w, &h);
  EXPECT_EQ(w, 320);
  EXPECT_EQ(h, 240);
  const Uint32 flags = SDL_GetWindowFlags(window());
  EXPECT_TRUE(flags & SDL_WINDOW_RESIZABLE);
  EXPECT_FALSE(flags & SDL_WINDOW_BORDERLESS);
  EXPECT_EQ(_CFG, kForeground);
  EXPECT_EQ(_CBG, kBackground);
  EXPECT_EQ(_X, std::max((GETSCRWIDTH() - 320) / 2, 0));
  EXPECT_EQ(_Y, std::max((GETSCRHEIGHT() - 240) / 2, 0));
  EXPECT_STREQ(_WC.LPSZCLASSNAME, "DefaultClass");
  EXPECT_EQ(_WC.STYLE, 0u);

  // Both surfaces refer to the new window and have the client size.
  EXPECT_EQ(_PMSCR, &_MSCR);
  EXPECT_EQ(_MSCR.HANDLE, _HW);
  EXPECT_EQ(_MSCR.DC, _DC);
  EXPECT_NE(_DC, 0u);
  EXPECT_EQ(_MSCR.WIDTH, 320u);
  EXPECT_EQ(_MSCR.HEIGHT, 240u);
  EXPECT_EQ(_MSCR.COLOR, TRANSPARENT);
  ASSERT_NE(_PMAIN, nullptr);
  EXPECT_EQ(_PMAIN->WIDTH, 320u);
  EXPECT_EQ(_PMAIN->HEIGHT, 240u);
  EXPECT_EQ(_PMAIN->COLOR, TRANSPARENT);
  EXPECT_EQ(_MAIN.DC, _PMAIN->DC);
  EXPECT_GT(_TBEGIN, 0.0);

  // One copy shows the back buffer, filled with the background, and counts a frame.
  const uint32_t frames = _MSCNTI;
  FRESHWIN();
  EXPECT_EQ(_MSCNTI, (frames + 1) % _MSCNTMAX);
  int32_t pw = 0, ph = 0;
  const uint32_t* pixels = raster::windowPixels(_HW, pw, ph);
  ASSERT_NE(pixels, nullptr);
  EXPECT_EQ(pw, 320);
  EXPECT_EQ(ph, 240);
  const std::vector<uint32_t> screen = shown(w, h);
  ASSERT_EQ(w, 320);
  ASSERT_EQ(h, 240);
  EXPECT_EQ(std::count(screen.begin(), screen.end(), kBackground),
            static_cast<std::ptrdiff_t>(screen.size()));
}

TEST_F(Window, FreshwinShowsWhatWasDrawn) {
  CREATEWIN(64, 32, kForeground, kBackground);
  CLEAR(_PMAIN, 0x0000FF);  // red
  FRESHWIN();
  int w = 0, h = 0;
  const std::vector<uint32_t> screen = shown(w, h);
  EXPECT_EQ(std::count(screen.begin(), screen.end(), 0x0000FFu),
            static_cast<std::ptrdiff_t>(screen.size()));
}

// Frames repainted whole reach the surface band by band (at this size by two threads, the
// surface's rows streamed): what it shows is the window's pixels, through a new back buffer,
// key-coloured pixels that keep what the window showed, and a small change after.
TEST_F(Window, ALargeFrameShowsItsWindowPixels) {
  constexpr int32_t kW = 1100;
  constexpr int32_t kH = 960;
  CREATEWIN(kW, kH, kForeground, kBackground);
  drain();
  const auto expectShown = [&](const char* what) {
    int w = 0, h = 0;
    const std::vector<uint32_t> screen = shown(w, h);
    int32_t pw = 0, ph = 0;
    const uint32_t* pixels = raster::windowPixels(_HW, pw, ph);
    ASSERT_EQ(w, kW) << what;
    ASSERT_EQ(h, kH) << what;
    ASSERT_EQ(pw, kW) << what;
    ASSERT_EQ(ph, kH) << what;
    EXPECT_EQ(screen, std::vector<uint32_t>(pixels, pixels + static_cast<size_t>(kW) * kH)) << what;
  };
  const auto draw = [&](uint32_t background, uint32_t stripe) {
    CLEAR(_PMAIN, background);
    for (int32_t y = 0; y < kH; y += 97) BAR(_PMAIN, 0, y, kW, 5, stripe);
    BAR(_PMAIN, 13, 20, 300, 700, _PMAIN->COLOR);  // key-coloured: the window keeps its pixels
    DRAWTEXTXY(_PMAIN, "1234", 500, 400, 0x2040A0);
  };
  draw(0x0000FF, 0x00FF00);
  FRESHWIN();
  expectShown("first frame");
  WINCREATEMAIN();
  draw(0xFF0000, 0x00FFFF);
  FRESHWIN();
  expectShown("a new back buffer");
  draw(0xFF0000, 0x00FFFF);
  BAR(_PMAIN, 600, 500, 40, 30, 0x123456);  // the one box this frame repaints
  FRESHWIN();
  expectShown("a small change");
}

TEST_F(Window, NeverPlacedOffTheScreen) {
  CREATEWIN(static_cast<uint32_t>(GETSCRWIDTH()) + 100, static_cast<uint32_t>(GETSCRHEIGHT()) + 1,
            kForeground, kBackground);
  EXPECT_EQ(_X, 0);
  EXPECT_EQ(_Y, 0);
}

TEST_F(Window, AResizeRebuildsBothSurfacesAndRedraws) {
  static int draws = 0;
  draws = 0;
  CREATEWIN(200, 100, kForeground, kBackground);
  drain();
  const uint32_t font = _FNS;
  _DRAW = [] { ++draws; };
  SDL_SetWindowSize(window(), 300, 180);  // offscreen: a size-changed event
  drain();
  EXPECT_EQ(GETWIDTH(), 300u);
  EXPECT_EQ(GETHEIGHT(), 180u);
  EXPECT_EQ(_MSCR.WIDTH, 300u);
  EXPECT_EQ(_MSCR.HEIGHT, 180u);
  ASSERT_NE(_PMAIN, nullptr);
  EXPECT_EQ(_PMAIN->WIDTH, 300u);
  EXPECT_EQ(_PMAIN->HEIGHT, 180u);
  EXPECT_EQ(_MAIN.WIDTH, 300u);
  EXPECT_NE(_FNS, font);  // the font given again to the new back buffer
  EXPECT_EQ(draws, 1);
  int32_t pw = 0, ph = 0;
  raster::windowPixels(_HW, pw, ph);
  EXPECT_EQ(pw, 300);
  EXPECT_EQ(ph, 180);
  CLEAR(_PMAIN, 0x00FF00);
  FRESHWIN();
  int w = 0, h = 0;
  const std::vector<uint32_t> screen = shown(w, h);
  ASSERT_EQ(w, 300);
  EXPECT_EQ(screen[static_cast<size_t>(179) * 300 + 299], 0x00FF00u);
}

TEST_F(Window, MinimizeReportsNoClientAreaAndRestoreTheRealOne) {
  CREATEWIN(200, 100, kForeground, kBackground);
  drain();
  pushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
  pushWindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 200, 100);  // while minimized: held back
  drain();
  EXPECT_EQ(GETWIDTH(), 0u);
  EXPECT_EQ(GETHEIGHT(), 0u);
  ASSERT_NE(_PMAIN, nullptr);
  EXPECT_EQ(_PMAIN->WIDTH, 0u);
  EXPECT_EQ(_PMAIN->HEIGHT, 0u);
  CLEAR();
  FRESHWIN();  // nothing to show, nothing broken
  pushWindowEvent(SDL_WINDOWEVENT_RESTORED);
  drain();
  EXPECT_EQ(GETWIDTH(), 200u);
  EXPECT_EQ(GETHEIGHT(), 100u);
  EXPECT_EQ(_PMAIN->WIDTH, 200u);
  EXPECT_EQ(_PMAIN->HEIGHT, 100u);
  EXPECT_TRUE(ISWIN());
}

TEST_F(Window, TitleReadsBack) {
  CREATEWIN(100, 100, kForeground, kBackground);
  EXPECT_STREQ(SDL_GetWindowTitle(window()), "");
  SETTITLE("Step 12: D4 B 3 W 2");
  EXPECT_STREQ(SDL_GetWindowTitle(window()), "Step 12: D4 B 3 W 2");
  SETTITLE("");
  EXPECT_STREQ(SDL_GetWindowTitle(window()), "");
}

TEST_F(Window, MessageBoxesThatCannotShowLetTheProgramGoOn) {
  if (onX11()) GTEST_SKIP() << "an X server shows them";
  EXPECT_EQ(MSGBOX("before any window", "caption", 0), 0u);  // offscreen shows no boxes
  MSGBOX("one argument");
  CREATEWIN(100, 100, kForeground, kBackground);
  MSGBOX("text", "caption");
  EXPECT_EQ(MSGBOX("text", "caption", 0x34), 0u);  // Yes and No, with an icon
  EXPECT_TRUE(ISWIN());
}

// On the desktop the box is modal: a click, the wheel and a key at the window while it is open
// are gone when it closes, and a size given to the window meanwhile has reached it.
TEST_F(Window, TheMessageBoxIsModal) {
  if (!onX11()) GTEST_SKIP() << "offscreen shows no boxes";
  CREATEWIN(300, 200, kForeground, kBackground);
  SETTITLE("owner of the box");
  drain();
  // xdotool's search does not see the box (it names itself only in the old property).
  std::thread user([] {
    std::system(
        "win() { xwininfo -root -tree | awk -v n=\"\\\"$1\\\"\" 'index($0, n) {print $1}'; };"
        "until [ -n \"$(win 'modal caption')\" ]; do sleep 0.05; done;"
        "game=$(win 'owner of the box');"
        "xdotool mousemove --window $game 3 3 click 1 click 4 key --window $game a;"
        "xdotool windowsize $game 250 150;"
        "xdotool windowfocus --sync $(win 'modal caption') key Escape");
  });
  EXPECT_EQ(MSGBOX("Esc closes this box", "modal caption", 0), 1u);  // Esc stands for OK
  user.join();
  std::vector<MSG> got;
  while (ISNEXTMSG()) got.push_back(_MS);
  for (const MSG& m : got) {
    EXPECT_FALSE(m.MESSAGE >= WM_KEYDOWN && m.MESSAGE <= WM_SYSCHAR) << m.MESSAGE;
    EXPECT_FALSE(m.MESSAGE >= WM_LBUTTONDOWN && m.MESSAGE <= WM_MOUSEHWHEEL) << m.MESSAGE;
  }
  EXPECT_EQ(GETWIDTH(), 250u);
  EXPECT_EQ(GETHEIGHT(), 150u);
  EXPECT_TRUE(ISWIN());
}

TEST_F(Window, CloseWinEndsEverything) {
  CREATEWIN(100, 100, kForeground, kBackground);
  const uint32_t id = _HW;
  CLOSEWIN();
  EXPECT_FALSE(ISWIN());
  EXPECT_EQ(_HW, 0u);
  EXPECT_EQ(_DC, 0u);
  EXPECT_EQ(SDL_GetWindowFromID(id), nullptr);
  int32_t pw = 0, ph = 0;
  EXPECT_EQ(raster::windowPixels(id, pw, ph), nullptr);
  // Everything after the end is harmless.
  FRESHWIN();
  SETTITLE("gone");
  CLOSEWIN();
  EXPECT_FALSE(ISNEXTMSG());
  EXPECT_EQ(GETPOSX(), 0);
}

TEST_F(Window, TheCloseButtonDestroysTheWindow) {
  CREATEWIN(100, 100, kForeground, kBackground);
  const uint32_t id = _HW;
  pushWindowEvent(SDL_WINDOWEVENT_CLOSE);
  drain();
  EXPECT_FALSE(ISWIN());
  EXPECT_EQ(_HW, id);  // stale, as CLOSEWIN was never called
  EXPECT_EQ(SDL_GetWindowFromID(id), nullptr);
  FRESHWIN();  // onto a window that is gone: nothing happens
  SETTITLE("gone");
  EXPECT_FALSE(ISNEXTMSG());
}

TEST_F(Window, TerminationSignalClosesTheWindow) {
  CREATEWIN(100, 100, kForeground, kBackground);
  drain();
  std::raise(SIGTERM);  // SDL turns it into its quit event
  drain();
  EXPECT_FALSE(ISWIN());
}

TEST_F(Window, NoFrameUnderAHeadlessDriver) {
  CREATEWIN(100, 100, kForeground, kBackground);
  EXPECT_EQ(GETBORDERWIDTH(), 0);
  EXPECT_EQ(GETBORDERHEIGHT(), 0);
  EXPECT_EQ(GETBORDERTITLE(), 0);
  int x = 0, y = 0;
  SDL_GetWindowPosition(window(), &x, &y);
  EXPECT_EQ(GETPOSX(), x);
  EXPECT_EQ(GETPOSY(), y);
}

}  // namespace
