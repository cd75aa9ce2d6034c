#include "hex_color.h"

#include <gtest/gtest.h>

#include <QString>

namespace zendrel::design {
namespace {

struct HexCase {
  const char16_t* text;
  int red, green, blue;
};

TEST(ColorFromHex, ReadsTheLowTwentyFourBitsOfTheScannedNumber) {
  const HexCase cases[] = {
      {u"#E8590C", 0xE8, 0x59, 0x0C},
      {u"E8590C", 0xE8, 0x59, 0x0C},
      {u"  #E8590C  ", 0xE8, 0x59, 0x0C},
      {u" E8590C\n", 0xE8, 0x59, 0x0C},
      {u"e8590c", 0xE8, 0x59, 0x0C},
      {u"0xE8590C", 0xE8, 0x59, 0x0C},
      {u"0XE8590C", 0xE8, 0x59, 0x0C},
      {u"#E8590C;", 0xE8, 0x59, 0x0C},  // punctuation at either end goes with the trim
      {u"FFF", 0x00, 0x0F, 0xFF},       // not expanded to six digits
      {u"80E8590C", 0xE8, 0x59, 0x0C},  // first two of eight digits ignored
      {u"", 0, 0, 0},
      {u"#", 0, 0, 0},
      {u"zz", 0, 0, 0},
      {u"0x", 0, 0, 0},
      {u"E8Z90C", 0x00, 0x00, 0xE8},     // reading stops at Z: only E8, which is blue
      {u"#E8 59 0C", 0x00, 0x00, 0xE8},  // inner spaces stay and stop the reading
      {u"é12", 0, 0, 0},                 // a letter is kept by the trim and stops the reading
      {u"-12", 0x00, 0x00, 0x12},
      {u"FFFFFFFFFFFFFFFF", 0xFF, 0xFF, 0xFF},
      {u"10000000000000000", 0xFF, 0xFF, 0xFF},  // too large for 64 bits: all bits set
      {u"123456789ABCDEF0123", 0xFF, 0xFF, 0xFF},
  };
  for (const HexCase& c : cases) {
    const QString text = QString::fromUtf16(c.text);
    SCOPED_TRACE(text.toStdString());
    const QColor color = colorFromHex(text, 0.5);
    EXPECT_EQ(color.red(), c.red);
    EXPECT_EQ(color.green(), c.green);
    EXPECT_EQ(color.blue(), c.blue);
    EXPECT_NEAR(color.alphaF(), 0.5, 1e-4);
    EXPECT_EQ(color.spec(), QColor::Rgb);
  }
}

TEST(ColorFromHex, OpacityComesOnlyFromTheArgument) {
  EXPECT_EQ(colorFromHex(u"FFE8590C", 1.0).alpha(), 255);
  EXPECT_EQ(colorFromHex(u"00E8590C", 1.0).alpha(), 255);
  EXPECT_EQ(colorFromHex(u"#E8590C", 0.0).alpha(), 0);
  EXPECT_EQ(colorFromHex(u"#E8590C", 3.0).alpha(), 255);  // out-of-range opacities are clamped, never invalid
  EXPECT_EQ(colorFromHex(u"#E8590C", -1.0).alpha(), 0);
  EXPECT_TRUE(colorFromHex(u"#E8590C", -1.0).isValid());
}

TEST(HexColorValue, SaturatesAndKeepsReadingPastOverflow) {
  EXPECT_EQ(hexColorValue(u"FFFFFFFFFFFFFFFF"), ~std::uint64_t{0});
  EXPECT_EQ(hexColorValue(u"FFFFFFFFFFFFFFFF0"), ~std::uint64_t{0});
  EXPECT_EQ(hexColorValue(u"0FFFFFFFFFFFFFFFF"), ~std::uint64_t{0});  // leading zero does not overflow
  EXPECT_EQ(hexColorValue(u"0x0x12"), 0u);                            // one prefix only
}

}  // namespace
}  // namespace zendrel::design
