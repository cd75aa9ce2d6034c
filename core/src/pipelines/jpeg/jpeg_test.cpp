/*
 * Checks the JPEG pipeline end to end by building small JPEGs in memory, running them through
 * candidates(), reencode_lossy() or apply_orientation(), and decoding or parsing what comes back.
 * Lossless candidates must decode to the same pixels as the source, while the lossy one is
 * compared with a reference made by direct TurboJPEG calls. Other tests damage or resize the
 * fixture bytes and pin down the error text, or cancel the run part way. Metadata tests pass an
 * original with known segments and read them back from each candidate. Fixtures are built inside
 * each test, so the tests share no state and can run in any order.
 */
#include "pipelines/jpeg/jpeg.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "metadata/metadata.h"
#include "metadata/test_jpeg_fixture.h"
#include "test_support/cancel_looks.h"

namespace zendrel_core::pipelines::jpeg {
namespace {

using config::MetadataPolicy;
using metadata::JpegSegment;

// Copies by iterator, so a NUL inside the string survives. A plain literal still ends at its first
// NUL when it becomes a std::string, so a payload that needs one must pass a length or append the
// byte.
Bytes text(const std::string& s) { return Bytes(s.begin(), s.end()); }

// Keeps the list's order, so comparing the result checks the number and order of candidates as
// well as their names.
std::vector<std::string> names(const std::vector<Candidate>& list) {
  std::vector<std::string> out;
  for (const auto& c : list) out.push_back(c.name);
  return out;
}

// Rewrites the frame size in the SOF0 or SOF2 header.
Bytes with_size(Bytes jpeg, std::uint16_t width, std::uint16_t height) {
  // Scans byte by byte instead of walking segments, and stops at the first match. The bound keeps
  // jpeg[i + 8], the last byte written, inside the buffer.
  for (std::size_t i = 2; i + 8 < jpeg.size(); ++i) {
    if (jpeg[i] == 0xFF && (jpeg[i + 1] == 0xC0 || jpeg[i + 1] == 0xC2)) {
      // After the two marker bytes come two of length and one of precision, so height starts at
      // offset 5 and width at 7, both big-endian. A height of 10923 (0x2AAB) is stored as 0x2A,
      // 0xAB.
      jpeg[i + 5] = static_cast<std::uint8_t>(height >> 8);
      jpeg[i + 6] = static_cast<std::uint8_t>(height);
      jpeg[i + 7] = static_cast<std::uint8_t>(width >> 8);
      jpeg[i + 8] = static_cast<std::uint8_t>(width);
      break;
    }
  }
  // Only the header changes. The scan still holds the small picture's data, so a huge frame can be
  // declared with a tiny input. Without a matching header the bytes come back unchanged.
  return jpeg;
}

// Looks for a SOF2 frame header (0xC2), the marker of a Huffman-coded progressive JPEG; baseline
// files use SOF0 (0xC0).
bool is_progressive(const Bytes& jpeg) {
  for (const auto& s : metadata::jpeg_segments(jpeg)) {
    if (s.marker == 0xC2) return true;
  }
  return false;
}

TEST(JpegCandidates, LosslessRecodingsArePixelExact) {
  struct Case {
    const char* name;
    int width;
    int height;
    int subsampling;
    bool progressive;
  };
  // Several sizes are not whole multiples of the coding unit. 67x45 at 4:2:0 uses 16x16 units, so
  // its right and bottom edges are padded, and the re-coding has to carry those partly visible
  // blocks over too.
  const Case cases[] = {
      {"baseline 4:2:0", 67, 45, TJSAMP_420, false},   {"baseline 4:4:4", 40, 33, TJSAMP_444, false},
      {"baseline 4:2:2", 33, 17, TJSAMP_422, false},   {"grayscale", 50, 31, TJSAMP_GRAY, false},
      {"progressive 4:2:0", 64, 48, TJSAMP_420, true}, {"progressive 4:4:4", 19, 23, TJSAMP_444, true},
      {"progressive gray", 24, 40, TJSAMP_GRAY, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Bytes source = test::make_jpeg(c.width, c.height, c.subsampling, c.progressive, 95);
    const auto expected = test::decode_jpeg(source);
    auto list =
        candidates(source, source, std::nullopt, MetadataPolicy::StripAll, std::nullopt, false, CancelFlag::never());
    ASSERT_TRUE(list) << list.error().text();
    // ASSERT, not EXPECT, because the lines below index the list: entry 0 is the optimised
    // baseline form and entry 1 the progressive one. Other tests rely on the same order.
    ASSERT_EQ(names(*list), (std::vector<std::string>{"jpegtran:optimize", "jpegtran:progressive"}));
    EXPECT_FALSE(is_progressive((*list)[0].bytes));
    EXPECT_TRUE(is_progressive((*list)[1].bytes));
    for (const auto& candidate : *list) {
      SCOPED_TRACE(candidate.name);
      const auto decoded = test::decode_jpeg(candidate.bytes);
      EXPECT_EQ(decoded.width, expected.width);
      EXPECT_EQ(decoded.channels, expected.channels);
      EXPECT_TRUE(decoded.pixels == expected.pixels) << "pixels differ";
    }
    // TurboJPEG's default tables are not optimal, so the optimised form of its output must be smaller.
    if (!c.progressive) {
      // Limited to baseline sources, since a progressive source may well be smaller than its
      // baseline re-coding.
      EXPECT_LT((*list)[0].bytes.size(), source.size());
    }
  }
}

TEST(JpegCandidates, LossyStepNamesQualityAndRefusals) {
  const Bytes source = test::make_jpeg(48, 32, TJSAMP_420);
  LossyOptions lossy;
  struct Case {
    int quality;
    std::vector<std::string> expected;
  };
  // The name carries the quality really used, so 150 is clamped and shows as q100. Quality 0 is
  // not clamped up: the lossy candidate is left out, and the two lossless ones still make the call
  // succeed.
  const Case cases[] = {
      {82, {"jpegtran:optimize", "jpegtran:progressive", "libjpeg-turbo:q82"}},
      {150, {"jpegtran:optimize", "jpegtran:progressive", "libjpeg-turbo:q100"}},
      {0, {"jpegtran:optimize", "jpegtran:progressive"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.quality);
    lossy.jpeg_quality = static_cast<std::uint8_t>(c.quality);
    auto list = candidates(source, source, lossy, MetadataPolicy::StripAll, std::nullopt, false, CancelFlag::never());
    ASSERT_TRUE(list) << list.error().text();
    EXPECT_EQ(names(*list), c.expected);
    // Only a list of three has the lossy candidate, and it comes last.
    if (list->size() == 3) {
      EXPECT_GT(test::decode_jpeg(list->back().bytes).width, 0);
    }
  }
  lossy.jpeg_quality = 0;
  // candidates() gives no sign of why the lossy entry is absent when lossless ones exist, so the
  // refusal is read from reencode_lossy() directly.
  const auto refused = reencode_lossy(source, lossy, CancelFlag::never());
  ASSERT_FALSE(refused);
  // rfind with start position 0 can match only at the beginning, which makes this a prefix check.
  EXPECT_EQ(refused.error().text().rfind("turbojpeg quality: ", 0), 0u) << refused.error().text();

  // Subsampling is honoured: 4:4:4 keeps full-resolution chroma.
  lossy.jpeg_quality = 90;
  lossy.jpeg_subsampling = config::ChromaSubsampling::S444;
  auto full = reencode_lossy(source, lossy, CancelFlag::never());
  ASSERT_TRUE(full);
  tjhandle handle = tjInitDecompress();
  // TJSAMP_444 has the value 0, so subsampling starts at -1: a value the call never set cannot
  // pass for 4:4:4.
  int w = 0, h = 0, subsampling = -1, colorspace = 0;
  ASSERT_EQ(tjDecompressHeader3(handle, full->bytes.data(), full->bytes.size(), &w, &h, &subsampling, &colorspace), 0);
  tjDestroy(handle);
  EXPECT_EQ(subsampling, TJSAMP_444);
}

// The re-encode is the library's plain encoder at the given quality and subsampling with the accurate DCT:
// decoding the candidate gives exactly what decoding such a reference encode of the same pixels gives.
TEST(JpegCandidates, LossyReencodeMatchesAnAccurateDctEncode) {
  const Bytes source = test::make_jpeg(96, 64, TJSAMP_444, false, 97);
  const auto decoded = test::decode_jpeg(source);
  ASSERT_GT(decoded.width, 0);
  struct Case {
    int quality;
    config::ChromaSubsampling subsampling;
    int tj_subsampling;
  };
  const Case cases[] = {{80, config::ChromaSubsampling::S420, TJSAMP_420},
                        {60, config::ChromaSubsampling::S422, TJSAMP_422},
                        {90, config::ChromaSubsampling::S444, TJSAMP_444}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.quality);
    LossyOptions lossy;
    lossy.jpeg_quality = static_cast<std::uint8_t>(c.quality);
    lossy.jpeg_subsampling = c.subsampling;
    auto candidate = reencode_lossy(source, lossy, CancelFlag::never());
    ASSERT_TRUE(candidate) << candidate.error().text();

    tjhandle handle = tjInitCompress();
    unsigned char* out = nullptr;
    unsigned long size = 0;
    // A null buffer with size 0 lets TurboJPEG allocate the output, which must be released with
    // tjFree. The pitch of 0 means the RGB rows are tightly packed.
    ASSERT_EQ(tjCompress2(handle, decoded.pixels.data(), decoded.width, 0, decoded.height, TJPF_RGB, &out, &size,
                          c.tj_subsampling, c.quality, TJFLAG_ACCURATEDCT),
              0);
    tjDestroy(handle);
    const Bytes reference(out, out + size);
    tjFree(out);
    // Comparing pixels works whether the candidate is baseline or progressive, because turning one
    // into the other leaves the coefficients alone.
    EXPECT_TRUE(test::decode_jpeg(candidate->bytes).pixels == test::decode_jpeg(reference).pixels)
        << "not the accurate-DCT encode";

    // Byte for byte what TurboJPEG's one-call functions give: that encode, or its progressive form (a transform
    // copying no marker) when strictly smaller.
    tjhandle transformer = tjInitTransform();
    tjtransform progressive{};
    progressive.op = TJXOP_NONE;
    progressive.options = TJXOPT_PROGRESSIVE | TJXOPT_COPYNONE;
    unsigned char* turned = nullptr;
    unsigned long turned_size = 0;
    // TJFLAG_LIMITSCANS makes the transform fail on a progressive input with an excessive number
    // of scans.
    ASSERT_EQ(tjTransform(transformer, reference.data(), reference.size(), 1, &turned, &turned_size, &progressive,
                          TJFLAG_LIMITSCANS),
              0);
    tjDestroy(transformer);
    const Bytes progressive_reference(turned, turned + turned_size);
    tjFree(turned);
    // On equal sizes the baseline encode is the expected one, so the comparison must stay strict.
    EXPECT_EQ(candidate->bytes, progressive_reference.size() < reference.size() ? progressive_reference : reference);
  }
}

// Every coding of the pipeline looks at the flag for each row of blocks or pixels it reads or writes: a cancel at
// its first, a middle or its last look ends the pipeline with the cancel's own error, with or without the lossy
// candidate and with the codings side by side; a run that looked gives the candidates of one that did not.
TEST(JpegCandidates, ACancelAtAnyLookStopsThePipeline) {
  const Bytes source = test::make_jpeg(96, 80, TJSAMP_420, true);
  LossyOptions lossy;
  lossy.jpeg_quality = 80;
  struct Case {
    const char* name;
    std::optional<LossyOptions> lossy;
    bool spare_cores;
  };
  // The third case sets spare_cores, which lets recode() hand its two coefficient writes to the
  // thread pool, so cancellation is also tried with both writers reading the same coefficient
  // arrays.
  const Case cases[] = {{"lossless", std::nullopt, false}, {"lossy", lossy, false}, {"side by side", lossy, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto run = [&](const CancelFlag& cancel) {
      return candidates(source, source, c.lossy, MetadataPolicy::StripAll, 6, c.spare_cores, cancel);
    };
    // The never-raised flag gives the baseline result that the watched run is compared with below.
    const auto calm = run(CancelFlag::never());
    ASSERT_TRUE(calm) << calm.error().text();
    const auto whole = zendrel_test::expect_a_cancel_at_any_look_stops(run);
    ASSERT_TRUE(whole);
    // Equal names also mean equal counts, so the loop below can index both lists with the same i.
    ASSERT_EQ(names(*whole), names(*calm));
    for (std::size_t i = 0; i < calm->size(); ++i) EXPECT_EQ((*whole)[i].bytes, (*calm)[i].bytes);
  }
}

TEST(JpegCandidates, FailureTexts) {
  const Bytes png = text("\x89PNG\r\n\x1a\n not a jpeg at all");
  auto without_lossy =
      candidates(png, png, std::nullopt, MetadataPolicy::StripAll, std::nullopt, false, CancelFlag::never());
  ASSERT_FALSE(without_lossy);
  EXPECT_EQ(without_lossy.error().text(), "turbojpeg failed: TurboJPEG error: Not a JPEG file: starts with 0x89 0x50");
  auto with_lossy =
      candidates(png, png, LossyOptions{}, MetadataPolicy::StripAll, std::nullopt, false, CancelFlag::never());
  ASSERT_FALSE(with_lossy);
  EXPECT_EQ(with_lossy.error().text().rfind("turbojpeg header failed: TurboJPEG error: ", 0), 0u)
      << with_lossy.error().text();

  // A truncated file is damaged: re-coding it would present the damage as a whole image.
  Bytes truncated = test::make_jpeg(64, 64, TJSAMP_444);
  // Two thirds of the file keeps the headers and cuts into the scan, so the failure comes from
  // missing picture data.
  truncated.resize(truncated.size() * 2 / 3);
  auto damaged = candidates(truncated, truncated, std::nullopt, MetadataPolicy::StripAll, std::nullopt, false,
                            CancelFlag::never());
  ASSERT_FALSE(damaged);
  EXPECT_EQ(damaged.error().text(), "turbojpeg failed: TurboJPEG error: Premature end of JPEG file");
  EXPECT_FALSE(candidates(truncated, truncated, LossyOptions{}, MetadataPolicy::StripAll, std::nullopt, false,
                          CancelFlag::never()));

  // A marker in the middle of the entropy-coded data cuts the scan short: damaged too.
  Bytes cut_scan = test::make_jpeg(64, 64, TJSAMP_444);
  const std::size_t middle = cut_scan.size() / 2 + 7;
  // 0xFF 0xD9 is the end-of-image marker. libjpeg raises only a warning here and would fill the
  // missing blocks itself, so the failure expected below shows that the pipeline treats such a
  // warning as an error.
  cut_scan.insert(cut_scan.begin() + static_cast<std::ptrdiff_t>(middle), {0xFF, 0xD9});
  auto hit_marker =
      candidates(cut_scan, cut_scan, std::nullopt, MetadataPolicy::StripAll, std::nullopt, false, CancelFlag::never());
  ASSERT_FALSE(hit_marker);
  EXPECT_EQ(hit_marker.error().text(),
            "turbojpeg failed: TurboJPEG error: Corrupt JPEG data: premature end of data segment");

  // Stray bytes between header segments lose no picture data: the re-coding drops them and stays exact.
  Bytes stray = test::make_jpeg(40, 24, TJSAMP_420);
  // The start-of-image and first marker take 4 bytes, and the big-endian length at bytes 4 and 5
  // counts itself. A usual JFIF APP0 of length 16 therefore ends at 4 + 16 = 20, where the next
  // marker begins.
  const auto first_segment_end = 4 + ((std::size_t{stray[4]} << 8) | stray[5]);
  stray.insert(stray.begin() + static_cast<std::ptrdiff_t>(first_segment_end), {0x00, 0x11, 0x22});
  auto tolerated =
      candidates(stray, stray, std::nullopt, MetadataPolicy::StripAll, std::nullopt, false, CancelFlag::never());
  ASSERT_TRUE(tolerated) << tolerated.error().text();
  const auto clean = test::decode_jpeg(test::make_jpeg(40, 24, TJSAMP_420));
  EXPECT_TRUE(test::decode_jpeg((*tolerated)[0].bytes).pixels == clean.pixels);
  EXPECT_FALSE(
      candidates(Bytes{}, Bytes{}, LossyOptions{}, MetadataPolicy::StripAll, std::nullopt, false, CancelFlag::never()));
}

// The bytes of `jpeg` before its first segment with `marker`.
Bytes before_marker(const Bytes& jpeg, std::uint8_t marker) {
  // Walks from marker to marker. The length includes its own two bytes but not the marker, so a
  // segment at 2 with length 16 leads to 2 + 2 + 16 = 20. This holds only up to the start of scan,
  // since entropy-coded data has no lengths; the callers ask for 0xC0 and 0xDA, which come no
  // later.
  for (std::size_t i = 2; i + 3 < jpeg.size();) {
    if (jpeg[i + 1] == marker) return Bytes(jpeg.begin(), jpeg.begin() + static_cast<std::ptrdiff_t>(i));
    i += 2 + ((std::size_t{jpeg[i + 2]} << 8) | jpeg[i + 3]);
  }
  // A marker that is not found gives the whole input back, not an empty result.
  return jpeg;
}

// Hostile inputs and the text each step gives for them. With the lossy step on and no lossless candidate the lossy
// step's own text is the file's; without it, the second transform's text after "turbojpeg failed: ".
TEST(JpegCandidates, EachStepNamesItsFailure) {
  const Bytes whole = test::make_jpeg(64, 64, TJSAMP_420);
  // SOI, APP0 and the quantisation tables: everything up to the frame header.
  const Bytes header_only = before_marker(whole, 0xC0);
  Bytes tables_only = header_only;
  // Adds a real end-of-image marker. The two header-only inputs differ in nothing else, yet fail
  // differently in the lossless cases.
  tables_only.insert(tables_only.end(), {0xFF, 0xD9});
  Bytes cut_in_scan = whole;
  cut_in_scan.resize(cut_in_scan.size() * 2 / 3);
  const std::string no_image = "TurboJPEG error: JPEG datastream contains no image";
  struct Case {
    const char* name;
    Bytes data;
    bool lossy;
    std::string error;
  };
  // In the last two cases read_raw() meets the end of input differently. Without an end marker
  // libjpeg's memory source runs dry and warns of a premature end, which stops the read at once.
  // With one there is no such warning, and the read goes on to the "contains no image" error.
  const Case cases[] = {
      {"header only", header_only, true, "turbojpeg header failed: " + no_image},
      {"header and end of image", tables_only, true, "turbojpeg header failed: " + no_image},
      {"start of image only", Bytes(whole.begin(), whole.begin() + 2), true, "turbojpeg header failed: " + no_image},
      {"frame header without a scan", before_marker(whole, 0xDA), true,
       "turbojpeg header failed: TurboJPEG error: Invalid JPEG file structure: missing SOS marker"},
      {"not a JPEG", text("\x89PNG\r\n\x1a\n not a jpeg at all"), true,
       "turbojpeg header failed: TurboJPEG error: Not a JPEG file: starts with 0x89 0x50"},
      {"cut in the scan", cut_in_scan, true, "turbojpeg decode failed: TurboJPEG error: Premature end of JPEG file"},
      {"header only, lossless", header_only, false, "turbojpeg failed: TurboJPEG error: Premature end of JPEG file"},
      {"header and end of image, lossless", tables_only, false, "turbojpeg failed: " + no_image},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<LossyOptions> lossy = c.lossy ? std::optional(LossyOptions{}) : std::nullopt;
    auto list = candidates(c.data, c.data, lossy, MetadataPolicy::StripAll, std::nullopt, false, CancelFlag::never());
    ASSERT_FALSE(list);
    EXPECT_EQ(list.error().text(), c.error);
  }
}

TEST(JpegCandidates, HugeHeadersAreRefusedBeforeAllocating) {
  const Bytes small = test::make_jpeg(16, 16, TJSAMP_420);
  // 16384 x 10923 RGB pixels take 536,887,296 bytes, just 16,384 over the limit of 536,870,912.
  // One row less would fit. The message rounds down to whole MiB, which is why it says 512 against
  // a limit of 512.
  const Bytes over = with_size(small, 16384, 10923);
  auto refused =
      candidates(over, over, LossyOptions{}, MetadataPolicy::StripAll, std::nullopt, false, CancelFlag::never());
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error().text(), "JPEG too large to re-encode: 16384×10923 needs 512 MiB, limit is 512 MiB");

  // With no lossy step the limit applies to the coefficients. read_raw() compares their size with
  // it right after the header, before jpeg_read_coefficients() would allocate the arrays.
  auto lossless_only =
      candidates(over, over, std::nullopt, MetadataPolicy::StripAll, std::nullopt, false, CancelFlag::never());
  ASSERT_FALSE(lossless_only);
  EXPECT_EQ(lossless_only.error().text().rfind("turbojpeg failed: JPEG too large to transform: 16384×10923", 0), 0u)
      << lossless_only.error().text();

  // A progressive source also needs a whole-image coefficient buffer to decode: 432 MB of pixels plus 864 MB.
  const Bytes progressive = with_size(test::make_jpeg(16, 16, TJSAMP_444, true), 12000, 12000);
  auto refused_progressive =
      candidates(progressive, progressive, LossyOptions{}, MetadataPolicy::StripAll, {}, false, CancelFlag::never());
  ASSERT_FALSE(refused_progressive);
  EXPECT_EQ(refused_progressive.error().text(),
            "JPEG too large to re-encode: 12000×12000 needs 1235 MiB, limit is 512 MiB");

  // 65500 is the largest side libjpeg accepts and 65535 the largest the header can hold, so one
  // reaches the size limits and the other may fail earlier. At three bytes per pixel even 65500
  // squared is about 12.9 billion bytes, more than 32 bits can count.
  for (const std::uint16_t side : {65500, 65535}) {
    SCOPED_TRACE(side);
    const Bytes huge = with_size(small, side, side);
    EXPECT_FALSE(
        candidates(huge, huge, LossyOptions{}, MetadataPolicy::KeepAll, std::nullopt, false, CancelFlag::never()));
  }
}

// An original carrying EXIF (orientation, Artist, Copyright), a three-part ICC profile, XMP, APP13 and COM.
struct Original {
  Bytes bytes;
  std::vector<Bytes> icc;
};

// The segments are added in the order that the "keep all" cases of MetadataByPolicy list their
// markers, so changing the order here means changing it there.
Original original_with_metadata() {
  Original out;
  const Bytes base = test::make_jpeg(32, 32, TJSAMP_420);
  for (std::uint8_t i = 1; i <= 3; ++i) {
    // The explicit length of 12 keeps the NUL that ends the 11-letter identifier. The next two
    // bytes are the part number, counted from 1, and the number of parts.
    Bytes icc = text(std::string("ICC_PROFILE\0", 12));
    icc.push_back(i);
    icc.push_back(3);
    // Each part is filled with its own number, so swapped, lost or repeated parts show up in the
    // comparison.
    icc.insert(icc.end(), 40, i);
    out.icc.push_back(icc);
  }
  // Little-endian EXIF: Orientation 6, Artist "Ann" inline, Copyright in the data area.
  const Bytes exif = {'E', 'x', 'i', 'f', 0,    0,    'I', 'I', 42,  0,   8,    0,    0,   0,   3, 0, 0x12, 0x01,
                      3,   0,   1,   0,   0,    0,    6,   0,   0,   0,   0x3B, 0x01, 2,   0,   4, 0, 0,    0,
                      'A', 'n', 'n', 0,   0x98, 0x82, 2,   0,   13,  0,   0,    0,    50,  0,   0, 0, 0,    0,
                      0,   0,   '(', 'c', ')',  ' ',  '2', '0', '2', '4', ' ',  'A',  'n', 'n', 0};
  // The literal's own NUL is lost in the conversion to std::string, so the terminator of the XMP
  // identifier is appended separately.
  Bytes xmp = text("http://ns.adobe.com/xap/1.0/");
  xmp.push_back(0);
  std::vector<JpegSegment> segments = {{0xE1, exif}, {0xE1, xmp}};
  for (const auto& icc : out.icc) segments.push_back({0xE2, icc});
  segments.push_back({0xED, text("Photoshop 3.0")});
  segments.push_back({0xFE, text("a comment")});
  out.bytes = metadata::jpeg_insert_segments(base, segments);
  return out;
}

// Picks APP0 to APP15 and COM, leaving out tables and frame headers. The JFIF APP0 counts too, so
// a file without metadata still gives one entry.
std::vector<JpegSegment> app_segments(const Bytes& jpeg) {
  std::vector<JpegSegment> out;
  for (const auto& s : metadata::jpeg_segments(jpeg)) {
    if ((s.marker >= 0xE0 && s.marker <= 0xEF) || s.marker == 0xFE) {
      out.push_back({s.marker, Bytes(s.payload.begin(), s.payload.end())});
    }
  }
  return out;
}

TEST(JpegCandidates, MetadataByPolicy) {
  const Original original = original_with_metadata();
  const auto expected_pixels = test::decode_jpeg(original.bytes).pixels;
  struct Case {
    const char* name;
    MetadataPolicy policy;
    std::optional<std::uint16_t> keep;
    std::vector<std::uint8_t> markers;  // after APP0
    std::optional<std::uint16_t> orientation;
    bool copyright;
  };
  // The ICC parts are expected under every policy, even "strip all". The original's orientation is
  // 6, but "keep all" without a kept value expects 1: the tag stays and its value is reset. Under
  // "strip all" a kept orientation brings back an EXIF segment of its own.
  const Case cases[] = {
      {"strip all", MetadataPolicy::StripAll, std::nullopt, {0xE2, 0xE2, 0xE2}, std::nullopt, false},
      {"strip all, orientation kept", MetadataPolicy::StripAll, 6, {0xE1, 0xE2, 0xE2, 0xE2}, 6, false},
      {"keep colour", MetadataPolicy::KeepColor, std::nullopt, {0xE2, 0xE2, 0xE2}, std::nullopt, false},
      {"keep copyright", MetadataPolicy::KeepCopyright, std::nullopt, {0xE1, 0xE2, 0xE2, 0xE2}, std::nullopt, true},
      {"keep all", MetadataPolicy::KeepAll, std::nullopt, {0xE1, 0xE1, 0xE2, 0xE2, 0xE2, 0xED, 0xFE}, 1, true},
      {"keep all, orientation kept", MetadataPolicy::KeepAll, 6, {0xE1, 0xE1, 0xE2, 0xE2, 0xE2, 0xED, 0xFE}, 6, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto list =
        candidates(original.bytes, original.bytes, LossyOptions{}, c.policy, c.keep, false, CancelFlag::never());
    ASSERT_TRUE(list) << list.error().text();
    ASSERT_EQ(list->size(), 3u);
    for (const auto& candidate : *list) {
      SCOPED_TRACE(candidate.name);
      const auto segments = app_segments(candidate.bytes);
      ASSERT_FALSE(segments.empty());
      EXPECT_EQ(segments[0].marker, 0xE0) << "APP0 stays first and is not duplicated";
      std::vector<std::uint8_t> markers;
      std::vector<Bytes> icc;
      for (std::size_t i = 1; i < segments.size(); ++i) {
        markers.push_back(segments[i].marker);
        if (segments[i].marker == 0xE2) icc.push_back(segments[i].payload);
        EXPECT_NE(segments[i].marker, 0xE0);
      }
      EXPECT_EQ(markers, c.markers);
      // Compares whole payloads in order, including identifier and part numbers, so the profile
      // can still be put together.
      EXPECT_EQ(icc, original.icc);
      EXPECT_EQ(metadata::jpeg_exif_orientation(candidate.bytes), c.orientation);
      const auto exif = metadata::jpeg_exif_payload(candidate.bytes);
      const auto view = exif ? metadata::TiffView::from_exif_payload(*exif) : std::nullopt;
      EXPECT_EQ(view && view->ascii(33432) == text("(c) 2024 Ann"), c.copyright);
      // LossyOptions{} gives quality 82, hence the name. The other candidates must match the
      // original's pixels even when an orientation is kept, because it is written as a tag and the
      // picture is not turned.
      if (candidate.name != "libjpeg-turbo:q82") {
        EXPECT_TRUE(test::decode_jpeg(candidate.bytes).pixels == expected_pixels);
      }
    }
  }

  // Metadata comes from the original, never from the working bytes.
  const Bytes plain = test::make_jpeg(32, 32, TJSAMP_420);
  // The working bytes carry no EXIF here, so any found in the candidate must come from the second
  // argument.
  auto list = candidates(plain, original.bytes, std::nullopt, MetadataPolicy::KeepCopyright, std::nullopt, false,
                         CancelFlag::never());
  ASSERT_TRUE(list);
  EXPECT_TRUE(metadata::jpeg_exif_payload((*list)[0].bytes));
  auto bare = candidates(plain, plain, std::nullopt, MetadataPolicy::KeepAll, std::nullopt, false, CancelFlag::never());
  ASSERT_TRUE(bare);
  EXPECT_EQ(app_segments((*bare)[0].bytes).size(), 1u) << "nothing inserted for a file without metadata";
}

// exiftool reads the EXIF block we build the way any other reader would.
TEST(JpegCandidates, ExiftoolReadsTheBuiltExif) {
  // A non-zero status means that exiftool could not be run, and the test is skipped instead of
  // failing.
  if (std::system("exiftool -ver >/dev/null 2>&1") != 0) GTEST_SKIP() << "exiftool is not installed";
  const Original original = original_with_metadata();
  // The kept value 8 differs from the 6 in the original, so the output shows which of the two was
  // written.
  auto list = candidates(original.bytes, original.bytes, std::nullopt, MetadataPolicy::KeepCopyright, 8, false,
                         CancelFlag::never());
  ASSERT_TRUE(list);
  // The process id keeps test processes running at the same time out of each other's directory.
  const auto dir = std::filesystem::temp_directory_path() / ("zendrel-jpeg-test-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const auto path = dir / "candidate.jpg";
  // The stream is a temporary, destroyed at the end of this statement, so the file is flushed and
  // closed before exiftool opens it.
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>((*list)[0].bytes.data()),
             static_cast<std::streamsize>((*list)[0].bytes.size()));
  // -s3 prints bare values, one per line, and -n keeps the orientation a number instead of a
  // description.
  const std::string command = "exiftool -s3 -n -Orientation -Artist -Copyright '" + path.string() + "'";
  std::string output;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
    ::pclose(pipe);
  }
  std::filesystem::remove_all(dir);
  EXPECT_EQ(output, "8\nAnn\n(c) 2024 Ann\n");
}

TEST(JpegApplyOrientation, TurnsForDisplayAndLeavesOtherValuesAlone) {
  // 2 x 3 gray image, pixel (x, y) = 10 * y + x.
  raster::Image image{2, 3, raster::PixelKind::L8, false, {0, 1, 10, 11, 20, 21}};
  // Orientation 5 swaps rows and columns: output pixel (x, y) is input pixel (y, x), whose value
  // is 10 * x + y. Output (2, 1) is therefore 21.
  auto transposed = apply_orientation(image, 5, CancelFlag::never());
  ASSERT_TRUE(transposed);
  EXPECT_EQ(transposed->width, 3u);
  EXPECT_EQ(transposed->height, 2u);
  for (std::uint32_t y = 0; y < 2; ++y) {
    for (std::uint32_t x = 0; x < 3; ++x) EXPECT_EQ(transposed->pixels[y * 3 + x], 10 * x + y);
  }
  auto turned = apply_orientation(image, 6, CancelFlag::never());
  ASSERT_TRUE(turned);
  // Orientation 6 is a quarter turn clockwise: the left column read from the bottom up, 20, 10, 0,
  // becomes the top row.
  EXPECT_EQ(turned->pixels, (Bytes{20, 10, 0, 21, 11, 1}));
  // 1 means already upright, while 0 and 9 lie outside the EXIF range of 1 to 8. All three must
  // succeed and return the image unchanged.
  for (const std::uint16_t other : {0, 1, 9}) {
    SCOPED_TRACE(other);
    auto same = apply_orientation(image, other, CancelFlag::never());
    ASSERT_TRUE(same);
    EXPECT_EQ(*same, image);
  }
}

}  // namespace
}  // namespace zendrel_core::pipelines::jpeg
