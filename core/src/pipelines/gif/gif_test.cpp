#include "pipelines/gif/gif.h"
#include "pipelines/gif/lzw.h"

#include <gif_lib.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace zendrel_core::pipelines::gif {
namespace {

// ---------------------------------------------------------------------------------------------------------
// Helpers: building frames and looking at files the way a viewer does.

Bytes grey_palette(std::size_t entries) {
  Bytes palette;
  for (std::size_t i = 0; i < entries; ++i) {
    const auto v = static_cast<std::uint8_t>(entries > 1 ? i * 255 / (entries - 1) : 0);
    palette.insert(palette.end(), {v, static_cast<std::uint8_t>(255 - v), static_cast<std::uint8_t>(v / 2)});
  }
  return palette;
}

Frame make_frame(std::uint16_t width, std::uint16_t height, std::uint8_t seed, std::size_t colors) {
  Frame frame;
  frame.width = width;
  frame.height = height;
  frame.pixels.resize(std::size_t{width} * height);
  for (std::size_t i = 0; i < frame.pixels.size(); ++i) {
    frame.pixels[i] = static_cast<std::uint8_t>((i / 3 + seed * (i % 7 == 0 ? 1 : 0)) % colors);
  }
  frame.delay = 10;
  return frame;
}

Bytes make_gif(const DecodedGif& gif) {
  auto bytes =
      encode(gif.frames, gif.screen_width, gif.screen_height, gif.global_palette, gif.repetition, CancelFlag::never());
  EXPECT_TRUE(bytes.ok()) << bytes.error().text();
  return bytes.ok() ? bytes.value() : Bytes{};
}

struct Shown {
  std::vector<std::uint32_t> rgba;  // 0 = nothing drawn
  std::uint16_t delay = 0;
};

// What a viewer shows after each frame: the frame drawn over the canvas, then the frame's disposal applied
// (cleared to transparent, or restored to what was there before).
std::vector<Shown> coalesce(const DecodedGif& gif) {
  const std::size_t w = gif.screen_width;
  const std::size_t h = gif.screen_height;
  std::vector<std::uint32_t> canvas(w * h, 0);
  std::vector<Shown> shown;
  for (const Frame& frame : gif.frames) {
    const Bytes& palette = frame.local_palette ? *frame.local_palette : *gif.global_palette;
    const std::vector<std::uint32_t> before = canvas;
    for (std::size_t y = 0; y < frame.height; ++y) {
      for (std::size_t x = 0; x < frame.width; ++x) {
        const std::size_t sx = frame.left + x;
        const std::size_t sy = frame.top + y;
        const std::uint8_t index = frame.pixels[y * frame.width + x];
        if (sx >= w || sy >= h || (frame.transparent && index == *frame.transparent)) continue;
        const std::size_t at = std::size_t{index} * 3;
        canvas[sy * w + sx] = 0xFF000000u | (std::uint32_t{palette.at(at)} << 16) |
                              (std::uint32_t{palette.at(at + 1)} << 8) | palette.at(at + 2);
      }
    }
    shown.push_back({canvas, frame.delay});
    if (frame.disposal == Disposal::Background) {
      for (std::size_t y = frame.top; y < std::min<std::size_t>(h, frame.top + frame.height); ++y) {
        for (std::size_t x = frame.left; x < std::min<std::size_t>(w, frame.left + frame.width); ++x) {
          canvas[y * w + x] = 0;
        }
      }
    } else if (frame.disposal == Disposal::Previous) {
      canvas = before;
    }
  }
  return shown;
}

void expect_same_animation(const Bytes& source, const Bytes& candidate) {
  const auto a = decode(source);
  const auto b = decode(candidate);
  ASSERT_TRUE(a.ok()) << a.error().text();
  ASSERT_TRUE(b.ok()) << b.error().text();
  EXPECT_EQ(a->screen_width, b->screen_width);
  EXPECT_EQ(a->screen_height, b->screen_height);
  EXPECT_EQ(a->repetition, b->repetition);
  ASSERT_EQ(a->frames.size(), b->frames.size());
  const auto shown_a = coalesce(*a);
  const auto shown_b = coalesce(*b);
  for (std::size_t i = 0; i < shown_a.size(); ++i) {
    EXPECT_EQ(shown_a[i].delay, shown_b[i].delay) << "frame " << i;
    EXPECT_TRUE(shown_a[i].rgba == shown_b[i].rgba) << "frame " << i << " looks different";
  }
}

std::vector<std::string> names(const std::vector<Candidate>& list) {
  std::vector<std::string> out;
  for (const auto& c : list) out.push_back(c.name);
  return out;
}

const Candidate* find(const std::vector<Candidate>& list, const std::string& name) {
  for (const auto& c : list) {
    if (c.name == name) return &c;
  }
  return nullptr;
}

bool contains(const Bytes& bytes, std::string_view text) {
  return std::search(bytes.begin(), bytes.end(), text.begin(), text.end()) != bytes.end();
}

// An animation that inter-frame coding applies to: full-screen frames, a few pixels changing each time.
DecodedGif full_screen_animation(std::size_t palette_entries, std::size_t colors_used) {
  DecodedGif gif;
  gif.screen_width = 24;
  gif.screen_height = 16;
  gif.global_palette = grey_palette(palette_entries);
  gif.repetition = {true, 0};
  for (int f = 0; f < 4; ++f) {
    Frame frame = make_frame(24, 16, 0, colors_used);
    for (std::size_t i = 0; i < frame.pixels.size(); ++i) frame.pixels[i] = static_cast<std::uint8_t>(i % colors_used);
    for (int k = 0; k < 20; ++k)
      frame.pixels[static_cast<std::size_t>((f * 37 + k * 11) % 384)] =
          static_cast<std::uint8_t>((f + k) % colors_used);
    frame.delay = static_cast<std::uint16_t>(5 + f);
    frame.disposal = f % 2 == 0 ? Disposal::Keep : Disposal::Any;
    gif.frames.push_back(std::move(frame));
  }
  return gif;
}

// ---------------------------------------------------------------------------------------------------------
// Encoder and decoder

std::vector<Bytes> giflib_frames(const Bytes& bytes);

TEST(GifCodec, RoundTripKeepsEveryFrameField) {
  DecodedGif gif;
  gif.screen_width = 30;
  gif.screen_height = 20;
  gif.global_palette = grey_palette(16);
  gif.repetition = {false, 3};
  Frame a = make_frame(30, 20, 1, 16);
  a.transparent = 4;
  a.delay = 7;
  a.disposal = Disposal::Background;
  a.user_input = true;
  Frame b = make_frame(5, 3, 2, 4);
  b.local_palette = grey_palette(4);
  b.left = 11;
  b.top = 13;
  b.disposal = Disposal::Previous;
  Frame c = make_frame(30, 20, 3, 16);  // no control block at all
  c.delay = 0;
  gif.frames = {a, b, c};
  const Bytes bytes = make_gif(gif);
  ASSERT_GE(bytes.size(), 13u);
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 6), "GIF89a");
  EXPECT_EQ(bytes[11], 0) << "background index";
  EXPECT_EQ(bytes[12], 0) << "pixel aspect";

  const auto back = decode(bytes);
  ASSERT_TRUE(back.ok()) << back.error().text();
  EXPECT_EQ(back->screen_width, 30);
  EXPECT_EQ(back->screen_height, 20);
  EXPECT_EQ(back->global_palette, gif.global_palette);
  EXPECT_EQ(back->repetition, gif.repetition);
  EXPECT_EQ(back->background, std::optional<std::uint8_t>{0});
  ASSERT_EQ(back->frames.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const Frame& x = gif.frames[i];
    const Frame& y = back->frames[i];
    EXPECT_EQ(x.pixels, y.pixels);
    EXPECT_EQ(x.local_palette, y.local_palette);
    EXPECT_EQ(x.transparent, y.transparent);
    EXPECT_EQ(x.delay, y.delay);
    EXPECT_EQ(x.left, y.left);
    EXPECT_EQ(x.top, y.top);
    EXPECT_EQ(x.width, y.width);
    EXPECT_EQ(x.height, y.height);
    EXPECT_EQ(x.user_input, y.user_input);
    EXPECT_EQ(x.disposal, y.disposal);
  }

  // giflib's own whole-file reader agrees with ours on what was written.
  const auto slurped = giflib_frames(bytes);
  ASSERT_EQ(slurped.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(slurped[i], gif.frames[i].pixels) << "frame " << i;
}

// Pixels of every frame as giflib's whole-file reader sees them (empty list when it refuses the file).
std::vector<Bytes> giflib_frames(const Bytes& bytes) {
  struct Source {
    const Bytes* bytes;
    std::size_t at = 0;
  } source{&bytes};
  int error = 0;
  GifFileType* slurped = DGifOpen(
      &source,
      [](GifFileType* g, GifByteType* out, int n) {
        auto* s = static_cast<Source*>(g->UserData);
        const auto k = std::min<std::size_t>(static_cast<std::size_t>(n), s->bytes->size() - s->at);
        std::memcpy(out, s->bytes->data() + s->at, k);
        s->at += k;
        return static_cast<int>(k);
      },
      &error);
  std::vector<Bytes> frames;
  if (slurped == nullptr) return frames;
  if (DGifSlurp(slurped) == GIF_OK) {
    for (int i = 0; i < slurped->ImageCount; ++i) {
      const auto& image = slurped->SavedImages[i];
      const auto count =
          static_cast<std::size_t>(image.ImageDesc.Width) * static_cast<std::size_t>(image.ImageDesc.Height);
      frames.emplace_back(image.RasterBits, image.RasterBits + count);
    }
  }
  DGifCloseFile(slurped, &error);
  return frames;
}

// One frame of image data as given, on a 256-entry global table.
Bytes wrap_image(std::uint16_t width, std::uint16_t height, int min_code_size, const Bytes& codes) {
  Bytes out = {'G',
               'I',
               'F',
               '8',
               '9',
               'a',
               static_cast<std::uint8_t>(width),
               static_cast<std::uint8_t>(width >> 8),
               static_cast<std::uint8_t>(height),
               static_cast<std::uint8_t>(height >> 8),
               0xF7,
               0,
               0};
  const Bytes palette = grey_palette(256);
  out.insert(out.end(), palette.begin(), palette.end());
  out.insert(out.end(), {0x2C, 0, 0, 0, 0, static_cast<std::uint8_t>(width), static_cast<std::uint8_t>(width >> 8),
                         static_cast<std::uint8_t>(height), static_cast<std::uint8_t>(height >> 8), 0x00,
                         static_cast<std::uint8_t>(min_code_size)});
  for (std::size_t at = 0; at < codes.size(); at += 255) {
    const std::size_t n = std::min<std::size_t>(255, codes.size() - at);
    out.push_back(static_cast<std::uint8_t>(n));
    out.insert(out.end(), codes.begin() + static_cast<std::ptrdiff_t>(at),
               codes.begin() + static_cast<std::ptrdiff_t>(at + n));
  }
  out.insert(out.end(), {0x00, 0x3B});
  return out;
}

TEST(GifCodec, ImageDataUsesTheNarrowestCodeSize) {
  struct Case {
    std::size_t palette_entries;
    std::uint8_t highest_index;
    std::uint8_t code_size;
  };
  for (const Case& c : {Case{256, 3, 2}, Case{256, 4, 3}, Case{256, 255, 8}, Case{2, 1, 2}, Case{64, 0, 2}}) {
    SCOPED_TRACE(std::to_string(c.palette_entries) + " entries, highest index " + std::to_string(c.highest_index));
    DecodedGif gif;
    gif.screen_width = 16;
    gif.screen_height = 16;
    gif.global_palette = grey_palette(c.palette_entries);
    Frame frame = make_frame(16, 16, 0, 1);
    for (std::size_t i = 0; i < frame.pixels.size(); ++i) {
      frame.pixels[i] = static_cast<std::uint8_t>((i * 7) % (std::size_t{c.highest_index} + 1));
    }
    frame.delay = 0;
    gif.frames.push_back(frame);
    const Bytes bytes = make_gif(gif);
    // Header, screen, global table, then the image descriptor (10 bytes) and the code size.
    const std::size_t at = 13 + c.palette_entries * 3 + 10;
    ASSERT_GT(bytes.size(), at);
    ASSERT_EQ(bytes[at - 10], 0x2C);
    EXPECT_EQ(bytes[at], c.code_size);
    const auto back = decode(bytes);
    ASSERT_TRUE(back.ok()) << back.error().text();
    EXPECT_EQ(back->frames.at(0).pixels, frame.pixels);
    const auto theirs = giflib_frames(bytes);
    ASSERT_EQ(theirs.size(), 1u);
    EXPECT_EQ(theirs[0], frame.pixels);
  }
}

// The coder looks at the flag every so many pixels of every strategy it tries: a cancel at any look ends the
// encoding with the cancel's own error, and the candidates of the pipeline with it.
TEST(GifCodec, ACancelAtAnyLookStopsTheEncoding) {
  Frame frame = make_frame(400, 400, 0, 1);
  std::uint32_t noise = 9;
  for (std::uint8_t& p : frame.pixels) {
    noise = noise * 1103515245u + 12345u;
    p = static_cast<std::uint8_t>((noise >> 16) % 16);
  }
  const std::vector<Frame> frames{frame};
  const Bytes palette = grey_palette(16);
  ScriptedCancel counting;
  const auto whole = encode(frames, 400, 400, palette, Repetition{}, counting.flag());
  ASSERT_TRUE(whole.ok());
  EXPECT_EQ(*whole, encode(frames, 400, 400, palette, Repetition{}, CancelFlag::never()).value());
  const std::uint64_t looks = counting.looks();
  ASSERT_GE(looks, 4u) << "every strategy looks";
  for (const std::uint64_t at : {std::uint64_t{1}, looks / 2, looks}) {
    SCOPED_TRACE(at);
    ScriptedCancel script(at);
    const auto out = encode(frames, 400, 400, palette, Repetition{}, script.flag());
    ASSERT_FALSE(out.ok());
    EXPECT_EQ(out.error().kind, ErrorKind::Interrupted);
  }
  ScriptedCancel in_the_pipeline(looks / 2);
  const auto listed = candidates(whole.value(), std::nullopt, in_the_pipeline.flag());
  ASSERT_FALSE(listed.ok());
  EXPECT_EQ(listed.error().kind, ErrorKind::Interrupted);
}

TEST(GifCodec, EveryLzwStrategyDecodesInOursAndGiflib) {
  // Noise fills the string table many times over; a flat run after it lets a kept table pay off; single pixels
  // and widths at a code-width boundary cover the end code's width.
  struct Case {
    std::string label;
    std::uint16_t width;
    std::uint16_t height;
    int colours;
  };
  for (const Case& c : {Case{"noise", 300, 200, 256}, Case{"few colours", 257, 129, 3}, Case{"one pixel", 1, 1, 2},
                        Case{"two colours", 64, 64, 2}, Case{"table edge", 1, 255, 4}}) {
    Bytes pixels(std::size_t{c.width} * c.height);
    std::uint32_t state = 12345;
    for (std::size_t i = 0; i < pixels.size(); ++i) {
      state = state * 1103515245u + 12345u;
      pixels[i] =
          i > pixels.size() * 2 / 3 ? 1 : static_cast<std::uint8_t>((state >> 16) % static_cast<unsigned>(c.colours));
    }
    int needed = 2;
    while (needed < 8 && (1 << needed) < c.colours) ++needed;
    for (int size = needed; size <= 8; ++size) {
      for (const auto& [full, parse] :
           {std::pair{TableFull::Reset, Parse::Greedy}, std::pair{TableFull::Keep, Parse::Greedy},
            std::pair{TableFull::Adaptive, Parse::Greedy}, std::pair{TableFull::Reset, Parse::LookAhead},
            std::pair{TableFull::Keep, Parse::LookAhead}, std::pair{TableFull::Adaptive, Parse::LookAhead}}) {
        SCOPED_TRACE(c.label + " code size " + std::to_string(size) + " table " +
                     std::to_string(static_cast<int>(full)) + " parse " + std::to_string(static_cast<int>(parse)));
        const Bytes file =
            wrap_image(c.width, c.height, size, lzw_compress(pixels, size, full, parse, CancelFlag::never()));
        const auto ours = decode(file);
        ASSERT_TRUE(ours.ok()) << ours.error().text();
        ASSERT_EQ(ours->frames.size(), 1u);
        EXPECT_EQ(ours->frames[0].pixels, pixels);
        const auto theirs = giflib_frames(file);
        ASSERT_EQ(theirs.size(), 1u);
        EXPECT_EQ(theirs[0], pixels);
      }
    }
  }
}

TEST(GifCodec, LoopExtensionIsWrittenBackAsItWas) {
  struct Case {
    Repetition repetition;
    bool extension;
  };
  for (const Case& c : {Case{{false, 0}, false}, Case{{true, 0}, true}, Case{{false, 5}, true}}) {
    SCOPED_TRACE(std::to_string(c.repetition.infinite) + "/" + std::to_string(c.repetition.count));
    DecodedGif gif = full_screen_animation(16, 16);
    gif.repetition = c.repetition;
    const auto list = candidates(make_gif(gif), std::nullopt, CancelFlag::never());
    ASSERT_TRUE(list.ok()) << list.error().text();
    ASSERT_FALSE(list->empty());
    for (const Candidate& candidate : *list) {
      SCOPED_TRACE(candidate.name);
      EXPECT_EQ(contains(candidate.bytes, "NETSCAPE2.0"), c.extension);
      const auto back = decode(candidate.bytes);
      ASSERT_TRUE(back.ok());
      EXPECT_EQ(back->repetition, c.repetition);
    }
  }
}

TEST(GifCodec, DeinterlacesRowsAndWritesThemPlain) {
  // Written with giflib directly: rows in the four-pass order of an interlaced image.
  const int width = 5, height = 11;
  Bytes out;
  int error = 0;
  GifFileType* gif = EGifOpen(
      &out,
      [](GifFileType* g, const GifByteType* b, int n) {
        static_cast<Bytes*>(g->UserData)->insert(static_cast<Bytes*>(g->UserData)->end(), b, b + n);
        return n;
      },
      &error);
  ASSERT_NE(gif, nullptr);
  GifColorType colors[16] = {};
  ColorMapObject* map = GifMakeMapObject(16, colors);
  ASSERT_EQ(EGifPutScreenDesc(gif, width, height, 8, 0, map), GIF_OK);
  ASSERT_EQ(EGifPutImageDesc(gif, 0, 0, width, height, true, nullptr), GIF_OK);
  const int starts[] = {0, 4, 2, 1};
  const int steps[] = {8, 8, 4, 2};
  for (int pass = 0; pass < 4; ++pass) {
    for (int y = starts[pass]; y < height; y += steps[pass]) {
      GifPixelType row[width];
      for (int x = 0; x < width; ++x) row[x] = static_cast<GifPixelType>(y);  // the row number as its colour
      ASSERT_EQ(EGifPutLine(gif, row, width), GIF_OK);
    }
  }
  ASSERT_EQ(EGifCloseFile(gif, &error), GIF_OK);
  GifFreeMapObject(map);

  const auto decoded = decode(out);
  ASSERT_TRUE(decoded.ok()) << decoded.error().text();
  ASSERT_EQ(decoded->frames.size(), 1u);
  EXPECT_FALSE(decoded->frames[0].interlaced);
  for (int y = 0; y < height; ++y) {
    EXPECT_EQ(decoded->frames[0].pixels[static_cast<std::size_t>(y * width)], y) << "row " << y;
  }
  const auto list = candidates(out, std::nullopt, CancelFlag::never());
  ASSERT_TRUE(list.ok());
  const Bytes& reencoded = list->front().bytes;
  // Image descriptor flags: bit 6 is "interlaced".
  const auto descriptor = std::find(reencoded.begin() + 13 + 48, reencoded.end(), 0x2C);
  ASSERT_NE(descriptor, reencoded.end());
  EXPECT_EQ(*(descriptor + 9) & 0x40, 0);
  expect_same_animation(out, reencoded);
}

TEST(GifCodec, PadsPalettesToAPowerOfTwo) {
  struct Case {
    std::size_t entries_held;
    std::size_t n;
    std::size_t expected;
  };
  for (const Case& c : {Case{5, 5, 8}, Case{2, 2, 2}, Case{1, 1, 2}, Case{0, 0, 2}, Case{129, 129, 256},
                        Case{256, 256, 256}, Case{8, 5, 8}, Case{3, 3, 4}}) {
    SCOPED_TRACE(std::to_string(c.entries_held) + " held, n " + std::to_string(c.n));
    Bytes palette = grey_palette(c.entries_held);
    const Bytes before = palette;
    pad_to_power_of_two(palette, c.n);
    ASSERT_EQ(palette.size(), c.expected * 3);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), palette.begin()));
    EXPECT_TRUE(std::all_of(palette.begin() + static_cast<std::ptrdiff_t>(before.size()), palette.end(),
                            [](std::uint8_t v) { return v == 0; }));
  }
}

TEST(GifCodec, EncoderRefusesWhatGiflibWouldSilentlyChange) {
  DecodedGif gif = full_screen_animation(4, 4);
  gif.frames[1].pixels[3] = 9;  // beyond the 4-entry table: giflib would mask it to 1
  const auto bytes =
      encode(gif.frames, gif.screen_width, gif.screen_height, gif.global_palette, gif.repetition, CancelFlag::never());
  ASSERT_FALSE(bytes.ok());
  EXPECT_EQ(bytes.error().text().rfind("GIF write_frame: ", 0), 0u) << bytes.error().text();

  const auto odd_table = encode({}, 4, 4, grey_palette(3), {}, CancelFlag::never());
  ASSERT_FALSE(odd_table.ok());
  EXPECT_EQ(odd_table.error().text().rfind("GIF encode init: ", 0), 0u) << odd_table.error().text();

  DecodedGif no_table = full_screen_animation(4, 4);
  const auto missing = encode(no_table.frames, 24, 16, std::nullopt, {}, CancelFlag::never());
  ASSERT_FALSE(missing.ok());
  EXPECT_EQ(missing.error().text().rfind("GIF write_frame: ", 0), 0u);
}

// ---------------------------------------------------------------------------------------------------------
// Candidates

TEST(GifCandidates, EveryCandidateShowsTheSameAnimation) {
  std::vector<std::pair<std::string, DecodedGif>> sources;
  sources.emplace_back("full-screen, half the palette used", full_screen_animation(32, 16));
  {
    DecodedGif gif = full_screen_animation(16, 12);
    gif.frames[0].transparent = 3;  // holes in the first frame stay holes
    gif.frames[2].transparent = 5;  // and a later frame's own transparent pixels show the canvas
    sources.emplace_back("transparency in frames", gif);
  }
  {
    DecodedGif gif;
    gif.screen_width = 20;
    gif.screen_height = 20;
    gif.global_palette = grey_palette(8);
    gif.repetition = {true, 0};
    Frame a = make_frame(20, 20, 0, 8);
    Frame b = make_frame(6, 4, 1, 4);
    b.local_palette = grey_palette(4);
    b.left = 3;
    b.top = 15;  // runs past the bottom edge of the screen
    b.disposal = Disposal::Background;
    Frame c = make_frame(10, 10, 2, 8);
    c.left = 15;
    c.disposal = Disposal::Previous;
    c.transparent = 1;
    Frame d = make_frame(4, 4, 3, 8);
    gif.frames = {a, b, c, d};
    sources.emplace_back("offsets, local palette, background and previous disposal", gif);
  }
  for (const auto& [label, gif] : sources) {
    SCOPED_TRACE(label);
    const Bytes source = make_gif(gif);
    const auto list = candidates(source, std::nullopt, CancelFlag::never());
    ASSERT_TRUE(list.ok()) << list.error().text();
    ASSERT_FALSE(list->empty());
    for (const Candidate& candidate : *list) {
      SCOPED_TRACE(candidate.name);
      expect_same_animation(source, candidate.bytes);
    }
  }
}

TEST(GifCandidates, NamesComeInOrderAndFollowEligibility) {
  struct Case {
    std::string label;
    DecodedGif gif;
    std::vector<std::string> expected;
  };
  std::vector<Case> cases;
  cases.push_back(
      {"all variants", full_screen_animation(32, 16), {"gif:reencode", "gif:min-palette", "gif:inter-frame"}});
  cases.push_back({"all 256 entries used", full_screen_animation(256, 256), {"gif:reencode"}});
  {
    DecodedGif gif = full_screen_animation(32, 16);
    gif.frames[2].left = 1;
    gif.frames[2].width = 23;
    gif.frames[2].pixels.resize(23 * 16);
    cases.push_back({"offset frame", gif, {"gif:reencode", "gif:min-palette"}});
  }
  for (Disposal disposal : {Disposal::Background, Disposal::Previous}) {
    DecodedGif gif = full_screen_animation(32, 16);
    gif.frames[1].disposal = disposal;
    cases.push_back(
        {"disposal " + std::to_string(static_cast<int>(disposal)), gif, {"gif:reencode", "gif:min-palette"}});
  }
  {
    DecodedGif gif = full_screen_animation(32, 16);
    gif.frames[1].local_palette = grey_palette(32);
    cases.push_back({"a local palette", gif, {"gif:reencode"}});
  }
  {
    DecodedGif gif = full_screen_animation(32, 16);
    gif.frames.resize(1);
    cases.push_back({"one frame", gif, {"gif:reencode", "gif:min-palette"}});
  }
  {
    DecodedGif gif = full_screen_animation(16, 16);
    cases.push_back({"every entry used", gif, {"gif:reencode", "gif:inter-frame"}});
  }
  {
    DecodedGif gif;
    gif.screen_width = 5;
    gif.screen_height = 5;
    cases.push_back({"no frames", gif, {"gif:reencode"}});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const auto list = candidates(make_gif(c.gif), std::nullopt, CancelFlag::never());
    ASSERT_TRUE(list.ok()) << list.error().text();
    EXPECT_EQ(names(*list), c.expected);
  }
}

TEST(GifCandidates, MinPaletteKeepsOnlyUsedEntriesInOrder) {
  struct Case {
    std::vector<std::uint8_t> used;
    std::optional<std::uint8_t> transparent;
    std::size_t expected_entries;
  };
  for (const Case& c : {Case{{3, 9, 17, 40, 63}, std::nullopt, 8}, Case{{7, 60}, std::nullopt, 2},
                        Case{{7, 60}, std::uint8_t{33}, 4}}) {
    SCOPED_TRACE(c.expected_entries);
    DecodedGif gif;
    gif.screen_width = 10;
    gif.screen_height = 1;
    gif.global_palette = grey_palette(64);
    Frame frame = make_frame(10, 1, 0, 1);
    for (std::size_t i = 0; i < 10; ++i) frame.pixels[i] = c.used[i % c.used.size()];
    frame.transparent = c.transparent;
    gif.frames.push_back(frame);
    const Bytes source = make_gif(gif);
    const auto list = candidates(source, std::nullopt, CancelFlag::never());
    ASSERT_TRUE(list.ok());
    const Candidate* reduced = find(*list, "gif:min-palette");
    ASSERT_NE(reduced, nullptr);
    const auto back = decode(reduced->bytes);
    ASSERT_TRUE(back.ok());
    ASSERT_EQ(back->global_palette->size(), c.expected_entries * 3);
    // Used entries first, ascending by their old index, then black padding.
    std::vector<std::uint8_t> marked = c.used;
    if (c.transparent) marked.push_back(*c.transparent);
    std::sort(marked.begin(), marked.end());
    for (std::size_t k = 0; k < marked.size(); ++k) {
      EXPECT_TRUE(std::equal(back->global_palette->begin() + static_cast<std::ptrdiff_t>(k * 3),
                             back->global_palette->begin() + static_cast<std::ptrdiff_t>(k * 3 + 3),
                             gif.global_palette->begin() + marked[k] * 3));
    }
    expect_same_animation(source, reduced->bytes);
  }
}

TEST(GifCandidates, MinPaletteKeepsTheBackgroundColourForBackgroundDisposal) {
  DecodedGif gif;
  gif.screen_width = 2;
  gif.screen_height = 2;
  gif.global_palette = grey_palette(8);
  for (std::uint16_t i = 0; i < 2; ++i) {
    Frame frame = make_frame(1, 1, 0, 1);
    frame.pixels = {static_cast<std::uint8_t>(5 + i)};
    frame.left = i;
    frame.disposal = Disposal::Background;
    gif.frames.push_back(frame);
  }
  const auto list = candidates(make_gif(gif), std::nullopt, CancelFlag::never());
  ASSERT_TRUE(list.ok());
  const Candidate* reduced = find(*list, "gif:min-palette");
  ASSERT_NE(reduced, nullptr);
  const auto back = decode(reduced->bytes);
  ASSERT_TRUE(back.ok());
  ASSERT_EQ(back->global_palette->size(), 4u * 3);
  // Entry 0, the declared background, still has the source's colour; the used entries follow it.
  EXPECT_TRUE(
      std::equal(back->global_palette->begin(), back->global_palette->begin() + 3, gif.global_palette->begin()));
  EXPECT_EQ(back->frames[0].pixels, Bytes{1});
  EXPECT_EQ(back->frames[1].pixels, Bytes{2});
}

TEST(GifCandidates, InterFrameAddsATransparentEntryWhenThePaletteIsFull) {
  const DecodedGif gif = full_screen_animation(128, 128);
  const Bytes source = make_gif(gif);
  const auto list = candidates(source, std::nullopt, CancelFlag::never());
  ASSERT_TRUE(list.ok());
  const Candidate* delta = find(*list, "gif:inter-frame");
  ASSERT_NE(delta, nullptr);
  const auto back = decode(delta->bytes);
  ASSERT_TRUE(back.ok());
  ASSERT_EQ(back->global_palette->size(), 256u * 3);
  EXPECT_EQ(back->global_palette->at(128 * 3), 0);
  EXPECT_EQ(back->frames[0].transparent, gif.frames[0].transparent);
  for (std::size_t f = 1; f < back->frames.size(); ++f) {
    EXPECT_EQ(back->frames[f].transparent, std::optional<std::uint8_t>{128});
    EXPECT_EQ(back->frames[f].disposal, Disposal::Keep);
    EXPECT_EQ(back->frames[f].delay, gif.frames[f].delay);
  }
  expect_same_animation(source, delta->bytes);
}

TEST(GifCandidates, ForeignBackgroundWithBackgroundDisposalIsLeftAlone) {
  for (std::uint8_t background : {std::uint8_t{0}, std::uint8_t{5}}) {
    SCOPED_TRACE(background);
    DecodedGif gif = full_screen_animation(16, 16);
    gif.frames[1].disposal = Disposal::Background;
    Bytes source = make_gif(gif);
    source[11] = background;  // the logical screen's background index
    const auto list = candidates(source, std::nullopt, CancelFlag::never());
    ASSERT_TRUE(list.ok());
    EXPECT_EQ(list->empty(), background != 0);
    for (const Candidate& candidate : *list) EXPECT_EQ(candidate.bytes[11], 0);
  }
}

TEST(GifCandidates, QuantizedStillKeepsScreenAndOffset) {
  DecodedGif gif;
  gif.screen_width = 100;
  gif.screen_height = 100;
  gif.global_palette = grey_palette(256);
  Frame frame = make_frame(40, 30, 0, 255);
  frame.delay = 0;  // the still is written without a delay
  frame.left = 12;
  frame.top = 34;
  gif.frames.push_back(frame);
  const Bytes source = make_gif(gif);
  struct Case {
    std::uint16_t colors;
    std::size_t max_entries;
  };
  for (const Case& c : {Case{300, 256}, Case{0, 2}, Case{1, 2}, Case{5, 8}}) {
    SCOPED_TRACE(c.colors);
    LossyOptions lossy;
    lossy.gif_colors = c.colors;
    const auto list = candidates(source, lossy, CancelFlag::never());
    ASSERT_TRUE(list.ok()) << list.error().text();
    ASSERT_EQ(list->back().name, "quantizer+gif");
    const auto still = decode(list->back().bytes);
    ASSERT_TRUE(still.ok());
    EXPECT_EQ(still->screen_width, 100);
    EXPECT_EQ(still->screen_height, 100);
    ASSERT_EQ(still->frames.size(), 1u);
    EXPECT_EQ(still->frames[0].left, 12);
    EXPECT_EQ(still->frames[0].top, 34);
    EXPECT_EQ(still->frames[0].width, 40);
    EXPECT_EQ(still->frames[0].height, 30);
    EXPECT_FALSE(still->frames[0].transparent.has_value());
    EXPECT_FALSE(still->frames[0].local_palette.has_value());
    const std::size_t entries = still->global_palette->size() / 3;
    EXPECT_LE(entries, c.max_entries);
    EXPECT_EQ(entries & (entries - 1), 0u) << "padded to a power of two";
  }
  // A still with no more colours than asked comes back pixel for pixel.
  LossyOptions lossy;
  const auto list = candidates(source, lossy, CancelFlag::never());
  ASSERT_TRUE(list.ok());
  expect_same_animation(source, list->back().bytes);
}

TEST(GifCandidates, QuantizedStillOnlyForASingleOpaqueFrame) {
  LossyOptions lossy;
  DecodedGif transparent = full_screen_animation(16, 16);
  transparent.frames.resize(1);
  transparent.frames[0].transparent = 2;
  DecodedGif animated = full_screen_animation(16, 16);
  for (const DecodedGif* gif : {&transparent, &animated}) {
    const auto list = candidates(make_gif(*gif), lossy, CancelFlag::never());
    ASSERT_TRUE(list.ok());
    EXPECT_EQ(find(*list, "quantizer+gif"), nullptr);
  }
}

// ---------------------------------------------------------------------------------------------------------
// Bad input

Bytes header(std::uint16_t width, std::uint16_t height) {
  // Screen with a 2-entry global table.
  return {'G',
          'I',
          'F',
          '8',
          '9',
          'a',
          static_cast<std::uint8_t>(width),
          static_cast<std::uint8_t>(width >> 8),
          static_cast<std::uint8_t>(height),
          static_cast<std::uint8_t>(height >> 8),
          0x80,
          0,
          0,
          0,
          0,
          0,
          255,
          255,
          255};
}

void append_image(Bytes& out, std::uint16_t left, std::uint16_t top, std::uint16_t width, std::uint16_t height,
                  const Bytes& data) {
  out.insert(out.end(), {0x2C, static_cast<std::uint8_t>(left), static_cast<std::uint8_t>(left >> 8),
                         static_cast<std::uint8_t>(top), static_cast<std::uint8_t>(top >> 8),
                         static_cast<std::uint8_t>(width), static_cast<std::uint8_t>(width >> 8),
                         static_cast<std::uint8_t>(height), static_cast<std::uint8_t>(height >> 8), 0x00});
  out.insert(out.end(), data.begin(), data.end());
}

TEST(GifBadInput, ClearErrorsAndNoCrash) {
  // LZW for a 2x2 image of index 0, minimum code size 2: clear, 0, 0, 0, 0, end.
  const Bytes good_data = {0x02, 0x02, 0x84, 0x51, 0x00};
  struct Case {
    std::string label;
    Bytes file;
    std::string error;  // empty: decodes
  };
  std::vector<Case> cases;
  {
    Bytes f = header(2, 2);
    append_image(f, 0, 0, 2, 2, good_data);
    f.push_back(0x3B);
    cases.push_back({"well formed", f, ""});
  }
  {
    Bytes f = header(2, 2);
    append_image(f, 0, 0, 2, 2, good_data);
    cases.push_back({"no trailer", f, ""});
  }
  {
    Bytes f = header(2, 2);
    append_image(f, 0, 0, 2, 2, {0x02, 0x02, 0xFF, 0xFF, 0x00});  // codes beyond the table
    f.push_back(0x3B);
    cases.push_back({"broken LZW", f, "GIF frame error: corrupt image data"});
  }
  {
    Bytes f = header(2, 2);
    append_image(f, 0, 0, 4, 4, good_data);
    f.push_back(0x3B);
    cases.push_back({"too little image data", f, "GIF frame error: image data too short"});
  }
  {
    Bytes f = header(2, 2);
    append_image(f, 0, 0, 65535, 65535, good_data);
    f.push_back(0x3B);
    cases.push_back({"absurd frame size", f, "GIF frame error: memory limit exceeded"});
  }
  {
    Bytes f = header(2, 2);
    append_image(f, 60000, 60000, 2, 2, good_data);
    f.push_back(0x3B);
    cases.push_back({"frame outside the screen", f, ""});
  }
  {
    Bytes f = header(2, 2);
    f.insert(f.end(), {0x21, 0xFE});
    for (int i = 0; i < 1000; ++i) f.insert(f.end(), {3, 'a', 'b', 'c'});  // a comment that never ends
    cases.push_back({"endless extension", f, "GIF frame error: "});
  }
  cases.push_back({"not a GIF", Bytes{'P', 'K', 3, 4, 0, 0}, "could not decode GIF: "});
  cases.push_back({"truncated header", Bytes{'G', 'I', 'F', '8', '9', 'a', 1}, "could not decode GIF: "});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const auto list = candidates(c.file, LossyOptions{}, CancelFlag::never());
    if (c.error.empty()) {
      ASSERT_TRUE(list.ok()) << list.error().text();
      for (const Candidate& candidate : *list) expect_same_animation(c.file, candidate.bytes);
    } else {
      ASSERT_FALSE(list.ok());
      EXPECT_EQ(list.error().text().rfind(c.error, 0), 0u) << list.error().text();
    }
  }
}

TEST(GifBadInput, EveryTruncationFailsCleanly) {
  const Bytes source = make_gif(full_screen_animation(16, 16));
  for (std::size_t length = 0; length < source.size(); ++length) {
    const auto list = candidates(std::span(source.data(), length), LossyOptions{}, CancelFlag::never());
    if (list.ok()) {
      for (const Candidate& candidate : *list) EXPECT_TRUE(decode(candidate.bytes).ok()) << length;
    }
  }
}

TEST(GifBadInput, MemoryBudgetCoversAllFrames) {
  const Bytes source = make_gif(full_screen_animation(16, 16));  // four frames of 24 x 16
  EXPECT_TRUE(decode(source, DecodeLimits{384, 1'000'000}).ok());
  const auto per_frame = decode(source, DecodeLimits{383, 1'000'000});
  ASSERT_FALSE(per_frame.ok());
  EXPECT_EQ(per_frame.error().text(), "GIF frame error: memory limit exceeded");
  const auto total = decode(source, DecodeLimits{384, 3 * 384 + 100});
  ASSERT_FALSE(total.ok());
  EXPECT_EQ(total.error().text(), "GIF frame error: memory limit exceeded");
}

TEST(GifCandidates, RealFilesKeepTheirLook) {
  for (const char* name : {"background_disposal_four_frames.gif", "local_palette_per_frame.gif",
                           "clock_background_disposal.gif", "smiley_nine_frames.gif"}) {
    SCOPED_TRACE(name);
    std::ifstream in(std::string(ZENDREL_TESTDATA) + "/gif/" + name, std::ios::binary);
    ASSERT_TRUE(in.good());
    const Bytes source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto list = candidates(source, LossyOptions{}, CancelFlag::never());
    ASSERT_TRUE(list.ok()) << list.error().text();
    ASSERT_FALSE(list->empty());
    for (const Candidate& candidate : *list) {
      SCOPED_TRACE(candidate.name);
      if (candidate.name != "quantizer+gif") expect_same_animation(source, candidate.bytes);
    }
  }
}

// ---------------------------------------------------------------------------------------------------------
// Indices past the colour table

// A file whose image data may reach past its colour table, written byte by byte (our encoder refuses to). Tables
// hold 2^bits entries, as the format stores them; 0 bits means no table.
struct RawFrame {
  int local_bits = 0;
  std::optional<std::uint8_t> transparent;
  Bytes pixels;  // 4 x 4
};

Bytes raw_gif(int global_bits, const std::vector<RawFrame>& frames) {
  const auto table_flags = [](int bits) { return static_cast<std::uint8_t>(bits > 0 ? 0x80 | (bits - 1) : 0); };
  const auto append_table = [](Bytes& out, int bits) {
    if (bits > 0) {
      const Bytes palette = grey_palette(std::size_t{1} << bits);
      out.insert(out.end(), palette.begin(), palette.end());
    }
  };
  Bytes out = {'G', 'I', 'F', '8', '9', 'a', 4, 0, 4, 0, table_flags(global_bits), 0, 0};
  append_table(out, global_bits);
  for (const RawFrame& frame : frames) {
    const std::uint8_t flags = static_cast<std::uint8_t>((1 << 2) | (frame.transparent ? 1 : 0));
    out.insert(out.end(), {0x21, 0xF9, 4, flags, 10, 0, frame.transparent.value_or(0), 0});
    out.insert(out.end(), {0x2C, 0, 0, 0, 0, 4, 0, 4, 0, table_flags(frame.local_bits)});
    append_table(out, frame.local_bits);
    int code_size = 2;
    while (std::any_of(frame.pixels.begin(), frame.pixels.end(), [&](std::uint8_t p) { return p >> code_size; })) {
      ++code_size;
    }
    const Bytes codes = lzw_compress(frame.pixels, code_size, TableFull::Reset, Parse::Greedy, CancelFlag::never());
    out.push_back(static_cast<std::uint8_t>(code_size));
    for (std::size_t at = 0; at < codes.size(); at += 255) {
      const std::size_t length = std::min<std::size_t>(255, codes.size() - at);
      out.push_back(static_cast<std::uint8_t>(length));
      out.insert(out.end(), codes.begin() + static_cast<std::ptrdiff_t>(at),
                 codes.begin() + static_cast<std::ptrdiff_t>(at + length));
    }
    out.push_back(0);
  }
  out.push_back(0x3B);
  return out;
}

// Viewers draw the transparent index as transparent even when it lies past the table, so such a file is read
// that way and every candidate shows the same frames. Any other index past the table is drawn differently by
// different viewers: nothing can say what the picture is, and the file is kept as it is. Neither is an error.
TEST(GifCandidates, IndicesPastTheTableAreReadAsViewersReadThem) {
  const Bytes sixteen_and_holes = {0, 1, 2, 3, 16, 16, 16, 16, 4, 5, 6, 7, 15, 16, 14, 16};
  const Bytes two_and_holes = {0, 1, 2, 2, 1, 0, 2, 2, 0, 0, 1, 1, 2, 2, 2, 2};
  const Bytes four = {0, 1, 2, 3, 3, 2, 1, 0, 0, 1, 2, 3, 3, 2, 1, 0};
  Bytes four_moved = four;
  four_moved[5] = 1;
  Bytes four_and_holes = four;
  four_and_holes[6] = 9;
  four_and_holes[9] = 9;
  Bytes stray = four;
  stray[7] = 5;  // past a 4-entry table, and not the transparent index
  struct Case {
    std::string label;
    Bytes file;
    bool kept;  // no candidate: the file stays as it is
  };
  const std::vector<Case> cases = {
      {"16 entries, transparent index 16", raw_gif(4, {{0, 16, sixteen_and_holes}}), false},
      {"2 entries, transparent index 2", raw_gif(1, {{0, 2, two_and_holes}}), false},
      {"transparent index past the table, no pixel uses it", raw_gif(2, {{0, 200, four}}), false},
      {"animation, a later frame's transparent index past the global table",
       raw_gif(2, {{0, std::nullopt, four}, {0, 9, four_and_holes}, {0, std::nullopt, four_moved}}), false},
      {"local table, transparent index past it", raw_gif(3, {{0, std::nullopt, four}, {2, 9, four_and_holes}}), false},
      {"an opaque index past the table", raw_gif(2, {{0, std::nullopt, stray}}), true},
      {"an opaque index past the table, another transparent", raw_gif(2, {{0, 3, stray}}), true},
      {"no colour table at all", raw_gif(0, {{0, std::nullopt, four}}), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    ASSERT_TRUE(decode(c.file).ok());
    for (const std::optional<LossyOptions>& lossy : {std::optional<LossyOptions>{}, std::optional{LossyOptions{}}}) {
      const auto list = candidates(c.file, lossy, CancelFlag::never());
      ASSERT_TRUE(list.ok()) << list.error().text();
      if (c.kept) {
        EXPECT_TRUE(list->empty());
        continue;
      }
      ASSERT_FALSE(list->empty());
      for (const Candidate& candidate : *list) {
        SCOPED_TRACE(candidate.name);
        expect_same_animation(c.file, candidate.bytes);
      }
    }
  }
}

}  // namespace
}  // namespace zendrel_core::pipelines::gif
