#pragma once
// HEIF through libheif: telling HEVC-coded HEIF files by their brands, decoding the primary image, encoding HEIC.
// x265 encodes a photograph for seconds on every core it can find, and cannot be stopped from inside: large
// encodings run in a helper process that a stop kills, on as many threads as the batch's budget allows.
//
// Decoding applies the file's own transformations (irot, imir, clap), so the pixels come back upright and
// report orientation 1. The sizes the file declares are checked against the decoded limit before anything is
// decoded: HEIF files are untrusted input for a large C library.

#include <QByteArray>

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/imagecodec/decoded_image.h"

namespace zendrel::app {

// True when the bytes start with an ISO base media "ftyp" box naming an HEVC-coded HEIF brand (heic, heix,
// hevc, ...), or the generic image brands mif1/msf1 without an AVIF brand (AVIF is a sibling format with its
// own decoder).
[[nodiscard]] bool hasHeifBrand(std::span<const std::uint8_t> head) noexcept;
// True when the bytes start with an "ftyp" box naming AVIF (avif, avis).
[[nodiscard]] bool hasAvifBrand(std::span<const std::uint8_t> head) noexcept;

// The primary image of a HEIF file as 8-bit RGB(A) with its ICC profile; nullopt when libheif cannot read it or
// its declared size is refused.
[[nodiscard]] std::optional<DecodedImage> decodeHeif(std::span<const std::uint8_t> bytes);

// The metadata blocks of a HEIF file's primary image: the Exif from its TIFF header on, the XMP packet and the
// ICC profile, each empty when absent. nullopt when libheif cannot read the file.
struct HeifMetadataBlocks {
  QByteArray exif;
  QByteArray xmp;
  QByteArray icc;
};
[[nodiscard]] std::optional<HeifMetadataBlocks> readHeifMetadata(std::span<const std::uint8_t> bytes);

// How many threads an encoding on the batch's thread `budget` works on: the budget, or when there is none (or 0)
// as many as there are CPUs this thread may run on (which a helper process it starts inherits).
[[nodiscard]] int heicEncoderThreads(std::optional<std::uint32_t> budget);
// The x265 settings that keep an encoding to `threads` threads (at least 1): a worker pool of that size and one
// frame encoder (a still image is one frame). The bytes do not depend on them.
[[nodiscard]] std::vector<std::pair<std::string, std::string>> heicThreadSettings(int threads);

// A HEIC of the pixels as they are (orientation is not looked at) at `quality` 0..100, with the image's ICC
// profile and, when not empty, the Exif (a TIFF structure) and an XMP packet, by x265 on `threads` threads.
// nullopt when encoding fails.
[[nodiscard]] std::optional<QByteArray> encodeHeic(const DecodedImage& image, int quality, const QByteArray& exif,
                                                   const QByteArray& xmp, int threads);

// encodeHeic where a stop can end it: a large image is encoded in a helper process (thread_pool/helper_process.h)
// that is killed as soon as `stop` answers true, so its cores and memory are given back at once; a small one, or
// any when no helper can be started, here. `budget` is the batch's thread budget; none (or 0) means every CPU this
// thread may run on. nullopt when encoding fails or was stopped, or the helper broke (its answer is checked: a HEIC of
// the image's size).
[[nodiscard]] std::optional<QByteArray> encodeHeicStoppable(const DecodedImage& image, int quality,
                                                            const QByteArray& exif, const QByteArray& xmp,
                                                            std::optional<std::uint32_t> budget,
                                                            const std::function<bool()>& stop);

}  // namespace zendrel::app
