#pragma once
// The little metadata the engine carries from an input file to its output, read and written directly on the
// file's bytes without decoding the image. Every function here is pure and never fails: malformed, truncated or
// unexpected input gives the empty outcome (none, an empty list, or the input unchanged), and no read goes past
// the end of the input.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "config/config.h"
#include "util/bytes.h"

namespace zendrel_core::metadata {

using ByteView = std::span<const std::uint8_t>;

inline constexpr std::uint16_t tag_orientation = 274;
inline constexpr std::uint16_t tag_artist = 315;
inline constexpr std::uint16_t tag_copyright = 33432;

// ---- JPEG ----------------------------------------------------------------------------------------------------

// One marker segment as found in a JPEG header area, or to be inserted into one: the marker code (the byte after
// 0xFF) and the payload without marker and length field.
struct JpegSegment {
  std::uint8_t marker = 0;
  Bytes payload;

  friend bool operator==(const JpegSegment&, const JpegSegment&) = default;
};

// A segment found by the marker walk: a view into the walked bytes.
struct JpegSegmentView {
  std::uint8_t marker = 0;
  ByteView payload;
};

// Every length-carrying segment of the header area, in file order. The walk stops at the first scan (DA), at
// end of image (D9), at a byte that is not a marker, and at the first segment that does not fit.
[[nodiscard]] std::vector<JpegSegmentView> jpeg_segments(ByteView jpeg);

// A copy of the first APP1 payload that begins "Exif\0\0" (the six-byte header included).
[[nodiscard]] std::optional<Bytes> jpeg_exif_payload(ByteView jpeg);

// The EXIF orientation 1..8 of IFD0 (stored as SHORT), or none.
[[nodiscard]] std::optional<std::uint16_t> jpeg_exif_orientation(ByteView jpeg);

// ---- TIFF blocks (the body of an EXIF payload) ------------------------------------------------------------------

// A read-only view of a TIFF block; whoever makes it has checked the header (or uses from_exif_payload).
struct TiffView {
  ByteView bytes;
  bool big_endian = false;

  // The TIFF block of an EXIF payload at least 14 bytes long that begins "Exif\0\0" and holds a valid TIFF
  // header ("II" or "MM", then 42 in that byte order).
  [[nodiscard]] static std::optional<TiffView> from_exif_payload(ByteView payload);

  // The ASCII text of `tag` in IFD0, up to its first zero byte; none when absent, not ASCII, empty, or with a
  // count outside 1..4096. The bytes are returned as stored, without a character-set check.
  [[nodiscard]] std::optional<Bytes> ascii(std::uint16_t tag) const;
};

// In an EXIF payload, overwrite the IFD0 Orientation value (when stored as SHORT) with `value`. Returns whether
// the payload was changed; a payload that fails any check is left as it is.
bool rewrite_exif_orientation(std::span<std::uint8_t> payload, std::uint16_t value);

// The value of one entry of a minimal EXIF block: a SHORT, or an ASCII text without its terminating zero.
using ExifValue = std::variant<std::uint16_t, Bytes>;

struct ExifEntry {
  std::uint16_t tag = 0;
  ExifValue value;
};

// The payload of a minimal big-endian EXIF APP1 segment holding `entries` in IFD0, in the given order.
[[nodiscard]] Bytes build_exif_app1(const std::vector<ExifEntry>& entries);

// The segments a JPEG candidate receives from `original` under `policy`, in the order they are to be written.
// KeepAll: every APP1..APP15 and COM segment, with an EXIF orientation set to `keep_orientation` (or 1, since
// the pixels were turned upright). Other policies: a minimal EXIF APP1 (kept orientation; Artist and Copyright
// under KeepCopyright) when it has any entry, then every ICC_PROFILE APP2 segment.
[[nodiscard]] std::vector<JpegSegment> jpeg_metadata_segments(ByteView original, config::MetadataPolicy policy,
                                                              std::optional<std::uint16_t> keep_orientation);

// `jpeg` with `segments` inserted after its APP0 (or right after SOI when it has none). A JPEG that does not
// begin FF D8 is returned unchanged; segments whose payload exceeds 65,533 bytes are skipped.
[[nodiscard]] Bytes jpeg_insert_segments(Bytes jpeg, const std::vector<JpegSegment>& segments);

// ---- PNG -----------------------------------------------------------------------------------------------------

// Every whole colour chunk (iCCP, sRGB, gAMA, cHRM, cICP) in file order; sRGB is dropped when an iCCP exists.
[[nodiscard]] std::vector<Bytes> png_color_chunks(ByteView png);

// `png` with each given whole chunk (at least 12 bytes) whose type the PNG does not already have inserted right
// after IHDR, in the given order. Without IHDR, or with no chunk to add, an unchanged copy.
[[nodiscard]] Bytes png_insert_after_ihdr(ByteView png, const std::vector<Bytes>& chunks);

}  // namespace zendrel_core::metadata
