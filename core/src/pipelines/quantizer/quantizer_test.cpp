/*
 * Checks the quantiser through its public call alone, with pictures computed in the code so that
 * no image files are needed. One group of tests feeds it few colours and demands an exact palette;
 * another feeds it a noisy gradient and bounds the size and mean error of the result. The rest
 * cover cancellation, repeatability, the range of dithering strengths and refused input. Both the
 * exact and the approximate tests pass each result through the same shape check before measuring
 * its error.
 */
#include "pipelines/quantizer/quantizer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace zendrel_core::pipelines::quantizer {
namespace {

using Pixels = std::vector<std::uint8_t>;

// A smooth photo-like picture: gradients plus a little deterministic noise, far more than 256 colours.
Pixels photo(std::uint32_t width, std::uint32_t height) {
  Pixels rgb(std::size_t{width} * height * 3);
  std::uint32_t noise = 12345;
  for (std::uint32_t y = 0; y < height; ++y) {
    for (std::uint32_t x = 0; x < width; ++x) {
      // Unsigned arithmetic wraps by definition, so the sequence is the same on every platform.
      // The low bits of such a generator repeat quickly, hence the shift by 16; the remainder less
      // 4 gives a jitter of -4..4.
      noise = noise * 1103515245u + 12345u;
      const int jitter = static_cast<int>((noise >> 16) % 9) - 4;
      std::uint8_t* p = &rgb[(std::size_t{y} * width + x) * 3];
      // The clamp matters at the edges: with width 160, x = 159 gives 253, and a jitter of 4 makes
      // 257, which the cast alone would turn into 1.
      p[0] = static_cast<std::uint8_t>(std::clamp(static_cast<int>(x * 255 / width) + jitter, 0, 255));
      p[1] = static_cast<std::uint8_t>(std::clamp(static_cast<int>(y * 255 / height) + jitter, 0, 255));
      p[2] = static_cast<std::uint8_t>(std::clamp(128 + static_cast<int>(60 * std::sin(x * 0.05 + y * 0.03)), 0, 255));
    }
  }
  return rgb;
}

double mean_abs_error(const Pixels& rgb, const Quantized& q) {
  double total = 0;
  for (std::size_t i = 0; i < q.indices.size(); ++i) {
    // The bytes are promoted to int before the subtraction, so a negative difference survives
    // until abs.
    for (std::size_t c = 0; c < 3; ++c) total += std::abs(rgb[i * 3 + c] - q.palette[q.indices[i] * 3u + c]);
  }
  // Divides by bytes, not pixels, so the result is the mean error per channel on the 0..255 scale.
  // An empty picture would give 0/0.
  return total / static_cast<double>(rgb.size());
}

// `max_colors` must already be clamped to 1..256. A failed ASSERT returns from this helper only;
// the calling test carries on.
void expect_well_formed(const Quantized& q, std::size_t pixels, std::size_t max_colors) {
  ASSERT_EQ(q.palette.size() % 3, 0u);
  EXPECT_GE(q.colors(), 1u);
  EXPECT_LE(q.colors(), max_colors);
  ASSERT_EQ(q.indices.size(), pixels);
  for (std::uint8_t index : q.indices) ASSERT_LT(index, q.colors());
}

TEST(Quantizer, FewColoursComeBackExactly) {
  struct Case {
    int distinct;
    std::uint16_t asked;
  };
  for (const Case& c : {Case{1, 1}, Case{1, 256}, Case{5, 5}, Case{5, 256}, Case{256, 256}, Case{200, 0 + 200}}) {
    SCOPED_TRACE(std::to_string(c.distinct) + " colours, " + std::to_string(c.asked) + " asked");
    const std::uint32_t width = 37, height = 11;
    Pixels rgb(std::size_t{width} * height * 3);
    for (std::size_t i = 0; i < width * height; ++i) {
      // 7 shares no factor with any `distinct` used here, so the index visits every value of k,
      // and 407 pixels are enough for a full cycle of 256. A multiple of 7 would yield fewer
      // colours than the case states.
      const auto k = static_cast<int>((i * 7) % static_cast<std::size_t>(c.distinct));
      rgb[i * 3] = static_cast<std::uint8_t>(k);
      rgb[i * 3 + 1] = static_cast<std::uint8_t>(255 - k);
      // Wraps past 255 (k = 100 gives 44), which is harmless: red alone keeps the colours
      // distinct.
      rgb[i * 3 + 2] = static_cast<std::uint8_t>(k * 3);
    }
    const auto q = quantize(rgb, width, height, c.asked, 1.0f, CancelFlag::never());
    ASSERT_TRUE(q.ok()) << q.error().text();
    expect_well_formed(*q, width * height, c.asked);
    EXPECT_EQ(q->colors(), static_cast<std::size_t>(c.distinct));
    EXPECT_EQ(mean_abs_error(rgb, *q), 0.0) << "an exact palette must not change any pixel, dithered or not";
  }
}

TEST(Quantizer, ReducesAPhotoToTheAskedSizeWithSmallError) {
  const std::uint32_t width = 160, height = 120;
  const Pixels rgb = photo(width, height);
  for (std::uint16_t asked :
       {std::uint16_t{0}, std::uint16_t{2}, std::uint16_t{16}, std::uint16_t{256}, std::uint16_t{300}}) {
    SCOPED_TRACE(asked);
    for (float dithering : {0.0f, 0.875f}) {
      const auto q = quantize(rgb, width, height, asked, dithering, CancelFlag::never());
      ASSERT_TRUE(q.ok()) << q.error().text();
      // Mirrors the clamping of the request: 0 must behave as 1, and 300 as 256.
      expect_well_formed(*q, width * height, std::clamp<std::size_t>(asked, 1, 256));
      EXPECT_EQ(q->width, width);
      EXPECT_EQ(q->height, height);
    }
  }
  const auto q256 = quantize(rgb, width, height, 256, 0.0f, CancelFlag::never());
  ASSERT_TRUE(q256.ok());
  EXPECT_GT(q256->colors(), 200u) << "a rich picture should use most of the palette";
  EXPECT_LT(mean_abs_error(rgb, *q256), 6.0);
  const auto q16 = quantize(rgb, width, height, 16, 0.0f, CancelFlag::never());
  ASSERT_TRUE(q16.ok());
  EXPECT_LT(mean_abs_error(rgb, *q16), 20.0);
}

// The k-means batches and the mapping of the pixels, dithered or not, each look at the flag: a cancel at any look
// ends the call cancelled, and an uncancelled call that looked gives the same result as one that did not.
TEST(Quantizer, ACancelAtAnyLookStopsIt) {
  const std::uint32_t width = 300, height = 200;
  const Pixels rgb = photo(width, height);
  for (float dithering : {0.0f, 0.875f}) {
    SCOPED_TRACE(dithering);
    ScriptedCancel counting;
    const auto whole = quantize(rgb, width, height, 64, dithering, counting.flag());
    ASSERT_TRUE(whole.ok());
    const auto plain = quantize(rgb, width, height, 64, dithering, CancelFlag::never());
    EXPECT_EQ(whole->palette, plain->palette);
    EXPECT_EQ(whole->indices, plain->indices);
    const std::uint64_t looks = counting.looks();
    // With at least 8 looks, the first, middle and last are three different points, such as 1, 4
    // and 8.
    ASSERT_GE(looks, 8u);
    for (const std::uint64_t at : {std::uint64_t{1}, looks / 2, looks}) {
      SCOPED_TRACE(at);
      // The count from the first run can be reused because equal input makes equal looks. Raising
      // the flag at the very last one proves that its answer still counts.
      ScriptedCancel script(at);
      const auto out = quantize(rgb, width, height, 64, dithering, script.flag());
      ASSERT_FALSE(out.ok());
      EXPECT_EQ(out.error().kind, ErrorKind::Interrupted);
    }
  }
}

TEST(Quantizer, SameInputGivesSameBytes) {
  // 350,000 pixels against a limit of 262,144, so the choice of the sample must be repeatable too.
  const std::uint32_t width = 700, height = 500;  // more pixels than the sample limit
  const Pixels rgb = photo(width, height);
  for (float dithering : {0.0f, 0.5f}) {
    const auto first = quantize(rgb, width, height, 64, dithering, CancelFlag::never());
    const auto second = quantize(rgb, width, height, 64, dithering, CancelFlag::never());
    ASSERT_TRUE(first.ok() && second.ok());
    EXPECT_EQ(first->palette, second->palette);
    EXPECT_EQ(first->indices, second->indices);
  }
}

TEST(Quantizer, DithersOnlyForStrengthsAboveZeroUpToOne) {
  const std::uint32_t width = 64, height = 64;
  const Pixels rgb = photo(width, height);
  const auto plain = quantize(rgb, width, height, 8, 0.0f, CancelFlag::never());
  ASSERT_TRUE(plain.ok());
  // 1.5 must turn dithering off rather than be clamped to 1, and NaN must not slip through the
  // comparisons.
  for (float off : {-1.0f, 1.5f, std::nanf("")}) {
    SCOPED_TRACE(off);
    const auto q = quantize(rgb, width, height, 8, off, CancelFlag::never());
    ASSERT_TRUE(q.ok());
    EXPECT_EQ(q->indices, plain->indices);
  }
  for (float on : {0.8f, 1.0f}) {
    SCOPED_TRACE(on);
    const auto q = quantize(rgb, width, height, 8, on, CancelFlag::never());
    ASSERT_TRUE(q.ok());
    EXPECT_NE(q->indices, plain->indices);
  }
}

TEST(Quantizer, RefusesBuffersThatDoNotMatchAndImpossibleSizes) {
  const Pixels four(4 * 3, 0);
  // 2 × 3 pixels need 18 bytes; the buffer has 12.
  EXPECT_EQ(quantize(four, 2, 3, 16, 0.0f, CancelFlag::never()).error().kind, ErrorKind::InvalidInput);
  // 10,000,000,000 pixels exceed 32 bits. The empty span spares the test a buffer of 30 GB.
  EXPECT_EQ(quantize({}, 100'000, 100'000, 16, 0.0f, CancelFlag::never()).error().kind, ErrorKind::InvalidInput);
  // Zero pixels match an empty buffer, so this is a success, and the palette still holds one
  // colour.
  const auto empty = quantize({}, 0, 5, 16, 0.0f, CancelFlag::never());
  ASSERT_TRUE(empty.ok());
  EXPECT_EQ(empty->colors(), 1u);
  EXPECT_TRUE(empty->indices.empty());
}

}  // namespace
}  // namespace zendrel_core::pipelines::quantizer
