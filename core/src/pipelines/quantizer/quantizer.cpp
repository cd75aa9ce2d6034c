/*
 * Reduces an RGB image to a palette of at most 256 colours plus one index byte per pixel. If the
 * image has few enough colours, exact_palette returns them unchanged; otherwise Wu cuts a colour
 * histogram into boxes, refine moves the box means by k-means in Oklab, and the pixels are mapped
 * to the result through Nearest, with or without dithering. Entries left unused are then removed.
 * The random seed is fixed, so the sample does not vary between runs, and the cancel flag is read
 * between stages and inside the long loops.
 */
#include "pipelines/quantizer/quantizer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <new>
#include <numeric>
#include <string>

namespace zendrel_core::pipelines::quantizer {
namespace {

// Caps the k-means work whatever the image size: 262144 samples in batches of 4096 are 64 batches.
constexpr std::size_t kMaxSamples = 262'144;
constexpr std::size_t kBatchSize = 4'096;
// Share of the pixels to sample before the cap applies; at 1.0 an image of up to kMaxSamples
// pixels is used whole.
constexpr double kSamplingFactor = 1.0;
constexpr std::uint64_t kSeed = 0;

// ---------------------------------------------------------------------------------------------------------
// Colour spaces. Distances are measured in Oklab; dithering error travels in 8-bit sRGB units.

struct Lab {
  float l, a, b;
};

// Built once on first use; initialisation of a function-local static is thread-safe, so parallel
// calls may share the table.
const std::array<float, 256>& srgb_to_linear_table() {
  static const std::array<float, 256> table = [] {
    std::array<float, 256> t{};
    for (int i = 0; i < 256; ++i) {
      const double c = i / 255.0;
      t[static_cast<std::size_t>(i)] =
          static_cast<float>(c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
    }
    return t;
  }();
  return table;
}

// Takes linear light in 0 to 1, not sRGB bytes. The cube roots make equal steps look roughly
// equal; white comes out at l close to 1 with a and b close to 0.
Lab linear_to_oklab(double r, double g, double b) {
  const double l = std::cbrt(0.4122214708 * r + 0.5363325363 * g + 0.0514459929 * b);
  const double m = std::cbrt(0.2119034982 * r + 0.6806995451 * g + 0.1073969566 * b);
  const double s = std::cbrt(0.0883024619 * r + 0.2817188376 * g + 0.6299787005 * b);
  return {static_cast<float>(0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s),
          static_cast<float>(1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s),
          static_cast<float>(0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s)};
}

Lab rgb_to_oklab(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  const auto& lin = srgb_to_linear_table();
  return linear_to_oklab(lin[r], lin[g], lin[b]);
}

std::uint8_t linear_to_srgb8(double c) {
  // Averages taken in Oklab can fall slightly outside the sRGB gamut, so the channel is clipped
  // before the power and the rounding.
  c = std::clamp(c, 0.0, 1.0);
  const double v = c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1.0 / 2.4) - 0.055;
  return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0));
}

// Runs linear_to_oklab backwards: the first matrix recovers the cube roots, cubing undoes them,
// and the second matrix returns to linear RGB.
std::array<std::uint8_t, 3> oklab_to_rgb(const Lab& c) {
  const double l_ = c.l + 0.3963377774 * c.a + 0.2158037573 * c.b;
  const double m_ = c.l - 0.1055613458 * c.a - 0.0638541728 * c.b;
  const double s_ = c.l - 0.0894841775 * c.a - 1.2914855480 * c.b;
  const double l = l_ * l_ * l_;
  const double m = m_ * m_ * m_;
  const double s = s_ * s_ * s_;
  return {linear_to_srgb8(4.0767416621 * l - 3.3077115913 * m + 0.2309699292 * s),
          linear_to_srgb8(-1.2684380046 * l + 2.6097574011 * m - 0.3413193965 * s),
          linear_to_srgb8(-0.0041960863 * l - 0.7034186147 * m + 1.7076147010 * s)};
}

// Squared distance, which orders candidates the same way without a square root; fill_cell takes
// the root because it has to add distances.
float distance2(const Lab& x, const Lab& y) {
  const float dl = x.l - y.l;
  const float da = x.a - y.a;
  const float db = x.b - y.b;
  return dl * dl + da * da + db * db;
}

// The result is 0xRRGGBB with a zero top byte, so 0xFFFFFFFF can't be a colour. ColorSet uses that
// value for empty slots, and the pixel loops use it for "no previous pixel".
std::uint32_t pack(const std::uint8_t* p) {
  return (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | std::uint32_t{p[2]};
}

// Deterministic generator (splitmix64): the sample choice must not depend on the standard library.
class Random {
 public:
  explicit Random(std::uint64_t seed) : m_state(seed) {}
  std::uint64_t next() {
    std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }
  // n must not be zero.
  std::size_t below(std::size_t n) { return static_cast<std::size_t>(next() % n); }

 private:
  std::uint64_t m_state;
};

// ---------------------------------------------------------------------------------------------------------
// Exact path: the image's own colours when there are few enough of them.

class ColorSet {
 public:
  // Capacity for up to 257 colours at a low load factor.
  ColorSet() { m_keys.fill(kEmpty); }

  // Returns false once more than `limit` distinct colours were seen.
  bool insert(std::uint32_t key, std::size_t limit) {
    // Linear probing from the hashed slot. It ends because the caller's limit is at most 256,
    // which leaves empty slots among the 1024.
    std::size_t slot = hash(key);
    while (m_keys[slot] != kEmpty) {
      if (m_keys[slot] == key) return true;
      slot = (slot + 1) & (kSize - 1);
    }
    // Checked after the probe, so a known colour is still accepted when the set is full. With a
    // limit of 256, the 257th distinct colour is refused and not stored.
    if (m_colors.size() >= limit) return false;
    m_keys[slot] = key;
    m_colors.push_back(key);
    return true;
  }

  // For keys already inserted: the probe does not stop at an empty slot, so a missing key would
  // loop forever.
  [[nodiscard]] std::size_t find(std::uint32_t key) const {
    std::size_t slot = hash(key);
    while (m_keys[slot] != key) slot = (slot + 1) & (kSize - 1);
    return slot;
  }

  void set_value(std::size_t slot, std::uint8_t value) { m_values[slot] = value; }
  [[nodiscard]] std::uint8_t value(std::size_t slot) const { return m_values[slot]; }
  // The caller may reorder this list freely; the hash slots hold their own copies of the keys.
  std::vector<std::uint32_t>& colors() { return m_colors; }

 private:
  static constexpr std::size_t kSize = 1024;
  static constexpr std::uint32_t kEmpty = 0xFFFFFFFFu;
  // The product wraps to 32 bits and the shift keeps its top 10, which gives a slot from 0 to
  // 1023.
  static std::size_t hash(std::uint32_t key) { return ((key * 2654435761u) >> 22) & (kSize - 1); }

  std::array<std::uint32_t, kSize> m_keys{};
  std::array<std::uint8_t, kSize> m_values{};
  std::vector<std::uint32_t> m_colors;
};

// The first pass collects the distinct colours, the second writes the indices. out is not touched
// until the first pass succeeds, so after a false return the caller can fill it by the other path.
bool exact_palette(std::span<const std::uint8_t> rgb, std::size_t pixels, std::size_t colors, Quantized& out) {
  ColorSet set;
  std::uint32_t last = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < pixels; ++i) {
    const std::uint32_t key = pack(&rgb[i * 3]);
    // Runs of one colour skip the hash lookup.
    if (key == last) continue;
    last = key;
    if (!set.insert(key, colors)) return false;
  }
  auto& found = set.colors();
  // Sorting by packed value makes the palette depend on which colours occur, not on where they
  // occur.
  std::sort(found.begin(), found.end());
  out.palette.resize(found.size() * 3);
  for (std::size_t i = 0; i < found.size(); ++i) {
    out.palette[i * 3] = static_cast<std::uint8_t>(found[i] >> 16);
    out.palette[i * 3 + 1] = static_cast<std::uint8_t>(found[i] >> 8);
    out.palette[i * 3 + 2] = static_cast<std::uint8_t>(found[i]);
    // Stores the sorted position next to the key, so the second pass gets a palette index from one
    // lookup.
    set.set_value(set.find(found[i]), static_cast<std::uint8_t>(i));
  }
  out.indices.resize(pixels);
  last = 0xFFFFFFFFu;
  std::uint8_t last_index = 0;
  for (std::size_t i = 0; i < pixels; ++i) {
    const std::uint32_t key = pack(&rgb[i * 3]);
    if (key != last) {
      last = key;
      last_index = set.value(set.find(key));
    }
    out.indices[i] = last_index;
  }
  return true;
}

// ---------------------------------------------------------------------------------------------------------
// Wu's variance-minimising box cuts on a 32-level-per-channel histogram: the k-means seed.

class Wu {
 public:
  // Counts pixels into cells by the top five bits of each channel. The + 1 leaves plane 0 empty on
  // every axis, as the zero border that the cumulative sums need: 0 to 7 go to cell 1, 255 to cell
  // 32. Channel sums keep the full 8-bit values, so box means are finer than the cells.
  explicit Wu(std::span<const std::uint8_t> rgb, std::size_t pixels)
      : m_weight(kCells), m_mr(kCells), m_mg(kCells), m_mb(kCells), m_m2(kCells) {
    for (std::size_t i = 0; i < pixels; ++i) {
      const std::uint8_t* p = &rgb[i * 3];
      const std::size_t at = index((p[0] >> 3) + 1, (p[1] >> 3) + 1, (p[2] >> 3) + 1);
      m_weight[at] += 1;
      m_mr[at] += p[0];
      m_mg[at] += p[1];
      m_mb[at] += p[2];
      m_m2[at] += static_cast<double>(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]);
    }
    // Has to follow the counting, since it replaces the per-cell values with cumulative sums; vol,
    // bottom and top read the tables in that form.
    accumulate();
  }

  // At most `count` box means, as 8-bit sRGB.
  std::vector<std::array<std::uint8_t, 3>> palette(std::size_t count) {
    // count must be at least 1, because the first box covers the whole histogram.
    std::vector<Box> boxes(count);
    std::vector<double> variance(count, 0.0);
    boxes[0] = Box{0, kSide - 1, 0, kSide - 1, 0, kSide - 1};
    std::size_t made = 1;
    std::size_t next = 0;
    while (made < count) {
      if (cut(boxes[next], boxes[made])) {
        // A box one cell in size can't be cut, so its variance is set to 0 and it is not chosen
        // again.
        variance[next] = volume_of(boxes[next]) > 1 ? box_variance(boxes[next]) : 0.0;
        variance[made] = volume_of(boxes[made]) > 1 ? box_variance(boxes[made]) : 0.0;
        ++made;
      } else {
        // No cut leaves pixels on both sides; zero takes the box out of the running while others
        // can still be split.
        variance[next] = 0.0;
      }
      // The next box to split is the one with the largest variance, the lowest index winning a
      // tie.
      next = 0;
      double best = variance[0];
      for (std::size_t k = 1; k < made; ++k) {
        if (variance[k] > best) {
          best = variance[k];
          next = k;
        }
      }
      // Nothing is left to divide, so the palette ends up with fewer than count entries.
      if (best <= 0.0) break;
    }
    std::vector<std::array<std::uint8_t, 3>> result;
    for (std::size_t k = 0; k < made; ++k) {
      const double w = static_cast<double>(vol(boxes[k], m_weight));
      if (w <= 0) continue;
      auto channel = [&](const std::vector<std::int64_t>& m) {
        return static_cast<std::uint8_t>(std::clamp(std::lround(static_cast<double>(vol(boxes[k], m)) / w), 0L, 255L));
      };
      result.push_back({channel(m_mr), channel(m_mg), channel(m_mb)});
    }
    return result;
  }

 private:
  static constexpr int kSide = 33;
  static constexpr std::size_t kCells = std::size_t{kSide} * kSide * kSide;

  struct Box {
    int r0, r1, g0, g1, b0, b1;  // lower bounds exclusive, upper inclusive
  };

  // Flattens three coordinates from 0 to 32 into one offset, with b varying fastest.
  static std::size_t index(int r, int g, int b) {
    return (static_cast<std::size_t>(r) * kSide + static_cast<std::size_t>(g)) * kSide + static_cast<std::size_t>(b);
  }

  // Turns the tables into 3-D prefix sums in place. A running line along b feeds an area over g,
  // and adding the finished plane r - 1 completes the volume. Cell values are read before they are
  // overwritten, and planes must be visited in rising r.
  void accumulate() {
    for (int r = 1; r < kSide; ++r) {
      std::array<std::int64_t, kSide> area_w{}, area_r{}, area_g{}, area_b{};
      std::array<double, kSide> area_2{};
      for (int g = 1; g < kSide; ++g) {
        std::int64_t line_w = 0, line_r = 0, line_g = 0, line_b = 0;
        double line_2 = 0;
        for (int b = 1; b < kSide; ++b) {
          const std::size_t at = index(r, g, b);
          const auto bi = static_cast<std::size_t>(b);
          line_w += m_weight[at];
          line_r += m_mr[at];
          line_g += m_mg[at];
          line_b += m_mb[at];
          line_2 += m_m2[at];
          area_w[bi] += line_w;
          area_r[bi] += line_r;
          area_g[bi] += line_g;
          area_b[bi] += line_b;
          area_2[bi] += line_2;
          const std::size_t prev = index(r - 1, g, b);
          m_weight[at] = m_weight[prev] + area_w[bi];
          m_mr[at] = m_mr[prev] + area_r[bi];
          m_mg[at] = m_mg[prev] + area_g[bi];
          m_mb[at] = m_mb[prev] + area_b[bi];
          m_m2[at] = m_m2[prev] + area_2[bi];
        }
      }
    }
  }

  // The sum over a box by inclusion and exclusion of its eight corners, at the same cost for any
  // box size.
  template <typename T>
  static T vol(const Box& c, const std::vector<T>& m) {
    return m[index(c.r1, c.g1, c.b1)] - m[index(c.r1, c.g1, c.b0)] - m[index(c.r1, c.g0, c.b1)] +
           m[index(c.r1, c.g0, c.b0)] - m[index(c.r0, c.g1, c.b1)] + m[index(c.r0, c.g1, c.b0)] +
           m[index(c.r0, c.g0, c.b1)] - m[index(c.r0, c.g0, c.b0)];
  }

  // Size in histogram cells, not in pixels.
  static int volume_of(const Box& c) { return (c.r1 - c.r0) * (c.g1 - c.g0) * (c.b1 - c.b0); }

  // The part of vol() that does not depend on the cut position along `dir`.
  static std::int64_t bottom(const Box& c, int dir, const std::vector<std::int64_t>& m) {
    switch (dir) {
      case 0:
        return -m[index(c.r0, c.g1, c.b1)] + m[index(c.r0, c.g1, c.b0)] + m[index(c.r0, c.g0, c.b1)] -
               m[index(c.r0, c.g0, c.b0)];
      case 1:
        return -m[index(c.r1, c.g0, c.b1)] + m[index(c.r1, c.g0, c.b0)] + m[index(c.r0, c.g0, c.b1)] -
               m[index(c.r0, c.g0, c.b0)];
      default:
        return -m[index(c.r1, c.g1, c.b0)] + m[index(c.r1, c.g0, c.b0)] + m[index(c.r0, c.g1, c.b0)] -
               m[index(c.r0, c.g0, c.b0)];
    }
  }

  // The part of vol() that does depend on the cut. bottom() plus top() at pos is the sum over the
  // box from its lower bound up to and including pos.
  static std::int64_t top(const Box& c, int dir, int pos, const std::vector<std::int64_t>& m) {
    switch (dir) {
      case 0:
        return m[index(pos, c.g1, c.b1)] - m[index(pos, c.g1, c.b0)] - m[index(pos, c.g0, c.b1)] +
               m[index(pos, c.g0, c.b0)];
      case 1:
        return m[index(c.r1, pos, c.b1)] - m[index(c.r1, pos, c.b0)] - m[index(c.r0, pos, c.b1)] +
               m[index(c.r0, pos, c.b0)];
      default:
        return m[index(c.r1, c.g1, pos)] - m[index(c.r1, c.g0, pos)] - m[index(c.r0, c.g1, pos)] +
               m[index(c.r0, c.g0, pos)];
    }
  }

  // The sum of squared deviations, not divided by the weight, so crowded boxes count for more. Two
  // pixels that differ only in red, 10 and 20, give 500 - 30 * 30 / 2 = 50. The box must contain
  // pixels.
  double box_variance(const Box& c) const {
    const double r = static_cast<double>(vol(c, m_mr));
    const double g = static_cast<double>(vol(c, m_mg));
    const double b = static_cast<double>(vol(c, m_mb));
    const double w = static_cast<double>(vol(c, m_weight));
    return vol(c, m_m2) - (r * r + g * g + b * b) / w;
  }

  // Finds the cut that leaves the least variance in the two halves. The sum of squares over the
  // box is fixed, so this means maximising sum squared over weight, added for both halves.
  // Positions run from first to last - 1, which leaves at least one layer of cells on each side.
  double maximize(const Box& c, int dir, int first, int last, int& cut_at, std::int64_t whole_r, std::int64_t whole_g,
                  std::int64_t whole_b, std::int64_t whole_w) const {
    const std::int64_t base_r = bottom(c, dir, m_mr);
    const std::int64_t base_g = bottom(c, dir, m_mg);
    const std::int64_t base_b = bottom(c, dir, m_mb);
    const std::int64_t base_w = bottom(c, dir, m_weight);
    double best = 0.0;
    // Stays -1 when no position has pixels on both sides; cut() reads that as failure.
    cut_at = -1;
    for (int i = first; i < last; ++i) {
      std::int64_t half_r = base_r + top(c, dir, i, m_mr);
      std::int64_t half_g = base_g + top(c, dir, i, m_mg);
      std::int64_t half_b = base_b + top(c, dir, i, m_mb);
      std::int64_t half_w = base_w + top(c, dir, i, m_weight);
      if (half_w == 0) continue;
      // Multiplied as doubles because the squares exceed 64 bits: 2^32 pixels of value 255 sum to
      // about 1.1e12, whose square is about 1.2e24.
      double temp = (static_cast<double>(half_r) * half_r + static_cast<double>(half_g) * half_g +
                     static_cast<double>(half_b) * half_b) /
                    static_cast<double>(half_w);
      half_r = whole_r - half_r;
      half_g = whole_g - half_g;
      half_b = whole_b - half_b;
      half_w = whole_w - half_w;
      // An empty upper half would divide by zero below, just as an empty lower half would above.
      if (half_w == 0) continue;
      temp += (static_cast<double>(half_r) * half_r + static_cast<double>(half_g) * half_g +
               static_cast<double>(half_b) * half_b) /
              static_cast<double>(half_w);
      if (temp > best) {
        best = temp;
        cut_at = i;
      }
    }
    return best;
  }

  // Splits set1 along the axis with the best score: set1 keeps the lower part and set2 receives
  // the upper. On failure set1 is unchanged; set2 may be partly written, but palette() does not
  // count it.
  bool cut(Box& set1, Box& set2) const {
    const std::int64_t whole_r = vol(set1, m_mr);
    const std::int64_t whole_g = vol(set1, m_mg);
    const std::int64_t whole_b = vol(set1, m_mb);
    const std::int64_t whole_w = vol(set1, m_weight);
    int cut_r = -1, cut_g = -1, cut_b = -1;
    const double max_r = maximize(set1, 0, set1.r0 + 1, set1.r1, cut_r, whole_r, whole_g, whole_b, whole_w);
    const double max_g = maximize(set1, 1, set1.g0 + 1, set1.g1, cut_g, whole_r, whole_g, whole_b, whole_w);
    const double max_b = maximize(set1, 2, set1.b0 + 1, set1.b1, cut_b, whole_r, whole_g, whole_b, whole_w);
    int dir;
    if (max_r >= max_g && max_r >= max_b) {
      dir = 0;
      if (cut_r < 0) return false;
    } else if (max_g >= max_r && max_g >= max_b) {
      dir = 1;
    } else {
      dir = 2;
    }
    // The upper bounds have to be copied before the switch lowers one of them in set1.
    set2.r1 = set1.r1;
    set2.g1 = set1.g1;
    set2.b1 = set1.b1;
    switch (dir) {
      case 0:
        // One value serves as the upper bound of set1 and the lower bound of set2. Lower bounds
        // are exclusive, so the layer at cut_r belongs to set1 alone.
        set2.r0 = set1.r1 = cut_r;
        set2.g0 = set1.g0;
        set2.b0 = set1.b0;
        break;
      case 1:
        if (cut_g < 0) return false;
        set2.g0 = set1.g1 = cut_g;
        set2.r0 = set1.r0;
        set2.b0 = set1.b0;
        break;
      default:
        if (cut_b < 0) return false;
        set2.b0 = set1.b1 = cut_b;
        set2.r0 = set1.r0;
        set2.g0 = set1.g0;
        break;
    }
    return true;
  }

  std::vector<std::int64_t> m_weight, m_mr, m_mg, m_mb;
  // Sum of the squared channel values, from which box_variance subtracts the part explained by the
  // mean.
  std::vector<double> m_m2;
};

// ---------------------------------------------------------------------------------------------------------
// Nearest palette entry in Oklab.

// Entries sorted by lightness: a search stops once the lightness gap alone exceeds the best distance. Cheap to
// build, so the k-means batches use it with a fresh palette each time.
class SortedSearch {
 public:
  // Keeps the entries in lightness order along with their original indices, so find() can answer
  // in terms of the caller's palette.
  explicit SortedSearch(const std::vector<Lab>& palette) {
    m_order.resize(palette.size());
    std::iota(m_order.begin(), m_order.end(), std::uint16_t{0});
    std::stable_sort(m_order.begin(), m_order.end(),
                     [&](std::uint16_t x, std::uint16_t y) { return palette[x].l < palette[y].l; });
    for (std::uint16_t i : m_order) m_sorted.push_back(palette[i]);
  }

  // Starts at the first entry at least as light as c and walks outwards in both directions, one
  // step each per round. The palette must not be empty.
  [[nodiscard]] std::uint16_t find(const Lab& c) const {
    const auto start =
        std::lower_bound(m_sorted.begin(), m_sorted.end(), c.l, [](const Lab& p, float l) { return p.l < l; });
    const auto n = static_cast<std::ptrdiff_t>(m_sorted.size());
    std::ptrdiff_t up = start - m_sorted.begin();
    std::ptrdiff_t down = up - 1;
    float best = std::numeric_limits<float>::max();
    std::size_t best_at = 0;
    const auto consider = [&](std::size_t at) {
      const float d = distance2(m_sorted[at], c);
      // Ties go to the lower entry index, whatever the sort did.
      if (d < best || (d == best && m_order[at] < m_order[best_at])) {
        best = d;
        best_at = at;
      }
    };
    while (up < n || down >= 0) {
      if (up < n) {
        const float dl = m_sorted[static_cast<std::size_t>(up)].l - c.l;
        // Entries further this way have a lightness gap at least as large, so the direction is
        // finished. With a best squared distance of 0.01, a gap of 0.2 gives 0.04 and stops it. An
        // equal value is still examined, for the tie rule.
        if (dl * dl > best) {
          up = n;
        } else {
          consider(static_cast<std::size_t>(up++));
        }
      }
      if (down >= 0) {
        const float dl = c.l - m_sorted[static_cast<std::size_t>(down)].l;
        if (dl * dl > best) {
          down = -1;
        } else {
          consider(static_cast<std::size_t>(down--));
        }
      }
    }
    return m_order[best_at];
  }

 private:
  std::vector<std::uint16_t> m_order;  // sorted position -> entry index
  std::vector<Lab> m_sorted;
};

// For mapping whole images: Oklab space is cut into a grid of cells, and each cell, when first visited, gets the
// short list of entries that can be nearest to any point inside it (by the triangle inequality: entries no
// farther from the cell centre than the centre's nearest entry plus the cell's diagonal). A direct-mapped cache
// of exact sRGB colours sits in front for images with many repeated colours.
class Nearest {
 public:
  // m_fallback is built from m_palette, not from the moved-from parameter, which requires
  // m_palette to be declared first.
  explicit Nearest(std::vector<Lab> palette)
      : m_palette(std::move(palette)), m_fallback(m_palette), m_cell_start(kCells, -1), m_cell_count(kCells, 0) {}

  std::uint16_t find(const Lab& c) {
    const float fl = (c.l - kMinL) * (kSteps / (kMaxL - kMinL));
    const float fa = (c.a - kMinA) * (kSteps / (kMaxA - kMinA));
    const float fb = (c.b - kMinB) * (kSteps / (kMaxB - kMinB));
    // Phrased as a negated range test so that NaN, which fails every comparison, also takes the
    // plain search instead of being turned into a cell number.
    if (!(fl >= 0 && fl < kSteps && fa >= 0 && fa < kSteps && fb >= 0 && fb < kSteps)) return m_fallback.find(c);
    const auto il = static_cast<std::size_t>(fl);
    const auto ia = static_cast<std::size_t>(fa);
    const auto ib = static_cast<std::size_t>(fb);
    const std::size_t cell = (il * kSteps + ia) * kSteps + ib;
    // Must come before the list pointer is taken, because filling a cell can reallocate m_pool.
    if (m_cell_start[cell] < 0) fill_cell(cell, il, ia, ib);
    const auto* list = &m_pool[static_cast<std::size_t>(m_cell_start[cell])];
    // The list has at least one entry, since the one nearest the centre is within reach. Indices
    // rise along the list, so the strict comparison below gives ties to the lower index, as
    // SortedSearch does.
    std::uint16_t best_index = list[0];
    float best = distance2(m_palette[best_index], c);
    for (std::size_t k = 1; k < m_cell_count[cell]; ++k) {
      const float d = distance2(m_palette[list[k]], c);
      if (d < best) {
        best = d;
        best_index = list[k];
      }
    }
    return best_index;
  }

  std::uint16_t find_rgb(std::uint32_t key) {
    // Allocated on first use, so a caller that needs find() alone does not pay for the cache.
    if (m_cache_keys.empty()) {
      m_cache_keys.assign(kCacheSize, 0);
      m_cache_values.assign(kCacheSize, 0);
    }
    // Shifting by 14 keeps 18 bits, matching the 2^18 slots. Colours that share a slot simply
    // replace one another.
    const std::size_t slot = ((key * 2654435761u) >> 14) & (kCacheSize - 1);
    // Keys are stored plus one, so 0 marks an unused slot and black is not mistaken for it.
    if (m_cache_keys[slot] == key + 1) return m_cache_values[slot];
    const std::uint16_t found = find(rgb_to_oklab(static_cast<std::uint8_t>(key >> 16),
                                                  static_cast<std::uint8_t>(key >> 8), static_cast<std::uint8_t>(key)));
    m_cache_keys[slot] = key + 1;
    m_cache_values[slot] = found;
    return found;
  }

 private:
  // Bounds of the sRGB gamut in Oklab, with a margin; anything outside goes to the plain search.
  static constexpr float kMinL = -0.01f, kMaxL = 1.01f;
  static constexpr float kMinA = -0.25f, kMaxA = 0.29f;
  static constexpr float kMinB = -0.33f, kMaxB = 0.21f;
  // 48 steps per axis make 110592 cells, so their lists are built on demand.
  static constexpr std::size_t kSteps = 48;
  static constexpr std::size_t kCells = kSteps * kSteps * kSteps;
  static constexpr std::size_t kCacheSize = std::size_t{1} << 18;

  void fill_cell(std::size_t cell, std::size_t il, std::size_t ia, std::size_t ib) {
    const float sl = (kMaxL - kMinL) / kSteps;
    const float sa = (kMaxA - kMinA) / kSteps;
    const float sb = (kMaxB - kMinB) / kSteps;
    const Lab centre{kMinL + (static_cast<float>(il) + 0.5f) * sl, kMinA + (static_cast<float>(ia) + 0.5f) * sa,
                     kMinB + (static_cast<float>(ib) + 0.5f) * sb};
    // A point in the cell is at most this far from the centre. The centre's nearest entry is
    // therefore within nearest + half_diagonal of the point, and a closer entry lies within
    // nearest + 2 * half_diagonal of the centre. The value is about 0.0133, so a nearest distance
    // of 0.05 gives a reach of about 0.077.
    const float half_diagonal = 0.5f * std::sqrt(sl * sl + sa * sa + sb * sb);
    m_distances.resize(m_palette.size());
    float nearest = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < m_palette.size(); ++i) {
      m_distances[i] = std::sqrt(distance2(m_palette[i], centre));
      nearest = std::min(nearest, m_distances[i]);
    }
    // A small slack keeps rounding from dropping an entry that sits exactly on the bound.
    const float reach = nearest + 2.0f * half_diagonal + 1e-5f;
    // An offset rather than a pointer, because the pool moves as it grows.
    m_cell_start[cell] = static_cast<std::int32_t>(m_pool.size());
    for (std::size_t i = 0; i < m_palette.size(); ++i) {
      if (m_distances[i] <= reach) m_pool.push_back(static_cast<std::uint16_t>(i));
    }
    m_cell_count[cell] = static_cast<std::uint16_t>(m_pool.size() - static_cast<std::size_t>(m_cell_start[cell]));
  }

  std::vector<Lab> m_palette;
  SortedSearch m_fallback;
  // Where the cell's list begins in m_pool, or -1 while it has not been built.
  std::vector<std::int32_t> m_cell_start;
  std::vector<std::uint16_t> m_cell_count;
  // The lists of the visited cells, one after another.
  std::vector<std::uint16_t> m_pool;
  // Scratch space for fill_cell, kept to avoid an allocation per cell.
  std::vector<float> m_distances;
  std::vector<std::uint32_t> m_cache_keys;
  std::vector<std::uint16_t> m_cache_values;
};

// Mini-batch k-means over a deterministic random sample of the pixels, centroids started at the Wu boxes.
// Empty when the cancel flag was seen raised.
std::vector<Lab> refine(std::span<const std::uint8_t> rgb, std::size_t pixels, std::vector<Lab> centroids,
                        const CancelFlag& cancel) {
  const auto wanted = static_cast<std::size_t>(static_cast<double>(pixels) * kSamplingFactor);
  const std::size_t count = std::min({wanted, kMaxSamples, pixels});
  Random random(kSeed);
  std::vector<std::uint32_t> picks(count);
  // A small image is used whole, and the Fisher-Yates shuffle keeps a batch from being one strip
  // of the picture. A larger image is sampled with replacement, so a pixel may be picked twice.
  if (count == pixels) {
    std::iota(picks.begin(), picks.end(), 0u);
    for (std::size_t i = count; i > 1; --i) std::swap(picks[i - 1], picks[random.below(i)]);
  } else {
    for (auto& pick : picks) pick = static_cast<std::uint32_t>(random.below(pixels));
  }
  std::vector<Lab> samples(count);
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint8_t* p = &rgb[std::size_t{picks[i]} * 3];
    samples[i] = rgb_to_oklab(p[0], p[1], p[2]);
  }
  const std::size_t k = centroids.size();
  // Members per centroid over the batches so far; the learning rate depends on it.
  std::vector<double> seen(k, 0.0);
  std::vector<std::array<double, 3>> sums(k);
  std::vector<std::uint32_t> members(k);
  std::vector<std::uint16_t> assigned(kBatchSize);
  for (std::size_t start = 0; start < count; start += kBatchSize) {
    // The empty result can stand for a cancel because the seed holds at least one colour when the
    // image has pixels.
    if (cancel.raised()) return {};
    const std::size_t end = std::min(count, start + kBatchSize);
    // Rebuilt per batch because the centroids have moved. Within a batch they stay fixed, so the
    // assignments don't depend on the order of its samples.
    const SortedSearch nearest(centroids);
    std::fill(sums.begin(), sums.end(), std::array<double, 3>{0, 0, 0});
    std::fill(members.begin(), members.end(), 0u);
    for (std::size_t i = start; i < end; ++i) {
      const std::uint16_t c = nearest.find(samples[i]);
      sums[c][0] += samples[i].l;
      sums[c][1] += samples[i].a;
      sums[c][2] += samples[i].b;
      ++members[c];
    }
    // Each centroid moves towards its batch mean with a rate of (batch members / all members so far).
    for (std::size_t c = 0; c < k; ++c) {
      // A centroid that attracted no samples keeps its place, and the divisions below are avoided.
      if (members[c] == 0) continue;
      seen[c] += members[c];
      // Makes the centroid the running mean of its samples. 100 members in the first batch give a
      // rate of 1, which replaces the seed; 300 more in the next give 300 / 400 = 0.75.
      const double rate = members[c] / seen[c];
      const double n = members[c];
      centroids[c].l = static_cast<float>(centroids[c].l + rate * (sums[c][0] / n - centroids[c].l));
      centroids[c].a = static_cast<float>(centroids[c].a + rate * (sums[c][1] / n - centroids[c].a));
      centroids[c].b = static_cast<float>(centroids[c].b + rate * (sums[c][2] / n - centroids[c].b));
    }
  }
  return centroids;
}

// Pixels mapped between two looks at the cancel flag: a few milliseconds of work.
constexpr std::size_t kPixelsBetweenLooks = 16384;

// False when the cancel flag was seen raised.
bool remap_plain(std::span<const std::uint8_t> rgb, std::size_t pixels, Nearest& nearest,
                 std::vector<std::uint8_t>& out, const CancelFlag& cancel) {
  std::uint32_t last = 0xFFFFFFFFu;
  std::uint8_t last_index = 0;
  for (std::size_t i = 0; i < pixels; ++i) {
    if (i % kPixelsBetweenLooks == 0 && cancel.raised()) return false;
    const std::uint32_t key = pack(&rgb[i * 3]);
    if (key != last) {
      last = key;
      // The cast to one byte loses nothing, as the palette has at most 256 entries.
      last_index = static_cast<std::uint8_t>(nearest.find_rgb(key));
    }
    out[i] = last_index;
  }
  return true;
}

// Floyd-Steinberg in 8-bit sRGB units, the error scaled by `strength`. False when the cancel flag was seen raised
// (a look every row).
bool remap_dithered(std::span<const std::uint8_t> rgb, std::uint32_t width, std::uint32_t height, Nearest& nearest,
                    const std::vector<std::array<std::uint8_t, 3>>& palette, float strength,
                    std::vector<std::uint8_t>& out, const CancelFlag& cancel) {
  const std::size_t w = width;
  // One padding pixel on either side lets the first and last columns spread error without bounds
  // checks; error that lands there is dropped. Column x is therefore stored at x + 1.
  std::vector<float> current((w + 2) * 3, 0.0f);
  std::vector<float> below((w + 2) * 3, 0.0f);
  for (std::size_t y = 0; y < height; ++y) {
    if (cancel.raised()) return false;
    // After the swap this buffer still holds the errors of the row just finished.
    std::fill(below.begin(), below.end(), 0.0f);
    for (std::size_t x = 0; x < w; ++x) {
      const std::size_t at = y * w + x;
      const std::uint8_t* p = &rgb[at * 3];
      float* err = &current[(x + 1) * 3];
      std::array<std::uint8_t, 3> target{};
      for (std::size_t ch = 0; ch < 3; ++ch) {
        // Clamped because the lookup takes 8-bit colours, then rounded to the nearest byte.
        const float wanted = std::clamp(static_cast<float>(p[ch]) + err[ch], 0.0f, 255.0f);
        target[ch] = static_cast<std::uint8_t>(wanted + 0.5f);
      }
      const std::uint16_t chosen = nearest.find_rgb(pack(target.data()));
      out[at] = static_cast<std::uint8_t>(chosen);
      for (int ch = 0; ch < 3; ++ch) {
        const auto c = static_cast<std::size_t>(ch);
        // Measured from the unclamped value, so overshoot is passed on: 250 with an error of +10
        // looks up 255, and if that entry is chosen, 5 times strength is spread.
        const float e = (static_cast<float>(p[ch]) + err[ch] - palette[chosen][c]) * strength;
        // The four shares add up to 16/16. An error of 16 sends 7 to the right, then 3, 5 and 1 to
        // the row below from left to right.
        current[(x + 2) * 3 + c] += e * (7.0f / 16.0f);
        below[x * 3 + c] += e * (3.0f / 16.0f);
        below[(x + 1) * 3 + c] += e * (5.0f / 16.0f);
        below[(x + 2) * 3 + c] += e * (1.0f / 16.0f);
      }
    }
    std::swap(current, below);
  }
  return true;
}

result<Quantized> quantize_checked(std::span<const std::uint8_t> rgb, std::uint32_t width, std::uint32_t height,
                                   std::uint16_t colors, float dithering, const CancelFlag& cancel) {
  // Widened before multiplying, since two 32-bit sides can overflow 32 bits. The limit that
  // follows lets refine keep pixel numbers in 32 bits.
  const std::uint64_t pixels64 = std::uint64_t{width} * height;
  if (pixels64 > std::numeric_limits<std::uint32_t>::max()) {
    return make_error("image of " + std::to_string(width) + " x " + std::to_string(height) + " pixels is too large",
                      ErrorKind::InvalidInput);
  }
  const auto pixels = static_cast<std::size_t>(pixels64);
  if (rgb.size() != pixels * 3) {
    return make_error("pixel buffer of " + std::to_string(rgb.size()) + " bytes does not match " +
                          std::to_string(width) + " x " + std::to_string(height) + " RGB pixels",
                      ErrorKind::InvalidInput);
  }
  // Out-of-range requests are adjusted, not refused: 0 becomes 1, and 300 becomes 256, the most
  // that one index byte can address.
  const std::size_t wanted = std::clamp<std::size_t>(colors, 1, 256);
  Quantized out;
  out.width = width;
  out.height = height;
  if (pixels == 0) {
    // An image without pixels still gets one palette entry, with no indices.
    out.palette = {0, 0, 0};
    return out;
  }
  if (cancel.raised()) return cancelled_error();
  // An exact palette leaves no error to spread, so dithering plays no part on this path.
  if (exact_palette(rgb, pixels, wanted, out)) return out;
  if (cancel.raised()) return cancelled_error();

  std::vector<std::array<std::uint8_t, 3>> seed = Wu(rgb, pixels).palette(wanted);
  if (cancel.raised()) return cancelled_error();
  std::vector<Lab> centroids;
  centroids.reserve(seed.size());
  for (const auto& c : seed) centroids.push_back(rgb_to_oklab(c[0], c[1], c[2]));
  centroids = refine(rgb, pixels, std::move(centroids), cancel);
  if (centroids.empty()) return cancelled_error();

  // Back to 8-bit sRGB; centroids that land on the same colour become one entry.
  std::vector<std::array<std::uint8_t, 3>> palette;
  for (const Lab& c : centroids) {
    const auto rgb8 = oklab_to_rgb(c);
    if (std::find(palette.begin(), palette.end(), rgb8) == palette.end()) palette.push_back(rgb8);
  }
  std::vector<Lab> lab;
  // Converted again from the rounded bytes, so the search measures distances to the colours that
  // are really output, not to the centroids.
  for (const auto& c : palette) lab.push_back(rgb_to_oklab(c[0], c[1], c[2]));

  Nearest nearest(std::move(lab));
  out.indices.resize(pixels);
  // A strength outside the range, or NaN, selects plain mapping and is not clamped.
  const bool dither = dithering > 0.0f && dithering <= 1.0f;
  const bool mapped = dither ? remap_dithered(rgb, width, height, nearest, palette, dithering, out.indices, cancel)
                             : remap_plain(rgb, pixels, nearest, out.indices, cancel);
  if (!mapped) return cancelled_error();

  // Drop entries no pixel uses, keeping the order of the rest.
  std::array<bool, 256> used{};
  for (std::uint8_t i : out.indices) used[i] = true;
  std::array<std::uint8_t, 256> renumber{};
  std::size_t kept = 0;
  for (std::size_t i = 0; i < palette.size(); ++i) {
    if (!used[i]) continue;
    // If entries 0, 2 and 3 of four are used, they become 0, 1 and 2. Unused entries keep a
    // meaningless 0, which no pixel refers to.
    renumber[i] = static_cast<std::uint8_t>(kept++);
    out.palette.insert(out.palette.end(), palette[i].begin(), palette[i].end());
  }
  // With nothing dropped the numbering is unchanged, and the pass over the pixels is skipped.
  if (kept != palette.size()) {
    for (auto& index : out.indices) index = renumber[index];
  }
  return out;
}

}  // namespace

result<Quantized> quantize(std::span<const std::uint8_t> rgb, std::uint32_t width, std::uint32_t height,
                           std::uint16_t colors, float dithering, const CancelFlag& cancel) {
  // The working buffers grow with the image, so a failed allocation is turned into an ordinary
  // error here. Other exceptions pass through.
  try {
    return quantize_checked(rgb, width, height, colors, dithering, cancel);
  } catch (const std::bad_alloc&) {
    return make_error("out of memory", ErrorKind::OutOfMemory);
  }
}

}  // namespace zendrel_core::pipelines::quantizer
