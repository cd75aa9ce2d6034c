#pragma once
// Lossless reductions: from canonical RGBA to the smallest storage formats that hold exactly the same pixels
// (16 to 8 bits, grey, alpha dropped or turned into a tRNS key, palettes in a few orders, low bit depths).

#include <string>
#include <vector>

#include "pipelines/png/pngopt/image.h"

namespace zendrel_core::pngopt {

struct ReduceOptions {
  bool optimize_alpha = true;   // colours of fully transparent pixels may change
  bool allow_gray = true;       // false when a kept ICC profile is an RGB one
  bool allow_color = true;      // false when a kept ICC profile is a grey one (palettes are colour)
  int palette_orders = 1;       // how many palette orders to offer: luma, then appearance, frequency, source
  bool all_forms = true;        // offer both the palette and the truecolour form; else the likelier one
  bool alpha_variants = false;  // for images keeping an alpha channel, also offer "copy the pixel above"
};

struct Reduced {
  RawImage image;
  std::string label;  // what the form is, for diagnostics
};

[[nodiscard]] std::vector<Reduced> reduce(const Pixels& pixels, const RawImage& source, const ReduceOptions& options);

}  // namespace zendrel_core::pngopt
