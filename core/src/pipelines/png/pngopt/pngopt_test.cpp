#include "pipelines/png/pngopt/pngopt.h"

#include <gtest/gtest.h>

#include <zopfli/zopfli.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include <malloc.h>
#include <signal.h>
#include <sys/resource.h>

#include "pipelines/png/pngopt/deflate.h"
#include "pipelines/png/pngopt/evaluate.h"
#include "pipelines/png/pngopt/parse.h"
#include "pipelines/png/pngopt/test_fixture.h"
#include "test_support/process_watch.h"
#include "test_support/stand_in_helpers.h"
#include "test_support/sync_points.h"
#include "thread_pool/thread_pool.h"

namespace zendrel_core::pngopt {
namespace {

using testing::Bytes;
using testing::Fixture;

// Pixels whose samples come from `levels` evenly spread values (0 = any value), for any colour type and depth.
Fixture make(std::uint8_t color, std::uint8_t depth, std::uint32_t w, std::uint32_t h, unsigned levels,
             bool interlaced = false, std::uint32_t seed = 7) {
  Fixture f;
  f.width = w;
  f.height = h;
  f.color = color;
  f.depth = depth;
  f.interlaced = interlaced;
  testing::Lcg rng{seed};
  const unsigned max = depth == 16 ? 65535 : (1u << depth) - 1;
  if (color == 3) {
    const unsigned entries = 1u << depth;
    for (unsigned i = 0; i < entries; ++i) {
      f.palette.insert(f.palette.end(), {rng.next(), rng.next(), static_cast<std::uint8_t>(i)});
    }
  }
  const std::size_t rb = f.row_bytes(w);
  f.rows.assign(rb * h, 0);
  for (std::uint32_t y = 0; y < h; ++y) {
    std::uint8_t* row = f.rows.data() + y * rb;
    for (std::uint32_t x = 0; x < w; ++x) {
      for (unsigned c = 0; c < f.channels(); ++c) {
        unsigned v = (static_cast<unsigned>(rng.next()) << 8 | rng.next()) % (max + 1);
        if (levels > 1) v = (v % levels) * (max / (levels - 1));
        const std::size_t index = static_cast<std::size_t>(x) * f.channels() + c;
        if (depth == 16) {
          row[index * 2] = static_cast<std::uint8_t>(v >> 8);
          row[index * 2 + 1] = static_cast<std::uint8_t>(v);
        } else if (depth == 8) {
          row[index] = static_cast<std::uint8_t>(v);
        } else {
          const std::size_t bit = index * depth;
          row[bit / 8] = static_cast<std::uint8_t>(row[bit / 8] | (v << (8 - depth - bit % 8)));
        }
      }
    }
  }
  return f;
}

// Sets every sample of pixel (x, y) of an 8-bit fixture.
void set_pixel(Fixture& f, std::uint32_t x, std::uint32_t y, std::initializer_list<std::uint8_t> samples) {
  std::uint8_t* p = f.rows.data() + y * f.row_bytes(f.width) + static_cast<std::size_t>(x) * f.channels();
  for (std::uint8_t s : samples) *p++ = s;
}

// A smooth gradient with noise: filters and levels matter.
Fixture noisy_gradient() {
  Fixture f = make(2, 8, 64, 48, 0);
  testing::Lcg rng;
  for (std::uint32_t y = 0; y < 48; ++y) {
    for (std::uint32_t x = 0; x < 64; ++x) {
      set_pixel(f, x, y,
                {static_cast<std::uint8_t>(x * 4), static_cast<std::uint8_t>(y * 5),
                 static_cast<std::uint8_t>((x + y) * 2 + rng.next() % 4)});
    }
  }
  return f;
}

void expect_lossless(const Bytes& in, const Bytes& out, bool exact_transparent = false) {
  const auto a = testing::reference_decode(in);
  const auto b = testing::reference_decode(out);
  ASSERT_TRUE(a.has_value());
  ASSERT_TRUE(b.has_value());
  EXPECT_TRUE(testing::same_pixels(*a, *b, exact_transparent));
  EXPECT_EQ(b->ihdr.interlace_method, 0);
}

Bytes optimize_ok(const Bytes& in, Options options) {
  auto out = optimize(in, options, CancelFlag::never());
  EXPECT_TRUE(out.ok()) << (out.ok() ? "" : out.error().text());
  return out.ok() ? *out : Bytes{};
}

TEST(PngoptRoundTrip, EveryColourTypeDepthAndInterlaceKeepsThePixels) {
  struct Kind {
    std::uint8_t color;
    std::vector<std::uint8_t> depths;
  };
  const std::vector<Kind> kinds = {{0, {1, 2, 4, 8, 16}}, {2, {8, 16}}, {3, {1, 2, 4, 8}}, {4, {8, 16}}, {6, {8, 16}}};
  for (const Kind& kind : kinds) {
    for (std::uint8_t depth : kind.depths) {
      for (bool interlaced : {false, true}) {
        for (unsigned levels : {0u, 2u}) {
          for (std::uint8_t preset : {0, 3, 6}) {
            SCOPED_TRACE("colour " + std::to_string(kind.color) + " depth " + std::to_string(depth) +
                         (interlaced ? " interlaced" : "") + " levels " + std::to_string(levels) + " preset " +
                         std::to_string(preset));
            const Bytes in = testing::encode(make(kind.color, depth, 13, 11, levels, interlaced));
            Options options;
            options.preset = preset;
            const Bytes out = optimize_ok(in, options);
            expect_lossless(in, out);
            // Random samples are incompressible: the stored source may already be as small as it gets.
            if (levels != 0)
              EXPECT_LT(out.size(), in.size());
            else
              EXPECT_LE(out.size(), in.size());
          }
        }
      }
    }
  }
}

TEST(PngoptRoundTrip, TransparencyChunksOfEveryKindAreHonoured) {
  Fixture gray = make(0, 8, 9, 9, 4);
  gray.trns = {0, 85};  // one of the four levels is transparent
  Fixture rgb = make(2, 8, 9, 9, 2);
  rgb.trns = {0, 255, 0, 0, 0, 255};
  Fixture rgb16 = make(2, 16, 9, 9, 0);
  rgb16.trns = {rgb16.rows[0], rgb16.rows[1], rgb16.rows[2], rgb16.rows[3], rgb16.rows[4], rgb16.rows[5]};
  Fixture palette = make(3, 4, 9, 9, 0);
  palette.trns = {0, 128, 255, 7};
  for (const auto& [name, f] : std::vector<std::pair<std::string, Fixture>>{
           {"gray", gray}, {"rgb", rgb}, {"rgb16", rgb16}, {"palette", palette}}) {
    SCOPED_TRACE(name);
    const Bytes in = testing::encode(f);
    for (bool optimize_alpha : {true, false}) {
      Options options;
      options.preset = 4;
      options.optimize_alpha = optimize_alpha;
      expect_lossless(in, optimize_ok(in, options), !optimize_alpha);
    }
  }
}

TEST(PngoptReductions, PicksTheSmallestExactStorageFormat) {
  struct Case {
    std::string name;
    Fixture fixture;
    std::uint8_t color;
    std::uint8_t depth;
  };
  std::vector<Case> cases;
  // Opaque RGBA whose pixels are the four 2-bit grey levels.
  {
    Fixture f = make(6, 8, 16, 16, 0);
    testing::Lcg rng;
    for (std::uint32_t y = 0; y < 16; ++y) {
      for (std::uint32_t x = 0; x < 16; ++x) {
        const auto v = static_cast<std::uint8_t>((rng.next() % 4) * 85);
        set_pixel(f, x, y, {v, v, v, 255});
      }
    }
    cases.push_back({"rgba grey levels to grey 2-bit", f, 0, 2});
  }
  // 16-bit RGB whose samples all have equal bytes: 8 bits are enough (and many colours keep it RGB).
  {
    Fixture f = make(2, 16, 32, 32, 0);
    for (std::size_t i = 0; i + 1 < f.rows.size(); i += 2) f.rows[i + 1] = f.rows[i];
    cases.push_back({"16-bit to 8-bit", f, 2, 8});
  }
  // Three colours: a 2-bit palette.
  {
    Fixture f = make(2, 8, 16, 16, 0);
    testing::Lcg rng;
    const std::uint8_t colors[3][3] = {{200, 10, 10}, {10, 200, 10}, {10, 10, 200}};
    for (std::uint32_t y = 0; y < 16; ++y) {
      for (std::uint32_t x = 0; x < 16; ++x) {
        const auto& c = colors[rng.next() % 3];
        set_pixel(f, x, y, {c[0], c[1], c[2]});
      }
    }
    cases.push_back({"three colours to palette", f, 3, 2});
  }
  // Many colours, alpha only 0 or 255: RGB with a tRNS key.
  {
    Fixture f = make(6, 8, 32, 32, 0);
    for (std::size_t i = 3; i < f.rows.size(); i += 4) f.rows[i] = f.rows[i] < 40 ? 0 : 255;
    cases.push_back({"binary alpha to tRNS", f, 2, 8});
  }
  // A palette of 256 entries of which four are used, two of them duplicates: a 2-bit palette.
  {
    Fixture f = make(3, 8, 16, 16, 0);
    f.palette.assign(256 * 3, 9);
    f.palette[3 * 10] = 1;
    f.palette[3 * 20] = 2;
    testing::Lcg rng;
    for (auto& index : f.rows) index = std::array<std::uint8_t, 4>{10, 20, 30, 40}[rng.next() % 4];
    cases.push_back({"palette entries unused and duplicate", f, 3, 2});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Bytes in = testing::encode(c.fixture);
    Options options;
    options.preset = 2;
    const Bytes out = optimize_ok(in, options);
    expect_lossless(in, out);
    const auto decoded = testing::reference_decode(out);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->ihdr.color_type, c.color);
    EXPECT_EQ(decoded->ihdr.bit_depth, c.depth);
  }
}

TEST(PngoptReductions, OnlyTransparentPixelsMayChangeColour) {
  Fixture f = make(6, 8, 24, 24, 0);
  for (std::size_t i = 3; i < f.rows.size(); i += 4) f.rows[i] = f.rows[i] < 80 ? 0 : f.rows[i];
  const Bytes in = testing::encode(f);
  Options options;
  options.preset = 6;
  const Bytes with_alpha = optimize_ok(in, options);
  expect_lossless(in, with_alpha);
  options.optimize_alpha = false;
  const Bytes exact = optimize_ok(in, options);
  expect_lossless(in, exact, true);
  EXPECT_LE(with_alpha.size(), exact.size());
}

TEST(PngoptChunks, TheRuleDecidesWhichAncillaryChunksStay) {
  Fixture f = make(2, 8, 8, 8, 0);
  f.chunks = {{"gAMA", {0, 0, 0xB1, 0x8F}},
              {"iCCP", testing::iccp_data("RGB ")},
              {"pHYs", {0, 0, 11, 19, 0, 0, 11, 19, 1}},
              {"tEXt", {'C', 'o', 'm', 'm', 'e', 'n', 't', 0, 'h', 'i'}},
              {"tIME", {7, 234, 1, 2, 3, 4, 5}, true}};
  const Bytes in = testing::encode(f);
  struct Case {
    ChunkRule rule;
    std::vector<std::string> kept;
  };
  const std::vector<Case> cases = {
      {ChunkRule::KeepAll, {"gAMA", "iCCP", "pHYs", "tEXt", "tIME"}},
      {ChunkRule::KeepColor, {"gAMA", "iCCP"}},
      {ChunkRule::StripAll, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.rule));
    Options options;
    options.chunks = c.rule;
    const Bytes out = optimize_ok(in, options);
    expect_lossless(in, out);
    std::vector<std::string> ancillary;
    for (const std::string& type : testing::chunk_types(out)) {
      if (type[0] >= 'a') ancillary.push_back(type);
    }
    std::sort(ancillary.begin(), ancillary.end());
    EXPECT_EQ(ancillary, c.kept);
  }
}

TEST(PngoptChunks, AKeptIccProfileDecidesBetweenGreyAndColour) {
  // Grey pixels stored as RGB: with an RGB profile kept, the output must stay a colour type.
  Fixture f = make(2, 8, 32, 32, 0);
  for (std::size_t i = 0; i + 2 < f.rows.size(); i += 3) f.rows[i + 1] = f.rows[i + 2] = f.rows[i];
  f.chunks = {{"iCCP", testing::iccp_data("RGB ")}};
  const Bytes in = testing::encode(f);
  for (ChunkRule rule : {ChunkRule::KeepColor, ChunkRule::StripAll}) {
    Options options;
    options.chunks = rule;
    const Bytes out = optimize_ok(in, options);
    expect_lossless(in, out);
    const auto decoded = testing::reference_decode(out);
    ASSERT_TRUE(decoded.has_value());
    const bool gray = decoded->ihdr.color_type == 0 || decoded->ihdr.color_type == 4;
    EXPECT_EQ(gray, rule == ChunkRule::StripAll);
  }
}

TEST(PngoptChunks, BackgroundFollowsAReducedFormat) {
  Fixture f = make(2, 16, 32, 32, 2);  // two levels of each channel: becomes a palette
  f.chunks = {{"bKGD", {0xFF, 0xFF, 0, 0, 0, 0}}};
  const Bytes in = testing::encode(f);
  Options options;
  options.chunks = ChunkRule::KeepAll;
  const Bytes out = optimize_ok(in, options);
  expect_lossless(in, out);
  const auto decoded = testing::reference_decode(out);
  ASSERT_TRUE(decoded.has_value());
  ASSERT_EQ(decoded->ihdr.color_type, 3);
  const auto bkgd = testing::chunk_data(out, "bKGD");
  const auto plte = testing::chunk_data(out, "PLTE");
  ASSERT_TRUE(plte.has_value());
  if (bkgd) {  // kept only when the palette holds the colour: then it must point at it
    ASSERT_EQ(bkgd->size(), 1u);
    const std::size_t i = (*bkgd)[0];
    ASSERT_LT(i * 3 + 2, plte->size());
    EXPECT_EQ((*plte)[i * 3], 255);
    EXPECT_EQ((*plte)[i * 3 + 1], 0);
    EXPECT_EQ((*plte)[i * 3 + 2], 0);
  }
}

TEST(PngoptPresets, EveryPresetAndZopfliGiveValidResultsThatShrinkWithEffort) {
  const Bytes in = testing::encode(noisy_gradient());
  std::vector<std::size_t> sizes;
  for (std::uint8_t preset = 0; preset <= 6; ++preset) {
    SCOPED_TRACE(static_cast<int>(preset));
    Options options;
    options.preset = preset;
    const Bytes out = optimize_ok(in, options);
    expect_lossless(in, out);
    sizes.push_back(out.size());
  }
  EXPECT_LE(sizes[6], sizes[0]);
  Options options;
  options.preset = 6;
  options.zopfli = true;
  const Bytes zopfli = optimize_ok(in, options);
  expect_lossless(in, zopfli);
  EXPECT_LE(zopfli.size(), sizes[6]);
  // Presets above Max behave as Max.
  options.zopfli = false;
  options.preset = 200;
  EXPECT_EQ(optimize_ok(in, options).size(), sizes[6]);
}

TEST(PngoptCheck, AResultThatDoesNotDecodeToTheSourcePixelsIsRefused) {
  const Bytes in = testing::encode(make(6, 8, 16, 16, 0));
  auto damaged = optimize_with_hooks(in, Options{}, CancelFlag::never(),
                                     {[](RawImage& image) { image.data[image.data.size() / 2] ^= 0x40; }, {}});
  ASSERT_FALSE(damaged.ok());
  EXPECT_EQ(damaged.error().text(), "optimised image does not match the source pixels");
  auto untouched = optimize_with_hooks(in, Options{}, CancelFlag::never(), {[](RawImage&) {}, {}});
  EXPECT_TRUE(untouched.ok());
}

TEST(PngoptDeterminism, ARunOverItsOwnResultNeverGrowsIt) {
  // The second run finds the first one's encoding already good: it may keep the stored data as it is.
  Fixture f = make(6, 8, 48, 40, 3);
  const Bytes in = testing::encode(f);
  for (std::uint8_t preset : {0, 2, 6}) {
    SCOPED_TRACE(static_cast<int>(preset));
    Options options;
    options.preset = preset;
    const Bytes once = optimize_ok(in, options);
    const Bytes twice = optimize_ok(once, options);
    expect_lossless(in, twice);
    EXPECT_LE(twice.size(), once.size());
  }
}

// A run on a pool of one worker, so its compressions come one after another; the flag is raised as compression
// number `cancel_at` starts (0: before the run). Returns the result and how many compressions started.
std::pair<result<Bytes>, int> run_cancelled_at(const Bytes& in, Options options, std::optional<int> cancel_at) {
  std::atomic<bool> flag{cancel_at == 0};
  int started = 0;
  Hooks hooks;
  hooks.compressing = [&](std::optional<int>) {
    if (++started == cancel_at) flag = true;
  };
  std::optional<result<Bytes>> out;
  thread_pool::ThreadPool pool(1);
  pool.parallel_for(1, [&](std::size_t) { out.emplace(optimize_with_hooks(in, options, CancelFlag(flag), hooks)); });
  return {std::move(*out), started};
}

TEST(PngoptCancel, ARaisedFlagStopsTheRunBeforeItsNextCompression) {
  const Bytes in = testing::encode(noisy_gradient());
  Options options;
  options.preset = 6;
  options.zopfli = true;
  // Uncancelled: every form under nine filters, three finalists, then Zopfli's one block.
  const auto [whole, all] = run_cancelled_at(in, options, std::nullopt);
  ASSERT_TRUE(whole.ok()) << whole.error().text();
  ASSERT_GE(all, 9 + 3 + 1);

  // Before the run, during the first trial, in the middle, as the last finalist starts, as Zopfli starts.
  for (const int cancel_at : {0, 1, all / 2, all - 1, all}) {
    SCOPED_TRACE(cancel_at);
    const auto [out, started] = run_cancelled_at(in, options, cancel_at);
    ASSERT_FALSE(out.ok());
    EXPECT_EQ(out.error().kind, ErrorKind::Interrupted);
    EXPECT_EQ(out.error().text(), "cancelled");
    EXPECT_EQ(started, cancel_at) << "a compression started after the flag was raised";
  }
}

TEST(PngoptCancel, ZopfliGivesItsOwnStreamBlockByBlockAndStopsBetweenBlocks) {
  // Two of Zopfli's blocks (1,000,000 input bytes each), nearly all zeros: one iteration over them is quick.
  auto shared = std::make_shared<Bytes>(1'500'000);
  Bytes& data = *shared;
  for (std::size_t i = 0; i < data.size(); i += 65'536) data[i] = static_cast<std::uint8_t>(i >> 16);
  ZopfliOptions reference_options;
  ZopfliInitOptions(&reference_options);
  reference_options.numiterations = 1;
  reference_options.blocksplittingmax = 15;
  unsigned char* reference = nullptr;
  std::size_t reference_size = 0;
  ZopfliCompress(&reference_options, ZOPFLI_FORMAT_ZLIB, data.data(), data.size(), &reference, &reference_size);
  const std::unique_ptr<unsigned char, void (*)(void*)> owned(reference, std::free);

  std::atomic<bool> flag{false};
  int blocks = 0;
  const RunControl counted{CancelFlag(flag), [&](std::optional<int>) { ++blocks; }};
  EXPECT_EQ(zopfli_zlib(shared, 1, counted), Bytes(reference, reference + reference_size));
  EXPECT_EQ(blocks, 2);

  blocks = 0;
  const RunControl cancelled{CancelFlag(flag), [&](std::optional<int>) {
                               if (++blocks == 1) flag = true;
                             }};
  EXPECT_TRUE(zopfli_zlib(shared, 1, cancelled).empty());
  EXPECT_EQ(blocks, 1);
}

// A long compression that is under way when the cancel comes: it runs in a helper process, whose number the
// hook learns as it starts; the cancel comes then. The run must come back cancelled with the helper killed and
// waited for: nothing of the compression is left running.
struct CancelledHelper {
  std::atomic<bool> flag{false};
  std::atomic<int> started{0};
  zendrel_test::ProcessWatch helper;
};

std::function<void(std::optional<int>)> cancel_in_first_helper(const std::shared_ptr<CancelledHelper>& watched) {
  return [watched](std::optional<int> helper) {
    if (++watched->started != 1 || !helper) return;
    watched->helper = zendrel_test::ProcessWatch(*helper);
    watched->flag = true;
  };
}

TEST(PngoptCancel, ACancelDuringALongCompressionKillsItsHelper) {
  // 600x600 of noise: at the final level, long enough for a helper. Preset 0 makes that final encoding the run's
  // only compression.
  Fixture noise = make(2, 8, 600, 600, 0);
  const Bytes in = testing::encode(noise);
  auto watched = std::make_shared<CancelledHelper>();
  Options options;
  options.preset = 0;
  const auto out = optimize_with_hooks(in, options, CancelFlag(watched->flag), {{}, cancel_in_first_helper(watched)});
  ASSERT_FALSE(out.ok());
  EXPECT_EQ(out.error().kind, ErrorKind::Interrupted);
  EXPECT_EQ(watched->started.load(), 1);
  ASSERT_TRUE(watched->helper.watching()) << "the compression did not run in a helper";
  EXPECT_TRUE(watched->helper.gone()) << "the compression's helper outlived the run";
}

TEST(PngoptCancel, ACancelDuringAZopfliBlockKillsItsHelper) {
  auto data = std::make_shared<Bytes>(300'000);
  testing::Lcg rng;
  for (std::uint8_t& byte : *data) byte = rng.next() & 0x0F;
  auto watched = std::make_shared<CancelledHelper>();
  const Bytes stream = zopfli_zlib(data, 15, RunControl{CancelFlag(watched->flag), cancel_in_first_helper(watched)});
  EXPECT_TRUE(stream.empty());
  ASSERT_TRUE(watched->helper.watching()) << "the block did not run in a helper";
  EXPECT_TRUE(watched->helper.gone()) << "the block's helper outlived the stream";
}

// A compression that can take a few tenths of a second runs in this process, abandoned at a cancel: the cancel
// that comes while it runs ends the wait at once, with no helper started; a longer one goes to a helper.
TEST(PngoptCancel, AMiddleCompressionIsAbandonedHereAndALongOneGoesToAHelper) {
  testing::Lcg rng;
  const auto noise = [&rng](std::size_t size) {
    auto data = std::make_shared<Bytes>(size);
    for (std::uint8_t& byte : *data) byte = static_cast<std::uint8_t>(rng.next());
    return data;
  };
  struct Case {
    const char* name;
    std::size_t size;
    bool in_helper;
  };
  // At the final level: from 90 KB a tenth of a second on a busy machine, from 900 KB a second.
  const Case cases[] = {{"middle", 300'000, false}, {"long", 1'200'000, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Where the compression started: a helper's process id, -1 for this process, -2 before it started.
    auto watched = std::make_shared<CancelledHelper>();
    watched->started = -2;
    // A compression here holds on until the wait for it has ended, so it cannot end first, however fast it is.
    auto waited = std::make_shared<zendrel_test::Gate>();
    const RunControl control{CancelFlag(watched->flag), [watched, waited](std::optional<int> helper) {
                               watched->started = helper.value_or(-1);
                               watched->flag = true;
                               if (!helper) (void)waited->wait();
                             }};
    EXPECT_FALSE(deflate_zlib_stoppable(noise(c.size), 12, control, StreamUse::Written).has_value());
    waited->open();
    ASSERT_NE(watched->started.load(), -2) << "the compression never started";
    EXPECT_EQ(watched->started.load() >= 0, c.in_helper);
  }
}

// A helper killed from outside is said to be so: the run fails with the signal that ended it, never as a run out of
// memory; a block of Zopfli's whose helper is killed ends its stream with the same text.
TEST(PngoptHelpers, AHelperKilledFromOutsideEndsTheRunSayingSo) {
  const auto kill_first = [](const std::shared_ptr<std::atomic<int>>& started) {
    return [started](std::optional<int> helper) {
      if (++*started == 1 && helper) ::kill(*helper, SIGKILL);
    };
  };
  const Bytes in = testing::encode(make(2, 8, 600, 600, 0));
  Options options;
  options.preset = 0;
  auto started = std::make_shared<std::atomic<int>>(0);
  const auto out = optimize_with_hooks(in, options, CancelFlag::never(), {{}, kill_first(started)});
  ASSERT_FALSE(out.ok());
  EXPECT_EQ(out.error().text(), "helper ended by signal 9");
  EXPECT_NE(out.error().kind, ErrorKind::OutOfMemory);

  auto data = std::make_shared<Bytes>(300'000);
  testing::Lcg rng;
  for (std::uint8_t& byte : *data) byte = rng.next() & 0x0F;
  started = std::make_shared<std::atomic<int>>(0);
  const RunControl control{CancelFlag::never(), kill_first(started)};
  EXPECT_TRUE(zopfli_zlib(data, 15, control).empty());
  EXPECT_TRUE(control.stopped());
  EXPECT_EQ(control.stop_error().text(), "helper ended by signal 9");
}

// A helper's answer is checked before it is used: one that is not a zlib stream of the data it was given (empty,
// not deflate at all, a stream of other bytes) ends the run saying so, as a killed helper does; a helper that ran
// out of memory keeps that text. So for a stream that is written and for one a trial only weighs.
TEST(PngoptHelpers, AnAnswerThatIsNotTheStreamEndsTheRun) {
  zendrel_test::StandIns stand_ins({"zendrel-encoder"});
  if (stand_ins.ran_in_copy()) return;
  const Bytes in = testing::encode(make(2, 8, 600, 600, 0));
  Options options;
  options.preset = 0;
  std::string data;
  while (data.size() < 5'000) data += "data";
  const Bytes other_stream = deflate_zlib(Bytes(600 * 600 * 3 + 600, 0), 1);
  const std::string not_valid = "the helper's answer is not a valid deflate stream of the image data";
  struct Answer {
    const char* name;
    std::function<void()> give;
    std::string text;
  };
  const Answer answers[] = {
      {"empty", [&] { stand_ins.answer(""); }, not_valid},
      {"data", [&] { stand_ins.answer(data); }, not_valid},
      {"a stream of other bytes", [&] { stand_ins.answer(other_stream); }, not_valid},
      {"killed", [&] { stand_ins.killed(); }, "helper ended by signal 9"},
      {"out of memory", [&] { stand_ins.failed("out of memory"); }, "out of memory compressing the image"},
  };
  for (const Answer& answer : answers) {
    SCOPED_TRACE(answer.name);
    answer.give();
    const auto out = optimize(in, options, CancelFlag::never());
    ASSERT_FALSE(out.ok()) << "a PNG written from a bad answer";
    EXPECT_EQ(out.error().text(), answer.text);
  }

  // One compression, long enough for the helper at the final level, as a trial weighs it and as it is written.
  auto image_data = std::make_shared<const Bytes>(1'200'000, std::uint8_t{7});
  for (const StreamUse use : {StreamUse::Weighed, StreamUse::Written}) {
    for (std::size_t i = 0; i < 3; ++i) {
      SCOPED_TRACE(std::string(answers[i].name) + (use == StreamUse::Weighed ? ", weighed" : ", written"));
      answers[i].give();
      const RunControl control{CancelFlag::never(), {}};
      EXPECT_FALSE(deflate_zlib_stoppable(image_data, 12, control, use).has_value());
      EXPECT_EQ(control.stop_error().text(), not_valid);
    }
  }

  // Zopfli's blocks: an answer without its bit pointer, and one that has the form of a block but is not the data's.
  auto block_data = std::make_shared<Bytes>(300'000);
  testing::Lcg rng;
  for (std::uint8_t& byte : *block_data) byte = rng.next() & 0x0F;
  for (const std::string& block : {data, std::string(1, '\3') + data}) {
    SCOPED_TRACE(block.substr(0, 2));
    stand_ins.answer(block);
    const RunControl control{CancelFlag::never(), {}};
    EXPECT_TRUE(zopfli_zlib(block_data, 15, control).empty());
    EXPECT_EQ(control.stop_error().text(), not_valid);
  }
}

// Every point where a run looks at its flag is a point where it can stop: a cancel at any look ends the run
// cancelled, and the looks of an uncancelled run reach from its decoding to its check.
// The strongest levels' compressors are megabytes. A compression that runs abandonably, on a thread of its own
// that ends with it, finds the compressor an earlier compression put back, its pages already there, rather than
// setting up a new one and touching each of its pages afresh; once released, the idle ones are gone and the next
// compression sets one up again. The allocator is set as the application sets it, so a new compressor is a fresh
// mapping of its own.
TEST(PngoptDeflate, ACompressorIsKeptForTheNextCompressionUntilReleased) {
#if !defined(__GLIBC__) || defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "counts the page faults of the C library's own allocator";
#else
  ::mallopt(M_MMAP_THRESHOLD, 4 * 1024 * 1024);
  // Level 11, which the optimiser never uses (a compression another test abandoned may still put its level-12
  // compressor back while this runs), and a size long enough to run abandonably and too short for a helper.
  auto data = std::make_shared<Bytes>(300'000);
  testing::Lcg rng;
  for (std::uint8_t& byte : *data) byte = rng.next() & 0x1F;
  int compressions_here = 0;
  const RunControl control{CancelFlag::never(), [&](std::optional<int> helper) {
                             if (!helper) ++compressions_here;
                           }};
  const auto faults_of_one = [&] {
    rusage before{};
    rusage after{};
    ::getrusage(RUSAGE_SELF, &before);
    const auto zlib = deflate_zlib_stoppable(data, 11, control, StreamUse::Written);
    ::getrusage(RUSAGE_SELF, &after);
    return std::pair(zlib, after.ru_minflt - before.ru_minflt);
  };
  // A level-11 compressor is some 9 MB, most of which a compression of this size touches: over a thousand pages.
  constexpr long kept_compressor = 300;
  release_idle_compressors();
  const auto [first, first_faults] = faults_of_one();
  const auto [second, second_faults] = faults_of_one();
  release_idle_compressors();
  const auto [third, third_faults] = faults_of_one();
  ASSERT_EQ(compressions_here, 3) << "the compressions did not run in this process";
  ASSERT_TRUE(first && second && third);
  EXPECT_EQ(*first, deflate_zlib(*data, 11));
  EXPECT_EQ(*second, *first);
  EXPECT_EQ(*third, *first);
  EXPECT_GE(first_faults, kept_compressor) << "no compressor was set up for the first compression";
  EXPECT_LT(second_faults, kept_compressor) << "the second compression set up a compressor of its own";
  EXPECT_GE(third_faults, kept_compressor) << "the released compressor was still there";
#endif
}

TEST(PngoptCancel, ACancelAtAnyLookEndsTheRunCancelled) {
  const Bytes in = testing::encode(noisy_gradient());
  for (const std::uint8_t preset : {0, 2, 6}) {
    SCOPED_TRACE(static_cast<int>(preset));
    Options options;
    options.preset = preset;
    ScriptedCancel counting;
    ASSERT_TRUE(optimize(in, options, counting.flag()).ok());
    const std::uint64_t looks = counting.looks();
    ASSERT_GT(looks, 4u);
    for (const std::uint64_t at : {std::uint64_t{1}, looks / 4, looks / 2, looks - 1, looks}) {
      SCOPED_TRACE(at);
      ScriptedCancel script(at);
      const auto out = optimize(in, options, script.flag());
      ASSERT_FALSE(out.ok());
      EXPECT_EQ(out.error().kind, ErrorKind::Interrupted);
    }
  }
}

TEST(PngoptCancel, TheRowChoosersGiveUpOnARaisedFlag) {
  const Fixture f = make(6, 8, 32, 32, 0);
  auto decoded = decode(testing::encode(f), CancelFlag::never());
  ASSERT_TRUE(decoded.ok());
  const std::atomic<bool> raised{true};
  for (const FilterStrategy strategy :
       {FilterStrategy::MinSum, FilterStrategy::Entropy, FilterStrategy::Bigrams, FilterStrategy::Brute}) {
    SCOPED_TRACE(std::string(filter_name(strategy)));
    EXPECT_TRUE(filter_image(decoded->image, strategy, CancelFlag(raised)).empty());
    EXPECT_FALSE(filter_image(decoded->image, strategy, CancelFlag::never()).empty());
  }
}

TEST(PngoptDeterminism, SameInputSameBytes) {
  Fixture f = make(6, 8, 40, 40, 3);
  const Bytes in = testing::encode(f);
  Options options;
  options.preset = 6;
  const Bytes first = optimize_ok(in, options);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(optimize_ok(in, options), first);
}

TEST(PngoptBadInput, DamagedOrHostileFilesFailWithAClearError) {
  const Bytes good = testing::encode(make(2, 8, 8, 8, 0));
  const std::size_t idat_at = [&] {
    std::size_t p = 8;
    for (const std::string& type : testing::chunk_types(good)) {
      if (type == "IDAT") return p;
      p += 12 + ((std::size_t{good[p]} << 24) | (std::size_t{good[p + 1]} << 16) | (std::size_t{good[p + 2]} << 8) |
                 good[p + 3]);
    }
    return p;
  }();

  struct Case {
    std::string name;
    Bytes png;
    std::string error;
  };
  std::vector<Case> cases;
  cases.push_back({"empty", {}, "not a PNG file"});
  cases.push_back({"not a PNG", Bytes{'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0}, "not a PNG file"});
  {
    Bytes b(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(idat_at + 30));
    cases.push_back({"truncated in IDAT", b, "truncated chunk"});
  }
  {
    Bytes b = good;
    b[idat_at + 10] ^= 1;
    cases.push_back({"wrong CRC", b, "CRC mismatch in IDAT chunk"});
  }
  {
    // The stream ends early but every chunk is well formed.
    Fixture f = make(2, 8, 8, 8, 0);
    Bytes filtered = testing::filtered_data(f);
    filtered.resize(filtered.size() / 2);
    Bytes b{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    Bytes ihdr;
    testing::put32(ihdr, 8);
    testing::put32(ihdr, 8);
    ihdr.insert(ihdr.end(), {8, 2, 0, 0, 0});
    testing::add_chunk(b, "IHDR", ihdr);
    testing::add_chunk(b, "IDAT", testing::stored_zlib(filtered));
    testing::add_chunk(b, "IEND", {});
    cases.push_back({"short image data", b, "image data truncated"});
  }
  {
    Fixture f = make(0, 8, 1, 1, 0);
    Bytes b = testing::encode(f);
    // 100000 × 100000 grey pixels promised by a few bytes of data.
    Bytes ihdr;
    testing::put32(ihdr, 100000);
    testing::put32(ihdr, 100000);
    ihdr.insert(ihdr.end(), {8, 0, 0, 0, 0});
    Bytes bomb{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    testing::add_chunk(bomb, "IHDR", ihdr);
    testing::add_chunk(bomb, "IDAT", testing::stored_zlib(Bytes(10, 0)));
    testing::add_chunk(bomb, "IEND", {});
    cases.push_back({"huge dimensions", bomb, "image too large to decode"});
    // 20000 × 20000 fits the limit but the data cannot hold it.
    Bytes ihdr2;
    testing::put32(ihdr2, 20000);
    testing::put32(ihdr2, 20000);
    ihdr2.insert(ihdr2.end(), {8, 0, 0, 0, 0});
    Bytes small{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    testing::add_chunk(small, "IHDR", ihdr2);
    testing::add_chunk(small, "IDAT", testing::stored_zlib(Bytes(10, 0)));
    testing::add_chunk(small, "IEND", {});
    cases.push_back({"tiny data for large dimensions", small, "image data truncated"});
  }
  {
    Fixture f = make(2, 8, 4, 4, 0);
    f.chunks = {{"ABCD", {1, 2, 3}}};
    cases.push_back({"unknown critical chunk", testing::encode(f), "unknown critical chunk ABCD"});
  }
  {
    Fixture f = make(3, 8, 4, 4, 0);
    f.palette.assign(300 * 3, 1);
    cases.push_back({"PLTE with 300 entries", testing::encode(f), "invalid PLTE"});
  }
  {
    Fixture f = make(3, 8, 4, 4, 0);
    f.depth = 16;
    f.rows.resize(f.row_bytes(f.width) * f.height);  // the fixture's rows must match the new depth
    cases.push_back({"16-bit palette", testing::encode(f), "invalid colour type or bit depth"});
  }
  {
    Fixture f = make(3, 2, 4, 4, 0);
    f.palette.resize(6);  // two entries; the data uses indices up to 3
    cases.push_back({"index beyond the palette", testing::encode(f), "palette index out of range"});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto out = optimize(c.png, Options{}, CancelFlag::never());
    ASSERT_FALSE(out.ok());
    EXPECT_EQ(out.error().text(), c.error);
  }
}

TEST(PngoptDecode, SixteenBitSamplesRoundToEightBits) {
  Fixture f = make(0, 16, 2, 1, 0);
  f.rows = {0x12, 0x34, 0xFF, 0x7F};
  auto out = decode_rgba8(testing::encode(f), CancelFlag::never());
  ASSERT_TRUE(out.ok());
  EXPECT_EQ(out->rgba, (Bytes{0x12, 0x12, 0x12, 255, 0xFF, 0xFF, 0xFF, 255}));
}

}  // namespace
}  // namespace zendrel_core::pngopt
