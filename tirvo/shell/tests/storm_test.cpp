// An input storm: a long seeded stream of every event the program answers, through the real
// input table, engine, record file and board view, with the frame drawn into the back buffer of
// a real (offscreen) window after each event, and the model's invariants checked every time.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "deliver.h"
#include "display/colors.h"
#include "display/events.h"
#include "display/window.h"
#include "display_internal.h"
#include "fuzz/invariants.h"
#include "tests/support/random_play.h"
#include "tests/support/scratch.h"
#include "tirvo/shell/shell.h"

namespace tirvo::shell {
namespace {

using namespace display;

// The real window is this large, so the pointer can be placed far beyond any client size the
// storm then reports through WM_SIZE (SDL places it only inside a window).
constexpr int32_t WINW = 2000;
constexpr int32_t WINH = 1500;

// A record of 998 steps on 26 lines: black fills the board column by column while white
// passes, so that loading it leaves two steps before the history's limit.
std::string nearlyFullRecord() {
  std::string text = "26\r\n998 998\r\n";
  for (int32_t s = 0; s < 499; ++s)
    text += std::to_string(s / 26 + 1) + " " + std::to_string(s % 26 + 1) + "\r\n27 27\r\n";
  return text;
}

// AddressSanitizer slows the storm several times; such a build takes the first half of the same
// stream, which still reaches the history's limit, 0 x 0 and the loads of a nearly full history.
#if defined(__SANITIZE_ADDRESS__)  // gcc
constexpr bool SANITIZED = true;
#elif defined(__has_feature)  // clang
constexpr bool SANITIZED = __has_feature(address_sanitizer);
#else
constexpr bool SANITIZED = false;
#endif
constexpr int EVENTS = SANITIZED ? 1500 : 3000;

struct Storm : testing::Test {
  support::ScratchDir dir{"storm"};
  std::unique_ptr<Shell> s = std::make_unique<Shell>();
  support::RandomPlay random{20261211};

  void SetUp() override {
    dir.enter();  // the record file "tirvo.sav" lives here
    s->INIT();
    CREATEWIN(WINW, WINH, BLACK, WHITE);
    s->game.RESTART();
    send(WM_KEYDOWN, K_G);  // the ghost on, to be drawn wherever the pointer lands
  }
  void TearDown() override { CLOSEWIN(); }

  int pick(int lo, int hi) { return random.pick(lo, hi); }
  void send(uint32_t message, int32_t wparam, int32_t lparam = 0) {
    deliver(*s, message, wparam, lparam);
  }
  // A client size as the window system reports it: width in the low half of LP.
  void resize(int32_t w, int32_t h) { WNDPROC(_HW, WM_SIZE, 0, (h << 16) | w); }
  std::string event();
};

// One random event; what it was, for a failure's message.
std::string Storm::event() {
  // Every bound key but F1, whose help box is modal, and Esc, which closes the window.
  static const std::vector<uint32_t> keys{
      K_LEFT, K_RIGHT, K_F2,   K_F3,  K_F4,  K_F9, K_F5,  K_F6,  K_N,  K_B,  K_L, K_O, K_S,
      K_J,    K_TAB,   K_BACK, K_INS, K_DEL, K_M,  K_ADD, K_SUB, 187u, 189u, K_A, K_R, K_K};
  const int roll = pick(0, 99);
  if (roll < 35) {
    const int32_t x = pick(0, WINW - 1), y = pick(0, WINH - 1);
    SDL_WarpMouseInWindow(SDL_GetWindowFromID(_HW), x, y);
    send(WM_MOUSEMOVE, 0, (y << 16) | x);  // the ghost follows it
    send(WM_LBUTTONDOWN, 0);
    return "click " + std::to_string(x) + "," + std::to_string(y);
  }
  if (roll < 40) {
    send(WM_RBUTTONDOWN, 0);
    return "right click";
  }
  if (roll < 50) {
    const int32_t d = pick(0, 1) ? 120 : -120;
    send(WM_MOUSEWHEEL, d * 65536);
    return "wheel " + std::to_string(d);
  }
  if (roll < 85) {
    const uint32_t key = keys[pick(0, static_cast<int>(keys.size()) - 1)];
    send(WM_KEYDOWN, static_cast<int32_t>(key));
    return "key " + std::to_string(key);
  }
  if (roll < 90) {
    send(pick(0, 1) ? WM_KEYDOWN : WM_KEYUP, K_SPACE);
    return "space";
  }
  if (roll < 98) {
    // Minimized, too small for a board, ordinary, and larger than the real window.
    const int kind = pick(0, 3);
    const int32_t w = kind == 0 ? 0 : kind == 1 ? pick(0, 30) : pick(0, kind == 2 ? 800 : 4000);
    const int32_t h = kind == 0 ? 0 : kind == 1 ? pick(0, 30) : pick(0, kind == 2 ? 800 : 4000);
    resize(w, h);
    return "size " + std::to_string(w) + "x" + std::to_string(h);
  }
  support::writeFile("tirvo.sav", nearlyFullRecord());
  send(WM_KEYDOWN, K_L);
  return "load of a nearly full history";
}

TEST_F(Storm, EveryEventKeepsTheModelSound) {
  int atLimit = 0, zeroSized = 0, loads = 0;
  for (int i = 0; i < EVENTS; ++i) {
    // Every numbers mode in turn, without touching the random stream.
    if (i % 7 == 0) send(WM_KEYDOWN, K_V);
    const std::string what = event();
    s->view.DRAWALL(s->SHOWQ);
    const rules::Game& g = s->game;
    ASSERT_EQ(tirvo::check::gameFault(g), "") << "event " << i << ": " << what;
    ASSERT_TRUE(ISWIN()) << what;
    const int32_t side = std::min(s->view.W, s->view.H);
    ASSERT_GE(s->view.SZ, 0) << what;
    ASSERT_LE(s->view.SZ * (g.BDSZ + 1), std::max(side, 0)) << what;
    atLimit += g.STEP == rules::MAXSTEP;
    zeroSized += _W == 0 && _H == 0;
    loads += what == "load of a nearly full history" && g.STEPEND == 998;
  }
  // The stream must have reached the cases it is for.
  EXPECT_GT(atLimit, 0);
  EXPECT_GT(zeroSized, 0);
  EXPECT_GT(loads, 0);
}

}  // namespace
}  // namespace tirvo::shell
