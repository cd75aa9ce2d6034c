#pragma once
// Filter strategies: the five fixed PNG filters and the per-row choosers (minimum sum of absolute differences,
// entropy, distinct bigrams, and a brute-force chooser that compresses each candidate row with its context).

#include <string_view>

#include "pipelines/png/pngopt/image.h"

namespace zendrel_core::pngopt {

enum class FilterStrategy { None, Sub, Up, Average, Paeth, MinSum, Entropy, Bigrams, Brute };

[[nodiscard]] std::string_view filter_name(FilterStrategy strategy) noexcept;

// The filtered image data (each row: the filter type byte, then the filtered row), ready for deflate.
[[nodiscard]] Bytes filter_image(const RawImage& image, FilterStrategy strategy);

}  // namespace zendrel_core::pngopt
