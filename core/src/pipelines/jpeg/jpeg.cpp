/*
 * Builds the JPEG candidates from two independent sources: lossless recodings of the working bytes
 * and, on request, a decode followed by a fresh compression. candidates() runs both, side by side
 * or in turn, and looks at the cancel flag before it reads either result. It then gathers what
 * succeeded in a fixed order and inserts the chosen metadata last. A failed coding is reported
 * only when no other one produced a candidate.
 */
#include "pipelines/jpeg/jpeg.h"

#include <array>
#include <memory>
#include <new>
#include <string>

#include "libjpeg/libjpeg.h"
#include "libjpeg/pixels.h"
#include "libjpeg/transform.h"
#include "metadata/metadata.h"
#include "pipelines/jpeg/transcode.h"
#include "thread_pool/thread_pool.h"

namespace zendrel_core::pipelines::jpeg {
namespace {

namespace lj = libjpeg;

constexpr std::uint64_t mebibyte = 1'048'576;

// The table is built on first use and then shared; initialisation of a function's static is
// thread-safe. There is no bounds check, so the caller must pass at most 100.
const std::string& lossy_name(unsigned quality) {
  static const std::array<std::string, 101> names = [] {
    std::array<std::string, 101> all;
    for (unsigned q = 0; q <= 100; ++q) all[q] = "libjpeg-turbo:q" + std::to_string(q);
    return all;
  }();
  return names[quality];
}

int tj_subsampling(config::ChromaSubsampling subsampling) {
  switch (subsampling) {
    case config::ChromaSubsampling::S444: return TJSAMP_444;
    case config::ChromaSubsampling::S422: return TJSAMP_422;
    case config::ChromaSubsampling::S420: return TJSAMP_420;
  }
  // Reached only by a value outside the enumerators, which is then treated as 4:2:0.
  return TJSAMP_420;
}

}  // namespace

// Sizes are checked before the pixel buffer is allocated, and each failure keeps a kind that tells
// damaged data, lack of memory and a cancel apart.
result<Candidate> reencode_lossy(std::span<const std::uint8_t> data, const LossyOptions& lossy,
                                 const CancelFlag& cancel) {
  // 150 becomes 100, which also keeps the index into the name table in range; 0 passes through and
  // is refused further down.
  const unsigned quality = lossy.jpeg_quality > 100 ? 100u : lossy.jpeg_quality;
  const auto size = static_cast<unsigned long>(data.size());

  int width = 0;
  int height = 0;
  {
    // This handle serves the header only; decompress_rgb below takes the compressed bytes itself.
    const lj::Handle handle(tjInitDecompress());
    if (!handle) return make_error("turbojpeg header failed: " + lj::tj_error(nullptr));
    int subsampling = 0;
    int colorspace = 0;
    if (tjDecompressHeader3(handle.get(), data.data(), size, &width, &height, &subsampling, &colorspace) != 0) {
      return make_error("turbojpeg header failed: " + lj::tj_error(handle.get()), ErrorKind::InvalidData);
    }
  }
  // TurboJPEG 2.1 reads a stream that ends before any frame header (tables and no image, or a file cut right after
  // its header) as a tables-only stream: the call succeeds and leaves the size unset. The header held no image.
  if (width <= 0 || height <= 0) {
    return make_error("turbojpeg header failed: " + lj::error_text(lj::library_message(JERR_NO_IMAGE).c_str()),
                      ErrorKind::InvalidData);
  }

  // Computed in 64 bits because 32 would not do: 65535×65535 at 3 bytes a pixel is 12,884,508,675
  // bytes.
  std::uint64_t pixels = 0;
  std::uint64_t rgb_bytes = 0;
  if (__builtin_mul_overflow(static_cast<std::uint64_t>(width), static_cast<std::uint64_t>(height), &pixels) ||
      __builtin_mul_overflow(pixels, std::uint64_t{3}, &rgb_bytes)) {
    return make_error("JPEG dimensions overflow", ErrorKind::InvalidData);
  }
  // The division rounds down, so a need just above the limit can print the same MiB figure as the
  // limit.
  const auto too_large = [&](std::uint64_t needed) {
    return make_error("JPEG too large to re-encode: " + std::to_string(width) + "×" + std::to_string(height) +
                          " needs " + std::to_string(needed / mebibyte) + " MiB, limit is " +
                          std::to_string(decoded_limit_bytes / mebibyte) + " MiB",
                      ErrorKind::OutOfMemory);
  };
  if (rgb_bytes > decoded_limit_bytes) return too_large(rgb_bytes);
  // A progressive (multi-scan) source is decoded through a whole-image coefficient buffer besides the pixels.
  if (const auto frame = libjpeg::read_jpeg_frame(data);
      frame && frame->multi_scan && rgb_bytes + frame->coefficient_bytes > decoded_limit_bytes) {
    // Both buffers exist at the same time, so their sum is held against the limit, even where the
    // pixels alone fit.
    return too_large(rgb_bytes + frame->coefficient_bytes);
  }

  // Left uninitialised: the decoder writes every byte.
  std::unique_ptr<unsigned char[]> rgb(new (std::nothrow) unsigned char[rgb_bytes]);
  if (!rgb) return make_error("turbojpeg decode failed: out of memory", ErrorKind::OutOfMemory);
  // A warning (damaged data) fails the decode too, as TurboJPEG fails it.
  const auto w = static_cast<std::uint32_t>(width);
  const auto h = static_cast<std::uint32_t>(height);
  const std::span<std::uint8_t> rgb_pixels(rgb.get(), static_cast<std::size_t>(rgb_bytes));
  if (auto decoded = lj::decompress_rgb(data, w, h, rgb_pixels, cancel); !decoded) {
    // A cancel is passed on unchanged so that callers can still recognise it; any other decode
    // failure is reported as InvalidData.
    if (decoded.error().kind == ErrorKind::Interrupted) return decoded.error();
    return make_error("turbojpeg decode failed: " + decoded.error().text(), ErrorKind::InvalidData);
  }

  // TurboJPEG 2.1 would take 0 as its lowest quality; a quality of 0 is out of range for us.
  if (quality == 0) return make_error("turbojpeg quality: " + lj::error_text("quality 0 is out of range (1..100)"));
  // The accurate forward DCT: TurboJPEG 3's default, where 2.1 picks the fast one below quality 96.
  auto baseline =
      lj::compress(rgb_pixels, w, h, static_cast<int>(quality), tj_subsampling(lossy.jpeg_subsampling), cancel);
  if (!baseline) {
    if (baseline.error().kind == ErrorKind::Interrupted) return baseline.error();
    return make_error("turbojpeg failed: " + lj::error_text(baseline.error().text().c_str()));
  }
  // Only the compressed baseline is needed from here on; freeing the pixels first lowers the
  // memory peak of the recoding.
  rgb.reset();

  auto progressive = recode_progressive(*baseline, cancel);
  // Must come before the size comparison: a recoding stopped by the flag would otherwise look like
  // an ordinary failure, and the baseline would be returned as a success.
  if (cancel.raised()) return cancelled_error();
  if (progressive && progressive->size() < baseline->size()) {
    return Candidate{lossy_name(quality), std::move(progressive).value()};
  }
  // Also reached when the progressive recoding failed, which is not an error here, or came out the
  // same size.
  return Candidate{lossy_name(quality), std::move(baseline).value()};
}

result<raster::Image> apply_orientation(raster::Image image, std::uint16_t orientation, const CancelFlag& cancel) {
  // 1 means already upright, so raster::orient is called with 2 to 8 only.
  if (orientation < 2 || orientation > 8) return image;
  return raster::orient(image, orientation, cancel);
}

Candidates candidates(std::span<const std::uint8_t> working, std::span<const std::uint8_t> original,
                      const std::optional<LossyOptions>& lossy, config::MetadataPolicy metadata,
                      std::optional<std::uint16_t> keep_orientation, bool spare_cores, const CancelFlag& cancel) {
  std::vector<Candidate> list;
  std::optional<LosslessRecodings> lossless;
  std::optional<result<Candidate>> reencoded;
  if (lossy && spare_cores) {
    // Each index writes its own variable, so no lock is needed. Both must be finished when
    // parallel_for returns, since the results are read right after.
    thread_pool::ThreadPool::current_or_shared().parallel_for(2, [&](std::size_t i) {
      if (i == 0) {
        lossless = recode_lossless(working, true, cancel);
      } else {
        reencoded = reencode_lossy(working, *lossy, cancel);
      }
    });
  } else {
    lossless = recode_lossless(working, spare_cores, cancel);
    if (lossy) reencoded = reencode_lossy(working, *lossy, cancel);
  }
  // What a step stopped by the flag gives is no candidate and no error of this file's.
  if (cancel.raised()) return cancelled_error();
  // Both branches above fill `lossless`, so it can be dereferenced without a test.
  LosslessRecodings& recoded = *lossless;
  std::optional<Error> lossless_error;
  if (recoded.optimized) {
    list.push_back({"jpegtran:optimize", std::move(recoded.optimized).value()});
  } else {
    lossless_error = recoded.optimized.error();
  }
  if (recoded.progressive) {
    list.push_back({"jpegtran:progressive", std::move(recoded.progressive).value()});
  } else {
    // Replaces an error from the optimized form: when both fail, the progressive one is reported.
    lossless_error = recoded.progressive.error();
  }

  if (lossy) {
    if (*reencoded) {
      // Added last, so on equal size a lossless form wins.
      list.push_back(std::move(*reencoded).value());
    } else if (list.empty()) {
      // With a lossless candidate in the list, a lossy failure is dropped: quality 0 still yields
      // the jpegtran results.
      return std::move(*reencoded).error();
    }
  } else if (list.empty()) {
    // An empty list means both recodings failed, so the error is set.
    return with_context("turbojpeg failed", *lossless_error);
  }

  // Read once from `original`, then inserted into each candidate, so all of them carry the same
  // metadata.
  const auto segments = zendrel_core::metadata::jpeg_metadata_segments(original, metadata, keep_orientation);
  if (!segments.empty()) {
    for (auto& candidate : list) {
      candidate.bytes = zendrel_core::metadata::jpeg_insert_segments(std::move(candidate.bytes), segments);
    }
  }
  return list;
}

}  // namespace zendrel_core::pipelines::jpeg
