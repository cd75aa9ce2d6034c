/*
 * Turns a raster into the byte stream deflate expects, one filter type byte plus the filtered row
 * for every line. A fixed strategy runs one PNG filter over the whole image. The choosers filter
 * each row in five ways, score the candidates with a cost function and copy the cheapest into the
 * output. Prediction reads the unfiltered source rows, so a row's choice does not change the bytes
 * of later candidates; only the brute-force score looks back at rows already written.
 */
#include "pipelines/png/pngopt/filters.h"

#include <array>
#include <bitset>
#include <cmath>
#include <cstring>
#include <memory>

#include "pipelines/png/pngopt/deflate.h"

namespace zendrel_core::pngopt {
namespace {

// Writes rb + 1 bytes to out. A null prev means the first row, whose upper neighbours count as
// zero, as do those left of the first pixel. Differences wrap modulo 256: 5 after 250 gives 11,
// and the decoder's 250 + 11 wraps back to 5.
void filter_row(unsigned type, const std::uint8_t* row, const std::uint8_t* prev, std::size_t rb, std::size_t stride,
                std::uint8_t* out) {
  out[0] = static_cast<std::uint8_t>(type);
  ++out;
  switch (type) {
    case 0: std::memcpy(out, row, rb); break;
    case 1:
      for (std::size_t i = 0; i < rb; ++i)
        out[i] = static_cast<std::uint8_t>(row[i] - (i >= stride ? row[i - stride] : 0));
      break;
    case 2:
      for (std::size_t i = 0; i < rb; ++i) out[i] = static_cast<std::uint8_t>(row[i] - (prev ? prev[i] : 0));
      break;
    case 3:
      for (std::size_t i = 0; i < rb; ++i) {
        const unsigned a = i >= stride ? row[i - stride] : 0;
        const unsigned b = prev ? prev[i] : 0;
        out[i] = static_cast<std::uint8_t>(row[i] - ((a + b) >> 1));
      }
      break;
    default:
      // Paeth picks the neighbour nearest to a + b - c. With a = 10, b = 20, c = 12 the estimate
      // is 18, the distances are 8, 2 and 6, so b predicts. Ties go to a, then b, and must match
      // unfilter.
      for (std::size_t i = 0; i < rb; ++i) {
        const int a = i >= stride ? row[i - stride] : 0;
        const int b = prev ? prev[i] : 0;
        const int c = (prev && i >= stride) ? prev[i - stride] : 0;
        const int p = a + b - c;
        const int pa = std::abs(p - a);
        const int pb = std::abs(p - b);
        const int pc = std::abs(p - c);
        const int pred = (pa <= pb && pa <= pc) ? a : (pb <= pc ? b : c);
        out[i] = static_cast<std::uint8_t>(row[i] - pred);
      }
      break;
  }
}

// Bytes count as signed distances from zero, so 255 costs 1 and 128 costs 128.
std::uint64_t min_sum_cost(const std::uint8_t* filtered, std::size_t n) {
  std::uint64_t sum = 0;
  for (std::size_t i = 0; i < n; ++i)
    sum += static_cast<std::uint64_t>(std::abs(static_cast<std::int8_t>(filtered[i])));
  return sum;
}

// Shannon estimate in bits for the whole row: four bytes holding two values twice each cost 4, a
// row of one repeated value costs 0.
double entropy_cost(const std::uint8_t* filtered, std::size_t n) {
  std::array<std::uint32_t, 256> hist{};
  for (std::size_t i = 0; i < n; ++i) ++hist[filtered[i]];
  double bits = 0;
  const double total = static_cast<double>(n);
  for (std::uint32_t c : hist) {
    if (c != 0) bits -= c * std::log2(c / total);
  }
  return bits;
}

// Counts different adjacent byte pairs: 1, 2, 1, 2 has two. The caller lends the table to save an
// allocation per row, so it is cleared first.
std::size_t bigram_cost(const std::uint8_t* filtered, std::size_t n, std::bitset<65536>& seen) {
  seen.reset();
  std::size_t distinct = 0;
  for (std::size_t i = 1; i < n; ++i) {
    const std::size_t pair = (std::size_t{filtered[i - 1]} << 8) | filtered[i];
    if (!seen[pair]) {
      seen[pair] = true;
      ++distinct;
    }
  }
  return distinct;
}

// A fixed filter gets through a photograph's row in microseconds: a look every so many rows costs nothing and
// still comes every few milliseconds on the widest image.
constexpr std::uint32_t fixed_rows_between_looks = 64;

}  // namespace

std::string_view filter_name(FilterStrategy strategy) noexcept {
  switch (strategy) {
    case FilterStrategy::None: return "none";
    case FilterStrategy::Sub: return "sub";
    case FilterStrategy::Up: return "up";
    case FilterStrategy::Average: return "average";
    case FilterStrategy::Paeth: return "paeth";
    case FilterStrategy::MinSum: return "minsum";
    case FilterStrategy::Entropy: return "entropy";
    case FilterStrategy::Bigrams: return "bigrams";
    case FilterStrategy::Brute: return "brute";
  }
  return "?";
}

Bytes filter_image(const RawImage& image, FilterStrategy strategy, const CancelFlag& cancel) {
  const std::size_t rb = image.row_bytes();
  const std::size_t stride = image.filter_stride();
  const std::size_t line = rb + 1;
  Bytes out(line * image.height);
  // The first five enumerators must keep the order of PNG's filter type numbers 0 to 4, because
  // the value is written as the type byte.
  const auto fixed = static_cast<unsigned>(strategy);
  if (strategy <= FilterStrategy::Paeth) {
    for (std::uint32_t y = 0; y < image.height; ++y) {
      if (y % fixed_rows_between_looks == 0 && cancel.raised()) return {};
      const std::uint8_t* row = image.data.data() + y * rb;
      filter_row(fixed, row, y ? row - rb : nullptr, rb, stride, out.data() + y * line);
    }
    return out;
  }

  std::array<Bytes, 5> trial;
  for (auto& t : trial) t.resize(line);
  std::unique_ptr<std::bitset<65536>> seen;
  if (strategy == FilterStrategy::Bigrams) seen = std::make_unique<std::bitset<65536>>();
  // Brute force: each candidate row is compressed after the rows already chosen just above it.
  constexpr std::size_t context_rows = 3;
  constexpr int brute_level = 4;
  Bytes window;
  Bytes scratch;

  for (std::uint32_t y = 0; y < image.height; ++y) {
    if (cancel.raised()) return {};
    const std::uint8_t* row = image.data.data() + y * rb;
    const std::uint8_t* prev = y ? row - rb : nullptr;
    unsigned best = 0;
    double best_cost = 0;
    std::size_t context_start = 0;
    if (strategy == FilterStrategy::Brute) {
      // Row 5 takes rows 2 to 4 as context; row 2 has only rows 0 and 1.
      const std::size_t first = y > context_rows ? y - context_rows : 0;
      window.assign(out.begin() + static_cast<std::ptrdiff_t>(first * line),
                    out.begin() + static_cast<std::ptrdiff_t>(y * line));
      context_start = window.size();
      window.resize(context_start + line);
    }
    for (unsigned f = 0; f < 5; ++f) {
      filter_row(f, row, prev, rb, stride, trial[f].data());
      double cost = 0;
      switch (strategy) {
        case FilterStrategy::MinSum: cost = static_cast<double>(min_sum_cost(trial[f].data() + 1, rb)); break;
        case FilterStrategy::Entropy: cost = entropy_cost(trial[f].data(), line); break;
        case FilterStrategy::Bigrams: cost = static_cast<double>(bigram_cost(trial[f].data(), line, *seen)); break;
        default: {
          // Only the tail changes between candidates, so the five sizes share the same context and
          // can be compared directly.
          std::memcpy(window.data() + context_start, trial[f].data(), line);
          cost = static_cast<double>(deflate_size(window, brute_level, scratch));
          break;
        }
      }
      // Filter 0 sets the starting cost; the strict comparison leaves a tie with the lower type
      // number.
      if (f == 0 || cost < best_cost) {
        best = f;
        best_cost = cost;
      }
    }
    std::memcpy(out.data() + y * line, trial[best].data(), line);
  }
  return out;
}

}  // namespace zendrel_core::pngopt
