/*
 * Turns decoded pixels into a list of smaller or more compressible PNG forms: grey, RGB, RGBA or
 * palette. The entry point, reduce(), sends 16-bit images to a path of their own. For 8-bit ones
 * it scans the pixels into a few flags, lets those flags pick the cheapest non-palette form, then
 * counts distinct colours and builds palette forms when they fit. When transparent pixels may
 * change colour, the forms that store alpha or a palette read pixels through one shared view that
 * zeroes them. The counting pass and the palette writer must use the same view, because the writer
 * looks up by value what the counter inserted.
 */
#include "pipelines/png/pngopt/reduce.h"

#include <algorithm>
#include <cstring>
#include <numeric>

namespace zendrel_core::pngopt {
namespace {

// Red lands in the top byte and alpha in the lowest, so opaque red becomes 0xFF0000FF and masking
// with 0xFFFFFF00 compares colours without their alpha.
std::uint32_t pack(const std::uint8_t* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// A small open-addressing map from an RGBA colour to a count and an index, for at most 257 colours.
class ColorTable {
 public:
  // Must stay 1024 as long as hash() shifts by 22, since that leaves ten bits, and a power of two
  // as long as probing wraps with slots - 1. With at most 257 entries about three quarters of the
  // slots stay unused, which is what ends the probe loops.
  static constexpr std::size_t slots = 1024;
  ColorTable() { m_keys.fill(empty); }

  // Returns the slot, inserting when new; npos when full (more than 256 colours).
  std::size_t find_or_insert(std::uint32_t color) {
    std::size_t slot = hash(color);
    while (true) {
      // The used flag has to be tested as well as the key: transparent black packs to 0, the same
      // value an unused slot holds.
      if (m_keys[slot] == color && m_used[slot]) return slot;
      if (!m_used[slot]) {
        // The 257th colour is still stored and only the 258th gives npos, so a caller that needs
        // at most 256 must check size() too.
        if (m_size == 257) return npos;
        m_used[slot] = true;
        m_keys[slot] = color;
        m_order[slot] = m_size++;
        return slot;
      }
      slot = (slot + 1) & (slots - 1);
    }
  }
  // Follows the same probe path as find_or_insert and stops at the first unused slot. That works
  // because entries are never removed, so no gap can open in front of a stored colour.
  [[nodiscard]] std::size_t find(std::uint32_t color) const {
    std::size_t slot = hash(color);
    while (m_used[slot]) {
      if (m_keys[slot] == color) return slot;
      slot = (slot + 1) & (slots - 1);
    }
    return npos;
  }
  // The slot must come from a successful lookup; npos would index far outside the array.
  std::uint64_t& count(std::size_t slot) { return m_counts[slot]; }
  std::uint16_t& index(std::size_t slot) { return m_index[slot]; }
  [[nodiscard]] std::size_t size() const { return m_size; }

  struct Entry {
    std::uint32_t color;
    std::uint64_t count;
    std::size_t first;  // order of first appearance
    std::size_t slot;
  };
  // Lists the colours in slot order, which follows the hash and means nothing to the image, so
  // callers sort the result. Each entry keeps its slot so that a palette index can be written back
  // to the table.
  [[nodiscard]] std::vector<Entry> entries() const {
    std::vector<Entry> out;
    for (std::size_t s = 0; s < slots; ++s) {
      if (m_used[s]) out.push_back({m_keys[s], m_counts[s], m_order[s], s});
    }
    return out;
  }

  static constexpr std::size_t npos = static_cast<std::size_t>(-1);

 private:
  static constexpr std::uint32_t empty = 0;
  // The product wraps at 32 bits and its top ten bits become the slot, 0 to 1023. Colour 0 goes to
  // slot 0 and colour 1 to slot 632.
  static std::size_t hash(std::uint32_t c) { return (c * 2654435761u) >> 22; }
  std::array<std::uint32_t, slots> m_keys{};
  std::array<bool, slots> m_used{};
  std::array<std::uint64_t, slots> m_counts{};
  std::array<std::size_t, slots> m_order{};
  std::array<std::uint16_t, slots> m_index{};
  std::size_t m_size = 0;
};

// Writes one sample, leftmost pixel in the highest bits as PNG requires. It only ORs bits in, so
// the row must start zeroed, each index may be written once, and value must be below 2^depth. At
// depth 2, index 1 starts at bit 2 and shifts by 8 - 2 - 2 = 4, so value 3 sets 0x30.
void put_bits(std::uint8_t* row, std::size_t index, unsigned depth, unsigned value) {
  const std::size_t bit = index * depth;
  row[bit / 8] = static_cast<std::uint8_t>(row[bit / 8] | (value << (8 - depth - bit % 8)));
}

// The smallest grey depth whose levels contain every value marked in used.
unsigned gray_depth(const std::array<bool, 256>& used) {
  for (unsigned depth : {1u, 2u, 4u}) {
    // The distance between neighbouring levels in 8-bit units: 255, 85 and 17 for depths 1, 2 and
    // 4. Levels 0, 85 and 255 fail at depth 1, because 85 is no multiple of 255, and fit at depth
    // 2.
    const unsigned step = 255 / ((1u << depth) - 1);
    bool fits = true;
    for (unsigned v = 0; v < 256 && fits; ++v) fits = !used[v] || v % step == 0;
    if (fits) return depth;
  }
  return 8;
}

// Findings of one pass over an 8-bit image. The defaults describe an image without pixels, and the
// scan only ever moves each flag away from its default. The transparent colour is packed with a
// zero low byte; it and the uniform flag are updated only when transparent pixels must keep their
// colour.
struct Analysis {
  bool opaque = true;
  bool binary_alpha = true;  // every alpha is 0 or 255
  bool gray = true;          // every colour that must be kept is grey
  bool any_transparent = false;
  bool transparent_uniform = true;  // all alpha-0 pixels share one colour (matters without alpha optimisation)
  std::uint32_t transparent_color = 0;
};

// The RGBA value a pixel is stored as: fully transparent pixels become (0,0,0,0) when their colour is free.
struct View8 {
  const std::uint8_t* data;
  bool normalise;
  // Writes four bytes to out. Zeroing makes all fully transparent pixels compare equal, so they
  // share one palette entry whatever colour they had.
  void get(std::size_t i, std::uint8_t* out) const {
    const std::uint8_t* p = data + i * 4;
    if (normalise && p[3] == 0) {
      out[0] = out[1] = out[2] = out[3] = 0;
    } else {
      std::memcpy(out, p, 4);
    }
  }
};

Analysis analyse8(const Pixels& px, bool normalise) {
  Analysis a;
  const std::uint8_t* d = px.rgba8.data();
  bool first_transparent = true;
  for (std::size_t i = 0, n = px.count(); i < n; ++i) {
    const std::uint8_t* p = d + i * 4;
    const std::uint8_t alpha = p[3];
    if (alpha != 255) {
      a.opaque = false;
      if (alpha != 0) a.binary_alpha = false;
    }
    if (alpha == 0) {
      a.any_transparent = true;
      // When hidden colours must survive, a tRNS key can stand for them only if they are all the
      // same, so the first is remembered and the others compared with it.
      if (!normalise) {
        const std::uint32_t c = pack(p) & 0xFFFFFF00u;
        if (first_transparent) {
          a.transparent_color = c;
          first_transparent = false;
        } else if (c != a.transparent_color) {
          a.transparent_uniform = false;
        }
      }
      // A transparent pixel whose colour will be replaced must not count against grey: one hidden
      // red pixel in a grey image leaves the flag set.
      if (normalise) continue;
    }
    if (p[0] != p[1] || p[1] != p[2]) a.gray = false;
  }
  return a;
}

// Sets up an empty image of the given form for the caller to fill.
Reduced make_image(const Pixels& px, ColorType color, unsigned depth, std::string label) {
  Reduced r;
  r.image.width = px.width;
  r.image.height = px.height;
  r.image.color = color;
  r.image.depth = static_cast<std::uint8_t>(depth);
  // The size comes from row_bytes(), which takes no arguments, so the fields above are set first.
  // The zero fill is what put_bits relies on.
  r.image.data.assign(r.image.row_bytes() * px.height, 0);
  r.label = std::move(label);
  return r;
}

// The grey level transparent pixels take in a grey image with a tRNS key, and the depth that fits it beside
// the opaque levels (`depth` comes in as the depth of every level used and may grow). None when no level is free
// or the transparent pixels' colour cannot be kept.
std::optional<unsigned> gray_key(const Pixels& px, const Analysis& a, const ReduceOptions& opt, unsigned& depth) {
  std::optional<unsigned> key;  // in 8-bit units
  if (opt.optimize_alpha) {
    // Opaque values only: transparent pixels may take any free level.
    std::array<bool, 256> opaque_used{};
    for (std::size_t i = 0, n = px.count(); i < n; ++i) {
      const std::uint8_t* p = px.rgba8.data() + i * 4;
      if (p[3] != 0) opaque_used[p[0]] = true;
    }
    // Starts again from the visible levels alone and grows only if none of the levels at this
    // depth is free.
    depth = gray_depth(opaque_used);
    // Tries depths 1, 2, 4 and 8; the value 9 only ends the loop. If the visible levels are 0 and
    // 255, depth 1 has no room, and depth 2 offers 85 as the key. With all 256 levels in use no
    // key is found and depth is left at 9, so the caller may use depth only together with a key.
    for (; !key; depth = depth == 8 ? 9 : depth * 2) {
      if (depth > 8) break;
      const unsigned step = 255 / ((1u << depth) - 1);
      for (unsigned v = 0; v < 256; v += step) {
        if (!opaque_used[v]) {
          key = v;
          break;
        }
      }
      if (key) break;
    }
  } else if (a.transparent_uniform) {
    const unsigned v = a.transparent_color >> 24;
    const bool is_gray = ((a.transparent_color >> 16) & 0xFF) == v && ((a.transparent_color >> 8) & 0xFF) == v;
    bool clash = false;
    for (std::size_t i = 0, n = px.count(); i < n && !clash; ++i) {
      const std::uint8_t* p = px.rgba8.data() + i * 4;
      // A tRNS key matches by value, so a visible pixel at the same level would turn transparent
      // as well.
      clash = p[3] != 0 && p[0] == v;
    }
    if (is_gray && !clash) key = v;  // depth already covers v: used[] included transparent pixels
  }
  return key;
}

// A grey image at `depth`, transparent pixels at `key` when there is one.
Reduced gray_image(const Pixels& px, unsigned depth, std::optional<unsigned> key) {
  const std::size_t w = px.width;
  Reduced r = make_image(px, ColorType::Gray, depth, "gray" + std::to_string(depth));
  const unsigned step = 255 / ((1u << depth) - 1);
  // The key is stored in samples of the chosen depth, not in 8-bit units: level 85 at depth 2
  // becomes 1.
  if (key) r.image.key = std::array<std::uint16_t, 3>{static_cast<std::uint16_t>(*key / step), 0, 0};
  for (std::uint32_t y = 0; y < px.height; ++y) {
    std::uint8_t* row = r.image.data.data() + y * r.image.row_bytes();
    for (std::size_t x = 0; x < w; ++x) {
      const std::uint8_t* p = px.rgba8.data() + (y * w + x) * 4;
      const unsigned v = (p[3] == 0 && key) ? *key : p[0];
      if (depth == 8) {
        row[x] = static_cast<std::uint8_t>(v);
      } else {
        // The division is exact, because the depth was chosen so that every level used, and the
        // key, is a multiple of step.
        put_bits(row, x, depth, v / step);
      }
    }
  }
  return r;
}

// The grey form of an image whose pixels are all grey: grey at the smallest depth (with a tRNS key when alpha is
// only on or off and a key can be found), else grey with alpha.
Reduced gray_form8(const Pixels& px, const Analysis& a, const ReduceOptions& opt, const View8& view) {
  std::array<bool, 256> used{};
  for (std::size_t i = 0, n = px.count(); i < n; ++i) {
    std::uint8_t p[4];
    view.get(i, p);
    // A transparent pixel's level has to fit the depth only when it must be kept; otherwise
    // gray_key picks a level for it later.
    if (p[3] != 0 || !opt.optimize_alpha) used[p[0]] = true;
  }
  if (a.opaque || (a.binary_alpha && a.any_transparent)) {
    unsigned depth = gray_depth(used);
    std::optional<unsigned> key;
    // May raise depth to make room for the key, so the image is built with the value left here and
    // not with the first result of gray_depth.
    if (!a.opaque) key = gray_key(px, a, opt, depth);
    if (a.opaque || key) return gray_image(px, depth, key);
  }
  // Reached when some alpha is partial or no key was found. PNG allows grey with alpha only at 8
  // or 16 bits, so the small depths are out and each pixel takes two bytes.
  Reduced r = make_image(px, ColorType::GrayAlpha, 8, "gray-alpha8");
  for (std::size_t i = 0, n = px.count(); i < n; ++i) {
    std::uint8_t p[4];
    view.get(i, p);
    r.image.data[i * 2] = p[0];
    r.image.data[i * 2 + 1] = p[3];
  }
  return r;
}

// The colour (0xRRGGBB00) transparent pixels take in an RGB image with a tRNS key; none when alpha is not only
// on or off, or no colour is free.
std::optional<std::uint32_t> rgb_key(const Pixels& px, const Analysis& a, const ReduceOptions& opt) {
  std::optional<std::uint32_t> key;
  if (a.opaque || !a.binary_alpha) return key;
  if (opt.optimize_alpha) {
    // A handful of likely-free colours; the first one no visible pixel uses becomes the key.
    static constexpr std::uint32_t tries[] = {0x00000000, 0xFFFFFF00, 0x01010100, 0xFEFEFE00, 0x00000100, 0x00010000,
                                              0x01000000, 0x02020200, 0xFD00FD00, 0x00FE0100, 0x7F7F7F00, 0x80808000,
                                              0x01020300, 0xFF00FF00, 0x00FFFF00, 0xFFFF0000};
    // One pass marks which candidates visible pixels use. If all sixteen are taken the result is
    // none, and the caller falls back to RGBA without searching further colours.
    std::array<bool, std::size(tries)> taken{};
    for (std::size_t i = 0, n = px.count(); i < n; ++i) {
      const std::uint8_t* p = px.rgba8.data() + i * 4;
      if (p[3] == 0) continue;
      const std::uint32_t c = pack(p) & 0xFFFFFF00u;
      for (std::size_t t = 0; t < std::size(tries); ++t) taken[t] = taken[t] || tries[t] == c;
    }
    for (std::size_t t = 0; t < std::size(tries); ++t) {
      if (!taken[t]) {
        key = tries[t];
        break;
      }
    }
  } else if (a.transparent_uniform) {
    bool clash = false;
    for (std::size_t i = 0, n = px.count(); i < n && !clash; ++i) {
      const std::uint8_t* p = px.rgba8.data() + i * 4;
      // The remembered colour has a zero low byte, so the pixel's alpha is masked off before the
      // comparison.
      clash = p[3] != 0 && (pack(p) & 0xFFFFFF00u) == a.transparent_color;
    }
    if (!clash) key = a.transparent_color;
  }
  return key;
}

// An RGB image, transparent pixels at `key` when there is one.
Reduced rgb_image(const Pixels& px, std::optional<std::uint32_t> key) {
  Reduced r = make_image(px, ColorType::Rgb, 8, key ? "rgb8+trns" : "rgb8");
  if (key) {
    // tRNS holds 16-bit samples even for 8-bit images, so each 8-bit channel is widened without
    // scaling: 255 stays 255.
    r.image.key = std::array<std::uint16_t, 3>{static_cast<std::uint16_t>(*key >> 24),
                                               static_cast<std::uint16_t>((*key >> 16) & 0xFF),
                                               static_cast<std::uint16_t>((*key >> 8) & 0xFF)};
  }
  for (std::size_t i = 0, n = px.count(); i < n; ++i) {
    const std::uint8_t* p = px.rgba8.data() + i * 4;
    std::uint8_t* o = r.image.data.data() + i * 3;
    if (p[3] == 0 && key) {
      o[0] = static_cast<std::uint8_t>(*key >> 24);
      o[1] = static_cast<std::uint8_t>(*key >> 16);
      o[2] = static_cast<std::uint8_t>(*key >> 8);
    } else {
      std::memcpy(o, p, 3);
    }
  }
  return r;
}

// The RGBA image, and with alpha variants a second one whose transparent pixels repeat the pixel above.
void rgba_forms8(const Pixels& px, const Analysis& a, const ReduceOptions& opt, const View8& view,
                 std::vector<Reduced>& out) {
  const std::size_t w = px.width;
  Reduced r = make_image(px, ColorType::Rgba, 8, "rgba8");
  for (std::size_t i = 0, n = px.count(); i < n; ++i) view.get(i, r.image.data.data() + i * 4);
  // Pushes a copy, because r is reworked below into the second variant.
  out.push_back(r);
  // Needs optimize_alpha because the variant overwrites the colours of transparent pixels, and is
  // pointless when there are none.
  if (opt.alpha_variants && opt.optimize_alpha && a.any_transparent) {
    // Transparent pixels repeat the pixel above: the Up and Paeth filters then see zeros.
    r.label = "rgba8-up";
    const std::size_t stride = w * 4;
    for (std::size_t i = 0, n = px.count(); i < n; ++i) {
      std::uint8_t* o = r.image.data.data() + i * 4;
      if (o[3] != 0) continue;
      // Going from top to bottom lets a visible colour run down through a whole column of
      // transparent pixels, since each copies a row already filled. The first row has nothing
      // above and copies from the left; pixel 0 keeps the zeros from the view. Only three bytes
      // are copied, so alpha stays 0.
      if (i >= w) {
        std::memcpy(o, o - stride, 3);
      } else if (i > 0) {
        std::memcpy(o, o - 4, 3);
      }
    }
    out.push_back(std::move(r));
  }
}

// Truecolour and grey forms of an 8-bit canonical image.
void truecolor_forms8(const Pixels& px, const Analysis& a, const ReduceOptions& opt, std::vector<Reduced>& out) {
  const View8 view{px.rgba8.data(), opt.optimize_alpha};
  const bool gray = a.gray && opt.allow_gray;
  if (!gray && !opt.allow_color) return;
  if (gray) {
    out.push_back(gray_form8(px, a, opt, view));
    return;
  }
  const std::optional<std::uint32_t> key = rgb_key(px, a, opt);
  if (a.opaque || key) {
    out.push_back(rgb_image(px, key));
    return;
  }
  rgba_forms8(px, a, opt, view, out);
}

// The palette forms: one image per requested order.
void palette_forms8(const Pixels& px, const RawImage& source, const ReduceOptions& opt, std::vector<Reduced>& out,
                    ColorTable& table) {
  auto entries = table.entries();
  const std::size_t n = entries.size();
  // The smallest PNG palette depth that can number n entries: 4 colours take 2 bits, 5 take 4 and
  // 17 take 8.
  const unsigned depth = n <= 2 ? 1 : n <= 4 ? 2 : n <= 16 ? 4 : 8;

  // Integer weights that add up to 1000, so white gives 255000 and nothing overflows 32 bits.
  auto luma = [](std::uint32_t c) { return 299u * (c >> 24) + 587u * ((c >> 16) & 0xFF) + 114u * ((c >> 8) & 0xFF); };
  auto alpha = [](std::uint32_t c) { return c & 0xFF; };

  std::vector<std::vector<std::size_t>> orders;  // each: entry positions in palette order
  std::vector<std::string> names;
  std::vector<std::size_t> base(n);
  std::iota(base.begin(), base.end(), std::size_t{0});
  {
    auto order = base;
    std::sort(order.begin(), order.end(), [&](std::size_t l, std::size_t r) {
      const auto& a = entries[l];
      const auto& b = entries[r];
      const bool ta = alpha(a.color) != 255;
      const bool tb = alpha(b.color) != 255;
      // Entries that are not opaque go first because tRNS may end after the last of them; later
      // palette entries then count as opaque and cost no alpha byte.
      if (ta != tb) return ta;
      if (ta && alpha(a.color) != alpha(b.color)) return alpha(a.color) < alpha(b.color);
      if (luma(a.color) != luma(b.color)) return luma(a.color) < luma(b.color);
      // Colours in the table are distinct, so this last test settles every tie and the order does
      // not depend on slot positions.
      return a.color < b.color;
    });
    orders.push_back(std::move(order));
    names.emplace_back("luma");
  }
  if (opt.palette_orders >= 2) {
    auto order = base;
    std::sort(order.begin(), order.end(),
              [&](std::size_t l, std::size_t r) { return entries[l].first < entries[r].first; });
    orders.push_back(std::move(order));
    names.emplace_back("appearance");
  }
  if (opt.palette_orders >= 3) {
    auto order = base;
    std::sort(order.begin(), order.end(), [&](std::size_t l, std::size_t r) {
      const auto& a = entries[l];
      const auto& b = entries[r];
      const bool ta = alpha(a.color) != 255;
      const bool tb = alpha(b.color) != 255;
      if (ta != tb) return ta;
      // The commonest colours get the lowest indices within each alpha group, and equal counts
      // fall back to first appearance.
      if (a.count != b.count) return a.count > b.count;
      return a.first < b.first;
    });
    orders.push_back(std::move(order));
    names.emplace_back("frequency");
  }
  if (opt.palette_orders >= 4 && source.color == ColorType::Palette) {
    // The source's own order, unused entries and duplicates gone.
    std::vector<std::size_t> order;
    std::vector<bool> placed(n, false);
    for (const Rgba& e : source.palette) {
      std::uint32_t c = (std::uint32_t{e[0]} << 24) | (std::uint32_t{e[1]} << 16) | (std::uint32_t{e[2]} << 8) | e[3];
      // Repeats what the view does to pixels; without it a transparent source entry with a hidden
      // colour would not match its zeroed table entry.
      if (opt.optimize_alpha && e[3] == 0) c = 0;
      for (std::size_t k = 0; k < n; ++k) {
        if (entries[k].color == c && !placed[k]) {
          placed[k] = true;
          order.push_back(k);
        }
      }
    }
    // The order is used only if it places every colour in the table. If 5 colours are in use and
    // the source palette supplies 4 of them, the fifth would have no index, so the order is
    // dropped.
    if (order.size() == n) {
      orders.push_back(std::move(order));
      names.emplace_back("source");
    }
  }

  const View8 view{px.rgba8.data(), opt.optimize_alpha};
  for (std::size_t o = 0; o < orders.size(); ++o) {
    Reduced r = make_image(px, ColorType::Palette, depth, "palette" + std::to_string(depth) + "-" + names[o]);
    r.image.palette.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
      const auto& e = entries[orders[o][i]];
      // All indices must be rewritten before the pixel loop below, which would otherwise read
      // those of the previous order.
      table.index(e.slot) = static_cast<std::uint16_t>(i);
      r.image.palette[i] = {static_cast<std::uint8_t>(e.color >> 24), static_cast<std::uint8_t>(e.color >> 16),
                            static_cast<std::uint8_t>(e.color >> 8), static_cast<std::uint8_t>(e.color)};
    }
    const std::size_t rb = r.image.row_bytes();
    for (std::uint32_t y = 0; y < px.height; ++y) {
      std::uint8_t* row = r.image.data.data() + y * rb;
      std::uint32_t last = 0;
      unsigned last_index = 0;
      // Needed because last starts at 0, which is also a real colour, transparent black. Runs of
      // one colour then cost a single table lookup.
      bool have_last = false;
      for (std::size_t x = 0; x < px.width; ++x) {
        std::uint8_t p[4];
        // The width is widened first so that the product with y is computed in size_t and not in
        // 32 bits.
        view.get(y * static_cast<std::size_t>(px.width) + x, p);
        const std::uint32_t c = pack(p);
        if (!have_last || c != last) {
          last = c;
          last_index = table.index(table.find(c));
          have_last = true;
        }
        if (depth == 8) {
          row[x] = static_cast<std::uint8_t>(last_index);
        } else {
          put_bits(row, x, depth, last_index);
        }
      }
    }
    out.push_back(std::move(r));
  }
}

// Does its own scan and returns at most one form, with no palette attempt, as PNG palettes stop at
// 8 bits. The result is empty when the image needs colour and colour is not allowed.
std::vector<Reduced> reduce16(const Pixels& px, const ReduceOptions& opt) {
  const std::uint16_t* d = px.rgba16.data();
  const std::size_t n = px.count();
  bool opaque = true;
  bool binary = true;
  bool gray = true;
  for (std::size_t i = 0; i < n; ++i) {
    const std::uint16_t* p = d + i * 4;
    if (p[3] != 65535) {
      opaque = false;
      if (p[3] != 0) binary = false;
    }
    if (p[3] == 0 && opt.optimize_alpha) continue;
    if (p[0] != p[1] || p[1] != p[2]) gray = false;
  }
  const bool as_gray = gray && opt.allow_gray;
  if (!as_gray && !opt.allow_color) return {};
  std::optional<std::array<std::uint16_t, 3>> key;
  if (!opaque && binary) {
    std::vector<std::array<std::uint16_t, 3>> tries;
    if (opt.optimize_alpha) {
      // Candidates in order of preference, the first free one winning. A grey image repeats v in
      // all three channels; a colour image uses v as red alone, so 65535 stands for pure red.
      for (std::uint16_t v : {0, 65535, 1, 65534, 257, 2}) {
        tries.push_back({v, as_gray ? v : std::uint16_t{0}, as_gray ? v : std::uint16_t{0}});
      }
    } else {
      // The key can hold one colour only, so transparent pixels that must keep differing colours
      // leave no candidate and the alpha channel stays.
      bool uniform = true;
      std::optional<std::array<std::uint16_t, 3>> c;
      for (std::size_t i = 0; i < n && uniform; ++i) {
        const std::uint16_t* p = d + i * 4;
        if (p[3] != 0) continue;
        const std::array<std::uint16_t, 3> t{p[0], p[1], p[2]};
        if (!c) c = t;
        uniform = *c == t;
      }
      if (uniform && c && (!as_gray || ((*c)[0] == (*c)[1] && (*c)[1] == (*c)[2]))) tries.push_back(*c);
    }
    // Both kinds of candidate pass this check: a key equal to a visible pixel's colour would make
    // that pixel transparent.
    std::vector<bool> taken(tries.size(), false);
    for (std::size_t i = 0; i < n; ++i) {
      const std::uint16_t* p = d + i * 4;
      if (p[3] == 0) continue;
      for (std::size_t t = 0; t < tries.size(); ++t) {
        taken[t] = taken[t] || (tries[t][0] == p[0] && tries[t][1] == p[1] && tries[t][2] == p[2]);
      }
    }
    for (std::size_t t = 0; t < tries.size() && !key; ++t) {
      if (!taken[t]) key = tries[t];
    }
  }
  const bool drop_alpha = opaque || key.has_value();
  const ColorType type =
      as_gray ? (drop_alpha ? ColorType::Gray : ColorType::GrayAlpha) : (drop_alpha ? ColorType::Rgb : ColorType::Rgba);
  Reduced r = make_image(px, type, 16, "16-bit");
  if (key) r.image.key = as_gray ? std::array<std::uint16_t, 3>{(*key)[0], 0, 0} : *key;
  const unsigned ch = channels(type);
  std::uint8_t* o = r.image.data.data();
  for (std::size_t i = 0; i < n; ++i) {
    std::uint16_t p[4];
    std::memcpy(p, d + i * 4, sizeof p);
    if (p[3] == 0 && key) {
      p[0] = (*key)[0];
      p[1] = (*key)[1];
      p[2] = (*key)[2];
    } else if (p[3] == 0 && opt.optimize_alpha) {
      p[0] = p[1] = p[2] = 0;
    }
    std::uint16_t s[4];
    // Puts the samples in file order with alpha last, so writing the first ch of them stores or
    // drops alpha without a separate case.
    if (as_gray) {
      s[0] = p[0];
      s[1] = p[3];
    } else {
      std::memcpy(s, p, sizeof s);
    }
    // PNG stores 16-bit samples high byte first whatever the machine's byte order: 0x1234 is
    // written as 0x12, 0x34.
    for (unsigned c = 0; c < ch; ++c) {
      *o++ = static_cast<std::uint8_t>(s[c] >> 8);
      *o++ = static_cast<std::uint8_t>(s[c]);
    }
  }
  std::vector<Reduced> out;
  out.push_back(std::move(r));
  return out;
}

// Size before filtering and compression, used only to compare two forms: pixel data, three bytes
// per palette entry, one per tRNS entry and a flat six for a key. A 100 by 100 opaque image in 16
// colours comes to 5000 + 48 bytes as a palette form against 30000 as RGB.
std::size_t estimated_bytes(const RawImage& image) {
  std::size_t tables = image.palette.size() * 3 + image.trns_entries();
  if (image.key) tables += 6;
  return image.data.size() + tables;
}

}  // namespace

std::vector<Reduced> reduce(const Pixels& px, const RawImage& source, const ReduceOptions& opt) {
  if (px.sixteen) return reduce16(px, opt);

  const Analysis a = analyse8(px, opt.optimize_alpha);
  std::vector<Reduced> out;
  truecolor_forms8(px, a, opt, out);

  if (opt.allow_color) {
    ColorTable table;
    const View8 view{px.rgba8.data(), opt.optimize_alpha};
    bool fits = true;
    std::uint32_t last = 0;
    // npos also means that no colour has been seen yet, so the first pixel always goes to the
    // table. Slots never move, so the remembered one stays valid through a run of equal pixels.
    std::size_t last_slot = ColorTable::npos;
    for (std::size_t i = 0, n = px.count(); i < n; ++i) {
      std::uint8_t p[4];
      view.get(i, p);
      const std::uint32_t c = pack(p);
      if (last_slot == ColorTable::npos || c != last) {
        last = c;
        last_slot = table.find_or_insert(c);
        if (last_slot == ColorTable::npos) {
          fits = false;
          break;
        }
      }
      // Runs for every pixel, including repeats that skipped the lookup, because the frequency
      // order needs true pixel counts.
      ++table.count(last_slot);
    }
    // Both tests are needed: a table holding exactly 257 colours never reported npos.
    if (fits && table.size() <= 256) {
      std::vector<Reduced> palettes;
      palette_forms8(px, source, opt, palettes, table);
      if (!opt.all_forms && !out.empty()) {
        // Keep the likelier form alone: the smaller raw data with its colour tables wins, ties go to the form
        // without a palette.
        if (estimated_bytes(palettes.front().image) < estimated_bytes(out.front().image))
          out.clear();
        else
          palettes.clear();
      }
      for (auto& p : palettes) out.push_back(std::move(p));
    }
  }
  return out;
}

}  // namespace zendrel_core::pngopt
