/*
 * Checks surfaces pixel by pixel: creation and clearing, pen and brush colours, copies keyed by a
 * colour, scaled and blended copies, the four-at-a-time coverage blend, null, released, empty and
 * oversized surfaces, window contexts and saving as a binary pixmap. Sources with exact patterns
 * are built by put, which writes past the drawing calls into the surface's buffer. Every test
 * releases what it creates and puts back any global colour or main surface it changes, so later
 * tests start from the same state.
 */
#include "display/surface.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "display/colors.h"
#include "display/debug.h"
#include "raster/canvas.h"
#include "raster/raster.h"
#include "raster/screen.h"
#include "tests/support/pixels.h"
#include "tests/support/scratch.h"

namespace display {
namespace {

// Writes one pixel straight into the surface's buffer, to set up sources with exact patterns.
void put(PBITMAP B, int32_t x, int32_t y, uint32_t c) {
  // The context found from the DC gives, through targetOf, the pixel pointer and row width;
  // ASSERT_TRUE returns from put at once if the surface has no buffer. The write is bracketed by
  // willWrite and written on the context's bitmap.
  raster::Target t;
  const raster::Context* context = raster::contextOf(B->DC);
  ASSERT_TRUE(raster::targetOf(*context, t));
  raster::willWrite(*context->bitmap);
  // The index is widened to 64 bits before the multiply, so y times width cannot overflow 32 bits.
  t.pixels[int64_t{y} * t.width + x] = c;
  raster::written(*context->bitmap);
}

// A black disc on a 20 x 20 white surface: the pie of the whole ellipse in (5, 5)-(15, 15).
PBITMAP whiteWithBlackDisc() {
  PBITMAP s = CREATEBMP(20, 20, WHITE);
  SETPENCOLOR(s, BLACK);
  SETBRUSHCOLOR(s, BLACK);
  // Bounding box (5, 5)-(15, 15); the start and end radial points are both (15, 10), and the same
  // point for both gives the pie of the whole ellipse.
  raster::pie(s->DC, 5, 5, 15, 15, 15, 10, 15, 10);
  return s;
}

// Width 10 means x runs 0 to 9, so x = 10 and x = -1 both read back kNoPixel.
TEST(Surface, CreateFillsEveryPixelWithItsColour) {
  PBITMAP b = CREATEBMP(10, 10, RED);
  EXPECT_EQ(b->WIDTH, 10u);
  EXPECT_EQ(b->HEIGHT, 10u);
  EXPECT_EQ(b->COLOR, RED);
  EXPECT_TRUE(b->FILENAME.empty());
  EXPECT_EQ(support::pictureOf(b).rgb, std::vector<uint32_t>(100, RED));
  EXPECT_EQ(getPixel(b, 10, 0), kNoPixel);
  EXPECT_EQ(getPixel(b, -1, 0), kNoPixel);
  RELEASEBMP(b);
}

// The copy takes WIDTH, HEIGHT and COLOR from the record and fills with that COLOR (BLUE), not
// with the LIME that b holds after CLEAR.
TEST(Surface, CreateFromARecordTakesSizeAndColourButNoPixels) {
  PBITMAP b = CREATEBMP(7, 4, BLUE);
  CLEAR(b, LIME);
  PBITMAP c = CREATEBMP(b);
  EXPECT_NE(c, b);
  EXPECT_EQ(c->WIDTH, 7u);
  EXPECT_EQ(c->HEIGHT, 4u);
  EXPECT_EQ(c->COLOR, BLUE);
  EXPECT_EQ(support::pictureOf(c).rgb, std::vector<uint32_t>(28, BLUE));
  RELEASEBMP(b);
  RELEASEBMP(c);
}

// CLEAR with TRANSPARENT leaves the pixels; CLEAR without a colour uses _CBG; CLEAR without a
// surface clears _PMAIN. _CBG and _PMAIN are put back at the end.
TEST(Surface, ClearUsesTheBackgroundColourAndTransparentPaintsNothing) {
  PBITMAP b = CREATEBMP(3, 2, RED);
  CLEAR(b, TRANSPARENT);
  EXPECT_EQ(support::pictureOf(b).rgb, std::vector<uint32_t>(6, RED));
  _CBG = LIME;
  CLEAR(b);
  EXPECT_EQ(support::pictureOf(b).rgb, std::vector<uint32_t>(6, LIME));
  PBITMAP saved = _PMAIN;
  _PMAIN = b;
  _CBG = BLUE;
  CLEAR();
  EXPECT_EQ(support::pictureOf(b).rgb, std::vector<uint32_t>(6, BLUE));
  _PMAIN = saved;
  _CBG = 0;
  RELEASEBMP(b);
}

// The top byte read as 0 to 255: 0x80 gives 128.
TEST(Surface, AlphaIsTheTopByte) {
  EXPECT_EQ(GETALPHA(0x80123456u), 128);
  EXPECT_EQ(GETALPHA(WHITE), 0);
  EXPECT_EQ(GETALPHA(0xFF000000u), 255);
}

// TRANSPARENT selects the raster layer's null pen and brush, held in _PE and _BR, so the line and
// the fill leave every pixel RED.
TEST(Surface, TransparentPenAndBrushAreTheNullObjects) {
  PBITMAP b = CREATEBMP(4, 4, RED);
  SETPENCOLOR(b, TRANSPARENT);
  EXPECT_EQ(_PE, raster::nullPen());
  raster::moveTo(b->DC, 0, 1);
  raster::lineTo(b->DC, 4, 1);
  SETBRUSHCOLOR(b, TRANSPARENT);
  EXPECT_EQ(_BR, raster::nullBrush());
  raster::fillRect(b->DC, 0, 0, 4, 4);
  EXPECT_EQ(support::pictureOf(b).rgb, std::vector<uint32_t>(16, RED));
  // Only the exact value 256 is special: 256 with an alpha byte is an ordinary colour.
  SETPENCOLOR(b, TRANSPARENT | 0x01000000u);
  raster::moveTo(b->DC, 0, 1);
  raster::lineTo(b->DC, 4, 1);
  // The line from x 0 to 4 covers x 3, and the pixel read back there is 256: the top byte given
  // with the pen colour is not kept.
  EXPECT_EQ(getPixel(b, 3, 1), TRANSPARENT);
  RELEASEBMP(b);
}

// DRAWBMP without a key keys on the source's own COLOR, WHITE here, so only the black disc reaches
// the red destination.
TEST(Surface, KeyedCopyLeavesOutTheSourcesOwnColour) {
  PBITMAP s = whiteWithBlackDisc();
  PBITMAP d = CREATEBMP(20, 20, RED);
  DRAWBMP(s, d);
  for (int32_t y = 0; y < 20; ++y) {
    for (int32_t x = 0; x < 20; ++x) {
      const bool disc = getPixel(s, x, y) == BLACK;
      EXPECT_EQ(getPixel(d, x, y), disc ? BLACK : RED) << x << ", " << y;
    }
  }
  EXPECT_EQ(getPixel(d, 10, 10), BLACK);
  EXPECT_EQ(getPixel(d, 0, 0), RED);
  RELEASEBMP(s);
  RELEASEBMP(d);
}

// With TRANSPARENT as key only the exact value 256 is left out: source 256, 257, WHITE gives RED,
// 257, WHITE.
TEST(Surface, KeyedByTransparentCopiesAllButColour256) {
  PBITMAP s = CREATEBMP(3, 1, WHITE);
  put(s, 0, 0, TRANSPARENT);
  put(s, 1, 0, TRANSPARENT + 1);
  PBITMAP d = CREATEBMP(3, 1, RED);
  DRAWBMP(s, d, TRANSPARENT);
  EXPECT_EQ(support::pictureOf(d).rgb, (std::vector<uint32_t>{RED, TRANSPARENT + 1, WHITE}));
  RELEASEBMP(s);
  RELEASEBMP(d);
}

// A 2 x 2 source at (3, 3) on a 4 x 4 surface: only (3, 3), index 15, lands; the other three
// pixels fall outside.
TEST(Surface, UnscaledCopyLandsAtItsPositionAndIsClipped) {
  PBITMAP s = CREATEBMP(2, 2, LIME);
  PBITMAP d = CREATEBMP(4, 4, RED);
  DRAWBMP(s, d, 3, 3, BLACK);
  std::vector<uint32_t> want(16, RED);
  want[15] = LIME;
  EXPECT_EQ(support::pictureOf(d).rgb, want);
  // As signed 32-bit values these positions are -2147483648, far above and left of the surface.
  DRAWBMP(s, d, 0x80000000u, 0x80000000u, BLACK);  // far off the surface: nothing
  EXPECT_EQ(support::pictureOf(d).rgb, want);
  RELEASEBMP(s);
  RELEASEBMP(d);
}

// A 2 x 2 source stretched to 4 x 4: each pixel becomes a 2 x 2 block; with key TRANSPARENT none
// of the four colours is left out.
TEST(Surface, ScaledCopyDoublesEveryPixel) {
  PBITMAP s = CREATEBMP(2, 2, BLACK);
  put(s, 0, 0, RED);
  put(s, 1, 0, LIME);
  put(s, 0, 1, BLUE);
  put(s, 1, 1, WHITE);
  PBITMAP d = CREATEBMP(4, 4, BLACK);
  DRAWBMP(s, d, 0, 0, 4, 4, TRANSPARENT);
  const std::vector<uint32_t> want{RED,  RED,  LIME,  LIME,  RED,  RED,  LIME,  LIME,
                                   BLUE, BLUE, WHITE, WHITE, BLUE, BLUE, WHITE, WHITE};
  EXPECT_EQ(support::pictureOf(d).rgb, want);
  RELEASEBMP(s);
  RELEASEBMP(d);
}

// Source pixels: channel value 200 except the key (white); destination: value 100 everywhere.
struct Blend : ::testing::Test {
  void SetUp() override {
    s = CREATEBMP(2, 1, 0xC8C8C8u);
    // The second source pixel is the key colour, so copies keyed by WHITE leave its destination at
    // 100.
    put(s, 1, 0, WHITE);
    d = CREATEBMP(100, 100, 0x646464u);
  }
  void TearDown() override {
    RELEASEBMP(s);
    RELEASEBMP(d);
  }
  PBITMAP s = nullptr;
  PBITMAP d = nullptr;
};

// Alpha byte 0 with key WHITE behaves as the plain keyed copy: 200 where the source is grey, 100
// under the key.
TEST_F(Blend, AlphaZeroIsTheOpaqueKeyedCopy) {
  DRAWBMP(s, d, WHITE);
  EXPECT_EQ(getPixel(d, 0, 0), 0xC8C8C8u);
  EXPECT_EQ(getPixel(d, 1, 0), 0x646464u);
}

// With alpha 0x80 each channel lands near the middle of 200 and 100: 200 x 127 + 100 x 128 over
// 255 is about 149.8, so 150 within 1; the result has no top byte.
TEST_F(Blend, AlphaHalfMixesWhereTheSourceIsNotKeyedOut) {
  DRAWBMP(s, d, 0x80000000u | WHITE);
  const uint32_t mixed = getPixel(d, 0, 0);
  for (int shift = 0; shift < 24; shift += 8) EXPECT_NEAR((mixed >> shift) & 0xFF, 150, 1);
  EXPECT_EQ(mixed >> 24, 0u);
  EXPECT_EQ(getPixel(d, 1, 0), 0x646464u);
}

// Alpha 0xFF weights the destination fully, so all 10000 pixels stay 0x646464.
TEST_F(Blend, AlphaFullLeavesTheDestination) {
  DRAWBMP(s, d, 0xFF000000u | WHITE);
  EXPECT_EQ(support::pictureOf(d).rgb, std::vector<uint32_t>(10000, 0x646464u));
}

// Only (50, 50) changes; the keyed second pixel at (51, 50) leaves the destination.
TEST_F(Blend, MixLandsAtTheDestinationPositionOnly) {
  DRAWBMP(s, d, 50, 50, 0x80000000u | WHITE);
  for (int32_t y = 0; y < 100; ++y) {
    for (int32_t x = 0; x < 100; ++x) {
      if (x == 50 && y == 50) continue;
      ASSERT_EQ(getPixel(d, x, y), 0x646464u) << x << ", " << y;
    }
  }
  EXPECT_NE(getPixel(d, 50, 50), 0x646464u);
}

// The 2 x 1 source stretched to 4 x 2 at (10, 20): columns 10 and 11 come from the grey pixel and
// mix, 12 and 13 from the keyed white one; row 22 lies below the rectangle.
TEST_F(Blend, ScaledBlendCoversTheDestinationRectangle) {
  DRAWBMP(s, d, 10, 20, 4, 2, 0x80000000u | WHITE);
  for (int32_t y = 20; y < 22; ++y) {
    EXPECT_NE(getPixel(d, 10, y), 0x646464u);
    EXPECT_NE(getPixel(d, 11, y), 0x646464u);
    EXPECT_EQ(getPixel(d, 12, y), 0x646464u);  // keyed out
    EXPECT_EQ(getPixel(d, 13, y), 0x646464u);
  }
  EXPECT_EQ(getPixel(d, 10, 22), 0x646464u);
}

// Text edges blend runs of pixels four at a time: each pixel exactly as blendPixel alone, for
// coverages from none to full and runs that end mid-way through four.
TEST_F(Blend, CoverageRunsBlendAsPixelByPixel) {
  // Lengths 0 to 11 cover the empty run, whole groups of four and remainders of one to three.
  std::mt19937 rng(5);
  const auto byte = [&rng] { return static_cast<uint32_t>(rng() & 0xFF); };
  for (size_t n = 0; n <= 11; ++n) {
    for (int round = 0; round < 200; ++round) {
      const uint32_t color = byte() | byte() << 8 | byte() << 16;
      std::vector<uint32_t> pixels(n);
      std::vector<uint8_t> cover(n);
      for (size_t i = 0; i < n; ++i) {
        pixels[i] = byte() | byte() << 8 | byte() << 16;
        const uint32_t kind = byte() % 4;  // none and full as often as a partial coverage
        cover[i] = static_cast<uint8_t>(kind == 0 ? 0 : kind == 1 ? 255 : byte());
      }
      std::vector<uint32_t> expected = pixels;
      // The expected values are taken pixel by pixel before blendCoverage overwrites pixels in
      // place.
      for (size_t i = 0; i < n; ++i) expected[i] = raster::blendPixel(color, pixels[i], cover[i]);
      raster::blendCoverage(pixels.data(), cover.data(), n, color);
      ASSERT_EQ(pixels, expected) << n << " pixels, colour " << color;
    }
  }
}

TEST(Surface, NilReleasedAndEmptySurfacesAreSafe) {
  RELEASEBMP(nullptr);
  PBITMAP savedMain = _PMAIN;
  PBITMAP savedScreen = _PMSCR;
  _PMAIN = nullptr;
  _PMSCR = nullptr;
  RELEASEBMP();  // before any window
  CLEAR();
  _PMAIN = savedMain;
  _PMSCR = savedScreen;

  PBITMAP live = CREATEBMP(4, 4, RED);
  PBITMAP gone = CREATEBMP(4, 4, RED);
  RELEASEBMP(gone);
  RELEASEBMP(gone);            // a second release does nothing more
  EXPECT_EQ(gone->WIDTH, 4u);  // the record stays
  EXPECT_EQ(getPixel(gone, 0, 0), kNoPixel);
  CLEAR(gone, LIME);
  DRAWBMP(gone, live, BLACK);
  DRAWBMP(live, gone, BLACK);
  DRAWBMP(nullptr, live);
  DRAWBMP(live, nullptr);
  DRAWBMP(live, live, 0x80000000u);  // onto itself, blended
  EXPECT_EQ(support::pictureOf(live).rgb, std::vector<uint32_t>(16, RED));

  PBITMAP zero = CREATEBMP(0, 5, RED);
  EXPECT_EQ(getPixel(zero, 0, 0), kNoPixel);
  DRAWBMP(live, zero, 0, 0, 8, 8, BLACK);
  DRAWBMP(zero, live, 0, 0, 4, 4, BLACK);

  // Too large for the platform: the record has the requested size and no pixels.
  PBITMAP huge = CREATEBMP(1u << 20, 1u << 20, RED);
  EXPECT_EQ(huge->WIDTH, 1u << 20);
  EXPECT_EQ(huge->DC, 0u);
  EXPECT_EQ(huge->HANDLE, 0u);
  CLEAR(huge, LIME);
  DRAWBMP(huge, live, BLACK);
  EXPECT_EQ(getPixel(huge, 0, 0), kNoPixel);
  PBITMAP wide = CREATEBMP(0x80000000u, 1, RED);  // beyond the signed range
  EXPECT_EQ(wide->HANDLE, 0u);
  EXPECT_EQ(getPixel(nullptr, 0, 0), kNoPixel);
  // A null record gives a surface record of width 0, not a null pointer.
  EXPECT_EQ(CREATEBMP(nullptr)->WIDTH, 0u);
  EXPECT_EQ(support::pictureOf(live).rgb, std::vector<uint32_t>(16, RED));
  RELEASEBMP(live);
  RELEASEBMP(zero);
}

// The window side: a window's context paints its pixel buffer and the window is told.
TEST(Surface, WindowContextPaintsTheWindowsPixelsAndTellsTheWindow) {
  // Static so the lambda needs no capture and can be stored in onWindowPainted.
  static std::vector<uint32_t> told;
  told.clear();
  raster::onWindowPainted = [](uint32_t window, const raster::Box*, size_t) {
    told.push_back(window);
  };
  constexpr uint32_t window = 77;
  raster::setWindowPixels(window, 3, 2);
  BITMAP screen;
  screen.HANDLE = window;
  screen.DC = raster::getDc(window);
  screen.WIDTH = 3;
  screen.HEIGHT = 2;
  screen.COLOR = TRANSPARENT;
  // getDc gives the same context for the same window on each call.
  EXPECT_EQ(raster::getDc(window), screen.DC);

  // The back surface takes screen's size and COLOR, TRANSPARENT, so a copy from it is keyed by
  // 256.
  PBITMAP back = CREATEBMP(&screen);
  CLEAR(back, LIME);
  // Pixel (2, 1) is 256, the key, so the copy leaves the RED from CLEAR there, the last of six.
  put(back, 2, 1, TRANSPARENT);
  EXPECT_TRUE(told.empty());  // off-screen drawing tells no window
  CLEAR(&screen, RED);
  DRAWBMP(back, &screen);
  int32_t w = 0;
  int32_t h = 0;
  const uint32_t* p = raster::windowPixels(window, w, h);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(w, 3);
  EXPECT_EQ(h, 2);
  EXPECT_EQ(std::vector<uint32_t>(p, p + 6),
            (std::vector<uint32_t>{LIME, LIME, LIME, LIME, LIME, RED}));
  // One notice for the CLEAR of the window and one for the copy onto it.
  EXPECT_EQ(told, (std::vector<uint32_t>{window, window}));

  RELEASEBMP(&screen);  // gives the context back; the window's context stays its own
  EXPECT_EQ(raster::getDc(window), screen.DC);
  raster::dropWindowPixels(window);
  EXPECT_EQ(raster::windowPixels(window, w, h), nullptr);
  EXPECT_EQ(w, 0);
  CLEAR(&screen, BLUE);  // no pixels any more: nothing happens
  EXPECT_EQ(told.size(), 2u);
  raster::onWindowPainted = nullptr;
  RELEASEBMP(back);
}

// A binary P6 pixmap: the 11-byte header "P6\n2 1\n255\n" then three bytes per pixel; the length
// 17 is given because the data holds zero bytes.
TEST(Surface, SavesABinaryPixmap) {
  PBITMAP b = CREATEBMP(2, 1, RED);
  put(b, 1, 0, 0x030201u);
  const support::ScratchDir dir("surface");
  const std::string path = dir.file("surface_test.ppm");
  ASSERT_TRUE(saveBmp(b, path));
  // The low byte is written first: RED gives FF 00 00 and 0x030201 gives 01 02 03.
  EXPECT_EQ(support::readFile(path), std::string("P6\n2 1\n255\n\xFF\x00\x00\x01\x02\x03", 17));
  RELEASEBMP(b);
  // A released surface and a null one both make saveBmp return false.
  EXPECT_FALSE(saveBmp(b, path));
  EXPECT_FALSE(saveBmp(nullptr, path));
}

}  // namespace
}  // namespace display
