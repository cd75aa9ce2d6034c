/*
 * Checks the PNG pipeline from its chunk walk up to whole candidate lists, on small images built
 * in memory and read back with the fixture's reference decoder. To reach the out-of-memory paths
 * it replaces the global allocation functions, so that one allocation picked by its byte size can
 * be made to fail. That state is shared by the whole process: a test sets the pass count first,
 * then the watched size, which arms the failure, runs the pipeline, and sets the size back to 0
 * before anything else allocates.
 */
#include "pipelines/png/png.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>

#include "pipelines/png/pngopt/test_fixture.h"

namespace {
// Allocations of exactly g_watch_size bytes are counted down in g_pass; the one that finds it at 0 fails, which
// lets a test run one step out of memory.
std::atomic<std::size_t> g_watch_size{0};
// With 2 here, two matching allocations succeed and the third fails, as the test looks at the
// value from before the decrement.
std::atomic<long> g_pass{0};
std::atomic<int> g_failed{0};
}  // namespace

// Every plain form is replaced, so that allocation and release always match (sanitizer builds check it); kept out
// of line so the compiler does not pair a visible free with a new-expression.
[[gnu::noinline]] void* operator new(std::size_t size) {
  // The order of the conditions matters: the countdown must move just for allocations of the
  // watched size. A watched size of 0 means disarmed, which the first condition keeps from
  // matching a zero-byte request.
  if (size != 0 && size == g_watch_size.load() && g_pass.fetch_sub(1) == 0) {
    // Disarming before the throw limits the failure to one allocation, so the code that recovers
    // can ask for the same size again and get it.
    g_watch_size = 0;
    ++g_failed;
    throw std::bad_alloc();
  }
  // malloc(0) may return null, which would look like a failure here, while operator new must
  // return a non-null pointer even for size 0. Hence the one byte.
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return ::operator new(size); }
// Goes through the throwing form, so these allocations are counted too, and an injected failure
// comes out as null.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return ::operator new(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return ::operator new(size, tag); }
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { ::operator delete(p); }
void operator delete(void* p, std::size_t) noexcept { ::operator delete(p); }
void operator delete[](void* p, std::size_t) noexcept { ::operator delete(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { ::operator delete(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { ::operator delete(p); }

namespace zendrel_core::pipelines::png {
namespace {

namespace fx = zendrel_core::pngopt::testing;
using fx::Fixture;

// An 8-bit RGBA image: a gradient with noise, alpha as given per pixel.
Fixture rgba_image(std::uint32_t w, std::uint32_t h, std::uint8_t (*alpha)(std::uint32_t, std::uint32_t)) {
  Fixture f;
  f.width = w;
  f.height = h;
  // Colour type 6 is RGB with alpha.
  f.color = 6;
  f.depth = 8;
  fx::Lcg rng;
  for (std::uint32_t y = 0; y < h; ++y) {
    for (std::uint32_t x = 0; x < w; ++x) {
      // Values wrap at a byte: x = 39 gives 273, stored as 17 before noise. A braced list is
      // evaluated left to right, so the two random draws of a pixel come in the same order with
      // every compiler.
      f.rows.insert(f.rows.end(), {static_cast<std::uint8_t>(x * 7 + rng.next() % 8), static_cast<std::uint8_t>(y * 5),
                                   static_cast<std::uint8_t>(rng.next()), alpha(x, y)});
    }
  }
  return f;
}

std::uint8_t opaque(std::uint32_t, std::uint32_t) { return 255; }
// Makes diagonal stripes: (0, 0) and (4, 1) are transparent, (1, 0) is opaque. No value lies in
// between, so the quantiser accepts the image.
std::uint8_t two_level(std::uint32_t x, std::uint32_t y) { return (x + y) % 5 == 0 ? 0 : 255; }
// One half-transparent column is enough for the quantised version to be declined; images must be
// at least four pixels wide to contain it.
std::uint8_t partial(std::uint32_t x, std::uint32_t) { return x == 3 ? 128 : 255; }

// The defaults still keep colour chunks: those are dropped by StripPolicy::All, not by
// MetadataPolicy::StripAll.
PngLosslessOpts opts(config::MetadataPolicy metadata = config::MetadataPolicy::StripAll,
                     config::StripPolicy strip = config::StripPolicy::Safe) {
  PngLosslessOpts o;
  o.preset = 2;
  o.metadata = metadata;
  o.strip = strip;
  return o;
}

std::vector<std::string> names(const std::vector<Candidate>& list) {
  std::vector<std::string> out;
  for (const auto& c : list) out.push_back(c.name);
  return out;
}

// The chunk types between IHDR and the first of PLTE/IDAT.
std::vector<std::string> after_ihdr(const fx::Bytes& png) {
  std::vector<std::string> out;
  for (const std::string& type : fx::chunk_types(png)) {
    if (type == "IHDR") continue;
    if (type == "PLTE" || type == "IDAT" || type == "tRNS") break;
    out.push_back(type);
  }
  return out;
}

TEST(PngAnimation, AcTLBeforeTheFirstIdatMeansAnimated) {
  Fixture still = rgba_image(4, 4, opaque);
  Fixture before = still;
  before.chunks = {{"acTL", {0, 0, 0, 1, 0, 0, 0, 0}}};
  Fixture after = still;
  after.chunks = {{"acTL", {0, 0, 0, 1, 0, 0, 0, 0}, true}};
  EXPECT_FALSE(is_animated(fx::encode(still)));
  EXPECT_TRUE(is_animated(fx::encode(before)));
  EXPECT_FALSE(is_animated(fx::encode(after)));
  // 15 bytes is one short of the signature plus a chunk's length and type.
  EXPECT_FALSE(is_animated(fx::Bytes(15, 0)));
  // A chunk that claims more bytes than follow ends the walk before the acTL behind it.
  fx::Bytes truncated(fx::Bytes{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A});
  fx::add_chunk(truncated, "tEXt", {'a', 0, 'b'});
  // Offset 11 is the low byte of the first chunk's length, changed from 3 to 200. The walk would
  // need 8 + 200 + 20 = 228 bytes, but the file has 43, so it stops before reaching the acTL.
  truncated[11] = 200;
  fx::add_chunk(truncated, "acTL", {0, 0, 0, 1, 0, 0, 0, 0});
  EXPECT_FALSE(is_animated(truncated));

  // Even with lossy options, animated input must give an empty list and no error.
  auto list = candidates(fx::encode(before), fx::encode(before), LossyOptions{}, opts(), CancelFlag::never());
  ASSERT_TRUE(list.ok());
  EXPECT_TRUE(list->empty());
}

TEST(PngCandidates, OpaqueImageGetsLosslessThenQuantised) {
  const fx::Bytes in = fx::encode(rgba_image(40, 30, opaque));
  auto list = candidates(in, in, LossyOptions{}, opts(), CancelFlag::never());
  ASSERT_TRUE(list.ok()) << list.error().text();
  ASSERT_EQ(names(*list), (std::vector<std::string>{"pngopt", "quantizer+pngopt"}));
  const auto lossless = fx::reference_decode((*list)[0].bytes);
  const auto source = fx::reference_decode(in);
  ASSERT_TRUE(lossless && source);
  EXPECT_TRUE(fx::same_pixels(*source, *lossless));

  const fx::Bytes& q = (*list)[1].bytes;
  const auto decoded = fx::reference_decode(q);
  ASSERT_TRUE(decoded.has_value());
  const auto plte = fx::chunk_data(q, "PLTE");
  // The optimiser may store the result with another colour type, so a palette is required just
  // when the output is still indexed.
  if (decoded->ihdr.color_type == 3) {
    ASSERT_TRUE(plte.has_value());
    EXPECT_LE(plte->size(), 256u * 3);
  }
  EXPECT_FALSE(fx::chunk_data(q, "tRNS").has_value());
  // The reference decoder reports 16-bit samples, so 65535 is fully opaque.
  for (std::size_t i = 3; i < decoded->rgba.size(); i += 4) ASSERT_EQ(decoded->rgba[i], 65535);
}

TEST(PngCandidates, TwoLevelTransparencyGetsOneTransparentBlackEntry) {
  const fx::Bytes in = fx::encode(rgba_image(40, 30, two_level));
  auto list = candidates(in, in, LossyOptions{}, opts(), CancelFlag::never());
  ASSERT_TRUE(list.ok());
  ASSERT_EQ(list->size(), 2u);
  const auto source = fx::reference_decode(in);
  const auto decoded = fx::reference_decode((*list)[1].bytes);
  ASSERT_TRUE(source && decoded);
  // Quantising may shift colours, but each pixel has to stay exactly as transparent or opaque as
  // it was.
  for (std::size_t i = 3; i < decoded->rgba.size(); i += 4) {
    ASSERT_EQ(decoded->rgba[i], source->rgba[i]) << "pixel " << i / 4;
  }
  // Before the optimiser re-codes it, the indexed image has 255 colours at most plus the transparent black.
  const auto indexed = encode_indexed(2, 1, fx::Bytes{1, 2, 3, 0, 0, 0}, fx::Bytes{255, 0}, fx::Bytes{0, 1});
  ASSERT_TRUE(indexed.ok());
  EXPECT_EQ(fx::chunk_data(*indexed, "tRNS"), (fx::Bytes{255, 0}));
}

TEST(PngCandidates, PartialTransparencyGetsNoQuantisedCandidate) {
  const fx::Bytes in = fx::encode(rgba_image(20, 20, partial));
  auto list = candidates(in, in, LossyOptions{}, opts(), CancelFlag::never());
  ASSERT_TRUE(list.ok());
  EXPECT_EQ(names(*list), (std::vector<std::string>{"pngopt"}));
}

TEST(PngCandidates, RunningOutOfMemoryForTheQuantisedVersionKeepsTheLosslessOne) {
  const fx::Bytes in = fx::encode(rgba_image(37, 29, opaque));
  // 37 × 29 × 3 = 3219 bytes.
  const std::size_t rgb_copy = std::size_t{37} * 29 * 3;  // the RGB pixels handed to the quantiser
  constexpr long plenty = 1'000'000;
  // Let the lossless run's own allocations of that size through; the next one fails.
  g_pass = plenty;
  g_watch_size = rgb_copy;
  ASSERT_TRUE(optimize_lossless(in, opts(), CancelFlag::never()).ok());
  g_watch_size = 0;
  // Each matching allocation lowered g_pass by one, so the difference is how many of them a
  // lossless run makes.
  const long lossless_allocations = plenty - g_pass;

  g_failed = 0;
  // candidates() starts with the same lossless run on the same input, which uses up exactly this
  // count. The next match is the RGB copy in the quantised step, and that one fails.
  g_pass = lossless_allocations;
  g_watch_size = rgb_copy;
  std::optional<Candidates> list;
  EXPECT_NO_THROW(list.emplace(candidates(in, in, LossyOptions{}, opts(), CancelFlag::never())));
  g_watch_size = 0;
  // Shows that the failure really was injected, so the single name below comes from the recovery
  // path.
  EXPECT_EQ(g_failed, 1);
  ASSERT_TRUE(list.has_value() && list->ok());
  EXPECT_EQ(names(**list), std::vector<std::string>{"pngopt"});
}

TEST(PngCandidates, WithoutTheLosslessRunTheQuantisedVersionStandsAlone) {
  struct Case {
    std::uint8_t (*alpha)(std::uint32_t, std::uint32_t);
    std::vector<std::string> names;  // empty: the pipeline fails with "could not optimize PNG"
  };
  // The opaque image can still be quantised after the lossless run fails. The partial one is
  // declined as well, which leaves the list empty.
  const std::vector<Case> cases = {{opaque, {"quantizer+pngopt"}}, {partial, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.names.empty() ? "partial alpha" : "opaque");
    const fx::Bytes in = fx::encode(rgba_image(23, 19, c.alpha));
    g_failed = 0;
    // A count of 0 fails the first match, 23 × 19 × 4 = 1748 bytes. The watch then disarms itself,
    // so the quantised step can decode the same image normally.
    g_pass = 0;
    g_watch_size = std::size_t{23} * 19 * 4;  // the lossless run's decoded pixels
    auto list = candidates(in, in, LossyOptions{}, opts(), CancelFlag::never());
    g_watch_size = 0;
    EXPECT_EQ(g_failed, 1);
    if (c.names.empty()) {
      ASSERT_FALSE(list.ok());
      EXPECT_EQ(list.error().text(), "could not optimize PNG");
    } else {
      ASSERT_TRUE(list.ok()) << list.error().text();
      EXPECT_EQ(names(*list), c.names);
    }
  }
}

TEST(PngCandidates, ErrorTextsFollowTheirPrecedence) {
  // At 17 bytes the junk is long enough to pass the size check in is_animated, so the failure
  // comes from the optimiser or the decoder. Lossy options decide which of the two texts surfaces.
  const fx::Bytes junk{'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g', '!', '!', '!', '!', '!', '!', '!', '!'};
  auto without = candidates(junk, junk, std::nullopt, opts(), CancelFlag::never());
  ASSERT_FALSE(without.ok());
  EXPECT_EQ(without.error().text(), "pngopt failed: not a PNG file");
  auto with = candidates(junk, junk, LossyOptions{}, opts(), CancelFlag::never());
  ASSERT_FALSE(with.ok());
  EXPECT_EQ(with.error().text(), "could not decode PNG: not a PNG file");
}

TEST(PngCandidates, ColourAndCopyrightChunksFollowThePolicies) {
  Fixture f = rgba_image(16, 16, opaque);
  f.chunks = {{"iCCP", fx::iccp_data("RGB ")},
              {"tEXt", {'C', 'o', 'p', 'y', 'r', 'i', 'g', 'h', 't', 0, 'm', 'e'}},
              {"tEXt", {'C', 'o', 'm', 'm', 'e', 'n', 't', 0, 'x'}},
              {"pHYs", {0, 0, 11, 19, 0, 0, 11, 19, 1}},
              {"tIME", {7, 234, 1, 2, 3, 4, 5}, true}};
  const fx::Bytes in = fx::encode(f);
  using MP = config::MetadataPolicy;
  using SP = config::StripPolicy;
  struct Case {
    MP metadata;
    SP strip;
    std::vector<std::string> lossless;   // sorted ancillary chunk types of "pngopt"
    std::vector<std::string> quantised;  // of "quantizer+pngopt"
  };
  // KeepAll overrides StripPolicy::All, but KeepCopyright does not: its row with All ends up with
  // no chunks at all. StripAll with Custom still keeps the colour profile.
  const std::vector<Case> cases = {
      {MP::KeepCopyright, SP::Safe, {"iCCP", "tEXt"}, {"iCCP", "tEXt"}},
      {MP::KeepCopyright, SP::All, {}, {}},
      {MP::KeepColor, SP::Safe, {"iCCP"}, {"iCCP"}},
      {MP::StripAll, SP::Custom, {"iCCP"}, {"iCCP"}},
      // Everything stays in the lossless result; the quantised one keeps what its colours mean.
      {MP::KeepAll, SP::Safe, {"iCCP", "pHYs", "tEXt", "tEXt", "tIME"}, {"iCCP"}},
      {MP::KeepAll, SP::All, {"iCCP", "pHYs", "tEXt", "tEXt", "tIME"}, {"iCCP"}},
  };
  for (const Case& c : cases) {
    // The tens digit is the metadata policy and the units digit the strip policy, which identifies
    // the failing row.
    SCOPED_TRACE(static_cast<int>(c.metadata) * 10 + static_cast<int>(c.strip));
    auto list = candidates(in, in, LossyOptions{}, opts(c.metadata, c.strip), CancelFlag::never());
    ASSERT_TRUE(list.ok()) << list.error().text();
    ASSERT_EQ(list->size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
      std::vector<std::string> ancillary;
      for (const std::string& type : fx::chunk_types((*list)[i].bytes)) {
        // In PNG a lowercase first letter marks an ancillary chunk, so this leaves out IHDR, PLTE,
        // IDAT and IEND.
        if (type[0] >= 'a') ancillary.push_back(type);
      }
      std::sort(ancillary.begin(), ancillary.end());
      EXPECT_EQ(ancillary, i == 0 ? c.lossless : c.quantised) << (*list)[i].name;
    }
    if (c.metadata == MP::KeepCopyright && c.strip == SP::Safe) {
      auto first = after_ihdr((*list)[0].bytes);
      std::sort(first.begin(), first.end());
      EXPECT_EQ(first, (std::vector<std::string>{"iCCP", "tEXt"}));
      const auto text = fx::chunk_data((*list)[0].bytes, "tEXt");
      ASSERT_TRUE(text.has_value());
      EXPECT_EQ(text->front(), 'C');
      EXPECT_EQ(text->back(), 'e');
    }
  }
}

TEST(PngCandidates, EveryCopyrightTextChunkIsRestoredInFileOrder) {
  auto text = [](const std::string& keyword, const std::string& rest) {
    fx::Bytes d(keyword.begin(), keyword.end());
    d.push_back(0);
    d.insert(d.end(), rest.begin(), rest.end());
    return d;
  };
  Fixture f = rgba_image(8, 8, opaque);
  // The near misses have ten and eight letters, one either side of the nine in the keyword. The
  // matches cover all three text chunk types, different letter cases and positions after the image
  // data. Strings with zero bytes are given an explicit length, as a plain literal would end at
  // the first zero.
  f.chunks = {{"tEXt", text("Copyright", "one")},
              {"tEXt", text("Copyrights", "not this")},
              {"zTXt", text("COPYRIGHT", std::string("\0x", 2))},
              {"tEXt", text("copyrigh", "nor this")},
              {"tEXt", text("copyright", "three"), true},
              {"iTXt", text("cOpyright", std::string("\0\0\0\0four", 8)), true}};
  const fx::Bytes in = fx::encode(f);
  const std::vector<std::pair<std::string, fx::Bytes>> wanted = {
      {"tEXt", f.chunks[0].data}, {"zTXt", f.chunks[2].data}, {"tEXt", f.chunks[4].data}, {"iTXt", f.chunks[5].data}};

  auto list = candidates(in, in, LossyOptions{}, opts(config::MetadataPolicy::KeepCopyright), CancelFlag::never());
  ASSERT_TRUE(list.ok()) << list.error().text();
  ASSERT_EQ(list->size(), 2u);
  for (const Candidate& c : *list) {
    SCOPED_TRACE(c.name);
    std::vector<std::pair<std::string, fx::Bytes>> found;
    std::size_t p = 8;
    // Stopping at IDAT makes the position part of the check: chunks that stood after the image
    // data in the source must now come before it.
    while (p + 12 <= c.bytes.size()) {
      const std::size_t length = (std::size_t{c.bytes[p]} << 24) | (std::size_t{c.bytes[p + 1]} << 16) |
                                 (std::size_t{c.bytes[p + 2]} << 8) | c.bytes[p + 3];
      std::string type(reinterpret_cast<const char*>(c.bytes.data() + p + 4), 4);
      if (type == "IDAT") break;
      if (type != "IHDR") {
        found.emplace_back(type, fx::Bytes(c.bytes.begin() + static_cast<std::ptrdiff_t>(p + 8),
                                           c.bytes.begin() + static_cast<std::ptrdiff_t>(p + 8 + length)));
      }
      p += length + 12;
    }
    // The palette chunks belong to the encoding itself and were not restored from the source.
    std::erase_if(found, [](const auto& chunk) { return chunk.first == "PLTE" || chunk.first == "tRNS"; });
    EXPECT_EQ(found, wanted);
  }
}

TEST(PngQuantize, DitheringAndPaletteSizeRules) {
  fx::Bytes rgb;
  fx::Lcg rng;
  for (int i = 0; i < 64 * 64; ++i) rgb.insert(rgb.end(), {rng.next(), rng.next(), rng.next()});
  // A request for 0 colours is raised to 1.
  auto one = quantize_rgb(rgb, 64, 64, 0, 0.0f, CancelFlag::never());
  ASSERT_TRUE(one.ok());
  EXPECT_EQ(one->colors(), 1u);
  auto plain = quantize_rgb(rgb, 64, 64, 16, 0.0f, CancelFlag::never());
  // A dithering level above 1 turns dithering off, so the indices must equal those for 0.0.
  auto over = quantize_rgb(rgb, 64, 64, 16, 1.5f, CancelFlag::never());
  auto dithered = quantize_rgb(rgb, 64, 64, 16, 0.8f, CancelFlag::never());
  ASSERT_TRUE(plain.ok() && over.ok() && dithered.ok());
  EXPECT_EQ(plain->indices, over->indices);
  EXPECT_NE(plain->indices, dithered->indices);
  // 64 × 65 pixels need 12480 bytes, but the buffer holds 12288.
  auto wrong = quantize_rgb(rgb, 64, 65, 16, 0.0f, CancelFlag::never());
  ASSERT_FALSE(wrong.ok());
  EXPECT_EQ(wrong.error().text().rfind("image not suitable for quantization: ", 0), 0u);
}

TEST(PngEncodeIndexed, WritesAnIndexedPngOrNamesTheFailingStep) {
  auto ok = encode_indexed(3, 2, fx::Bytes{0, 0, 0, 255, 255, 255}, std::nullopt, fx::Bytes{0, 1, 0, 1, 1, 0});
  ASSERT_TRUE(ok.ok());
  const auto decoded = fx::reference_decode(*ok);
  ASSERT_TRUE(decoded.has_value());
  EXPECT_EQ(decoded->ihdr.color_type, 3);
  EXPECT_EQ(decoded->ihdr.bit_depth, 8);
  // Element 4 is the red sample of the second pixel, whose index 1 selects white.
  EXPECT_EQ(decoded->rgba[4], 65535);

  struct Case {
    std::uint32_t w;
    fx::Bytes palette;
    fx::Bytes indices;
    std::string prefix;
  };
  // In order: zero width, an empty palette, one index for two pixels, and index 1 in a palette
  // whose sole entry is 0. The first two are refused by the header checks, the others by the data
  // checks.
  const std::vector<Case> cases = {
      {0, {0, 0, 0}, {}, "indexed PNG: header: "},
      {2, {}, {0, 0}, "indexed PNG: header: "},
      {2, {0, 0, 0}, {0}, "indexed PNG: data: "},
      {2, {0, 0, 0}, {0, 1}, "indexed PNG: data: "},
  };
  for (const Case& c : cases) {
    auto r = encode_indexed(c.w, 1, c.palette, std::nullopt, c.indices);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error().text().rfind(c.prefix, 0), 0u) << r.error().text();
  }
}

TEST(PngRestore, ColourChunksReturnUnlessKeepAllOrStripAll) {
  Fixture f = rgba_image(4, 4, opaque);
  f.chunks = {{"gAMA", {0, 0, 0xB1, 0x8F}}};
  const fx::Bytes original = fx::encode(f);
  const fx::Bytes bare = fx::encode(rgba_image(4, 4, opaque));
  using MP = config::MetadataPolicy;
  using SP = config::StripPolicy;
  EXPECT_EQ(after_ihdr(restore_color_chunks(bare, original, SP::Safe, MP::StripAll)), std::vector<std::string>{"gAMA"});
  // Comparing whole files shows that the input comes back byte for byte, not merely without gAMA.
  EXPECT_EQ(restore_color_chunks(bare, original, SP::All, MP::KeepColor), bare);
  EXPECT_EQ(restore_color_chunks(bare, original, SP::Safe, MP::KeepAll), bare);
}

}  // namespace
}  // namespace zendrel_core::pipelines::png
