// The event queue over the real SDL (offscreen video): SDL events pushed into SDL's queue come
// out of ISNEXTMSG with the event numbers, parameters and key codes of the library.
#include "display/events.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cstdlib>
#include <thread>
#include <vector>

#include "display/colors.h"
#include "display/window.h"
#include "display_internal.h"
#include "drivers.h"
#include "platform/platform.h"
#include "platform/sdl/sdl_keys.h"
#include "pushed_events.h"
#include "window_fixture.h"

using namespace display;

namespace {

// A fresh window for each test, with nothing waiting in its queue.
class Events : public WindowTest {
 protected:
  // CREATEWIN opens the window the pushed events are addressed to. The empty loop then drains
  // whatever its creation queued, so each test sees only the events it pushes itself.
  void SetUp() override {
    CREATEWIN(200, 100, BLACK, WHITE);
    ASSERT_TRUE(ISWIN());
    while (ISNEXTMSG()) {
    }
  }
};

// SDL_PushEvent returns 1 when the event was added. An assertion failure here returns from this
// helper only, not from the calling test.
void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1); }

// Builds a key event for the current window _HW. The state is derived from the type, so a press
// always reads as pressed. A repeat of 1 marks an auto-repeated press, and mod carries the
// modifier flags that the keypad and Alt cases depend on.
void pushKey(Uint32 type, SDL_Keycode sym, SDL_Scancode scancode, Uint8 repeat = 0,
             Uint16 mod = KMOD_NONE) {
  SDL_Event e{};
  e.type = type;
  e.key.windowID = _HW;
  e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.key.repeat = repeat;
  e.key.keysym.sym = sym;
  e.key.keysym.scancode = scancode;
  e.key.keysym.mod = mod;
  push(e);
}

void pushText(const char* text) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  e.text.windowID = _HW;
  // SDL_strlcpy truncates to the fixed text buffer and always terminates it.
  SDL_strlcpy(e.text.text, text, sizeof e.text.text);
  push(e);
}

// clicks of 2 marks a quick second press. x and y are client coordinates, which the tests expect
// packed into LPARAM as x in the low word and y in the high word.
void pushButton(Uint32 type, Uint8 button, int x, int y, Uint8 clicks = 1) {
  SDL_Event e{};
  e.type = type;
  e.button.windowID = _HW;
  e.button.button = button;
  e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.button.clicks = clicks;
  e.button.x = x;
  e.button.y = y;
  push(e);
}

// preciseY mirrors y so both fields report the same turn. SDL_MOUSEWHEEL_FLIPPED tells the
// receiver that the sign of y was inverted by the desktop.
void pushWheel(int y, Uint32 direction = SDL_MOUSEWHEEL_NORMAL) {
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.windowID = _HW;
  e.wheel.y = y;
  e.wheel.preciseY = static_cast<float>(y);
  e.wheel.direction = direction;
  push(e);
}

// Every event that comes out of the queue now, in order.
std::vector<MSG> drain() {
  // Leaves the last event current in _MS, because a false ISNEXTMSG does not replace it.
  std::vector<MSG> got;
  while (ISNEXTMSG()) got.push_back(_MS);
  return got;
}

// Going through uint32_t keeps the shift logical, and the int16_t cast reads the top half back as
// signed. A top half of 0xFF88 gives -120.
int16_t highWord(int32_t v) { return static_cast<int16_t>(static_cast<uint32_t>(v) >> 16); }

// A held key arrives as a second WM_KEYDOWN with repeat set, not as a separate message, and both
// presses report virtual key 65 for A. The release is WM_KEYUP, message 257, and ISKEY and GETKEY
// answer only for presses.
TEST_F(Events, KeyPressRepeatAndRelease) {
  pushKey(SDL_KEYDOWN, SDLK_a, SDL_SCANCODE_A);
  pushKey(SDL_KEYDOWN, SDLK_a, SDL_SCANCODE_A, 1);  // held down
  pushKey(SDL_KEYUP, SDLK_a, SDL_SCANCODE_A);
  for (int press = 0; press < 2; ++press) {
    ASSERT_TRUE(ISNEXTMSG());
    EXPECT_EQ(_MS.MESSAGE, WM_KEYDOWN);
    EXPECT_EQ(_MS.HWND, _HW);
    EXPECT_EQ(_MS.WPARAM, 65);
    EXPECT_GE(_MS.LPARAM, 0);
    EXPECT_TRUE(ISKEY());
    EXPECT_TRUE(ISKEY(K_A));
    EXPECT_FALSE(ISKEY(K_B));
    EXPECT_EQ(GETKEY(), K_A);
  }
  ASSERT_TRUE(ISNEXTMSG());
  EXPECT_EQ(_MS.MESSAGE, WM_KEYUP);
  EXPECT_TRUE(ISMSG(257));
  EXPECT_EQ(_MS.WPARAM, 65);
  EXPECT_FALSE(ISKEY(K_A));
  EXPECT_EQ(GETKEY(), 0u);
  // Nothing waiting: false, and the release stays current.
  EXPECT_FALSE(ISNEXTMSG());
  EXPECT_EQ(_MS.MESSAGE, WM_KEYUP);
  EXPECT_EQ(_MS.WPARAM, 65);
}

// Checks SDL keycodes against virtual key numbers. When the keycode is a character outside the
// known set, the scancode, that is the key's place, decides the result. A key with neither keycode
// nor scancode known gives K_UK.
TEST_F(Events, KeyCodes) {
  struct Case {
    SDL_Keycode sym;
    SDL_Scancode scancode;
    uint32_t code;
  };
  const Case cases[] = {
      {SDLK_z, SDL_SCANCODE_Z, K_Z},
      {SDLK_0, SDL_SCANCODE_0, K_0},
      {SDLK_9, SDL_SCANCODE_9, K_9},
      {SDLK_F1, SDL_SCANCODE_F1, K_F1},
      {SDLK_F12, SDL_SCANCODE_F12, K_F12},
      {SDLK_F13, SDL_SCANCODE_F13, K_F13},
      {SDLK_F24, SDL_SCANCODE_F24, K_F24},
      {SDLK_LEFT, SDL_SCANCODE_LEFT, K_LEFT},
      {SDLK_UP, SDL_SCANCODE_UP, K_UP},
      {SDLK_RIGHT, SDL_SCANCODE_RIGHT, K_RIGHT},
      {SDLK_DOWN, SDL_SCANCODE_DOWN, K_DOWN},
      {SDLK_TAB, SDL_SCANCODE_TAB, K_TAB},
      {SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, K_BACK},
      {SDLK_INSERT, SDL_SCANCODE_INSERT, K_INS},
      {SDLK_DELETE, SDL_SCANCODE_DELETE, K_DEL},
      {SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, K_ESC},
      {SDLK_SPACE, SDL_SCANCODE_SPACE, K_SPACE},
      {SDLK_RETURN, SDL_SCANCODE_RETURN, K_ENTER},
      {SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, K_ENTER},
      {SDLK_PAGEUP, SDL_SCANCODE_PAGEUP, K_PGUP},
      {SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN, K_PGDN},
      {SDLK_HOME, SDL_SCANCODE_HOME, K_HOME},
      {SDLK_END, SDL_SCANCODE_END, K_END},
      {SDLK_KP_PLUS, SDL_SCANCODE_KP_PLUS, K_ADD},
      {SDLK_KP_MINUS, SDL_SCANCODE_KP_MINUS, K_SUB},
      {SDLK_KP_MULTIPLY, SDL_SCANCODE_KP_MULTIPLY, K_MUL},
      {SDLK_KP_DIVIDE, SDL_SCANCODE_KP_DIVIDE, K_DIV},
      {SDLK_EQUALS, SDL_SCANCODE_EQUALS, 187},
      {SDLK_MINUS, SDL_SCANCODE_MINUS, 189},
      {SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, K_SHIFT},
      {SDLK_RCTRL, SDL_SCANCODE_RCTRL, K_CTRL},
      {SDLK_LALT, SDL_SCANCODE_LALT, K_ALT},
      {SDLK_CAPSLOCK, SDL_SCANCODE_CAPSLOCK, K_CAPS},
      {SDLK_PAUSE, SDL_SCANCODE_PAUSE, K_PAUSE},
      {SDLK_PRINTSCREEN, SDL_SCANCODE_PRINTSCREEN, K_PRTSC},
      {SDLK_NUMLOCKCLEAR, SDL_SCANCODE_NUMLOCKCLEAR, K_NUM},
      {SDLK_LGUI, SDL_SCANCODE_LGUI, K_LWIN},
      {SDLK_APPLICATION, SDL_SCANCODE_APPLICATION, K_APPS},
      {0xE9, SDL_SCANCODE_2, K_2},   // a layout's own character: the key's place
      {0x430, SDL_SCANCODE_F, K_F},  // a letter of another script
      {SDLK_UNKNOWN, SDL_SCANCODE_UNKNOWN, K_UK},
  };
  for (const Case& c : cases) {
    pushKey(SDL_KEYDOWN, c.sym, c.scancode);
    ASSERT_TRUE(ISNEXTMSG());
    EXPECT_EQ(_MS.MESSAGE, WM_KEYDOWN);
    EXPECT_EQ(GETKEY(), c.code) << "keycode " << c.sym;
    EXPECT_TRUE(ISKEY(c.code));
    // Keys that make a control character bring their character event behind them.
    const bool control =
        c.code == K_TAB || c.code == K_BACK || c.code == K_ESC || c.code == K_ENTER;
    // drain also empties the queue between cases. Only Tab, Backspace, Escape and Enter may leave
    // anything behind: a WM_CHAR carrying the key code as its character, except Backspace, whose
    // character is 8.
    for (const MSG& m : drain()) {
      EXPECT_TRUE(control) << "keycode " << c.sym;
      EXPECT_EQ(m.MESSAGE, WM_CHAR);
      EXPECT_EQ(m.WPARAM, static_cast<int32_t>(c.code == K_BACK ? 8 : c.code));
    }
  }
}

// The keypad as NumLock sets it, and keys with Alt held and F10 as the desktop's own keys,
// which are no key presses for ISKEY.
TEST_F(Events, KeypadAndAltKeysAsTheDesktopSendsThem) {
  struct Case {
    SDL_Keycode sym;
    SDL_Scancode scancode;
    Uint16 mod;
    uint32_t message;
    uint32_t code;
  };
  // Without KMOD_NUM, the keypad digits act as the navigation keys printed on them, with 5 as
  // K_CLEAR; with it they are numbers. Alt alone, Alt with NumLock and a bare F10 give system key
  // messages. Left Alt with right Ctrl, as AltGr sends it, and Shift stay ordinary presses.
  const Case cases[] = {
      {SDLK_KP_4, SDL_SCANCODE_KP_4, KMOD_NONE, WM_KEYDOWN, K_LEFT},
      {SDLK_KP_8, SDL_SCANCODE_KP_8, KMOD_NONE, WM_KEYDOWN, K_UP},
      {SDLK_KP_6, SDL_SCANCODE_KP_6, KMOD_NONE, WM_KEYDOWN, K_RIGHT},
      {SDLK_KP_2, SDL_SCANCODE_KP_2, KMOD_NONE, WM_KEYDOWN, K_DOWN},
      {SDLK_KP_7, SDL_SCANCODE_KP_7, KMOD_NONE, WM_KEYDOWN, K_HOME},
      {SDLK_KP_1, SDL_SCANCODE_KP_1, KMOD_NONE, WM_KEYDOWN, K_END},
      {SDLK_KP_9, SDL_SCANCODE_KP_9, KMOD_NONE, WM_KEYDOWN, K_PGUP},
      {SDLK_KP_3, SDL_SCANCODE_KP_3, KMOD_NONE, WM_KEYDOWN, K_PGDN},
      {SDLK_KP_0, SDL_SCANCODE_KP_0, KMOD_NONE, WM_KEYDOWN, K_INS},
      {SDLK_KP_PERIOD, SDL_SCANCODE_KP_PERIOD, KMOD_NONE, WM_KEYDOWN, K_DEL},
      {SDLK_KP_5, SDL_SCANCODE_KP_5, KMOD_NONE, WM_KEYDOWN, K_CLEAR},
      {SDLK_KP_0, SDL_SCANCODE_KP_0, KMOD_NUM, WM_KEYDOWN, K_N0},
      {SDLK_KP_4, SDL_SCANCODE_KP_4, KMOD_NUM, WM_KEYDOWN, K_N4},
      {SDLK_KP_9, SDL_SCANCODE_KP_9, KMOD_NUM, WM_KEYDOWN, K_N9},
      {SDLK_KP_PERIOD, SDL_SCANCODE_KP_PERIOD, KMOD_NUM, WM_KEYDOWN, K_DEC},
      {SDLK_KP_PLUS, SDL_SCANCODE_KP_PLUS, KMOD_NONE, WM_KEYDOWN, K_ADD},  // NumLock aside
      {SDLK_LALT, SDL_SCANCODE_LALT, KMOD_LALT, WM_SYSKEYDOWN, K_ALT},
      {SDLK_n, SDL_SCANCODE_N, KMOD_LALT, WM_SYSKEYDOWN, K_N},
      {SDLK_F4, SDL_SCANCODE_F4, KMOD_RALT | KMOD_NUM, WM_SYSKEYDOWN, K_F4},
      {SDLK_F10, SDL_SCANCODE_F10, KMOD_NONE, WM_SYSKEYDOWN, K_F10},
      {SDLK_n, SDL_SCANCODE_N, KMOD_LALT | KMOD_RCTRL, WM_KEYDOWN, K_N},  // AltGr types
      {SDLK_n, SDL_SCANCODE_N, KMOD_SHIFT, WM_KEYDOWN, K_N},
  };
  // Each case pushes a press and a release. The release message is the press message plus one,
  // both carry the same key, and exactly two messages means none of these keys adds a character
  // event.
  for (const Case& c : cases) {
    pushKey(SDL_KEYDOWN, c.sym, c.scancode, 0, c.mod);
    pushKey(SDL_KEYUP, c.sym, c.scancode, 0, c.mod);
    const std::vector<MSG> got = drain();
    ASSERT_EQ(got.size(), 2u) << "keycode " << c.sym;
    EXPECT_EQ(got[0].MESSAGE, c.message) << "keycode " << c.sym;
    EXPECT_EQ(got[0].WPARAM, static_cast<int32_t>(c.code)) << "keycode " << c.sym;
    EXPECT_EQ(got[1].MESSAGE, c.message + 1) << "keycode " << c.sym;
    EXPECT_EQ(got[1].WPARAM, static_cast<int32_t>(c.code)) << "keycode " << c.sym;
  }
  // An Alt combination becomes current but is not a key press, so ISKEY is false and GETKEY gives
  // 0.
  pushKey(SDL_KEYDOWN, SDLK_n, SDL_SCANCODE_N, 0, KMOD_LALT);
  ASSERT_TRUE(ISNEXTMSG());
  EXPECT_FALSE(ISKEY());
  EXPECT_FALSE(ISKEY(K_N));
  EXPECT_EQ(GETKEY(), 0u);
  // Alt and Esc: its character is the desktop's too.
  pushKey(SDL_KEYDOWN, SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, 0, KMOD_LALT);
  // The press is WM_SYSKEYDOWN, and the character 27 that follows is WM_SYSCHAR rather than
  // WM_CHAR.
  const std::vector<MSG> got = drain();
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[1].MESSAGE, WM_SYSCHAR);
  EXPECT_EQ(got[1].WPARAM, 27);
}

// The same keys typed on a real X server: the keypad with NumLock off and on, Alt and F10.
TEST_F(Events, KeysTypedOnTheDesktop) {
  // Skipped unless SDL_VIDEODRIVER is x11, because the offscreen driver has no server for xdotool
  // to type on.
  if (!onX11()) GTEST_SKIP() << "needs an X server to type on";
  SDL_SetWindowInputFocus(window());
  // A nonzero exit means xdotool did not run or failed, and the test stops before any waiting.
  ASSERT_EQ(std::system("xdotool key KP_Left alt+n F10 Num_Lock KP_Left KP_Delete Num_Lock"), 0);
  const std::vector<std::pair<uint32_t, int32_t>> expected = {
      {WM_KEYDOWN, K_LEFT}, {WM_SYSKEYDOWN, K_ALT}, {WM_SYSKEYDOWN, K_N}, {WM_SYSKEYDOWN, K_F10},
      {WM_KEYDOWN, K_NUM},  {WM_KEYDOWN, K_N4},     {WM_KEYDOWN, K_DEC},  {WM_KEYDOWN, K_NUM}};
  std::vector<std::pair<uint32_t, int32_t>> presses;
  // Polls for up to 200 rounds of 10 ms, about two seconds, because the typed keys arrive
  // asynchronously. Releases and characters are dropped, so only presses are compared. Between the
  // two Num_Lock presses, KP_Left and KP_Delete read as K_N4 and K_DEC.
  for (int i = 0; i < 200 && presses.size() < expected.size(); ++i) {
    while (ISNEXTMSG()) {
      if (ISMSG({WM_KEYDOWN, WM_SYSKEYDOWN})) presses.emplace_back(_MS.MESSAGE, _MS.WPARAM);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(presses, expected);
}

TEST_F(Events, CharactersFollowTheirKeyPress) {
  pushKey(SDL_KEYDOWN, SDLK_a, SDL_SCANCODE_A);
  pushText("a");
  pushKey(SDL_KEYDOWN, SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
  pushKey(SDL_KEYUP, SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
  pushText("\xC3\xA9\xE2\x82\xAC");  // e with an acute accent (Latin-1 233), the euro sign
  const std::vector<MSG> got = drain();
  // Text events come out in push order behind their key press. The Escape press brings its own
  // WM_CHAR 27 before the release. The euro sign has no one-byte code here and arrives as '?'.
  const std::vector<std::pair<uint32_t, int32_t>> expected = {
      {WM_KEYDOWN, 65}, {WM_CHAR, 'a'}, {WM_KEYDOWN, 27}, {WM_CHAR, 27},
      {WM_KEYUP, 27},   {WM_CHAR, 233}, {WM_CHAR, '?'},
  };
  ASSERT_EQ(got.size(), expected.size());
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].MESSAGE, expected[i].first) << i;
    EXPECT_EQ(got[i].WPARAM, expected[i].second) << i;
  }
}

// Each pushed button event gives exactly one message. The press with clicks 2 is still a plain
// left press for ISMOUSELEFT, and the right press is checked by its number, 516.
TEST_F(Events, ButtonsPressAndRelease) {
  pushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20);
  pushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 10, 20);
  pushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20, 2);  // a quick second press
  pushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 3, 4);
  pushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 3, 4);
  pushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 0, 0);

  ASSERT_TRUE(ISNEXTMSG());
  EXPECT_TRUE(ISMOUSELEFT());
  EXPECT_FALSE(ISMOUSERIGHT());
  EXPECT_FALSE(ISKEY());
  EXPECT_EQ(GETKEY(), 0u);
  EXPECT_EQ(_MS.LPARAM, 10 | (20 << 16));  // client position
  EXPECT_EQ(_MS.WPARAM & 0xFFFF, 1);       // the left button is held
  ASSERT_TRUE(ISNEXTMSG());
  EXPECT_EQ(_MS.MESSAGE, WM_LBUTTONUP);
  EXPECT_FALSE(ISMOUSELEFT());
  ASSERT_TRUE(ISNEXTMSG());
  EXPECT_TRUE(ISMOUSELEFT());
  ASSERT_TRUE(ISNEXTMSG());
  EXPECT_TRUE(ISMOUSERIGHT());
  EXPECT_EQ(_MS.MESSAGE, 516u);
  ASSERT_TRUE(ISNEXTMSG());
  EXPECT_EQ(_MS.MESSAGE, WM_RBUTTONUP);
  ASSERT_TRUE(ISNEXTMSG());
  EXPECT_EQ(_MS.MESSAGE, WM_MBUTTONDOWN);
  // Nothing is left after the middle press, which confirms the count of one message per button
  // event.
  EXPECT_FALSE(ISNEXTMSG());
}

// Each wheel notch is worth 120 in the signed high word of WPARAM, so 1 gives 120 and -3 gives
// -360. The flipped event with y 1 must come out negative.
TEST_F(Events, WheelBothWays) {
  pushWheel(1);
  pushWheel(-1);
  pushWheel(-3);
  pushWheel(1, SDL_MOUSEWHEEL_FLIPPED);  // the desktop turned it; the hand turned it toward
  ASSERT_TRUE(ISNEXTMSG());
  EXPECT_TRUE(ISMOUSEWHEEL());
  EXPECT_EQ(_MS.MESSAGE, 522u);
  // WPARAM is signed, so its sign is that of the high word.
  EXPECT_GT(_MS.WPARAM, 0);
  EXPECT_EQ(highWord(_MS.WPARAM), 120);
  ASSERT_TRUE(ISNEXTMSG());
  EXPECT_TRUE(ISMOUSEWHEEL());
  EXPECT_LT(_MS.WPARAM, 0);
  EXPECT_EQ(highWord(_MS.WPARAM), -120);
  ASSERT_TRUE(ISNEXTMSG());
  EXPECT_EQ(highWord(_MS.WPARAM), -360);
  ASSERT_TRUE(ISNEXTMSG());
  EXPECT_LT(_MS.WPARAM, 0);
}

TEST_F(Events, WindowProcedureEventsNeverBecomeCurrent) {
  // A captureless lambda can reach only a static counter. The counter is reset so that repeated
  // runs start from zero.
  static int draws = 0;
  draws = 0;
  _DRAW = [] { ++draws; };
  pushWindowEvent(SDL_WINDOWEVENT_MOVED, 40, 50);
  pushWindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 300, 150);
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.windowID = _HW;
  motion.motion.x = 5;
  motion.motion.y = 6;
  push(motion);
  pushKey(SDL_KEYDOWN, SDLK_b, SDL_SCANCODE_B);
  const std::vector<MSG> got = drain();
  ASSERT_EQ(got.size(), 2u);
  // The move and the size change never become current. The size change still updates GETWIDTH and
  // GETHEIGHT, and together the two call _DRAW twice.
  EXPECT_EQ(got[0].MESSAGE, WM_MOUSEMOVE);  // its pointer-shape event went to WNDPROC alone
  EXPECT_EQ(got[0].LPARAM, 5 | (6 << 16));
  EXPECT_EQ(got[1].MESSAGE, WM_KEYDOWN);
  EXPECT_EQ(GETWIDTH(), 300u);
  EXPECT_EQ(GETHEIGHT(), 150u);
  EXPECT_EQ(draws, 2);  // once for the move, once for the new surfaces
}

TEST_F(Events, DroppedFilesPassWithNoMeaning) {
  SDL_Event e{};
  e.type = SDL_DROPFILE;
  e.drop.windowID = _HW;
  // The path is allocated with SDL_strdup, as SDL hands drop paths to the receiver for SDL_free.
  // Only the message number and the window's survival are checked.
  e.drop.file = SDL_strdup("/tmp/some file.txt");
  push(e);
  ASSERT_TRUE(ISNEXTMSG());
  EXPECT_EQ(_MS.MESSAGE, WM_DROPFILES);
  EXPECT_TRUE(ISWIN());
}

TEST_F(Events, UserEventsThroughTheRing) {
  // WNDPROC with WM_USER stores the parameters in the user ring. Ring entries come out of
  // ISNEXTMSG ahead of queued SDL events, with no window, time or position. GETMSG puts WPARAM in
  // the high 32 bits and adds LPARAM as a signed value, so 5 and -1 give 5*2^32 - 1.
  WNDPROC(_HW, WM_USER, 5, 7);
  WNDPROC(_HW, WM_USER, 5, -1);
  pushKey(SDL_KEYDOWN, SDLK_c, SDL_SCANCODE_C);
  ASSERT_TRUE(ISNEXTMSG());  // the ring goes first
  EXPECT_EQ(_MS.MESSAGE, WM_USER);
  EXPECT_EQ(GETMSG(1024), 5 * 4294967296LL + 7);
  EXPECT_EQ(_MS.HWND, 0u);
  EXPECT_EQ(_MS.TIME, 0u);
  EXPECT_EQ(_MS.PT.X, 0);
  ASSERT_TRUE(ISNEXTMSG());
  EXPECT_EQ(GETMSG(1024), 5 * 4294967296LL - 1);
  ASSERT_TRUE(ISNEXTMSG());
  EXPECT_TRUE(ISKEY(K_C));
  // The current message is a key press, not 1024, so GETMSG answers 0.
  EXPECT_EQ(GETMSG(1024), 0);

  // Posted to the window's queue, a user event comes out twice: from the queue, then, as its
  // dispatch put it in the ring, from the ring.
  platform::postMessage(_HW, WM_USER, 3, 4);
  ASSERT_TRUE(ISNEXTMSG());
  EXPECT_EQ(_MS.MESSAGE, WM_USER);
  EXPECT_EQ(_MS.HWND, _HW);
  ASSERT_TRUE(ISNEXTMSG());
  EXPECT_EQ(_MS.MESSAGE, WM_USER);
  EXPECT_EQ(_MS.HWND, 0u);
  EXPECT_EQ(GETMSG(WM_USER), 3 * 4294967296LL + 4);
  EXPECT_FALSE(ISNEXTMSG());
}

// The ring tests set the indices directly. _MSUSRI is where addUserMessage writes next and _MSI is
// where CUSTOMMSG reads next. Starting at 65530, seven messages fill slots 65530 to 65536 and
// thirteen fill slots 1 to 13, so the writer ends at 14.
TEST(Ring, KeepsOrderAcrossTheWrap) {
  _MSUSRI = _MSI = 65530;
  for (int32_t i = 0; i < 20; ++i) addUserMessage(i, -i);
  EXPECT_EQ(_MSUSRI, 14u);
  for (int32_t i = 0; i < 20; ++i) {
    ASSERT_TRUE(CUSTOMMSG());
    EXPECT_EQ(_MS.WPARAM, i);
    EXPECT_EQ(_MS.LPARAM, -i);
  }
  EXPECT_FALSE(CUSTOMMSG());
  EXPECT_EQ(_MSI, 14u);
}

// Writing 65537 messages from slot 1 goes once round the 65536 slots and one further, so the last
// write overwrites slot 1. The reader, still at 1, gets the newest first, then the older ones from
// slot 2 on, and ends back at slot 1.
TEST(Ring, AWriterAFullRingAheadOverwrites) {
  _MSUSRI = _MSI = 1;
  for (int32_t i = 0; i <= 65536; ++i) addUserMessage(i, 0);
  ASSERT_TRUE(CUSTOMMSG());
  EXPECT_EQ(_MS.WPARAM, 65536);  // the first slot holds the newest
  ASSERT_TRUE(CUSTOMMSG());
  EXPECT_EQ(_MS.WPARAM, 1);
  while (CUSTOMMSG()) {
  }
  EXPECT_EQ(_MSI, 1u);
}

TEST(Ring, IndicesOutsideTheRingStartAgainAtOne) {
  // An index of 0, or any index beyond 65536 up to UINT32_MAX, goes back to 1 before use. The
  // message therefore lands in slot 1, and both indices end at 2.
  for (uint32_t bad : {0u, 65537u, UINT32_MAX}) {
    _MSUSRI = bad;
    _MSI = bad;
    addUserMessage(9, 9);
    EXPECT_EQ(_MSUSRI, 2u);
    ASSERT_TRUE(CUSTOMMSG());
    EXPECT_EQ(_MS.WPARAM, 9);
    EXPECT_EQ(_MSI, 2u);
  }
}

TEST(Queries, ListsAndPackedParameters) {
  _MS = MSG{};
  _MS.MESSAGE = WM_LBUTTONDOWN;
  // ISMSG with a list is true when the current message is any of them, and false for an empty
  // list. GETMSG with a matching list packs the parameters as usual: -2 and 3 give -2*2^32 + 3.
  EXPECT_TRUE(ISMSG({WM_KEYDOWN, WM_LBUTTONDOWN}));
  EXPECT_FALSE(ISMSG({WM_KEYDOWN, WM_KEYUP}));
  EXPECT_FALSE(ISMSG({}));  // no caller passes an empty list
  EXPECT_EQ(GETMSG({}), 0);
  _MS.WPARAM = -2;
  _MS.LPARAM = 3;
  EXPECT_EQ(GETMSG({WM_KEYDOWN, WM_LBUTTONDOWN}), -2 * 4294967296LL + 3);
  EXPECT_EQ(GETKEY(), 0u);
  // The one sum beyond the signed range wraps.
  _MS.WPARAM = INT32_MIN;
  _MS.LPARAM = -1;
  // INT32_MIN times 2^32 is already LLONG_MIN, so adding -1 lands on LLONG_MAX.
  EXPECT_EQ(GETMSG(WM_LBUTTONDOWN), LLONG_MAX);
  // A key press whose second parameter were negative would give WPARAM - 1, as packed.
  _MS.MESSAGE = WM_KEYDOWN;
  _MS.WPARAM = 66;
  _MS.LPARAM = -5;
  // GETKEY reads the key from the packed value: 66*2^32 - 5 equals 65*2^32 + 4294967291, whose
  // high half is 65.
  EXPECT_EQ(GETKEY(), 65u);
}

TEST_F(Events, PointerPositionInClientCoordinates) {
  for (auto [x, y] : {std::pair{0, 0}, {37, 12}, {199, 99}}) {
    // The warp moves the pointer to a client position. GETMOUSEPOS reads that position back, and
    // the window reading equals the screen position minus the window origin.
    SDL_WarpMouseInWindow(window(), x, y);
    EXPECT_EQ(GETMOUSEPOSX(), x);
    EXPECT_EQ(GETMOUSEPOSY(), y);
    EXPECT_EQ(GETMOUSEWINX(), GETMOUSEABSX() - GETPOSX());
    EXPECT_EQ(GETMOUSEWINY(), GETMOUSEABSY() - GETPOSY());
  }
}

TEST_F(Events, EventsForAWindowThatIsGone) {
  const uint32_t old = _HW;
  CLOSEWIN();
  CREATEWIN(50, 50, BLACK, WHITE);
  ASSERT_NE(_HW, old);
  while (ISNEXTMSG()) {
  }
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.windowID = old;
  e.key.keysym.sym = SDLK_a;
  push(e);
  pushWindowEvent(SDL_WINDOWEVENT_CLOSE);
  e.type = SDL_WINDOWEVENT;
  e.window.windowID = old;
  e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
  push(e);
  // Neither event for the old id gives a message, and the close event ends the current window, so
  // ISNEXTMSG and ISWIN are both false.
  EXPECT_FALSE(ISNEXTMSG());
  EXPECT_FALSE(ISWIN());
  // The window went by its close button: its handle is stale, and the queue answers nothing.
  pushKey(SDL_KEYDOWN, SDLK_a, SDL_SCANCODE_A);
  EXPECT_FALSE(ISNEXTMSG());
  // With no window left, the position and border queries give 0.
  EXPECT_EQ(GETPOSX(), 0);
  EXPECT_EQ(GETBORDERTITLE(), 0);
}

TEST(Keys, NamesOfTheRest) {
  // virtualKey is called directly for keys not otherwise covered. SDLK_PLUS on the right-bracket
  // place maps to 187, the same as the equals key.
  EXPECT_EQ(platform::virtualKey(SDLK_COMMA, SDL_SCANCODE_COMMA), 188u);
  EXPECT_EQ(platform::virtualKey(SDLK_PERIOD, SDL_SCANCODE_PERIOD), 190u);
  EXPECT_EQ(platform::virtualKey(SDLK_PLUS, SDL_SCANCODE_RIGHTBRACKET), 187u);
  EXPECT_EQ(platform::virtualKey(SDLK_KP_PERIOD, SDL_SCANCODE_KP_PERIOD), K_DEC);
  EXPECT_EQ(platform::virtualKey(SDLK_SCROLLLOCK, SDL_SCANCODE_SCROLLLOCK), K_SCR);
  EXPECT_EQ(platform::virtualKey(SDLK_HELP, SDL_SCANCODE_HELP), K_HELP);
  EXPECT_EQ(platform::virtualKey(SDLK_SLEEP, SDL_SCANCODE_SLEEP), K_SLEEP);
}

}  // namespace
