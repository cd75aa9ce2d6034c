#include <avif/avif.h>
#include <gif_lib.h>
#include <gtest/gtest.h>
#include <turbojpeg.h>
#include <webp/decode.h>
#include <webp/encode.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "convert/convert.h"
#include "test_support/process_watch.h"
#include "test_support/stand_in_helpers.h"
#include "thread_pool/helper_process.h"

namespace zendrel_core::convert {
namespace {

// Red rises from 0 to 255 across the width and green down the height, while blue stays at 77. With
// `half_alpha` the even columns get alpha 128 and the odd ones 255, so no pixel is fully
// transparent.
RgbaImage gradient(std::uint32_t width, std::uint32_t height, bool half_alpha = false) {
  RgbaImage image{width, height, Bytes(std::size_t{width} * height * 4)};
  for (std::uint32_t y = 0; y < height; ++y) {
    for (std::uint32_t x = 0; x < width; ++x) {
      std::uint8_t* p = &image.pixels[(std::size_t{y} * width + x) * 4];
      // The divisor is at least 1, so a side of one pixel gives 0 and no division by zero. At
      // width 33, column 16 gives 16 × 255 / 32 = 127.
      p[0] = static_cast<std::uint8_t>(x * 255 / std::max(1u, width - 1));
      p[1] = static_cast<std::uint8_t>(y * 255 / std::max(1u, height - 1));
      p[2] = 77;
      p[3] = half_alpha && x % 2 == 0 ? 128 : 255;
    }
  }
  return image;
}

TEST(FlattenOnWhite, CompositesOverWhiteAndIgnoresTrailingBytes) {
  // Three pixels and two stray bytes. Red at alpha 128 keeps 255 in its red channel, while green
  // and blue become 255 × 127 / 255 = 127; the opaque pixel is unchanged and the one with alpha 0
  // turns white whatever its colour. The last two bytes make no whole pixel and add nothing.
  const Bytes rgba = {255, 0, 0, 128, 10, 20, 30, 255, 10, 20, 30, 0, 9, 9};
  EXPECT_EQ(flatten_on_white(rgba), (Bytes{255, 127, 127, 10, 20, 30, 255, 255, 255}));
}

TEST(OutputPathFor, ReplacesOrAppendsTheExtension) {
  // Only a dot inside the file name counts: the one in "/a.b/" is left alone, and of two
  // extensions just the last is replaced. A name ending in a dot has an empty extension, so the
  // result has one dot, not two.
  const std::pair<const char*, const char*> cases[] = {
      {"photo.jpeg", "photo.png"},     {"scan", "scan.png"},
      {".hidden", ".hidden.png"},      {"archive.tar.gif", "archive.tar.png"},
      {"/a.b/scan", "/a.b/scan.png"},  {"/x/.hidden", "/x/.hidden.png"},
      {"dir/photo.", "dir/photo.png"},
  };
  for (const auto& [in, out] : cases) {
    SCOPED_TRACE(in);
    EXPECT_EQ(output_path_for(in, "png"), out);
  }
}

TEST(RgbaToDynamic, RefusesBuffersThatDoNotMatch) {
  // 2 × 2 pixels need 16 bytes, so 15 is one short.
  EXPECT_TRUE(rgba_to_dynamic(Bytes(16), 2, 2).ok());
  const auto wrong = rgba_to_dynamic(Bytes(15), 2, 2);
  ASSERT_FALSE(wrong.ok());
  EXPECT_EQ(wrong.error().text(), "invalid RGBA buffer (2x2)");
  // Zero bytes do equal 4 × 0 × 5, so the length test alone would let this through; the rule that
  // both sides are non-zero refuses it.
  EXPECT_FALSE(rgba_to_dynamic(Bytes(), 0, 5).ok());
}

TEST(EncodeJpeg, WritesA420JpegOfTheFlattenedImage) {
  // Neither side is a multiple of 16, the block size of 4:2:0 coding, so the partial blocks at the
  // right and bottom edges are covered too. The alpha makes the flattening matter.
  const auto image = gradient(33, 17, true);
  const auto jpeg = encode_jpeg(image, CancelFlag::never());
  ASSERT_TRUE(jpeg.ok()) << jpeg.error().text();
  tjhandle handle = tjInitDecompress();
  int width = 0, height = 0, subsamp = 0, colorspace = 0;
  ASSERT_EQ(tjDecompressHeader3(handle, jpeg->data(), jpeg->size(), &width, &height, &subsamp, &colorspace), 0);
  tjDestroy(handle);
  EXPECT_EQ(width, 33);
  EXPECT_EQ(height, 17);
  EXPECT_EQ(subsamp, TJSAMP_420);

  // Quality 82, 4:2:0, standard Huffman tables and the accurate DCT (the default of the newer TurboJPEG
  // interface; the older one picks the fast DCT below quality 96 unless asked).
  const Bytes rgb = flatten_on_white(image.pixels);
  tjhandle reference = tjInitCompress();
  // Starts null so that TurboJPEG allocates the output itself, which is why it goes back through
  // tjFree.
  unsigned char* out = nullptr;
  unsigned long out_size = 0;
  ASSERT_EQ(
      tjCompress2(reference, rgb.data(), 33, 33 * 3, 17, TJPF_RGB, &out, &out_size, TJSAMP_420, 82, TJFLAG_ACCURATEDCT),
      0);
  // Equality of every byte pins the settings as well as the picture: another quality, subsampling
  // or DCT would give a different file.
  EXPECT_EQ(*jpeg, Bytes(out, out + out_size));
  tjFree(out);
  tjDestroy(reference);

  // Too wide for libjpeg: the library's own text.
  for (std::uint32_t wide : {65501u, 70000u}) {
    SCOPED_TRACE(wide);
    const auto refused = encode_jpeg(RgbaImage{wide, 1, Bytes(std::size_t{wide} * 4, 255)}, CancelFlag::never());
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error().text(),
              "turbojpeg failed: TurboJPEG error: Maximum supported image dimension is 65500 pixels");
  }
  // The largest side libjpeg takes still encodes, which fixes the limit from both sides.
  EXPECT_TRUE(encode_jpeg(RgbaImage{65500, 1, Bytes(std::size_t{65500} * 4, 255)}, CancelFlag::never()).ok());
}

TEST(EncodeWebp, IsLosslessAndKeepsAlpha) {
  const auto image = gradient(20, 9, true);
  const auto webp = encode_webp_lossless(image, CancelFlag::never());
  ASSERT_TRUE(webp.ok()) << webp.error().text();
  int width = 0, height = 0;
  std::uint8_t* decoded = WebPDecodeRGBA(webp->data(), webp->size(), &width, &height);
  ASSERT_NE(decoded, nullptr);
  // Exact equality covers the colours too: libwebp may alter colour values only under fully
  // transparent pixels, and this image has none.
  EXPECT_EQ(Bytes(decoded, decoded + image.pixels.size()), image.pixels);
  WebPFree(decoded);
  // One pixel above WebP's limit of 16383, with a buffer of the right length, so the side is the
  // only reason to refuse.
  EXPECT_FALSE(encode_webp_lossless(RgbaImage{16384, 1, Bytes(16384 * 4)}, CancelFlag::never()).ok());
}

TEST(EncodeAvif, WritesADecodableImageWithAlpha) {
  // 256 pixels are far below the helper limit, so this encoding runs in the test's own process.
  const auto image = gradient(16, 16, true);
  const auto avif = encode_avif(image, 60, 10, CancelFlag::never());
  ASSERT_TRUE(avif.ok()) << avif.error().text();
  avifDecoder* decoder = avifDecoderCreate();
  ASSERT_EQ(avifDecoderSetIOMemory(decoder, avif->data(), avif->size()), AVIF_RESULT_OK);
  // Parsing reads the container's header, enough for the size and the alpha flag; no pixel is
  // decoded here.
  ASSERT_EQ(avifDecoderParse(decoder), AVIF_RESULT_OK);
  EXPECT_EQ(decoder->image->width, 16u);
  EXPECT_NE(decoder->alphaPresent, 0);
  avifDecoderDestroy(decoder);
  // Three bytes where 2 × 2 pixels need 16: the length is checked before libavif is called.
  EXPECT_EQ(encode_avif(RgbaImage{2, 2, Bytes(3)}, 60, 6, CancelFlag::never()).error().text(),
            "invalid RGBA buffer for AVIF (2x2)");
}

// Pixels that no encoder gets through quickly.
RgbaImage noise(std::uint32_t width, std::uint32_t height) {
  RgbaImage image{width, height, Bytes(std::size_t{width} * height * 4)};
  // A fixed seed gives the same pixels in each run. The generator relies on unsigned arithmetic
  // wrapping at 2^32.
  std::uint32_t state = 12345;
  for (std::uint8_t& sample : image.pixels) {
    state = state * 1664525u + 1013904223u;
    // The top byte is taken because the low bits of such a generator repeat after short periods.
    // Alpha is noise as well.
    sample = static_cast<std::uint8_t>(state >> 24);
  }
  return image;
}

// A large AVIF encoding runs in a helper process and gives the bytes the same encoding gives in this one.
TEST(EncodeAvif, ALargeImageInAHelperGivesTheBytesOfAnEncodingHere) {
  // Without a helper program encode_avif falls back to encoding in this process, and the
  // comparison below would pass without having tested a helper.
  ASSERT_TRUE(thread_pool::helper_program(thread_pool::avif_encoder_helper).has_value());
  // 320 × 240 is 76,800 pixels, above the limit of 65,536.
  const auto image = gradient(320, 240, true);
  const auto helped = encode_avif(image, 60, 10, CancelFlag::never());
  ASSERT_TRUE(helped.ok()) << helped.error().text();
  // The helper takes a quantizer, not a quality: quality 60 becomes ((100 - 60) × 63 + 50) / 100 =
  // 25. If that formula changes, this argument must follow.
  const std::string_view arguments[] = {"320", "240", "25", "10"};
  const std::span<const std::uint8_t> inputs[] = {image.pixels};
  const auto here = avif_in_helper(arguments, inputs);
  ASSERT_TRUE(here.ok()) << here.error().text();
  EXPECT_EQ(*helped, *here);
}

// The encoders whose one library call runs in a helper process: a cancel while it runs (at the first look after
// the helper started) ends the encoder cancelled, with the helper killed and waited for.
TEST(EncodeInAHelper, ACancelWhileTheHelperRunsLeavesNoProcessBehind) {
  // More than a million pixels, well above the AVIF helper limit. With speed 0, libavif's slowest,
  // the AVIF helper still has work left when the cancel is seen.
  const auto image = noise(1024, 1024);
  struct Case {
    const char* name;
    std::string_view helper;
    std::function<result<Bytes>(const CancelFlag&)> encode;
  };
  const Case cases[] = {
      {"avif", thread_pool::avif_encoder_helper,
       [&](const CancelFlag& cancel) { return encode_avif(image, 60, 0, cancel); }},
      {"webp", thread_pool::encoder_helper,
       [&](const CancelFlag& cancel) { return encode_webp_lossless(image, cancel); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Checked first, since a missing helper would send the encoding down another road and the test
    // would say nothing about processes.
    ASSERT_TRUE(thread_pool::helper_program(c.helper).has_value());
    // Looks: the encoder's own before it starts, the helper's before its start, then one after its first wait.
    ScriptedCancel script(3);
    const auto out = c.encode(script.flag());
    ASSERT_FALSE(out.ok());
    EXPECT_EQ(out.error().kind, ErrorKind::Interrupted);
    EXPECT_GE(script.looks(), 3u) << "the encoding never waited for a helper";
    EXPECT_TRUE(zendrel_test::no_child_processes()) << "a helper outlived its cancel";
  }
}

// A helper's answer is checked before it is used: an empty one, bytes that are not the format's, or a file of
// another size make the encoder fail with what was wrong, as a helper killed from outside does; never an output.
// A right answer goes through, so the check is not refusing everything.
TEST(EncodeInAHelper, AnAnswerThatIsNotTheImageFailsTheEncoder) {
  zendrel_test::StandIns stand_ins({"zendrel-avif-encoder", "zendrel-encoder"});
  // When this is true the test ends here, and none of the checks below run in this process.
  if (stand_ins.ran_in_copy()) return;
  // 256 × 256 is exactly 65,536 pixels, the smallest size that encode_avif gives to a helper.
  const auto image = gradient(256, 256, true);
  const auto small = gradient(16, 16, true);
  const auto small_avif = encode_avif(small, 60, 10, CancelFlag::never());
  const auto small_webp = encode_webp_lossless(small, CancelFlag::never());
  ASSERT_TRUE(small_avif.ok() && small_webp.ok());
  const std::string_view arguments[] = {"256", "256", "25", "10"};
  const std::span<const std::uint8_t> inputs[] = {image.pixels};
  const auto right_avif = avif_in_helper(arguments, inputs);
  ASSERT_TRUE(right_avif.ok());
  std::uint8_t* encoded = nullptr;
  // Straight from libwebp for the same reason. It need not match the encoder's settings: the test
  // only asks that a valid image of the right size comes back unchanged.
  const std::size_t encoded_size = WebPEncodeLosslessRGBA(image.pixels.data(), 256, 256, 256 * 4, &encoded);
  ASSERT_GT(encoded_size, 0u);
  const Bytes right_webp(encoded, encoded + encoded_size);
  WebPFree(encoded);
  // Grows to 5,000 bytes of plain text, which carry no image signature.
  std::string data;
  while (data.size() < 5'000) data += "data";

  struct Road {
    const char* name;
    std::function<result<Bytes>()> encode;
    // References, not copies: the encoded images above must outlive the table.
    const Bytes& other_size;
    const Bytes& right;
    std::string not_valid;
    std::string killed;
  };
  const Road roads[] = {
      {"avif", [&] { return encode_avif(image, 60, 10, CancelFlag::never()); }, *small_avif, *right_avif,
       "avifenc failed: the helper's answer is not a valid AVIF image", "avifenc failed: helper ended by signal 9"},
      {"webp", [&] { return encode_webp_lossless(image, CancelFlag::never()); }, *small_webp, right_webp,
       "WebP encode failed: the helper's answer is not a valid WebP image",
       "WebP encode failed: helper ended by signal 9"},
  };
  for (const Road& road : roads) {
    SCOPED_TRACE(road.name);
    struct Answer {
      const char* name;
      std::function<void()> give;
      std::string text;
    };
    const Answer answers[] = {
        {"empty", [&] { stand_ins.answer(""); }, road.not_valid},
        {"data", [&] { stand_ins.answer(data); }, road.not_valid},
        {"another size", [&] { stand_ins.answer(road.other_size); }, road.not_valid},
        {"killed", [&] { stand_ins.killed(); }, road.killed},
    };
    for (const Answer& answer : answers) {
      SCOPED_TRACE(answer.name);
      answer.give();
      const auto out = road.encode();
      ASSERT_FALSE(out.ok()) << out->size() << " bytes taken from a bad answer";
      EXPECT_EQ(out.error().text(), answer.text);
    }
    stand_ins.answer(road.right);
    const auto out = road.encode();
    ASSERT_TRUE(out.ok()) << out.error().text();
    EXPECT_EQ(*out, road.right);
  }
}

// A whole GIF read back with giflib (every frame and extension block), closed when it goes.
struct SlurpedGif {
  // The read position in a byte string owned by the caller, which must stay alive while giflib
  // reads.
  struct Source {
    const Bytes* bytes = nullptr;
    std::size_t pos = 0;
  };
  struct Closer {
    void operator()(GifFileType* gif) const {
      int error = 0;
      DGifCloseFile(gif, &error);
    }
  };
  // On the heap so that its address holds when the struct is moved, as giflib keeps the pointer.
  // Declared before `gif`, so on destruction the file is closed first.
  std::unique_ptr<Source> source;
  std::unique_ptr<GifFileType, Closer> gif;
};

// A null `gif` in the result means that the file could not be opened or that some part of it could
// not be read.
SlurpedGif slurp(const Bytes& bytes) {
  SlurpedGif out;
  out.source = std::make_unique<SlurpedGif::Source>(SlurpedGif::Source{&bytes, 0});
  int error = 0;
  GifFileType* gif = DGifOpen(
      out.source.get(),
      [](GifFileType* g, GifByteType* buffer, int n) {
        auto* source = static_cast<SlurpedGif::Source*>(g->UserData);
        // Near the end fewer bytes than asked for are handed over, and none after it; giflib takes
        // a short read as an error, so a truncated file fails.
        const std::size_t take =
            std::min<std::size_t>(static_cast<std::size_t>(n), source->bytes->size() - source->pos);
        std::copy_n(source->bytes->data() + source->pos, take, buffer);
        source->pos += take;
        return static_cast<int>(take);
      },
      &error);
  out.gif.reset(gif);
  if (gif != nullptr && DGifSlurp(gif) != GIF_OK) out.gif.reset();
  return out;
}

TEST(EncodeGif, WritesOneLoopingFrameOfTheWholeScreen) {
  // 1,200 pixels, all of different colours, so the quantizer has to reduce them to a table of at
  // most 256.
  const auto image = gradient(40, 30);
  const auto gif = encode_gif(image, CancelFlag::never());
  ASSERT_TRUE(gif.ok()) << gif.error().text();
  EXPECT_EQ(std::string(gif->begin(), gif->begin() + 6), "GIF89a");
  auto reader = slurp(*gif);
  ASSERT_TRUE(reader.gif != nullptr);
  GifFileType* decoded = reader.gif.get();
  EXPECT_EQ(decoded->SWidth, 40);
  EXPECT_EQ(decoded->SHeight, 30);
  EXPECT_EQ(decoded->ImageCount, 1);
  // A power of two shares no bit with the number below it: 256 & 255 is 0, while 3 & 2 is not. GIF
  // can store only such table sizes.
  EXPECT_EQ(decoded->SColorMap->ColorCount & (decoded->SColorMap->ColorCount - 1), 0);

  // Three colours: a table of four whose last entry is black padding; a looping application extension and a
  // graphic control block with delay 0, disposal 1 and no transparency before the one full-screen frame.
  RgbaImage three{6, 1, {}};
  for (int i = 0; i < 6; ++i) {
    const std::uint8_t colour[3][4] = {{200, 10, 10, 255}, {10, 200, 10, 255}, {10, 10, 200, 255}};
    three.pixels.insert(three.pixels.end(), colour[i % 3], colour[i % 3] + 4);
  }
  const auto small = encode_gif(three, CancelFlag::never());
  ASSERT_TRUE(small.ok()) << small.error().text();
  reader = slurp(*small);
  ASSERT_TRUE(reader.gif != nullptr);
  decoded = reader.gif.get();
  ASSERT_NE(decoded->SColorMap, nullptr);
  EXPECT_EQ(decoded->SColorMap->ColorCount, 4);
  const GifColorType padding = decoded->SColorMap->Colors[3];
  // The components are unsigned, so a sum of 0 means that each one is 0.
  EXPECT_EQ(padding.Red + padding.Green + padding.Blue, 0);
  ASSERT_EQ(decoded->ImageCount, 1);
  const SavedImage& frame = decoded->SavedImages[0];
  EXPECT_EQ(frame.ImageDesc.Left, 0);
  EXPECT_EQ(frame.ImageDesc.Top, 0);
  EXPECT_EQ(frame.ImageDesc.Width, 6);
  EXPECT_FALSE(frame.ImageDesc.Interlace);
  // No colour table of its own: the frame uses the screen's.
  EXPECT_EQ(frame.ImageDesc.ColorMap, nullptr);
  // Both flags are needed because the checks inside the loop would pass unnoticed if a block were
  // absent.
  bool looping = false;
  bool control = false;
  for (int i = 0; i < frame.ExtensionBlockCount; ++i) {
    const ExtensionBlock& block = frame.ExtensionBlocks[i];
    if (block.Function == APPLICATION_EXT_FUNC_CODE) {
      // Eight bytes of application name and three of authentication code.
      ASSERT_EQ(block.ByteCount, 11);
      EXPECT_EQ(std::string(block.Bytes, block.Bytes + 11), "NETSCAPE2.0");
      ASSERT_LT(i + 1, frame.ExtensionBlockCount);
      // giflib keeps each data sub-block as an entry of its own, so the loop data follows its
      // header. The bytes are the id 1 and a 16-bit count of 0, which means forever.
      const ExtensionBlock& loop = frame.ExtensionBlocks[i + 1];
      EXPECT_EQ(Bytes(loop.Bytes, loop.Bytes + loop.ByteCount), (Bytes{1, 0, 0}));
      looping = true;
    }
    if (block.Function == GRAPHICS_EXT_FUNC_CODE) {
      GraphicsControlBlock gcb;
      ASSERT_EQ(DGifExtensionToGCB(static_cast<std::size_t>(block.ByteCount), block.Bytes, &gcb), GIF_OK);
      EXPECT_EQ(gcb.DisposalMode, DISPOSE_DO_NOT);
      EXPECT_EQ(gcb.DelayTime, 0);
      EXPECT_EQ(gcb.TransparentColor, NO_TRANSPARENT_COLOR);
      EXPECT_FALSE(gcb.UserInputFlag);
      control = true;
    }
  }
  EXPECT_TRUE(looping);
  EXPECT_TRUE(control);

  // GIF stores its sides in 16 bits, so 70000 cannot be written; the buffer has the right length
  // and is not the cause.
  const auto too_wide = encode_gif(RgbaImage{70000, 10, Bytes(std::size_t{70000} * 10 * 4)}, CancelFlag::never());
  ASSERT_FALSE(too_wide.ok());
  EXPECT_EQ(too_wide.error().text(), "image size 70000x10 not valid for GIF");
}

}  // namespace
}  // namespace zendrel_core::convert
