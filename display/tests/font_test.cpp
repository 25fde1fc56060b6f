/*
 * Draws text onto a 200 by 60 white bitmap installed as the back buffer _PMAIN, then measures the
 * ink: the pixels that differ from the background, their bounding box and their count. The fixture
 * saves _PMAIN, zeroes the font size and style fields, clears the face name, and restores all of
 * these afterwards, rebuilding the font with SETFONT. GETSTRINGSIZE and GETSTRINGWIDTH leave their
 * size in _STRZ, which the tests compare with the drawn box.
 */
#include "display/font.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/colors.h"
#include "display/debug.h"
#include "display/surface.h"
#include "tests/support/pixels.h"

namespace display {
namespace {

// Where pixels differ from the background colour: their box and their number.
struct Ink : support::Box {
  int count = 0;
};

// The box comes from unlike, and the count is the area minus the pixels equal to background, so
// any other colour counts as ink.
Ink ink(PBITMAP B, uint32_t background) {
  const support::Picture p = support::pictureOf(B);
  return {p.unlike(background), p.width * p.height - p.count(background)};
}

// A white back buffer and the font settings at their start values, restored afterwards.
struct Font : ::testing::Test {
  void SetUp() override {
    saved = _PMAIN;
    _PMAIN = CREATEBMP(200, 60, WHITE);
    resetSettings();
  }
  void TearDown() override {
    // The test's bitmap is freed before the saved one returns, so SETFONT builds the reset font
    // for the original buffer.
    RELEASEBMP(_PMAIN);
    _PMAIN = saved;
    resetSettings();
    SETFONT();
  }
  static void resetSettings() {
    _FW = _FH = _FWG = _FLT = _FUD = _FSK = _FCS = 0;
    _FFN.clear();
  }
  PBITMAP saved = nullptr;
};

TEST_F(Font, DefaultFontDrawsBeforeAnySetting) {
  DRAWTEXTXY("Hello", 10, 20, BLACK);  // no font was ever built for this surface
  const Ink k = ink(_PMAIN, WHITE);
  ASSERT_GT(k.count, 0);
  GETSTRINGSIZE("Hello");
  // The default cell is 16 pixels high, and all the ink must stay inside it, starting from the
  // origin 10,20.
  EXPECT_EQ(_STRZ.CY, 16);
  EXPECT_GE(k.left, 10);
  EXPECT_LT(k.right, 10 + _STRZ.CX);
  EXPECT_GE(k.top, 20);
  EXPECT_LT(k.bottom, 20 + 16);
}

TEST_F(Font, GlyphsLieInsideTheCellOfTheRequestedHeight) {
  SETFONTNAME("Consolas");
  // Each height is drawn with tall and descending characters, so the ink reaches towards both ends
  // of the cell.
  for (uint32_t h : {8u, 12u, 16u, 22u, 30u, 45u}) {
    CLEAR(_PMAIN, WHITE);
    SETFONTSIZE(0, h);
    DRAWTEXTXY("Wg|j\xC9", 7, 5, BLACK);
    const Ink k = ink(_PMAIN, WHITE);
    GETSTRINGSIZE("Wg|j\xC9");
    EXPECT_EQ(_STRZ.CY, static_cast<int32_t>(h)) << h;
    ASSERT_GT(k.count, 0) << h;
    EXPECT_GE(k.top, 5) << h;
    EXPECT_LT(k.bottom, 5 + static_cast<int32_t>(h)) << h;
    EXPECT_GE(k.left, 7) << h;
    EXPECT_LT(k.right, 7 + _STRZ.CX) << h;
    // The glyphs fill the cell: ascenders near its top, descenders near its bottom.
    EXPECT_LE(k.top, 5 + static_cast<int32_t>(h) / 4) << h;
    // For h 16, the top must lie between 5 and 9 and the bottom between 17 and 20, inside the cell
    // from row 5 to row 20.
    EXPECT_GE(k.bottom, 5 + static_cast<int32_t>(h) * 3 / 4) << h;
  }
}

TEST_F(Font, WidthIsTheAverageCharacterWidth) {
  SETFONTNAME("Consolas");
  SETFONTSIZE(10, 22);
  // A width of 10 makes each of the ten digits 10 pixels wide, so the string measures 100; a width
  // of 7 gives 70.
  EXPECT_EQ(GETSTRINGWIDTH("0123456789"), 100u);
  EXPECT_EQ(_STRZ.CY, 22);
  SETFONTSIZE(7, 22);
  EXPECT_EQ(GETSTRINGWIDTH("0123456789"), 70u);
  SETFONTNAME("Courier New");  // a new face keeps the size
  EXPECT_EQ(GETSTRINGWIDTH("0123456789"), 70u);
  EXPECT_EQ(_STRZ.CY, 22);
}

TEST_F(Font, FixedPitchStringTwiceAsLongIsTwiceAsWide) {
  SETFONTNAME("Consolas");
  SETFONTSIZE(0, 20);
  EXPECT_EQ(GETSTRINGWIDTH(""), 0u);
  const uint32_t one = GETSTRINGWIDTH("i1W.");
  EXPECT_GT(one, 0u);
  EXPECT_EQ(GETSTRINGWIDTH("i1W.i1W."), 2 * one);
  // At fixed pitch the width grows linearly with length, and the narrow i measures the same as the
  // wide W.
  EXPECT_EQ(GETSTRINGWIDTH("i"), GETSTRINGWIDTH("W"));
}

TEST_F(Font, PictureShowsBetweenAndInsideGlyphs) {
  SETFONTNAME("Consolas");
  SETFONTSIZE(0, 40);
  CLEAR(_PMAIN, RED);
  DRAWTEXTXY("O O", 20, 10, BLACK);
  const uint32_t w = GETSTRINGWIDTH("O");
  // Row 10 + 22 passes through the middle of the glyphs. The inside of each O and the space stay
  // RED, so glyphs paint only their strokes, not a filled box.
  EXPECT_EQ(getPixel(_PMAIN, 20 + w / 2, 10 + 22), RED);          // inside the first O
  EXPECT_EQ(getPixel(_PMAIN, 20 + w + w / 2, 10 + 22), RED);      // the blank between
  EXPECT_EQ(getPixel(_PMAIN, 20 + 2 * w + w / 2, 10 + 22), RED);  // inside the second O
  EXPECT_EQ(getPixel(_PMAIN, 10, 30), RED);
  EXPECT_GT(ink(_PMAIN, RED).count, 0);
}

TEST_F(Font, TextPositionFollowsTheDrawnText) {
  SETFONTNAME("Consolas");
  SETFONTSIZE(10, 22);
  DRAWTEXTXY("12", 3, 4, BLACK);
  // _FX advances by the drawn width while _FY keeps the start row. Drawing "3" from there gives
  // the same pixels as drawing "123" at once, and with width 10 the end is 3 + 30 = 33.
  EXPECT_EQ(_FX, 3u + GETSTRINGWIDTH("12"));
  EXPECT_EQ(_FY, 4u);
  DRAWTEXTXY("3", _FX, _FY, BLACK);
  const std::vector<uint32_t> continued = support::pictureOf(_PMAIN).rgb;
  CLEAR(_PMAIN, WHITE);
  DRAWTEXTXY("123", 3, 4, BLACK);
  EXPECT_EQ(support::pictureOf(_PMAIN).rgb, continued);
  EXPECT_EQ(_FX, 33u);
}

TEST_F(Font, EmptyStringPaintsNothing) {
  DRAWTEXTXY("", 9, 8, BLACK);
  EXPECT_EQ(ink(_PMAIN, WHITE).count, 0);
  EXPECT_EQ(_FX, 9u);
  EXPECT_EQ(_FY, 8u);
}

TEST_F(Font, TransparentTextPaintsColour256) {
  SETFONTSIZE(0, 22);
  DRAWTEXTXY("EEE", 0, 0, TRANSPARENT);
  int exact = 0;
  // Only pixels exactly equal to 256 are counted, so strokes must carry the value itself rather
  // than leave the background showing.
  for (uint32_t p : support::pictureOf(_PMAIN).rgb) exact += p == TRANSPARENT;
  EXPECT_GT(exact, 10);
}

TEST_F(Font, UnknownFaceFallsBackToAnInstalledOne) {
  SETFONTNAME("No Such Face At All");
  // _FNS is nonzero while a font object exists, so the unknown face still yielded one.
  EXPECT_NE(_FNS, 0u);
  DRAWTEXTXY("abc", 0, 0, BLACK);
  EXPECT_GT(ink(_PMAIN, WHITE).count, 0);
}

// Blanks leave no glyph ink, so any ink after setting _FUD or _FSK is the band alone. The
// underline lies in the lower half of the 22-pixel cell, and the strike-out lies wholly above it.
TEST_F(Font, UnderlineAndStrikeOutPaintBandsUnderBlanks) {
  SETFONTSIZE(0, 22);
  DRAWTEXTXY("   ", 0, 0, BLACK);
  EXPECT_EQ(ink(_PMAIN, WHITE).count, 0);
  _FUD = 1;
  SETFONT();
  DRAWTEXTXY("   ", 0, 0, BLACK);
  const Ink under = ink(_PMAIN, WHITE);
  EXPECT_GT(under.count, 0);
  EXPECT_GT(under.top, 11);
  EXPECT_LT(under.bottom, 22);
  CLEAR(_PMAIN, WHITE);
  _FUD = 0;
  _FSK = 1;
  SETFONT();
  DRAWTEXTXY("   ", 0, 0, BLACK);
  const Ink struck = ink(_PMAIN, WHITE);
  EXPECT_GT(struck.count, 0);
  EXPECT_LT(struck.bottom, under.top);
}

TEST_F(Font, SettingsSurviveANewBackBuffer) {
  SETFONTNAME("Consolas");
  SETFONTSIZE(10, 22);
  RELEASEBMP(_PMAIN);
  _PMAIN = CREATEBMP(100, 40, WHITE);
  SETFONT();  // as the window does for each new back buffer
  DRAWTEXTXY("0", 0, 0, BLACK);
  const Ink k = ink(_PMAIN, WHITE);
  // A box inside 10 by 22, and "00" measuring 20, show that the earlier width and height were
  // applied to the new buffer.
  EXPECT_LT(k.bottom, 22);
  EXPECT_LT(k.right, 10);
  EXPECT_EQ(GETSTRINGWIDTH("00"), 20u);
}

TEST_F(Font, BadInputPaintsNothingOutsideTheSurface) {
  SETFONTSIZE(0, 30);
  // None of these calls may write outside a surface. They cover a null, a released and an empty
  // bitmap, text running off every edge, coordinates near UINT32_MAX, and embedded zero and
  // control bytes.
  DRAWTEXTXY(nullptr, "abc", 0, 0, BLACK);
  DRAWTEXTXY("Wg", 195, 50, BLACK);                   // runs past the right and bottom edges
  DRAWTEXTXY("Wg", 0xFFFFFFF0u, 0xFFFFFFF0u, BLACK);  // left of and above the surface
  DRAWTEXTXY(std::string("a\0b\n\x01\xFF", 6), 0, 0, BLACK);  // any byte is a character
  PBITMAP gone = CREATEBMP(10, 10, WHITE);
  RELEASEBMP(gone);
  DRAWTEXTXY(gone, "abc", 0, 0, BLACK);
  PBITMAP empty = CREATEBMP(0, 0, WHITE);
  DRAWTEXTXY(empty, "abc", 0, 0, BLACK);

  // A size the platform refuses: no font object, and the surface keeps the font it had.
  SETFONTSIZE(0, 100000);
  // The size of 100000 is refused and _FNS drops to 0, yet "W" still draws within the earlier
  // 30-pixel cell.
  EXPECT_EQ(_FNS, 0u);
  CLEAR(_PMAIN, WHITE);
  DRAWTEXTXY("W", 0, 0, BLACK);
  const Ink k = ink(_PMAIN, WHITE);
  EXPECT_GT(k.count, 0);
  EXPECT_LT(k.bottom, 30);
}

}  // namespace
}  // namespace display
