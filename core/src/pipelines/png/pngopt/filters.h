#pragma once
// Filter strategies: the five fixed PNG filters and the per-row choosers (minimum sum of absolute differences,
// entropy, distinct bigrams, and a brute-force chooser that compresses each candidate row with its context).

#include <string_view>

#include "pipelines/png/pngopt/image.h"
#include "util/cancel_flag.h"

namespace zendrel_core::pngopt {

enum class FilterStrategy { None, Sub, Up, Average, Paeth, MinSum, Entropy, Bigrams, Brute };

[[nodiscard]] std::string_view filter_name(FilterStrategy strategy) noexcept;

// The filtered image data (each row: the filter type byte, then the filtered row), ready for deflate. The per-row
// choosers look at `cancel` before each row, the fixed filters every few dozen rows, and give up with empty data
// when it is raised.
[[nodiscard]] Bytes filter_image(const RawImage& image, FilterStrategy strategy, const CancelFlag& cancel);

}  // namespace zendrel_core::pngopt
