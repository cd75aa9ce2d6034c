#include "pipelines/webp/webp.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include <webp/decode.h>
#include <webp/encode.h>
#include <webp/mux.h>

#include "test_support/stand_in_helpers.h"
#include "thread_pool/helper_process.h"

namespace zendrel_core::pipelines::webp {
namespace {

// Copies the characters one for one, with no terminating NUL, so the result can be joined directly
// into a chunk or a file.
Bytes text(const std::string& s) { return Bytes(s.begin(), s.end()); }

// Keeps the list's order, so comparing the result checks the fixed order of the candidates as well
// as which ones exist.
std::vector<std::string> names(const std::vector<Candidate>& list) {
  std::vector<std::string> out;
  for (const auto& c : list) out.push_back(c.name);
  return out;
}

// RGBA with every alpha level, including fully transparent pixels whose colours must survive a lossless step.
std::vector<std::uint8_t> pattern_rgba(int width, int height) {
  // The cast comes before the multiplication so that the product is computed as size_t, not int.
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
      // The casts wrap modulo 256: at x = 20, y = 0 the red value is 260, stored as 4.
      p[0] = static_cast<std::uint8_t>(x * 13 + y);
      p[1] = static_cast<std::uint8_t>(y * 7);
      p[2] = static_cast<std::uint8_t>((x * y) ^ 0x5A);
      // Every third diagonal is fully transparent but still has the colours set above. An encoder
      // that drops hidden colours would change those pixels, and the exact comparison after
      // decoding would show it.
      p[3] = static_cast<std::uint8_t>((x + y) % 3 == 0 ? 0 : x * 9);
    }
  }
  return rgba;
}

// Takes ownership of a buffer that libwebp allocated: the bytes are copied out and the buffer goes
// back through WebPFree, the release function that belongs to libwebp's own allocations. The
// caller must not use the pointer afterwards.
Bytes take(std::uint8_t* data, std::size_t size) {
  Bytes out(data, data + size);
  WebPFree(data);
  return out;
}

// Encodes pattern_rgba as a lossless file that keeps the colours under alpha 0, which makes it a
// strict source for the pixel comparisons.
Bytes lossless_rgba(int width, int height) {
  const auto rgba = pattern_rgba(width, height);
  // The simple lossless call drops hidden colours by default; use the advanced API with exact set.
  WebPConfig config;
  // The init call fills every field with defaults, so it has to come before the settings below or
  // it would overwrite them.
  WebPConfigInit(&config);
  config.lossless = 1;
  config.exact = 1;
  config.method = 0;
  WebPPicture picture;
  WebPPictureInit(&picture);
  // Must be set before the import: it makes libwebp store the samples as ARGB. Otherwise the
  // import would convert them to YUV, and the colours would already be changed before the lossless
  // encoder saw them.
  picture.use_argb = 1;
  picture.width = width;
  picture.height = height;
  WebPPictureImportRGBA(&picture, rgba.data(), width * 4);
  WebPMemoryWriter writer;
  WebPMemoryWriterInit(&writer);
  picture.writer = WebPMemoryWrite;
  picture.custom_ptr = &writer;
  WebPEncode(&config, &picture);
  // Frees the picture's samples only. The encoded file belongs to the memory writer, so it can
  // still be copied below and is released by the writer's own clear call.
  WebPPictureFree(&picture);
  Bytes out(writer.mem, writer.mem + writer.size);
  WebPMemoryWriterClear(&writer);
  return out;
}

// Lossless source without alpha, for the three-channel path. The encoder hands back its own
// buffer, which take copies and frees.
Bytes lossless_rgb(int width, int height) {
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width) * height * 3);
  for (std::size_t i = 0; i < rgb.size(); ++i) rgb[i] = static_cast<std::uint8_t>(i * 31 / 7);
  std::uint8_t* out = nullptr;
  const std::size_t size = WebPEncodeLosslessRGB(rgb.data(), width, height, width * 3, &out);
  return take(out, size);
}

Bytes lossy_rgb(int width, int height) {
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width) * height * 3);
  // The values run from 0 to 250 and start again, so rows differ: at width 32 a row is 96 bytes,
  // and the first four rows start at 0, 96, 192 and 37.
  for (std::size_t i = 0; i < rgb.size(); ++i) rgb[i] = static_cast<std::uint8_t>(i % 251);
  std::uint8_t* out = nullptr;
  const std::size_t size = WebPEncodeRGB(rgb.data(), width, height, width * 3, 90, &out);
  return take(out, size);
}

// Returns a copy of the file with one more chunk, or with the chunk of that code replaced. Both
// copy flags are 1, so the mux holds its own data, and the assembled file is a separate allocation
// that outlives the mux until WebPDataClear.
Bytes with_chunk(const Bytes& webp, const char* fourcc, const Bytes& payload) {
  const WebPData image{webp.data(), webp.size()};
  WebPMux* mux = WebPMuxCreate(&image, 1);
  const WebPData chunk{payload.data(), payload.size()};
  WebPMuxSetChunk(mux, fourcc, &chunk, 1);
  WebPData assembled;
  WebPDataInit(&assembled);
  WebPMuxAssemble(mux, &assembled);
  WebPMuxDelete(mux);
  Bytes out(assembled.bytes, assembled.bytes + assembled.size);
  WebPDataClear(&assembled);
  return out;
}

// Gives nothing both when the file cannot be parsed and when it has no such chunk. The mux is
// created without copying, so it and the chunk it returns point into webp; the payload is
// therefore copied into out before the mux is deleted.
std::optional<Bytes> chunk_of(const Bytes& webp, const char* fourcc) {
  const WebPData image{webp.data(), webp.size()};
  WebPMux* mux = WebPMuxCreate(&image, 0);
  if (mux == nullptr) return std::nullopt;
  WebPData chunk;
  std::optional<Bytes> out;
  if (WebPMuxGetChunk(mux, fourcc, &chunk) == WEBP_MUX_OK) out = Bytes(chunk.bytes, chunk.bytes + chunk.size);
  WebPMuxDelete(mux);
  return out;
}

// A decoded picture, always as four samples a pixel so that files with and without alpha compare
// alike. rgba stays empty when decoding failed.
struct Pixels {
  int width = 0;
  int height = 0;
  Bytes rgba;
};

Pixels decode_rgba(const Bytes& webp) {
  Pixels p;
  std::uint8_t* data = WebPDecodeRGBA(webp.data(), webp.size(), &p.width, &p.height);
  if (data != nullptr) p.rgba = take(data, static_cast<std::size_t>(p.width) * p.height * 4);
  return p;
}

// A RIFF WebP made of the given chunks (code, payload), each padded to even length.
Bytes riff(const std::vector<std::pair<std::string, Bytes>>& chunks, const char* form = "WEBP") {
  Bytes body = text(form);
  for (const auto& [code, payload] : chunks) {
    body.insert(body.end(), code.begin(), code.end());
    // The size field holds the unpadded length, and the pad byte is added afterwards without being
    // counted here. A 5-byte payload is written as size 5 and takes 8 + 6 = 14 bytes in the file.
    const auto size = static_cast<std::uint32_t>(payload.size());
    for (int i = 0; i < 4; ++i) body.push_back(static_cast<std::uint8_t>(size >> (8 * i)));
    body.insert(body.end(), payload.begin(), payload.end());
    if (size & 1) body.push_back(0);
  }
  Bytes out = text("RIFF");
  // The outer size counts the form code and all chunks with their padding, but not the RIFF code
  // and the size field itself. One 5-byte chunk gives 4 + 14 = 18, in a file of 26 bytes.
  const auto size = static_cast<std::uint32_t>(body.size());
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(size >> (8 * i)));
  out.insert(out.end(), body.begin(), body.end());
  return out;
}

TEST(WebpAnalyze, ClassifiesByChunks) {
  struct Case {
    const char* name;
    Bytes bytes;
    WebpKind expected;
  };
  // Most payloads are zeros that no decoder would accept: the class must come from the chunk codes
  // alone. A file with only ICCP and EXIF chunks counts as Lossy, and an ANMF chunk makes it
  // Animated even after a VP8L chunk.
  const Case cases[] = {
      {"VP8X ALPH VP8", riff({{"VP8X", Bytes(10, 0)}, {"ALPH", Bytes(3, 0)}, {"VP8 ", Bytes(4, 0)}}), WebpKind::Lossy},
      {"VP8X VP8L", riff({{"VP8X", Bytes(10, 0)}, {"VP8L", Bytes(5, 0)}}), WebpKind::Lossless},
      {"animated", riff({{"VP8X", Bytes(10, 0)}, {"ANIM", Bytes(6, 0)}, {"ANMF", Bytes(16, 0)}}), WebpKind::Animated},
      {"animation after VP8L", riff({{"VP8L", Bytes(5, 0)}, {"ANMF", {}}}), WebpKind::Animated},
      {"other form", riff({{"VP8L", Bytes(5, 0)}}, "AVI "), WebpKind::NotWebp},
      {"only other chunks", riff({{"ICCP", Bytes(7, 1)}, {"EXIF", {}}}), WebpKind::Lossy},
      {"zero-length chunks", riff({{"VP8X", {}}, {"ICCP", {}}, {"VP8L", {}}}), WebpKind::Lossless},
      {"payload past the end",
       [] {
         Bytes b = riff({{"VP8L", Bytes(5, 0)}, {"EXIF", Bytes(8, 0)}});
         // The file ends with the 4-byte EXIF size and its 8 payload bytes, so the size field lies
         // 12 to 9 bytes before the end. VP8L comes earlier and must still decide the class.
         b[b.size() - 12] = 0xFF;  // EXIF size near 4 GiB
         b[b.size() - 11] = 0xFF;
         b[b.size() - 10] = 0xFF;
         b[b.size() - 9] = 0xFF;
         return b;
       }(),
       WebpKind::Lossless},
      {"too short", text("RIFF\0\0\0\0WEB"), WebpKind::NotWebp},
      {"PNG", text("\x89PNG\r\n\x1a\n\0\0\0\rIHDR"), WebpKind::NotWebp},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(analyze(c.bytes), c.expected);
  }
  // Indexes 2 and 4 are the "animated" and "other form" rows, so they must follow any reordering
  // of the table. Such files give an empty list, not an error, even with lossy on.
  EXPECT_TRUE(candidates(cases[2].bytes, LossyOptions{}, false, CancelFlag::never())->empty());
  EXPECT_TRUE(candidates(cases[4].bytes, LossyOptions{}, false, CancelFlag::never())->empty());
}

TEST(WebpCandidates, LosslessReencodeIsPixelExact) {
  struct Case {
    const char* name;
    Bytes source;
  };
  const Case cases[] = {{"RGBA with hidden colours", lossless_rgba(37, 23)}, {"RGB", lossless_rgb(20, 31)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(analyze(c.source), WebpKind::Lossless);
    auto list = candidates(c.source, std::nullopt, false, CancelFlag::never());
    ASSERT_TRUE(list) << list.error().text();
    ASSERT_EQ(names(*list), (std::vector<std::string>{"libwebp:lossless"}));
    const auto before = decode_rgba(c.source);
    const auto after = decode_rgba((*list)[0].bytes);
    EXPECT_EQ(after.width, before.width);
    // Compares all four samples, including colours under alpha 0. With the widths equal, buffers
    // of equal length also mean equal heights.
    EXPECT_TRUE(after.rgba == before.rgba) << "pixels differ";
    EXPECT_EQ(analyze((*list)[0].bytes), WebpKind::Lossless);
  }
}

TEST(WebpCandidates, LossySettingsAreClampedAndNamed) {
  const Bytes source = lossless_rgba(24, 24);
  struct Case {
    int quality, method, alpha_quality;
    std::vector<std::string> expected;
  };
  // The second row is out of range in all three settings. Only the quality shows in the name, as
  // q100 for 250; for the method and the alpha quality the sign of clamping is that the encoding
  // succeeds, since libwebp refuses a configuration with values outside their ranges.
  const Case cases[] = {
      {80, 4, 100, {"libwebp:lossless", "libwebp:lossy:q80"}},
      {250, 9, 200, {"libwebp:lossless", "libwebp:lossy:q100"}},
      {0, 0, 0, {"libwebp:lossless", "libwebp:lossy:q0"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.quality);
    LossyOptions lossy;
    lossy.webp_quality = static_cast<std::uint8_t>(c.quality);
    lossy.webp_method = static_cast<std::uint8_t>(c.method);
    lossy.webp_alpha_quality = static_cast<std::uint8_t>(c.alpha_quality);
    auto list = candidates(source, lossy, false, CancelFlag::never());
    ASSERT_TRUE(list) << list.error().text();
    EXPECT_EQ(names(*list), c.expected);
    // The lossy candidate comes after the lossless one, so it is the last in the list.
    EXPECT_EQ(analyze(list->back().bytes), WebpKind::Lossy);
    EXPECT_EQ(decode_rgba(list->back().bytes).width, 24);
  }

  // A lossy source gets no lossless candidate: without lossy options the list is empty, and with
  // the default ones it holds the lossy step alone, at quality 80.
  const Bytes lossy_source = lossy_rgb(32, 16);
  EXPECT_TRUE(candidates(lossy_source, std::nullopt, false, CancelFlag::never())->empty());
  auto lossy_list = candidates(lossy_source, LossyOptions{}, false, CancelFlag::never());
  ASSERT_TRUE(lossy_list);
  EXPECT_EQ(names(*lossy_list), (std::vector<std::string>{"libwebp:lossy:q80"}));
}

TEST(WebpCandidates, KeepsTheSourceIccProfile) {
  Bytes icc = text("fake ICC profile bytes");
  icc.resize(131, 7);  // odd length: the chunk gets a pad byte
  const Bytes source = with_chunk(lossless_rgba(16, 16), "ICCP", icc);
  // Confirms that the source really carries the profile before the candidates are judged by it.
  ASSERT_EQ(chunk_of(source, "ICCP"), icc);
  auto list = candidates(source, LossyOptions{}, false, CancelFlag::never());
  ASSERT_TRUE(list) << list.error().text();
  ASSERT_EQ(list->size(), 2u);
  for (const auto& candidate : *list) {
    SCOPED_TRACE(candidate.name);
    EXPECT_EQ(chunk_of(candidate.bytes, "ICCP"), icc);
  }
  // Adding the profile must not touch the picture: the lossless candidate still decodes to the
  // source's exact pixels.
  EXPECT_TRUE(decode_rgba((*list)[0].bytes).rgba == decode_rgba(source).rgba);
  // The container must stay valid for other readers: VP8X flags, chunk order, sizes.
  if (std::system("webpinfo -version >/dev/null 2>&1") == 0) {
    // The process id keeps test processes running at the same time from writing over each other's
    // file.
    const auto path = std::filesystem::temp_directory_path() / ("zendrel-webp-" + std::to_string(::getpid()) + ".webp");
    for (const auto& candidate : *list) {
      SCOPED_TRACE(candidate.name);
      // The stream is a temporary, closed at the end of this statement, so the whole file is on
      // disk before webpinfo opens it.
      std::ofstream(path, std::ios::binary)
          .write(reinterpret_cast<const char*>(candidate.bytes.data()),
                 static_cast<std::streamsize>(candidate.bytes.size()));
      std::string output;
      // The shell prints webpinfo's exit status as the last line, so one read gives both the
      // verdict and the messages shown when the check fails.
      if (FILE* pipe = ::popen(("webpinfo -quiet '" + path.string() + "' 2>&1; echo status=$?").c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
        ::pclose(pipe);
      }
      EXPECT_NE(output.find("status=0"), std::string::npos) << output;
    }
    std::filesystem::remove(path);
  }
  // Without a profile, none is invented.
  auto plain = candidates(lossless_rgba(16, 16), std::nullopt, false, CancelFlag::never());
  ASSERT_TRUE(plain);
  EXPECT_FALSE(chunk_of((*plain)[0].bytes, "ICCP"));
}

// Spare cores let the encoder spread its work over more threads; the files must not change.
TEST(WebpCandidates, SpareCoresGiveTheSameBytes) {
  // The three sources cover lossless with alpha, lossless without alpha, and a lossy file, which
  // gets only the lossy step.
  const Bytes sources[] = {lossless_rgba(200, 150), lossless_rgb(180, 120), lossy_rgb(160, 160)};
  for (const Bytes& source : sources) {
    const auto alone = candidates(source, LossyOptions{}, false, CancelFlag::never());
    const auto spread = candidates(source, LossyOptions{}, true, CancelFlag::never());
    ASSERT_TRUE(alone && spread);
    ASSERT_EQ(names(*alone), names(*spread));
    for (std::size_t i = 0; i < alone->size(); ++i) EXPECT_EQ((*alone)[i].bytes, (*spread)[i].bytes);
  }
}

// A large picture is encoded in a helper process: the same bytes, and the same failure, as the encoding gives here.
TEST(WebpEncodePixels, ALargePictureInAHelperGivesWhatAnEncodingHereGives) {
  // Without a helper program encode_pixels falls back to a thread, and the comparison below would
  // not involve the helper at all.
  ASSERT_TRUE(thread_pool::helper_program(thread_pool::encoder_helper).has_value());
  const std::vector<std::uint8_t> rgba = pattern_rgba(300, 250);
  WebPConfig lossless;
  ASSERT_TRUE(WebPConfigInit(&lossless));
  lossless.lossless = 1;
  WebPConfig lossy;
  ASSERT_TRUE(WebPConfigInit(&lossy));
  lossy.quality = 70;
  WebPConfig invalid = lossy;
  // libwebp accepts qualities from 0 to 100, so this configuration is refused and exercises the
  // failure path on both sides.
  invalid.quality = 1000;
  for (const WebPConfig* config : {&lossless, &lossy, &invalid}) {
    const auto helped = encode_pixels(rgba, 300, 250, true, *config, CancelFlag::never());
    ASSERT_TRUE(helped.has_value());
    // Width, height and the alpha flag go as text; the pixels and the raw bytes of the
    // configuration go as inputs, in that order. The helper side reads WebPConfig as memory, so
    // both sides must agree on its layout.
    const std::string_view arguments[] = {"300", "250", "1"};
    const std::span<const std::uint8_t> inputs[] = {
        rgba, std::span(reinterpret_cast<const std::uint8_t*>(config), sizeof(WebPConfig))};
    const auto here = webp_in_helper(arguments, inputs);
    if (here.ok()) {
      EXPECT_EQ(helped->error, VP8_ENC_OK);
      EXPECT_EQ(helped->bytes, *here);
    } else {
      // A failure crosses the process border as text: the libwebp error code, then 1 or 0 for
      // whether the pixels were imported. Code 4 with imported pixels reads "4 1".
      EXPECT_EQ(std::to_string(helped->error) + (helped->imported ? " 1" : " 0"), here.error().text());
      EXPECT_TRUE(helped->bytes.empty());
    }
  }
}

// A helper's answer is checked before it becomes a candidate: an empty one, bytes that are not a WebP file, or a
// WebP of another size fail the pipeline with what was wrong, as a helper killed from outside does. A right answer
// goes through, so the check is not refusing everything.
TEST(WebpCandidates, AnAnswerThatIsNotThePictureFailsThePipeline) {
  zendrel_test::StandIns stand_ins({"zendrel-encoder"});
  if (stand_ins.ran_in_copy()) return;
  const Bytes source = lossless_rgba(300, 250);
  // A sound WebP file in itself, so only a comparison of its dimensions with the picture's can
  // refuse it.
  const Bytes other_size = lossless_rgba(30, 25);
  const Bytes right = lossless_rgba(300, 250);
  std::string data;
  while (data.size() < 5'000) data += "data";
  // Half of a right answer still begins with a header giving the right dimensions, so looking at
  // the header alone would not be enough to refuse it.
  Bytes truncated = right;
  truncated.resize(truncated.size() / 2);
  struct Answer {
    const char* name;
    std::function<void()> give;
    std::string text;
  };
  const std::string not_valid = "libwebp failed: the helper's answer is not a valid WebP image";
  const Answer answers[] = {
      {"empty", [&] { stand_ins.answer(""); }, not_valid},
      {"data", [&] { stand_ins.answer(data); }, not_valid},
      {"another size", [&] { stand_ins.answer(other_size); }, not_valid},
      {"cut short", [&] { stand_ins.answer(truncated); }, not_valid},
      {"killed", [&] { stand_ins.killed(); }, "libwebp failed: helper ended by signal 9"},
  };
  for (const Answer& answer : answers) {
    SCOPED_TRACE(answer.name);
    answer.give();
    const auto out = candidates(source, std::nullopt, false, CancelFlag::never());
    ASSERT_FALSE(out.ok()) << "a candidate taken from a bad answer";
    EXPECT_EQ(out.error().text(), answer.text);
  }
  stand_ins.answer(right);
  const auto out = candidates(source, std::nullopt, false, CancelFlag::never());
  ASSERT_TRUE(out.ok()) << out.error().text();
  ASSERT_EQ(out->size(), 1u);
  // The source has no ICC profile, and the candidate must be the helper's answer byte for byte.
  EXPECT_EQ((*out)[0].bytes, right);
}

// The encoder's progress reports are looks at the flag: a cancel at any of them ends the pipeline with the
// cancel's own error, and a run that looked gives the bytes of one that did not.
TEST(WebpCandidates, ACancelAtAnyLookStopsThePipeline) {
  const Bytes webp = lossless_rgba(40, 30);
  LossyOptions lossy;
  lossy.webp_quality = 80;
  lossy.webp_method = 4;
  lossy.webp_alpha_quality = 100;
  // The first run is never cancelled and only counts the looks, which gives the range of points
  // where the later runs can stop.
  ScriptedCancel counting;
  const auto whole = candidates(webp, lossy, false, counting.flag());
  ASSERT_TRUE(whole.ok()) << whole.error().text();
  ASSERT_EQ(whole->size(), 2u);
  EXPECT_EQ(whole->front().bytes, candidates(webp, lossy, false, CancelFlag::never()).value().front().bytes);
  const std::uint64_t looks = counting.looks();
  ASSERT_GE(looks, 4u);
  // The first, a middle and the last look: with 4 looks in all, these are 1, 2 and 4. Even a
  // cancel at the last look must give an error and not the finished list.
  for (const std::uint64_t at : {std::uint64_t{1}, looks / 2, looks}) {
    SCOPED_TRACE(at);
    ScriptedCancel script(at);
    const auto out = candidates(webp, lossy, false, script.flag());
    ASSERT_FALSE(out.ok());
    EXPECT_EQ(out.error().kind, ErrorKind::Interrupted);
  }
}

TEST(WebpCandidates, DamagedAndHostileFiles) {
  // A VP8L header claiming 16384x16384 with alpha: 1 GiB of pixels, refused before decoding.
  const Bytes huge = riff({{"VP8L", Bytes{0x2F, 0xFF, 0xFF, 0xFF, 0x1F, 0, 0, 0}}});
  // analyze goes by chunk codes, so the claimed size does not matter yet and the refusal has to
  // come from decoding. The four bytes after 0x2F read as 0x1FFFFFFF, which is 29 set bits: 14 for
  // width minus 1, 14 for height minus 1 and one for alpha.
  ASSERT_EQ(analyze(huge), WebpKind::Lossless);
  for (const bool lossy : {false, true}) {
    SCOPED_TRACE(lossy);
    const auto options = lossy ? std::optional<LossyOptions>(LossyOptions{}) : std::nullopt;
    auto refused = candidates(huge, options, false, CancelFlag::never());
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().text(), "could not decode WebP");
    // An empty VP8L chunk is enough to be classed as lossless, but there is no header to decode,
    // so it ends in the same error.
    auto unreadable = candidates(riff({{"VP8L", {}}}), options, false, CancelFlag::never());
    ASSERT_FALSE(unreadable);
    EXPECT_EQ(unreadable.error().text(), "could not decode WebP");
  }
  // Every truncation gives an error or candidates, never a crash.
  const Bytes source = with_chunk(lossless_rgba(12, 12), "ICCP", Bytes(40, 3));
  // Cuts at every length from 0 to one byte short of the whole file, so the cuts fall inside the
  // RIFF header, the chunk headers, the profile and the picture data.
  for (std::size_t n = 0; n < source.size(); ++n) {
    const std::span<const std::uint8_t> prefix(source.data(), n);
    (void)candidates(prefix, LossyOptions{}, false, CancelFlag::never());
  }
}

}  // namespace
}  // namespace zendrel_core::pipelines::webp
