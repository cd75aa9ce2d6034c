#pragma once
// HEIF through libheif: telling HEVC-coded HEIF files by their brands, decoding the primary image, encoding HEIC.
//
// Decoding applies the file's own transformations (irot, imir, clap), so the pixels come back upright and
// report orientation 1. The sizes the file declares are checked against the decoded limit before anything is
// decoded: HEIF files are untrusted input for a large C library.

#include <QByteArray>

#include <cstdint>
#include <optional>
#include <span>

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

// A HEIC of the pixels as they are (orientation is not looked at) at `quality` 0..100, with the image's ICC
// profile and, when not empty, the Exif (a TIFF structure) and an XMP packet. nullopt when encoding fails.
[[nodiscard]] std::optional<QByteArray> encodeHeic(const DecodedImage& image, int quality, const QByteArray& exif,
                                                   const QByteArray& xmp);

}  // namespace zendrel::app
