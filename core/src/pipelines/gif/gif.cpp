#include "pipelines/gif/gif.h"

#include <algorithm>
#include <array>
#include <new>

#include "pipelines/quantizer/quantizer.h"

namespace zendrel_core::pipelines::gif {
namespace {

constexpr float kStillDithering = 0.875f;

bool any_local_palette(const DecodedGif& gif) {
  return std::any_of(gif.frames.begin(), gif.frames.end(), [](const Frame& f) { return f.local_palette.has_value(); });
}

// The same frames on the smallest global table that holds every index in use. The frames are renumbered in
// place and put back afterwards, so a large animation is not held twice.
result<std::optional<Bytes>> min_palette(DecodedGif& gif, const CancelFlag& cancel) {
  if (!gif.global_palette || gif.global_palette->size() < 3 || any_local_palette(gif)) return std::optional<Bytes>{};
  const Bytes& palette = *gif.global_palette;
  const std::size_t n = palette.size() / 3;
  std::array<bool, 256> used{};
  for (const Frame& frame : gif.frames) {
    for (std::uint8_t p : frame.pixels) used[p] = true;
    if (frame.transparent) used[*frame.transparent] = true;
  }
  // Viewers that clear to the background colour (rather than to transparency) read entry 0, which every
  // candidate declares as the background: it must keep its colour.
  const bool clears_to_background = std::any_of(gif.frames.begin(), gif.frames.end(),
                                                [](const Frame& f) { return f.disposal == Disposal::Background; });
  if (clears_to_background && gif.background) used[*gif.background] = true;
  for (std::size_t i = n; i < used.size(); ++i) {
    if (used[i]) return std::optional<Bytes>{};
  }
  std::array<std::uint8_t, 256> renumber{};
  Bytes reduced;
  std::size_t k = 0;
  for (std::size_t i = 0; i < n && i < used.size(); ++i) {
    if (!used[i]) continue;
    renumber[i] = static_cast<std::uint8_t>(k++);
    reduced.insert(reduced.end(), palette.begin() + static_cast<std::ptrdiff_t>(i * 3),
                   palette.begin() + static_cast<std::ptrdiff_t>(i * 3 + 3));
  }
  if (k == 0 || k == n) return std::optional<Bytes>{};
  pad_to_power_of_two(reduced, k);
  std::array<std::uint8_t, 256> original{};
  for (std::size_t i = 0; i < n && i < used.size(); ++i) {
    if (used[i]) original[renumber[i]] = static_cast<std::uint8_t>(i);
  }
  const auto apply = [&](const std::array<std::uint8_t, 256>& table) {
    for (Frame& frame : gif.frames) {
      for (std::uint8_t& p : frame.pixels) p = table[p];
      if (frame.transparent) frame.transparent = table[*frame.transparent];
    }
  };
  apply(renumber);
  auto bytes = encode(gif.frames, gif.screen_width, gif.screen_height, reduced, gif.repetition, cancel);
  apply(original);
  if (!bytes.ok()) return std::move(bytes).error();
  return std::optional<Bytes>{std::move(bytes).value()};
}

// Later frames keep only the pixels that change; the rest become a transparent index the frames never use.
// Frames after the first are rewritten in place: the caller makes no candidate from them afterwards.
result<std::optional<Bytes>> inter_frame(DecodedGif& gif, const CancelFlag& cancel) {
  if (gif.frames.size() < 2 || !gif.global_palette || gif.global_palette->size() < 3 || any_local_palette(gif)) {
    return std::optional<Bytes>{};
  }
  const std::size_t area = std::size_t{gif.screen_width} * gif.screen_height;
  if (area == 0) return std::optional<Bytes>{};
  Bytes palette = *gif.global_palette;
  const std::size_t n = palette.size() / 3;
  std::array<bool, 256> used{};
  for (const Frame& frame : gif.frames) {
    const bool fits = (frame.disposal == Disposal::Any || frame.disposal == Disposal::Keep) && frame.top == 0 &&
                      frame.left == 0 && frame.width == gif.screen_width && frame.height == gif.screen_height &&
                      frame.pixels.size() == area && (!frame.transparent || *frame.transparent < n);
    if (!fits) return std::optional<Bytes>{};
    for (std::uint8_t p : frame.pixels) {
      if (p >= n) return std::optional<Bytes>{};
      used[p] = true;
    }
  }
  std::size_t t = 0;
  while (t < n && t < used.size() && used[t]) ++t;
  if (t >= n) {
    if (n >= 256) return std::optional<Bytes>{};
    palette.insert(palette.end(), {0, 0, 0});
    t = n;
  }
  const auto transparent = static_cast<std::uint8_t>(t);

  // The canvas holds palette indices; kAbsent marks pixels nothing opaque has been drawn on yet.
  constexpr std::uint16_t kAbsent = 0xFFFF;
  std::vector<std::uint16_t> canvas(area);
  const Frame& first = gif.frames.front();
  for (std::size_t i = 0; i < area; ++i) {
    canvas[i] = (first.transparent && first.pixels[i] == *first.transparent) ? kAbsent : first.pixels[i];
  }
  for (std::size_t f = 1; f < gif.frames.size(); ++f) {
    Frame& frame = gif.frames[f];
    for (std::size_t i = 0; i < area; ++i) {
      const std::uint8_t pixel = frame.pixels[i];
      const std::uint16_t shown = (frame.transparent && pixel == *frame.transparent) ? canvas[i] : pixel;
      frame.pixels[i] = (shown == kAbsent || shown == canvas[i]) ? transparent : static_cast<std::uint8_t>(shown);
      canvas[i] = shown;
    }
    frame.local_palette.reset();
    frame.transparent = transparent;
    frame.disposal = Disposal::Keep;
  }
  pad_to_power_of_two(palette, palette.size() / 3);
  auto bytes = encode(gif.frames, gif.screen_width, gif.screen_height, palette, gif.repetition, cancel);
  if (!bytes.ok()) return std::move(bytes).error();
  return std::optional<Bytes>{std::move(bytes).value()};
}

// Viewers draw a frame's transparent index as transparent even where it lies past the frame's colour table, while
// other indices past the table come out differently from viewer to viewer (black, or the entry the index wraps
// to). Pads every table with black until it holds its frames' transparent indices, so that the candidates state
// what every viewer shows. False when some other pixel lies past its table, or a frame has no table at all: no
// candidate could say what that picture is.
bool tables_hold_every_index(DecodedGif& gif) {
  const std::size_t global_entries = gif.global_palette ? gif.global_palette->size() / 3 : 0;
  std::size_t global_needed = 0;
  for (Frame& frame : gif.frames) {
    const std::size_t entries = frame.local_palette ? frame.local_palette->size() / 3 : global_entries;
    if (entries == 0) return false;
    if (entries < 256) {
      const bool stray = std::any_of(frame.pixels.begin(), frame.pixels.end(), [&](std::uint8_t p) {
        return p >= entries && (!frame.transparent || p != *frame.transparent);
      });
      if (stray) return false;
    }
    if (!frame.transparent || *frame.transparent < entries) continue;
    const std::size_t needed = std::size_t{*frame.transparent} + 1;
    if (frame.local_palette) {
      pad_to_power_of_two(*frame.local_palette, needed);
    } else {
      global_needed = std::max(global_needed, needed);  // padded once every frame was checked against the original
    }
  }
  if (global_needed > 0) pad_to_power_of_two(*gif.global_palette, global_needed);
  return true;
}

Candidates candidates_checked(std::span<const std::uint8_t> working, const std::optional<LossyOptions>& lossy,
                              const CancelFlag& cancel) {
  auto decoded = decode(working);
  if (!decoded.ok()) return std::move(decoded).error();
  DecodedGif& gif = decoded.value();

  // Our files always declare background 0; a frame cleared to another background colour would look different.
  const bool clears_to_background = std::any_of(gif.frames.begin(), gif.frames.end(),
                                                [](const Frame& f) { return f.disposal == Disposal::Background; });
  if (gif.background && *gif.background != 0 && clears_to_background) return std::vector<Candidate>{};
  if (!tables_hold_every_index(gif)) return std::vector<Candidate>{};

  std::vector<Candidate> list;
  if (cancel.raised()) return cancelled_error();
  auto plain = encode(gif.frames, gif.screen_width, gif.screen_height, gif.global_palette, gif.repetition, cancel);
  if (!plain.ok()) return std::move(plain).error();
  list.push_back({"gif:reencode", std::move(plain).value()});

  if (cancel.raised()) return cancelled_error();
  auto reduced = min_palette(gif, cancel);
  if (!reduced.ok()) return std::move(reduced).error();
  if (reduced->has_value()) list.push_back({"gif:min-palette", std::move(**reduced)});

  if (cancel.raised()) return cancelled_error();
  // The inter-frame variant needs two frames or more (and rewrites them); the still needs exactly one.
  if (gif.frames.size() >= 2) {
    auto delta = inter_frame(gif, cancel);
    if (!delta.ok()) return std::move(delta).error();
    if (delta->has_value()) list.push_back({"gif:inter-frame", std::move(**delta)});
  } else if (lossy) {
    auto still = quantized_single_frame(gif, lossy->gif_colors, cancel);
    if (!still.ok()) return std::move(still).error();
    if (still->has_value()) list.push_back({"quantizer+gif", std::move(**still)});
  }
  return list;
}

}  // namespace

result<std::optional<Bytes>> quantized_single_frame(const DecodedGif& gif, std::uint16_t colors,
                                                    const CancelFlag& cancel) {
  if (gif.frames.size() != 1) return std::optional<Bytes>{};
  const Frame& frame = gif.frames.front();
  if (frame.transparent) return std::optional<Bytes>{};
  const std::optional<Bytes>& source_palette = frame.local_palette ? frame.local_palette : gif.global_palette;
  if (!source_palette || source_palette->size() < 3) return std::optional<Bytes>{};
  const std::size_t pixels = std::size_t{frame.width} * frame.height;
  if (pixels == 0 || pixels != frame.pixels.size()) return std::optional<Bytes>{};
  const std::size_t entries = source_palette->size() / 3;
  if (std::any_of(frame.pixels.begin(), frame.pixels.end(), [&](std::uint8_t p) { return p >= entries; })) {
    return std::optional<Bytes>{};
  }

  Bytes rgb(pixels * 3);
  for (std::size_t i = 0; i < pixels; ++i) {
    const std::size_t at = std::size_t{frame.pixels[i]} * 3;
    rgb[i * 3] = (*source_palette)[at];
    rgb[i * 3 + 1] = (*source_palette)[at + 1];
    rgb[i * 3 + 2] = (*source_palette)[at + 2];
  }
  const auto wanted = static_cast<std::uint16_t>(std::clamp<unsigned>(colors, 2, 256));
  auto quantized = quantizer::quantize(rgb, frame.width, frame.height, wanted, kStillDithering, cancel);
  if (!quantized.ok() && quantized.error().kind == ErrorKind::Interrupted) return quantized.error();
  if (!quantized.ok()) return with_context("image not suitable for quantization", quantized.error());
  Bytes palette = std::move(quantized->palette);
  pad_to_power_of_two(palette, palette.size() / 3);

  Frame still;
  still.pixels = std::move(quantized->indices);
  still.width = frame.width;
  still.height = frame.height;
  // The picture stays where it was on the source's screen; a screen cut down to the frame would crop it.
  still.left = frame.left;
  still.top = frame.top;
  still.disposal = Disposal::Keep;
  std::vector<Frame> frames;
  frames.push_back(std::move(still));
  auto bytes = encode(frames, gif.screen_width, gif.screen_height, palette, gif.repetition, cancel);
  if (!bytes.ok()) return std::move(bytes).error();
  return std::optional<Bytes>{std::move(bytes).value()};
}

Candidates candidates(std::span<const std::uint8_t> working, const std::optional<LossyOptions>& lossy,
                      const CancelFlag& cancel) {
  try {
    return candidates_checked(working, lossy, cancel);
  } catch (const std::bad_alloc&) {
    return make_error("GIF frame error: memory limit exceeded", ErrorKind::OutOfMemory);
  }
}

}  // namespace zendrel_core::pipelines::gif
