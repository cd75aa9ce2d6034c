// Separable Lanczos3 resampling. Rows are filtered horizontally on demand into a small ring of float rows,
// then each output row is the weighted sum of the ring rows its vertical window covers; no full-size float
// copy of the image is made.

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

#include "raster/internal.h"
#include "raster/raster.h"

namespace zendrel_core::raster {
namespace {

// Weights for each axis are computed once by make_taps, then resize walks the output rows top to
// bottom, pulling in source rows as the vertical windows reach them. Samples stay on their native
// scale (0 to 255, 0 to 65535, or float as stored) all the way through, so only alpha is ever
// divided by the maximum. Straight alpha is multiplied into colour before filtering and divided
// out after the vertical sum, so both passes work on weighted colour.
constexpr double kRadius = 3.0;

double lanczos3(double x) noexcept {
  x = std::fabs(x);
  // The formula below is 0/0 at the centre; its limit there is 1.
  if (x < 1e-8) return 1.0;
  if (x >= kRadius) return 0.0;
  const double px = std::numbers::pi * x;
  // Between 1 and 2 the result is negative: x = 1.5 gives about -0.135. Filtered values can
  // therefore leave the input range.
  return kRadius * std::sin(px) * std::sin(px / kRadius) / (px * px);
}

// For every destination index: the first source index and the normalised weights of its window.
struct Taps {
  std::vector<std::uint32_t> start;
  std::vector<std::uint32_t> count;
  // Position in the flat weights array where this index's run of count weights begins.
  std::vector<std::size_t> offset;
  std::vector<float> weights;
  // Largest count over all indices; resize uses it as the number of ring rows.
  std::uint32_t widest = 0;
};

// Both sizes must be non-zero. For src 8, dst 4 the ratio is 2 and support 6, so index 0 has its
// centre at 1.0 and takes source pixels 0 to 6.
Taps make_taps(std::uint32_t src, std::uint32_t dst) {
  Taps taps;
  const double ratio = static_cast<double>(src) / dst;
  // Shrinking stretches the kernel so that it spans every source pixel of the footprint: no aliasing.
  const double scale = std::max(1.0, ratio);
  const double support = kRadius * scale;
  taps.start.resize(dst);
  taps.count.resize(dst);
  taps.offset.resize(dst);
  std::vector<double> w;
  for (std::uint32_t i = 0; i < dst; ++i) {
    // Pixel centres sit at half positions, which keeps both images aligned at their edges.
    const double center = (i + 0.5) * ratio;
    const auto lo = static_cast<std::int64_t>(std::max(0.0, std::floor(center - support)));
    // hi is exclusive. For src 4, dst 8, index 0 (centre 0.25) gets 0 to 4, but pixel 3 lies 3.25
    // away and weighs zero, so trimming leaves a count of 3.
    const auto hi = static_cast<std::int64_t>(std::min<double>(src, std::ceil(center + support)));
    w.clear();
    double sum = 0;
    for (std::int64_t j = lo; j < hi; ++j) {
      const double v = lanczos3((static_cast<double>(j) + 0.5 - center) / scale);
      w.push_back(v);
      sum += v;
    }
    // Trim zero weights at both ends so windows stay tight.
    std::size_t first = 0, last = w.size();
    while (first < last && w[first] == 0.0) ++first;
    while (last > first && w[last - 1] == 0.0) --last;
    if (first == last || sum == 0.0) {  // cannot happen for a non-empty window, but never divide by zero
      const auto nearest = static_cast<std::uint32_t>(std::min<double>(src - 1, std::floor(center)));
      taps.start[i] = nearest;
      taps.count[i] = 1;
      taps.offset[i] = taps.weights.size();
      taps.weights.push_back(1.0f);
    } else {
      taps.start[i] = static_cast<std::uint32_t>(lo + static_cast<std::int64_t>(first));
      taps.count[i] = static_cast<std::uint32_t>(last - first);
      taps.offset[i] = taps.weights.size();
      // Dividing by the sum makes the weights add up to 1, so flat areas keep their value even
      // where the image edge cuts the window short.
      for (std::size_t k = first; k < last; ++k) taps.weights.push_back(static_cast<float>(w[k] / sum));
    }
    taps.widest = std::max(taps.widest, taps.count[i]);
  }
  return taps;
}

float sample_max(PixelKind kind) {
  switch (sample_bytes(kind)) {
    case 1: return 255.0f;
    case 2: return 65535.0f;
    default: return 1.0f;
  }
}

void load_row(const Image& image, std::uint32_t y, float* out) {
  const std::size_t n = static_cast<std::size_t>(image.width) * channels(image.kind);
  const std::uint8_t* p = image.row(y);
  switch (sample_bytes(image.kind)) {
    case 1:
      for (std::size_t i = 0; i < n; ++i) out[i] = p[i];
      break;
    case 2:
      for (std::size_t i = 0; i < n; ++i) {
        std::uint16_t s;
        // Copied bytewise because p is a byte pointer with no promise of 16-bit alignment.
        std::memcpy(&s, p + 2 * i, 2);
        out[i] = s;
      }
      break;
    default: std::memcpy(out, p, n * 4); break;
  }
}

}  // namespace

result<Image> resize(const Image& image, std::uint32_t width, std::uint32_t height, std::uint64_t limit,
                     const CancelFlag& cancel) {
  if (width == 0 || height == 0) return make_error("cannot resize to an empty image", ErrorKind::InvalidInput);
  if (image.width == 0 || image.height == 0) return make_error("cannot resize an empty image", ErrorKind::InvalidInput);
  if (width == image.width && height == image.height) {
    try {
      return Image(image);
    } catch (const std::bad_alloc&) {
      return detail::out_of_memory();
    }
  }
  auto made = make_image(width, height, image.kind, limit);
  if (!made) return made;
  Image& out = *made;
  // Filtering leaves the alpha convention as it was, so the flag carries over.
  out.premultiplied = image.premultiplied;

  try {
    const Taps hx = make_taps(image.width, width);
    const Taps vy = make_taps(image.height, height);
    const unsigned ch = channels(image.kind);
    const bool weigh_alpha = has_alpha(image.kind) && !image.premultiplied;
    // Alpha is the last channel; this index is used only when weigh_alpha is set.
    const unsigned a = ch - 1;
    const float maxv = sample_max(image.kind);
    const std::size_t dst_row = static_cast<std::size_t>(width) * ch;
    const std::uint64_t ring_bytes = static_cast<std::uint64_t>(vy.widest) * dst_row * sizeof(float);
    if (ring_bytes > limit) return make_error("resampling needs more memory than the limit", ErrorKind::OutOfMemory);

    std::vector<float> ring(static_cast<std::size_t>(vy.widest) * dst_row);
    // -1 matches no source row, so every slot counts as empty at first.
    std::vector<std::int64_t> ring_row(vy.widest, -1);
    std::vector<float> line(static_cast<std::size_t>(image.width) * ch);
    std::vector<float> acc(dst_row);

    // Overwrites the shared line buffer on each call; only dst outlives it.
    auto horizontal = [&](std::uint32_t sy, float* dst) {
      load_row(image, sy, line.data());
      if (weigh_alpha) {
        for (std::size_t x = 0; x < image.width; ++x) {
          float* px = line.data() + x * ch;
          const float w = px[a] / maxv;
          for (unsigned c = 0; c < a; ++c) px[c] *= w;
        }
      }
      for (std::uint32_t dx = 0; dx < width; ++dx) {
        float sum[4] = {0, 0, 0, 0};
        const float* w = hx.weights.data() + hx.offset[dx];
        const float* src = line.data() + static_cast<std::size_t>(hx.start[dx]) * ch;
        for (std::uint32_t k = 0; k < hx.count[dx]; ++k, src += ch)
          for (unsigned c = 0; c < ch; ++c) sum[c] += w[k] * src[c];
        for (unsigned c = 0; c < ch; ++c) dst[static_cast<std::size_t>(dx) * ch + c] = sum[c];
      }
    };

    for (std::uint32_t dy = 0; dy < height; ++dy) {
      std::fill(acc.begin(), acc.end(), 0.0f);
      const float* w = vy.weights.data() + vy.offset[dy];
      for (std::uint32_t k = 0; k < vy.count[dy]; ++k) {
        const std::uint32_t sy = vy.start[dy] + k;
        // A window holds at most widest consecutive rows, so its rows never share a slot. With
        // widest 8, row 8 replaces row 0, and no single window needs both.
        const std::size_t slot = sy % vy.widest;
        float* row = ring.data() + slot * dst_row;
        if (ring_row[slot] != sy) {
          // One source row resampled across is the unit of work: a look before each.
          if (cancel.raised()) return cancelled_error();
          horizontal(sy, row);
          ring_row[slot] = sy;
        }
        for (std::size_t i = 0; i < dst_row; ++i) acc[i] += w[k] * row[i];
      }
      std::uint8_t* o = out.row(dy);
      for (std::uint32_t x = 0; x < width; ++x) {
        float* px = acc.data() + static_cast<std::size_t>(x) * ch;
        if (weigh_alpha) {
          const float alpha = px[a] / maxv;
          // Equal parts opaque red 255 and transparent green sum to red 127.5, alpha 127.5;
          // dividing by 0.5 restores red 255. Zero or negative alpha gives black instead of a bad
          // division.
          for (unsigned c = 0; c < a; ++c) px[c] = alpha > 0 ? px[c] / alpha : 0.0f;
        }
        for (unsigned c = 0; c < ch; ++c) {
          const std::size_t i = static_cast<std::size_t>(x) * ch + c;
          switch (sample_bytes(image.kind)) {
            // Clamping comes before the narrowing cast, or an overshoot of 260 would wrap to 4.
            case 1: o[i] = static_cast<std::uint8_t>(std::lround(std::clamp(px[c], 0.0f, 255.0f))); break;
            case 2: {
              const auto s = static_cast<std::uint16_t>(std::lround(std::clamp(px[c], 0.0f, 65535.0f)));
              std::memcpy(o + 2 * i, &s, 2);
              break;
            }
            // Float samples are stored unclamped, overshoot included.
            default: std::memcpy(o + 4 * i, &px[c], 4); break;
          }
        }
      }
    }
  } catch (const std::bad_alloc&) {
    return detail::out_of_memory();
  }
  // out refers to the image inside made, so the finished pixels are already in it.
  return made;
}

}  // namespace zendrel_core::raster
