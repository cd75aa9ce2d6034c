/*
 * Checks how profile settings become pipeline options: when lossy options are present at all,
 * which numbers are capped or passed through, and how optimiser levels map to presets. Each test
 * changes its own copy of a default profile's formats, so the tests share no state.
 */
#include <gtest/gtest.h>

#include "orchestrator/options.h"

namespace zendrel_core::orchestrator {
namespace {

TEST(LossyOptions, PresentOnlyForLossyFormatsWithTheirSwitchOn) {
  auto formats = default_profile("t").formats;
  for (Format f : {Format::Jpeg, Format::Png, Format::Gif, Format::WebP, Format::Tiff, Format::Svg}) {
    // This also pins the default profile: its lossy switches must all start off.
    EXPECT_FALSE(lossy_options(formats, f).has_value());
  }
  formats.jpeg.lossy = true;
  formats.jpeg.quality = 250;
  // The action plays no part in lossy_options, so changing it must not affect the JPEG result.
  formats.tiff.action = config::FormatAction::Ignore;
  const auto jpeg = lossy_options(formats, Format::Jpeg);
  ASSERT_TRUE(jpeg.has_value());
  EXPECT_EQ(jpeg->jpeg_quality, 250);  // as stored
  EXPECT_EQ(jpeg->webp_quality, 80);   // fixed value of another format
  EXPECT_FALSE(lossy_options(formats, Format::Png).has_value());
}

TEST(LossyOptions, WebpMethodAndAlphaQualityAreCapped) {
  auto formats = default_profile("t").formats;
  formats.webp.lossy = true;
  formats.webp.method = 9;
  formats.webp.alpha_quality = 150;
  // Above 100 on purpose, to show that quality is left alone while its two neighbours are capped.
  formats.webp.quality = 120;
  const auto webp = lossy_options(formats, Format::WebP);
  ASSERT_TRUE(webp.has_value());
  EXPECT_EQ(webp->webp_method, 6);
  EXPECT_EQ(webp->webp_alpha_quality, 100);
  EXPECT_EQ(webp->webp_quality, 120);
}

TEST(PngLosslessOpts, MaxAndSixAreBothPresetSix) {
  auto formats = default_profile("t").formats;
  // Depends on the default profile's level mapping to 6, since no level has been set yet.
  EXPECT_EQ(png_lossless_opts(formats, config::MetadataPolicy::KeepAll).preset, 6);
  formats.png.lossless.pngopt_level = config::OptLevel::Six;
  EXPECT_EQ(png_lossless_opts(formats, config::MetadataPolicy::KeepAll).preset, 6);
  formats.png.lossless.pngopt_level = config::OptLevel::Two;
  formats.png.lossless.zopfli = true;
  const auto opts = png_lossless_opts(formats, config::MetadataPolicy::KeepColor);
  EXPECT_EQ(opts.preset, 2);
  EXPECT_TRUE(opts.zopfli);
  EXPECT_EQ(opts.metadata, config::MetadataPolicy::KeepColor);
}

}  // namespace
}  // namespace zendrel_core::orchestrator
