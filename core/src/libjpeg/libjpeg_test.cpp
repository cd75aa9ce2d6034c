/*
 * Holds the project's own libjpeg paths against TurboJPEG's one-call functions: compressing,
 * decompressing and turning an image must give the same bytes, and fail with the same text where
 * the reference fails. The turbo_* helpers produce the references, and tables of sizes, samplings
 * and damaged files feed both sides. A last test runs the same paths under a cancel flag raised at
 * different moments.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "libjpeg/libjpeg.h"
#include "libjpeg/pixels.h"
#include "libjpeg/transform.h"
#include "metadata/test_jpeg_fixture.h"
#include "test_support/cancel_looks.h"

namespace zendrel_core::libjpeg {
namespace {

// What TurboJPEG's one-call functions give, with a fresh handle each: the references the libjpeg paths must match.
result<Bytes> turbo_compress(const Bytes& pixels, int width, int height, int quality, int subsampling) {
  // Starting from a null buffer makes TurboJPEG allocate the output. A pitch of 0 means tightly
  // packed rows.
  const Handle handle(tjInitCompress());
  unsigned char* out = nullptr;
  unsigned long size = 0;
  const int rc =
      tjCompress2(handle.get(), pixels.data(), width, 0, height, subsampling == TJSAMP_GRAY ? TJPF_GRAY : TJPF_RGB,
                  &out, &size, subsampling, quality, TJFLAG_ACCURATEDCT);
  // Taken over before the result is checked, so the buffer is freed on the failure path as well.
  const TjBuffer owned(out);
  if (rc != 0) return make_error(tj_error(handle.get()));
  return Bytes(out, out + size);
}

result<Bytes> turbo_decompress(const Bytes& jpeg, int width, int height) {
  const Handle handle(tjInitDecompress());
  // The caller passes the size from the file's header; TurboJPEG then decodes at full size into
  // three bytes per pixel.
  Bytes rgb(static_cast<std::size_t>(width) * height * 3);
  if (tjDecompress2(handle.get(), jpeg.data(), jpeg.size(), rgb.data(), width, 0, height, TJPF_RGB,
                    TJFLAG_LIMITSCANS) != 0) {
    return make_error(tj_error(handle.get()));
  }
  return rgb;
}

// TJXOPT_PERFECT makes the call fail where a partial iMCU would stay unturned, and TJXOPT_COPYNONE
// leaves out the markers. Stopping on warnings makes damaged input a failure too.
result<Bytes> turbo_transform(const Bytes& jpeg, int op) {
  const Handle handle(tjInitTransform());
  tjtransform transform{};
  // The zeroed remainder of the struct asks for no cropping and no custom filter.
  transform.op = op;
  transform.options = TJXOPT_PERFECT | TJXOPT_COPYNONE;
  unsigned char* out = nullptr;
  unsigned long size = 0;
  const int rc = tjTransform(handle.get(), jpeg.data(), jpeg.size(), 1, &out, &size, &transform,
                             TJFLAG_LIMITSCANS | TJFLAG_STOPONWARNING);
  const TjBuffer owned(out);
  if (rc != 0) return make_error(tj_error(handle.get()));
  return Bytes(out, out + size);
}

// Maps EXIF orientations 2 to 8 to the transform that undoes them: 6 takes index 4, a rotation by
// 90 degrees. Orientation 1 needs no transform and has no entry, so it must not be passed.
int operation_for(std::uint16_t orientation) {
  const int operations[] = {TJXOP_HFLIP, TJXOP_ROT180,     TJXOP_VFLIP, TJXOP_TRANSPOSE,
                            TJXOP_ROT90, TJXOP_TRANSVERSE, TJXOP_ROT270};
  return operations[orientation - 2];
}

// Takes the green byte of each pixel. It need not be a true luma, since both compressors get the
// same plane.
Bytes gray_of(const Bytes& rgb) {
  Bytes gray(rgb.size() / 3);
  for (std::size_t i = 0; i < gray.size(); ++i) gray[i] = rgb[i * 3 + 1];
  return gray;
}

TEST(LibjpegPixels, CompressGivesTurboJpegsBytes) {
  struct Case {
    int width;
    int height;
    int subsampling;
    int quality;
  };
  // Odd sizes leave partial blocks at the right and bottom edges, and a height of 17 also leaves a
  // single row after the first batch of 16. The qualities include both ends of the range, 1 and
  // 100.
  const Case cases[] = {{33, 17, TJSAMP_420, 82},  {64, 48, TJSAMP_444, 95}, {45, 30, TJSAMP_422, 60},
                        {50, 31, TJSAMP_GRAY, 90}, {17, 9, TJSAMP_420, 100}, {8, 8, TJSAMP_444, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " sub " + std::to_string(c.subsampling) +
                 " q" + std::to_string(c.quality));
    Bytes pixels = test::pattern_rgb(c.width, c.height);
    if (c.subsampling == TJSAMP_GRAY) pixels = gray_of(pixels);
    const auto expected = turbo_compress(pixels, c.width, c.height, c.quality, c.subsampling);
    ASSERT_TRUE(expected.ok()) << expected.error().text();
    const auto ours = compress(pixels, static_cast<std::uint32_t>(c.width), static_cast<std::uint32_t>(c.height),
                               c.quality, c.subsampling, CancelFlag::never());
    ASSERT_TRUE(ours.ok()) << ours.error().text();
    EXPECT_EQ(*ours, *expected);
  }
  // Sides beyond libjpeg's limit: its own text.
  const auto wide = compress(Bytes(65501 * 3), 65501, 1, 90, TJSAMP_444, CancelFlag::never());
  ASSERT_FALSE(wide.ok());
  EXPECT_EQ(wide.error().text(), "Maximum supported image dimension is 65500 pixels");
}

TEST(LibjpegPixels, DecompressGivesTurboJpegsPixelsAndFailsWhereItFails) {
  struct Case {
    const char* name;
    Bytes jpeg;
    bool fails;
  };
  // Dropping the last third takes the end marker and part of the image data away but leaves the
  // headers readable, which the frame check below relies on.
  Bytes truncated = test::make_jpeg(64, 64, TJSAMP_420);
  truncated.resize(truncated.size() * 2 / 3);
  // Bytes between the entropy-coded data and the end marker: a warning only, which TurboJPEG still fails.
  Bytes extraneous = test::make_jpeg(32, 24, TJSAMP_444);
  // The last two bytes are the end marker, so the extra bytes land just before it.
  extraneous.insert(extraneous.end() - 2, {0x12, 0x34});
  const Case cases[] = {
      {"baseline 4:2:0", test::make_jpeg(67, 45, TJSAMP_420), false},
      {"baseline 4:2:2", test::make_jpeg(33, 17, TJSAMP_422), false},
      {"progressive 4:4:4", test::make_jpeg(19, 23, TJSAMP_444, true), false},
      {"gray", test::make_jpeg(50, 31, TJSAMP_GRAY), false},
      {"truncated", truncated, true},
      {"extraneous bytes", extraneous, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto frame = read_jpeg_frame(c.jpeg);
    ASSERT_TRUE(frame.ok());
    const auto expected = turbo_decompress(c.jpeg, static_cast<int>(frame->width), static_cast<int>(frame->height));
    Bytes rgb(std::size_t{frame->width} * frame->height * 3);
    const status ours = decompress_rgb(c.jpeg, frame->width, frame->height, rgb, CancelFlag::never());
    // Checks the reference against the table first; if TurboJPEG itself stopped failing on a
    // damaged file, agreement between the two would prove less than it seems.
    ASSERT_EQ(expected.ok(), !c.fails);
    ASSERT_EQ(ours.ok(), !c.fails) << (ours.ok() ? "" : ours.error().text());
    if (c.fails) {
      // Both texts carry the same prefix and the library's own reason, so callers cannot tell
      // which path ran.
      EXPECT_EQ(ours.error().text(), expected.error().text());
    } else {
      EXPECT_EQ(rgb, *expected);
    }
  }
}

// The orientation bake-in is TurboJPEG's exact transform with no markers copied, byte for byte: for every
// orientation, sampling layout and size it gives the same file where that transform succeeds, and fails where it
// fails (a mirrored side with a partial iMCU).
TEST(LibjpegOrient, EveryTurnGivesTurboJpegsBytes) {
  struct Layout {
    const char* name;
    int subsampling;
    bool progressive;
  };
  const Layout layouts[] = {{"4:2:0", TJSAMP_420, false}, {"4:2:2", TJSAMP_422, false},
                            {"4:4:0", TJSAMP_440, false}, {"4:4:4", TJSAMP_444, false},
                            {"gray", TJSAMP_GRAY, false}, {"progressive 4:2:0", TJSAMP_420, true}};
  // Whole iMCUs both ways, across only, down only, neither.
  const std::pair<int, int> sizes[] = {{64, 48}, {48, 30}, {40, 32}, {30, 14}};
  // Counts both outcomes, because a loop in which every transform succeeded, or every one was
  // refused, would pass without testing the other branch.
  int exact = 0;
  int refused = 0;
  for (const Layout& layout : layouts) {
    // Which sides are whole depends on the sampling: 40 is not a multiple of the 16-pixel iMCU
    // width of 4:2:0 and 4:2:2, but it is one of the 8-pixel width of 4:4:4, 4:4:0 and gray.
    for (const auto& [width, height] : sizes) {
      const Bytes source = test::make_jpeg(width, height, layout.subsampling, layout.progressive);
      for (std::uint16_t orientation = 2; orientation <= 8; ++orientation) {
        SCOPED_TRACE(std::string(layout.name) + " " + std::to_string(width) + "x" + std::to_string(height) +
                     " orientation " + std::to_string(orientation));
        const auto expected = turbo_transform(source, operation_for(orientation));
        const auto ours = orient_jpeg(source, orientation, CancelFlag::never());
        // The two must agree on success before either value is used; on a mismatch, the message
        // shows the text of the side that failed.
        ASSERT_EQ(ours.ok(), expected.ok()) << (ours.ok() ? expected.error().text() : ours.error().text());
        if (expected.ok()) {
          EXPECT_EQ(*ours, *expected);
          ++exact;
        } else {
          EXPECT_EQ(ours.error().text(), expected.error().text());
          ++refused;
        }
      }
    }
  }
  EXPECT_GT(exact, 0);
  EXPECT_GT(refused, 0);
}

// Each of the libjpeg paths looks at the flag as it goes: a cancel at its first, a middle or its last look stops it
// with the cancel's own error, and a run that looked gives what one that did not gives.
TEST(LibjpegCancel, ACancelAtAnyLookStopsTheWork) {
  // 96x80 at 4:2:0 is 6 by 5 whole iMCUs, so the exact turns succeed, and its 80 rows take several
  // calls, which gives the flag more than one look.
  const int width = 96;
  const int height = 80;
  const Bytes rgb = test::pattern_rgb(width, height);
  const Bytes jpeg = test::make_jpeg(width, height, TJSAMP_420);
  const Bytes progressive = test::make_jpeg(width, height, TJSAMP_420, true);
  struct Case {
    const char* name;
    std::function<result<Bytes>(const CancelFlag&)> run;
  };
  // Wraps decompress_rgb, which fills a buffer of the caller's, so that it returns its pixels like
  // the other paths and fits the same table.
  const auto decoded = [&](const Bytes& file, const CancelFlag& cancel) -> result<Bytes> {
    Bytes out(rgb.size());
    if (status done = decompress_rgb(file, width, height, out, cancel); !done) return done.error();
    return out;
  };
  // The table covers sequential and progressive input, and a turn that swaps the sides as well as
  // one that keeps them.
  const Case cases[] = {
      {"compress", [&](const CancelFlag& cancel) { return compress(rgb, width, height, 82, TJSAMP_420, cancel); }},
      {"decompress", [&](const CancelFlag& cancel) { return decoded(jpeg, cancel); }},
      {"decompress progressive", [&](const CancelFlag& cancel) { return decoded(progressive, cancel); }},
      {"turn a quarter", [&](const CancelFlag& cancel) { return orient_jpeg(jpeg, 6, cancel); }},
      {"mirror", [&](const CancelFlag& cancel) { return orient_jpeg(progressive, 2, cancel); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The result under a flag that is never raised is the yardstick for the run that the helper
    // lets finish.
    const auto calm = c.run(CancelFlag::never());
    ASSERT_TRUE(calm.ok()) << calm.error().text();
    const auto whole = zendrel_test::expect_a_cancel_at_any_look_stops(c.run);
    ASSERT_TRUE(whole.ok());
    EXPECT_EQ(*whole, *calm);
  }
}

}  // namespace
}  // namespace zendrel_core::libjpeg
