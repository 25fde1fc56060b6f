// Drawing recorded and redrawn only where it changed gives, pixel for pixel, what drawing every
// operation at once gives. Random frames of every kind of operation run on two surfaces: the
// tracked one, and a reference one pixel larger each way, so that no frame's first fill covers
// all of it and every frame is drawn whole there. Between frames, operations change, come and
// go; frames start with a fill of everything or not; sources change or stay; surfaces are read
// in mid-frame, copied onto themselves, made anew; and the frames are copied onto a window
// buffer as a frame is shown.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "display/colors.h"
#include "display/debug.h"
#include "display/font.h"
#include "display/shapes.h"
#include "display/surface.h"
#include "raster/canvas.h"
#include "raster/screen.h"

namespace display {
namespace {

constexpr std::array<uint32_t, 6> kColors{BLACK, WHITE, RED, LIME, 0x000100, 0x808080};

// One drawing operation of a frame, with its random parameters.
struct Step {
  int kind = 0;
  std::array<int32_t, 8> v{};
  uint32_t c0 = 0;
  uint32_t c1 = 0;
  std::string text;
};

class Random {
 public:
  explicit Random(uint32_t seed) : rng_(seed) {}
  int32_t in(int32_t lo, int32_t hi) {
    return std::uniform_int_distribution<int32_t>(lo, hi)(rng_);
  }
  uint32_t color() { return kColors[static_cast<size_t>(in(0, kColors.size() - 1))]; }
  bool chance(int percent) { return in(0, 99) < percent; }

  Step step(int32_t w, int32_t h) {
    Step s;
    s.kind = in(0, 7);
    for (int32_t& x : s.v) x = in(-8, std::max(w, h) + 8);
    s.v[2] = in(-6, w / 2);
    s.v[3] = in(-6, h / 2);
    s.c0 = color();
    s.c1 = chance(10) ? TRANSPARENT : color();
    for (int n = in(1, 4); n > 0; --n) s.text += static_cast<char>(in(32, 255));
    return s;
  }

 private:
  std::mt19937 rng_;
};

// The surfaces of one run: the tracked one, the reference, the source both copy from, and a
// window buffer for each, as FRESHWIN fills the window's.
struct Surfaces {
  int32_t w = 0;
  int32_t h = 0;
  PBITMAP tracked = nullptr;
  PBITMAP reference = nullptr;
  PBITMAP source = nullptr;
  std::array<BITMAP, 2> screens;

  void make(int32_t width, int32_t height) {
    w = width;
    h = height;
    RELEASEBMP(tracked);
    RELEASEBMP(reference);
    tracked = CREATEBMP(w, h, TRANSPARENT);
    reference = CREATEBMP(w + 1, h + 1, TRANSPARENT);
    SETFONT(tracked);
    SETFONT(reference);
    for (size_t i = 0; i < screens.size(); ++i) {
      const uint32_t window = 91 + static_cast<uint32_t>(i);
      raster::setWindowPixels(window, w, h);
      screens[i].HANDLE = window;
      screens[i].DC = raster::getDc(window);
      screens[i].WIDTH = w;
      screens[i].HEIGHT = h;
    }
  }
};

void draw(PBITMAP B, PBITMAP source, const Step& s) {
  const auto& v = s.v;
  switch (s.kind) {
    case 0:
      BAR(B, v[0], v[1], v[2], v[3], s.c0);
      break;
    case 1:
      LINE(B, v[0], v[1], v[2], v[3], s.c0);
      break;
    case 2:
      BAR(B, v[0], v[1], v[2], v[3], s.c0, s.c1);
      break;
    case 3:
      ELLIPSE(B, v[0], v[1], v[2], v[3], 0, 2 * PI, s.c0, s.c1);
      break;
    case 4:
      ELLIPSE(B, v[0], v[1], v[2], v[3], v[4] / 7.0, v[5] / 5.0, s.c0, s.c1);
      break;
    case 5:
      DRAWTEXTXY(B, s.text, static_cast<uint32_t>(v[0]), static_cast<uint32_t>(v[1]), s.c0);
      break;
    case 6:  // keyed, scaled or blended
      DRAWBMP(source, B, v[4] % 9, v[5] % 9, v[6] % 13 + 1, v[7] % 13 + 1,
              static_cast<uint32_t>(v[0]), static_cast<uint32_t>(v[1]), v[2] + 7, v[3] + 7,
              (v[6] % 3 == 0 ? 0x80000000u : 0) | s.c0);
      break;
    default:  // onto itself, from its top-left part
      DRAWBMP(B, B, 0, 0, 6, 6, static_cast<uint32_t>(v[0]), static_cast<uint32_t>(v[1]), 6, 6,
              s.c1 == TRANSPARENT ? 0 : s.c0);
      break;
  }
}

void expectSame(const Surfaces& s, int frame) {
  for (int32_t y = 0; y < s.h; ++y) {
    for (int32_t x = 0; x < s.w; ++x) {
      ASSERT_EQ(getPixel(s.tracked, x, y), getPixel(s.reference, x, y))
          << "frame " << frame << " at " << x << ", " << y;
    }
  }
  int32_t w0 = 0, h0 = 0, w1 = 0, h1 = 0;
  const uint32_t* a = raster::windowPixels(s.screens[0].HANDLE, w0, h0);
  const uint32_t* b = raster::windowPixels(s.screens[1].HANDLE, w1, h1);
  ASSERT_EQ(std::vector<uint32_t>(a, a + w0 * h0), std::vector<uint32_t>(b, b + w1 * h1))
      << "window after frame " << frame;
}

TEST(Recording, EqualsDrawingEverythingAtOnce) {
  raster::onWindowPainted = nullptr;
  SETFONTSIZE(0, 9);
  for (uint32_t seed = 1; seed <= 12; ++seed) {
    Random r(seed);
    Surfaces s;
    s.make(r.in(20, 60), r.in(20, 60));
    s.source = CREATEBMP(12, 12, WHITE);
    std::vector<Step> scene;
    for (int i = r.in(5, 30); i > 0; --i) scene.push_back(r.step(s.w, s.h));
    for (int frame = 0; frame < 40; ++frame) {
      SCOPED_TRACE("seed " + std::to_string(seed));
      // The scene changes a little: a step altered, added or left out.
      for (int i = r.in(0, 3); i > 0; --i) {
        const auto at = static_cast<size_t>(r.in(0, static_cast<int32_t>(scene.size())));
        const int what = r.in(0, 2);
        if (what == 0 && at < scene.size()) scene[at] = r.step(s.w, s.h);
        if (what == 1) scene.insert(scene.begin() + at, r.step(s.w, s.h));
        if (what == 2 && at < scene.size() && scene.size() > 1) scene.erase(scene.begin() + at);
      }
      if (r.chance(30)) {  // the source changes
        const Step c = r.step(12, 12);
        draw(s.source, s.source, Step{0, {r.in(0, 11), r.in(0, 11), 3, 3}, c.c0, 0, ""});
      }
      if (r.chance(5)) s.make(r.in(20, 60), r.in(20, 60));
      const bool whole = r.chance(85);
      const uint32_t background = r.color();
      const int32_t readAt = r.chance(15) ? r.in(0, static_cast<int32_t>(scene.size())) : -1;
      for (PBITMAP B : {s.tracked, s.reference}) {
        if (whole) BAR(B, 0, 0, s.w, s.h, background);
        for (size_t i = 0; i < scene.size(); ++i) {
          if (static_cast<int32_t>(i) == readAt) getPixel(B, 0, 0);
          draw(B, s.source, scene[i]);
        }
      }
      DRAWBMP(s.tracked, &s.screens[0], 0, 0, s.w, s.h, 0, 0, s.w, s.h, 0x000100);
      DRAWBMP(s.reference, &s.screens[1], 0, 0, s.w, s.h, 0, 0, s.w, s.h, 0x000100);
      expectSame(s, frame);
      if (HasFatalFailure()) return;
    }
    RELEASEBMP(s.source);
  }
}

// The boxes a flush repaints go band by band onto the window (a large box by two threads, its
// window rows streamed); a band with the colour key in it takes the keyed copy, one without it
// the plain one. Frames repainted whole (new bitmaps, lists without a whole fill) and frames
// that change a few steps, copied in place or moved: the window and the bitmap equal those of a
// frame painted first (in bands of another height: the reference is a pixel wider) and copied
// after, at a size of one band and at one of many.
TEST(Recording, AFrameShownBandByBandEqualsOneShownAfterPainting) {
  raster::onWindowPainted = nullptr;
  raster::onWindowRowsBegin = nullptr;
  SETFONTSIZE(0, 9);
  // 1092 and 1093 pixels wide give bands of 60 and 59 rows; 1092 x 970 is past a million pixels.
  for (const auto& [w, h] : {std::pair{50, 40}, std::pair{1092, 970}}) {
    SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
    Random r(7);
    Surfaces s;
    s.make(w, h);
    s.source = CREATEBMP(12, 12, WHITE);
    // No copy onto itself: that write is not recorded and would make every frame a whole one.
    const auto step = [&r, w = w, h = h] {
      Step st = r.step(w, h);
      if (st.kind == 7) st.kind = 3;
      return st;
    };
    std::vector<Step> scene;
    for (int i = r.in(20, 60); i > 0; --i) scene.push_back(step());
    const uint32_t background = 0x336699;  // a band without the scene's grey is keyless
    for (int frame = 0; frame < 10; ++frame) {
      if (frame == 6) s.make(w, h);  // its pixels set by the first flush alone
      for (int i = r.in(1, 3); i > 0; --i) {
        scene[static_cast<size_t>(r.in(0, static_cast<int32_t>(scene.size()) - 1))] = step();
      }
      for (PBITMAP B : {s.tracked, s.reference}) {
        if (frame != 3) BAR(B, 0, 0, w, h, background);  // frame 3 is repainted whole
        for (const Step& step : scene) draw(B, s.source, step);
      }
      getPixel(s.reference, 0, 0);             // painted before the copy
      const uint32_t at = frame >= 8 ? 7 : 0;  // the last frames land moved on the window
      DRAWBMP(s.tracked, &s.screens[0], 0, 0, w, h, at, at / 2, w, h, 0x808080);
      DRAWBMP(s.reference, &s.screens[1], 0, 0, w, h, at, at / 2, w, h, 0x808080);
      expectSame(s, frame);
      if (HasFatalFailure()) return;
    }
    RELEASEBMP(s.source);
  }
}

// A bitmap drawn on and never read keeps a bounded list: past its length the list is painted,
// and what follows lands on those pixels.
TEST(Recording, ALongListNeverReadIsPaintedInTurn) {
  constexpr int32_t kSide = 16;
  constexpr std::array<uint32_t, 5> kOpaque{BLACK, WHITE, RED, LIME, 0x808080};
  PBITMAP B = CREATEBMP(kSide, kSide, BLACK);
  std::array<uint32_t, kSide * kSide> expected{};
  expected.fill(BLACK);
  for (uint32_t i = 0; i < 150000; ++i) {
    const int32_t x = static_cast<int32_t>(i * 7 % kSide);
    const int32_t y = static_cast<int32_t>(i / 5 % kSide);
    const uint32_t c = kOpaque[i % kOpaque.size()];
    BAR(B, x, y, 1, 1, c);
    expected[static_cast<size_t>(y * kSide + x)] = c;
  }
  for (int32_t y = 0; y < kSide; ++y) {
    for (int32_t x = 0; x < kSide; ++x) {
      ASSERT_EQ(getPixel(B, x, y), expected[static_cast<size_t>(y * kSide + x)]) << x << ", " << y;
    }
  }
  RELEASEBMP(B);
}

}  // namespace
}  // namespace display
