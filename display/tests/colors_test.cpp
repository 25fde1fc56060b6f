/*
 * Checks the colour constants from display/colors.h in two ways. Single values pin the byte
 * layout: red in the lowest byte, green in the next and blue in the third. A table of the named
 * colours, in their declaration order, lets a second test confirm that no constant sets the top
 * byte and that the list climbs in #RRGGBB order. The helper rgb swaps the red and blue bytes so
 * that this order can be compared as plain integers.
 */
#include "display/colors.h"

#include <gtest/gtest.h>

#include <array>

namespace display {
namespace {

// The named colours in their order of declaration.
constexpr std::array<uint32_t, 141> NAMED = {BLACK,
                                             NAVY,
                                             DARKBLUE,
                                             MEDIUMBLUE,
                                             BLUE,
                                             DARKGREEN,
                                             GREEN,
                                             TEAL,
                                             DARKCYAN,
                                             DEEPSKYBLUE,
                                             DARKTURQUOISE,
                                             MEDIUMSPRINGGREEN,
                                             LIME,
                                             SPRINGGREEN,
                                             CYAN,
                                             AQUA,
                                             MIDNIGHTBLUE,
                                             DODGERBLUE,
                                             LIGHTSEAGREEN,
                                             FORESTGREEN,
                                             SEAGREEN,
                                             DARKSLATEGRAY,
                                             LIMEGREEN,
                                             MEDIUMSEAGREEN,
                                             TURQUOISE,
                                             ROYALBLUE,
                                             STEELBLUE,
                                             DARKSLATEBLUE,
                                             MEDIUMTURQUOISE,
                                             INDIGO,
                                             DARKOLIVEGREEN,
                                             CADETBLUE,
                                             CORNFLOWERBLUE,
                                             MEDIUMAQUAMARINE,
                                             DIMGRAY,
                                             SLATEBLUE,
                                             OLIVEDRAB,
                                             SLATEGRAY,
                                             LIGHTSLATEGRAY,
                                             MEDIUMSLATEBLUE,
                                             LAWNGREEN,
                                             CHARTREUSE,
                                             AQUAMARINE,
                                             MAROON,
                                             PURPLE,
                                             OLIVE,
                                             GRAY,
                                             SKYBLUE,
                                             LIGHTSKYBLUE,
                                             BLUEVIOLET,
                                             DARKRED,
                                             DARKMAGENTA,
                                             SADDLEBROWN,
                                             DARKSEAGREEN,
                                             LIGHTGREEN,
                                             MEDIUMPURPLE,
                                             DARKVIOLET,
                                             PALEGREEN,
                                             DARKORCHID,
                                             AMETHYST,
                                             YELLOWGREEN,
                                             SIENNA,
                                             BROWN,
                                             DARKGRAY,
                                             LIGHTBLUE,
                                             GREENYELLOW,
                                             PALETURQUOISE,
                                             LIGHTSTEELBLUE,
                                             POWDERBLUE,
                                             FIREBRICK,
                                             DARKGOLDENROD,
                                             MEDIUMORCHID,
                                             ROSYBROWN,
                                             DARKKHAKI,
                                             SILVER,
                                             MEDIUMVIOLETRED,
                                             INDIANRED,
                                             PERU,
                                             CHOCOLATE,
                                             TAN,
                                             LIGHTGREY,
                                             THISTLE,
                                             ORCHID,
                                             GOLDENROD,
                                             PALEVIOLETRED,
                                             CRIMSON,
                                             GAINSBORO,
                                             PLUM,
                                             BURLYWOOD,
                                             LIGHTCYAN,
                                             LAVENDER,
                                             DARKSALMON,
                                             VIOLET,
                                             PALEGOLDENROD,
                                             LIGHTCORAL,
                                             KHAKI,
                                             ALICEBLUE,
                                             HONEYDEW,
                                             AZURE,
                                             SANDYBROWN,
                                             WHEAT,
                                             BEIGE,
                                             WHITESMOKE,
                                             MINTCREAM,
                                             GHOSTWHITE,
                                             SALMON,
                                             ANTIQUEWHITE,
                                             LINEN,
                                             LIGHTGOLDENRODYELLOW,
                                             OLDLACE,
                                             RED,
                                             FUCHSIA,
                                             MAGENTA,
                                             DEEPPINK,
                                             ORANGERED,
                                             TOMATO,
                                             HOTPINK,
                                             CORAL,
                                             DARKORANGE,
                                             LIGHTSALMON,
                                             ORANGE,
                                             LIGHTPINK,
                                             PINK,
                                             GOLD,
                                             PEACHPUFF,
                                             NAVAJOWHITE,
                                             MOCCASIN,
                                             BISQUE,
                                             MISTYROSE,
                                             BLANCHEDALMOND,
                                             PAPAYAWHIP,
                                             LAVENDERBLUSH,
                                             SEASHELL,
                                             CORNSILK,
                                             LEMONCHIFFON,
                                             FLORALWHITE,
                                             SNOW,
                                             YELLOW,
                                             LIGHTYELLOW,
                                             IVORY,
                                             WHITE};

// A colour in #RRGGBB order, for comparing the declaration order.
uint32_t rgb(uint32_t c) { return (c & 0xFF) << 16 | (c & 0xFF00) | (c >> 16 & 0xFF); }

// Each expected number fixes one byte of the layout. For example, RED is 255, that is 0x0000FF, so
// red sits in bits 0 to 7, and BLUE is 16711680, that is 0xFF0000, in bits 16 to 23.
TEST(Colors, ValuesHoldRedInTheLowByte) {
  EXPECT_EQ(BLACK, 0u);
  EXPECT_EQ(RED, 255u);
  // LIME is 0x00FF00 and GREEN is 0x008000, so green sits in the middle byte, at full and half
  // intensity.
  EXPECT_EQ(LIME, 65280u);
  EXPECT_EQ(GREEN, 32768u);
  EXPECT_EQ(BLUE, 16711680u);
  // NAVY, 8388608 or 0x800000, is half blue, so its nonzero byte is the high one, where the
  // #000080 spelling would suggest the low one.
  EXPECT_EQ(NAVY, 8388608u);
  // YELLOW, 65535 or 0x00FFFF, sets the red and green bytes together, and WHITE sets all three.
  EXPECT_EQ(YELLOW, 65535u);
  EXPECT_EQ(WHITE, 16777215u);
  // AMETHYST is stored as 0xCC6699, which rgb turns into 0x9966CC by swapping its outer bytes.
  EXPECT_EQ(AMETHYST, 13395609u);
  // LIGHTGREY has three equal bytes, 0xD3D3D3, so the swap leaves it unchanged.
  EXPECT_EQ(LIGHTGREY, 13882323u);
  // Written in hex so the bytes can be read off: blue 0xED, green 0x95, red 0x64.
  EXPECT_EQ(CORNFLOWERBLUE, 0xED9564u);
  // These two aliases share one value, which is why the ordering test must allow equal neighbours.
  EXPECT_EQ(AQUA, CYAN);
  EXPECT_EQ(FUCHSIA, MAGENTA);
  // TRANSPARENT is 256, one above RED. It fits inside the 24 colour bits rather than the top byte
  // that the order test keeps at zero.
  EXPECT_EQ(TRANSPARENT, 256u);
}

// Walks the table once. Every entry must have a zero top byte, and each entry's rgb form must be
// at least the one before it. A constant declared out of order, or given a top byte, reports its
// index through the streamed i.
TEST(Colors, DeclaredInAscendingRgbOrderWithoutAlpha) {
  // BLACK is the smallest possible value and WHITE the largest 24-bit one, so they must close the
  // ascending list at each end.
  EXPECT_EQ(NAMED.front(), BLACK);
  EXPECT_EQ(NAMED.back(), WHITE);
  for (size_t i = 0; i < NAMED.size(); ++i) {
    // Shifting right by 24 leaves only the top byte, so a value such as 0xFF000000 would give 255
    // here instead of 0.
    EXPECT_EQ(NAMED[i] >> 24, 0u) << i;
    if (i > 0) {
      // EXPECT_LE rather than EXPECT_LT, because CYAN and AQUA, and FUCHSIA and MAGENTA, stand
      // next to each other with equal values. Raw values would not work here: NAVY, 0x800000, is
      // larger than LIME, 0x00FF00, but rgb gives 0x000080 against 0x00FF00.
      EXPECT_LE(rgb(NAMED[i - 1]), rgb(NAMED[i])) << i;
    }
  }
}

}  // namespace
}  // namespace display
