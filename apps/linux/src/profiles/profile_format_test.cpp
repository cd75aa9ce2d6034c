/*
 * Checks the mapping between stored profile fields and editor controls in both directions, mostly
 * with tables of input and expected result. The rows favour the edges: segments that do not exist,
 * stored values outside a control's range, halves that need rounding, and numbers that are not
 * finite. The colours test joins the mapping with the step functions of the design system, because
 * the stored result depends on both. The last test starts from a profile made by the fake engine
 * and changes it step by step, so its order matters.
 */
#include "profiles/profile_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "fakes/fake_engine.h"
#include "step_rule.h"

namespace zendrel::app {
namespace {

namespace M = ProfileMapping;
using zendrel::ChromaSubsampling;
using zendrel::FormatAction;

TEST(ProfileFormat, TabLabelsAreTheOnlyRawValues) {
  QStringList labels;
  for (ProfileFormat format : allProfileFormats()) {
    labels << rawValue(format);
    EXPECT_EQ(profileFormatFromRawValue(rawValue(format)), format);
  }
  EXPECT_EQ(labels, (QStringList{"PNG", "JPEG", "WebP", "AVIF", "GIF", "SVG"}));
  // "png" and "WEBP" differ from a label only in case, and "HEIC" has no tab.
  for (const char* text : {"png", "WEBP", "HEIC", ""}) EXPECT_EQ(profileFormatFromRawValue(text), std::nullopt) << text;
}

TEST(ProfileMapping, SegmentsReadAndWrite) {
  EXPECT_EQ(M::actionSegment(FormatAction::optimize), 0);
  EXPECT_EQ(M::actionSegment(FormatAction::convert), 0);
  EXPECT_EQ(M::actionSegment(FormatAction::ignore), 1);
  // One row gives what each writer stores for the same segment. The rows 2, -1 and 9 show the
  // fallbacks: 2 is no action segment and yields optimize, while -1 and 9 exist for no control and
  // yield 4:2:0 and method 6.
  const struct {
    int segment;
    FormatAction action;
    ChromaSubsampling subsampling;
    std::uint8_t method;
  } writes[] = {
      {0, FormatAction::optimize, ChromaSubsampling::s444, 0}, {1, FormatAction::ignore, ChromaSubsampling::s422, 4},
      {2, FormatAction::optimize, ChromaSubsampling::s420, 6}, {-1, FormatAction::optimize, ChromaSubsampling::s420, 6},
      {9, FormatAction::optimize, ChromaSubsampling::s420, 6},
  };
  for (const auto& w : writes) {
    SCOPED_TRACE(w.segment);
    EXPECT_EQ(M::actionFromSegment(w.segment), w.action) << "convert is never written";
    EXPECT_EQ(M::subsamplingFromSegment(w.segment), w.subsampling);
    EXPECT_EQ(M::webpMethodFromSegment(w.segment), w.method);
    EXPECT_EQ(M::lossyFromSegment(w.segment), w.segment == 1);
  }
  EXPECT_EQ(M::subsamplingSegment(ChromaSubsampling::s444), 0);
  EXPECT_EQ(M::subsamplingSegment(ChromaSubsampling::s422), 1);
  EXPECT_EQ(M::subsamplingSegment(ChromaSubsampling::s420), 2);
  // The index is the stored method, so the segment changes at 2 and again at 6.
  const int methodSegments[] = {0, 0, 1, 1, 1, 1, 2, 2};
  for (int method = 0; method < 8; ++method) EXPECT_EQ(M::webpMethodSegment(method), methodSegments[method]) << method;
  // The largest value the field can hold still lands in the last segment.
  EXPECT_EQ(M::webpMethodSegment(255), 2);
}

// The colours stepper moves from the stored value by the design system's step rule, then the binding clamps.
TEST(ProfileMapping, ColoursStepperFromStoredValues) {
  // Stepping keeps the parity of the stored value: 255 goes down to 253, while up would pass the
  // limit and ends at 256. From 300 both buttons store 256, since colorsFromControl clamps
  // whatever the step gives.
  const struct {
    std::uint16_t stored;
    int shown;
    std::uint16_t afterMinus;
    std::uint16_t afterPlus;
  } cases[] = {
      {256, 256, 254, 256}, {255, 255, 253, 256},
      {2, 2, 2, 4},         {0, 0, 2, 2},  // an edited file: either button stores the lowest count
      {300, 300, 256, 256},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    const int shown = M::colorsControlValue(c.stored);
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(M::colorsFromControl(static_cast<int>(zendrel::design::stepDown(shown, 2, 2))), c.afterMinus);
    EXPECT_EQ(M::colorsFromControl(static_cast<int>(zendrel::design::stepUp(shown, 256, 2))), c.afterPlus);
  }
}

// Rounding comes first: 100.6 becomes 101 and then 100, and -0.6 becomes -1 and then 0. The rows
// 82.5 and 82.49 sit on either side of a half.
TEST(ProfileMapping, QualityRoundsHalvesAwayFromZeroThenClamps) {
  const struct {
    double moved;
    std::uint8_t stored;
  } cases[] = {{82.5, 83}, {82.49, 82},  {0.4, 0},
               {0.5, 1},   {99.5, 100},  {100.6, 100},
               {-0.6, 0},  {1e300, 100}, {std::numeric_limits<double>::quiet_NaN(), 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.moved);
    EXPECT_EQ(M::qualityFromControl(c.moved), c.stored);
  }
  EXPECT_EQ(M::qualityText(250), "250") << "shown as stored";
}

TEST(ProfileMapping, DitheringIsNarrowedAsMovedAndShownAsAPercentage) {
  EXPECT_EQ(M::ditheringFromControl(0.333), 0.333f);
  EXPECT_EQ(M::ditheringFromControl(1.5), 1.5f) << "no clamp";
  // Compared with the widened 0.8f and not with 0.8, because the nearest float to 0.8 is a
  // slightly different number once it is a double.
  EXPECT_EQ(M::ditheringControlValue(0.8f), static_cast<double>(0.8f));
  const float inf = std::numeric_limits<float>::infinity();
  // 0.875 and 0.125 are exact in binary, so 87.5 and 12.5 are true halves and show the rounding
  // away from zero. For 1e17f the percentage is about 1e19, above the int64 limit of about
  // 9.22e18, hence the dash.
  const struct {
    float stored;
    const char* text;
  } cases[] = {
      {0.8f, "80%"},
      {0.875f, "88%"},
      {0.333f, "33%"},
      {0.125f, "13%"},
      {-0.125f, "-13%"},
      {0.0f, "0%"},
      {5.0f, "500%"},
      {1e16f, "1000000027256422400%"},  // 1e16f is 10000000272564224; the percentage fits
      {1e17f, "—"},
      {std::numeric_limits<float>::max(), "—"},
      {inf, "—"},
      {-inf, "—"},
      {std::numeric_limits<float>::quiet_NaN(), "—"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    EXPECT_EQ(M::ditheringText(c.stored), QString::fromUtf8(c.text));
  }
}

TEST(ProfileMapping, DetailRowsFollowEditableSkipAndMode) {
  testing::FakeEngine engine;
  zendrel::Profile p = engine.defaultProfile("x");
  // PNG and AVIF get opposite flags, yet both must come out enabled. JPEG keeps what the fake
  // engine's default gave it, so its check rests on that default.
  p.formats.png.lossy = true;
  p.formats.avif.lossy = false;
  EXPECT_TRUE(M::detailEnabled(p, ProfileFormat::Png, true));
  EXPECT_FALSE(M::detailEnabled(p, ProfileFormat::Png, false));
  EXPECT_FALSE(M::detailEnabled(p, ProfileFormat::Jpeg, true)) << "lossless";
  EXPECT_TRUE(M::detailEnabled(p, ProfileFormat::Avif, true)) << "AVIF's lossy is not consulted";
  EXPECT_FALSE(M::detailEnabled(p, ProfileFormat::Svg, true));
  p.formats.png.action = FormatAction::convert;
  EXPECT_TRUE(M::detailEnabled(p, ProfileFormat::Png, true)) << "convert counts as not skipped";
  EXPECT_FALSE(M::pngSkipped(p));
  // PNG is still lossy at this point, so the disabled rows below come from the skip alone.
  p.formats.png.action = FormatAction::ignore;
  p.formats.avif.action = FormatAction::ignore;
  EXPECT_FALSE(M::detailEnabled(p, ProfileFormat::Png, true));
  EXPECT_FALSE(M::detailEnabled(p, ProfileFormat::Avif, true));
  EXPECT_TRUE(M::pngSkipped(p));
}

}  // namespace
}  // namespace zendrel::app
