/*
 * Finds, copies and rebuilds metadata inside encoded JPEG and PNG bytes without decoding pixels.
 * On the JPEG side a walk over the marker segments feeds the EXIF lookup, a bounds-checked search
 * of IFD0 reads single tags, and a policy decides which segments of an original are carried into
 * another file. The PNG side gathers colour chunks from one file and splices them into another.
 * Input that breaks off or makes no sense ends a walk early, keeping what was found before it.
 * Nothing is shared between calls, but views borrow the caller's bytes, which must outlive them.
 */
#include "metadata/metadata.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace zendrel_core::metadata {
namespace {

constexpr std::array<std::uint8_t, 6> exif_header = {'E', 'x', 'i', 'f', 0, 0};
constexpr std::array<std::uint8_t, 12> icc_header = {'I', 'C', 'C', '_', 'P', 'R', 'O', 'F', 'I', 'L', 'E', 0};
// A segment's 16-bit length counts its own two bytes, so 65,535 - 2 is the most a payload can
// hold.
constexpr std::size_t max_segment_payload = 65'533;

// No bounds check here: the caller must know that every byte read lies inside the view.
std::uint16_t be16(ByteView b, std::size_t at) { return static_cast<std::uint16_t>((b[at] << 8) | b[at + 1]); }
std::uint32_t be32(ByteView b, std::size_t at) {
  return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) | (std::uint32_t{b[at + 2]} << 8) |
         std::uint32_t{b[at + 3]};
}

// Readers in a TIFF block's byte order; callers check bounds first.
std::uint16_t tiff16(ByteView b, std::size_t at, bool big_endian) {
  return big_endian ? be16(b, at) : static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}
std::uint32_t tiff32(ByteView b, std::size_t at, bool big_endian) {
  if (big_endian) return be32(b, at);
  return std::uint32_t{b[at]} | (std::uint32_t{b[at + 1]} << 8) | (std::uint32_t{b[at + 2]} << 16) |
         (std::uint32_t{b[at + 3]} << 24);
}

bool starts_with(ByteView bytes, std::span<const std::uint8_t> prefix) {
  return bytes.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), bytes.begin());
}

// The offset of IFD0's first entry whose tag is `tag`, walking entries only while they lie wholly in the block.
std::optional<std::size_t> find_ifd0_entry(ByteView block, bool big_endian, std::uint16_t tag) {
  // 64-bit arithmetic: the IFD offset comes from the file and may be near 2^32, so the sums below
  // could wrap in 32 bits and pass the bounds checks.
  const std::uint64_t n = block.size();
  if (n < 8) return std::nullopt;
  const std::uint64_t ifd = tiff32(block, 4, big_endian);
  if (ifd + 2 > n) return std::nullopt;
  const std::uint16_t count = tiff16(block, static_cast<std::size_t>(ifd), big_endian);
  for (std::uint64_t k = 0; k < count; ++k) {
    const std::uint64_t entry = ifd + 2 + 12 * k;
    // An entry is 12 bytes: tag (2), type (2), count (4), value or offset (4). With the whole
    // entry inside the block, callers may read up to offset + 11 without checking again.
    if (entry + 12 > n) return std::nullopt;
    if (tiff16(block, static_cast<std::size_t>(entry), big_endian) == tag) return static_cast<std::size_t>(entry);
  }
  return std::nullopt;
}

bool is_color_chunk(ByteView type) {
  static constexpr std::array<const char*, 5> types = {"iCCP", "sRGB", "gAMA", "cHRM", "cICP"};
  return std::any_of(types.begin(), types.end(), [&](const char* t) { return std::memcmp(type.data(), t, 4) == 0; });
}

// `at` is the start of a chunk, whose type follows four length bytes; at + 8 must not exceed the
// size.
bool chunk_type_is(ByteView png, std::size_t at, const char* type) {
  return std::memcmp(png.data() + at + 4, type, 4) == 0;
}

void put_be16(Bytes& out, std::uint16_t v) {
  out.push_back(static_cast<std::uint8_t>(v >> 8));
  out.push_back(static_cast<std::uint8_t>(v));
}
void put_be32(Bytes& out, std::uint32_t v) {
  put_be16(out, static_cast<std::uint16_t>(v >> 16));
  put_be16(out, static_cast<std::uint16_t>(v));
}

}  // namespace

std::vector<JpegSegmentView> jpeg_segments(ByteView jpeg) {
  std::vector<JpegSegmentView> segments;
  const std::size_t n = jpeg.size();
  if (n < 4 || jpeg[0] != 0xFF || jpeg[1] != 0xD8) return segments;
  std::size_t p = 2;
  while (p + 1 < n && jpeg[p] == 0xFF) {
    // A marker may be preceded by any number of 0xFF fill bytes; the code is the first byte that
    // differs.
    std::size_t code_at = p + 1;
    while (code_at < n && jpeg[code_at] == 0xFF) ++code_at;
    if (code_at >= n) break;
    const std::uint8_t code = jpeg[code_at];
    // TEM and the restart markers stand alone, with no length field to skip by.
    if (code == 0x01 || (code >= 0xD0 && code <= 0xD7)) {
      p = code_at + 1;
      continue;
    }
    // Stops at the end of the image or the start of a scan, since entropy-coded data cannot be
    // walked by lengths.
    if (code == 0xD9 || code == 0xDA) break;
    if (code_at + 2 >= n) break;
    const std::size_t length = be16(jpeg, code_at + 1);
    // The length covers itself but not the marker: with the code at 3 and a length of 16, the
    // payload is the 14 bytes at 6..19 and the next marker is at 20.
    const std::size_t end = code_at + 1 + length;
    if (length < 2 || end > n) break;
    segments.push_back({code, jpeg.subspan(code_at + 3, length - 2)});
    p = end;
  }
  return segments;
}

std::optional<Bytes> jpeg_exif_payload(ByteView jpeg) {
  for (const auto& segment : jpeg_segments(jpeg)) {
    // APP1 also carries XMP, so the marker alone is not enough; the prefix tells them apart. The
    // returned copy keeps that prefix.
    if (segment.marker == 0xE1 && starts_with(segment.payload, exif_header)) {
      return Bytes(segment.payload.begin(), segment.payload.end());
    }
  }
  return std::nullopt;
}

std::optional<TiffView> TiffView::from_exif_payload(ByteView payload) {
  // 6 bytes of EXIF prefix plus the 8-byte TIFF header. Offsets within TIFF data count from the
  // block after the prefix.
  if (payload.size() < 14 || !starts_with(payload, exif_header)) return std::nullopt;
  const ByteView block = payload.subspan(6);
  bool big_endian = false;
  if (block[0] == 'M' && block[1] == 'M') {
    big_endian = true;
  } else if (!(block[0] == 'I' && block[1] == 'I')) {
    return std::nullopt;
  }
  if (tiff16(block, 2, big_endian) != 42) return std::nullopt;
  return TiffView{block, big_endian};
}

std::optional<std::uint16_t> jpeg_exif_orientation(ByteView jpeg) {
  // Must stay alive as long as `view`, which points into it.
  const auto payload = jpeg_exif_payload(jpeg);
  if (!payload) return std::nullopt;
  const auto view = TiffView::from_exif_payload(*payload);
  if (!view) return std::nullopt;
  const auto entry = find_ifd0_entry(view->bytes, view->big_endian, tag_orientation);
  // Type 3 is SHORT, whose value sits in the first two bytes of the value field in either byte
  // order.
  if (!entry || tiff16(view->bytes, *entry + 2, view->big_endian) != 3) return std::nullopt;
  const std::uint16_t value = tiff16(view->bytes, *entry + 8, view->big_endian);
  if (value < 1 || value > 8) return std::nullopt;
  return value;
}

std::optional<Bytes> TiffView::ascii(std::uint16_t tag) const {
  const auto entry = find_ifd0_entry(bytes, big_endian, tag);
  if (!entry || tiff16(bytes, *entry + 2, big_endian) != 2) return std::nullopt;
  const std::uint32_t count = tiff32(bytes, *entry + 4, big_endian);
  if (count < 1 || count > 4096) return std::nullopt;
  std::uint64_t at = *entry + 8;
  // Up to four bytes are stored in the entry itself, longer text at an offset: "Ann" with its NUL
  // counts 4 and is inline, "Anna" counts 5 and is not.
  if (count > 4) at = tiff32(bytes, *entry + 8, big_endian);
  if (at + count > bytes.size()) return std::nullopt;
  const auto text = bytes.subspan(static_cast<std::size_t>(at), count);
  // Text ends at the first NUL or, lacking one, at the count; empty text is reported as absent.
  const auto end = std::find(text.begin(), text.end(), std::uint8_t{0});
  if (end == text.begin()) return std::nullopt;
  return Bytes(text.begin(), end);
}

bool rewrite_exif_orientation(std::span<std::uint8_t> payload, std::uint16_t value) {
  const auto view = TiffView::from_exif_payload(payload);
  if (!view) return false;
  const auto entry = find_ifd0_entry(view->bytes, view->big_endian, tag_orientation);
  if (!entry || tiff16(view->bytes, *entry + 2, view->big_endian) != 3) return false;
  // Entry offsets count from the TIFF block, hence the 6 for the prefix. Overwriting two bytes in
  // place moves nothing, so every other offset in the payload stays valid.
  std::uint8_t* field = payload.data() + 6 + *entry + 8;
  if (view->big_endian) {
    field[0] = static_cast<std::uint8_t>(value >> 8);
    field[1] = static_cast<std::uint8_t>(value);
  } else {
    field[0] = static_cast<std::uint8_t>(value);
    field[1] = static_cast<std::uint8_t>(value >> 8);
  }
  return true;
}

Bytes build_exif_app1(const std::vector<ExifEntry>& entries) {
  const auto n = static_cast<std::uint32_t>(entries.size());
  Bytes out;
  // The fixed part: prefix 6, TIFF header 8, entry count 2, next-IFD offset 4. Entries are written
  // in the order given, and TIFF wants them ascending by tag, so the caller must order them.
  out.reserve(20 + 12 * std::size_t{n});
  out.insert(out.end(), exif_header.begin(), exif_header.end());
  for (const std::uint8_t byte : {'M', 'M', '\0', '*'}) out.push_back(byte);
  // IFD0 starts right behind the 8-byte TIFF header.
  put_be32(out, 8);
  put_be16(out, static_cast<std::uint16_t>(n));
  Bytes data_area;
  for (const auto& entry : entries) {
    put_be16(out, entry.tag);
    if (const auto* shortv = std::get_if<std::uint16_t>(&entry.value)) {
      put_be16(out, 3);
      put_be32(out, 1);
      put_be16(out, *shortv);
      // Pads the two-byte value to the four-byte field.
      put_be16(out, 0);
      continue;
    }
    const Bytes& text = std::get<Bytes>(entry.value);
    const auto count = static_cast<std::uint32_t>(text.size() + 1);
    put_be16(out, 2);
    put_be32(out, count);
    if (count <= 4) {
      // Zero-filled, so the terminating NUL that `count` includes is already there.
      std::array<std::uint8_t, 4> inline_value{};
      std::copy(text.begin(), text.end(), inline_value.begin());
      out.insert(out.end(), inline_value.begin(), inline_value.end());
    } else {
      // Longer text lies behind the IFD: header 8, count 2, next-IFD offset 4, then 12 per entry.
      // With two entries the first such text is at 14 + 24 = 38, and each later one follows the
      // bytes gathered so far.
      put_be32(out, 14 + 12 * n + static_cast<std::uint32_t>(data_area.size()));
      data_area.insert(data_area.end(), text.begin(), text.end());
      data_area.push_back(0);
    }
  }
  // No further IFD. The text area must follow directly, or the offsets written above would miss
  // it.
  put_be32(out, 0);
  out.insert(out.end(), data_area.begin(), data_area.end());
  return out;
}

std::vector<JpegSegment> jpeg_metadata_segments(ByteView original, config::MetadataPolicy policy,
                                                std::optional<std::uint16_t> keep_orientation) {
  std::vector<JpegSegment> segments;
  if (policy == config::MetadataPolicy::KeepAll) {
    for (const auto& found : jpeg_segments(original)) {
      // APP1..APP15 and comments; APP0 is left out because the receiving file has its own JFIF
      // segment.
      if ((found.marker >= 0xE1 && found.marker <= 0xEF) || found.marker == 0xFE) {
        segments.push_back({found.marker, Bytes(found.payload.begin(), found.payload.end())});
      }
    }
    // The pixels of a candidate are upright unless the orientation could not be applied.
    for (auto& segment : segments) {
      // Changes the copy, not the original. An APP1 without an EXIF orientation, such as XMP, is
      // left as it is.
      if (segment.marker == 0xE1) rewrite_exif_orientation(segment.payload, keep_orientation.value_or(1));
    }
    return segments;
  }

  // The other policies build a fresh EXIF block from the few tags wanted, so nothing else from the
  // original's EXIF comes along.
  std::vector<ExifEntry> entries;
  if (keep_orientation) entries.push_back({tag_orientation, *keep_orientation});
  if (policy == config::MetadataPolicy::KeepCopyright) {
    const auto payload = jpeg_exif_payload(original);
    const auto view = payload ? TiffView::from_exif_payload(*payload) : std::nullopt;
    if (view) {
      for (const std::uint16_t tag : {tag_artist, tag_copyright}) {
        if (auto text = view->ascii(tag)) entries.push_back({tag, std::move(*text)});
      }
    }
  }
  if (!entries.empty()) segments.push_back({0xE1, build_exif_app1(entries)});
  // The colour profile stays under these policies too, as the pixels would be shown in wrong
  // colours without it. A profile split over several segments keeps its order.
  for (const auto& found : jpeg_segments(original)) {
    if (found.marker == 0xE2 && starts_with(found.payload, icc_header)) {
      segments.push_back({found.marker, Bytes(found.payload.begin(), found.payload.end())});
    }
  }
  return segments;
}

Bytes jpeg_insert_segments(Bytes jpeg, const std::vector<JpegSegment>& segments) {
  if (segments.empty() || jpeg.size() <= 3 || jpeg[0] != 0xFF || jpeg[1] != 0xD8) return jpeg;
  std::size_t insert_at = 2;
  // JFIF asks for its APP0 directly after SOI, so the insertion goes behind it: a length of 16
  // gives offset 20.
  if (jpeg.size() > 5 && jpeg[2] == 0xFF && jpeg[3] == 0xE0) {
    const std::size_t length = be16(jpeg, 4);
    if (length >= 2 && 4 + length <= jpeg.size()) insert_at = 4 + length;
  }
  Bytes inserted;
  for (const auto& segment : segments) {
    // An oversized payload is dropped, as its length would wrap in the 16-bit field; the other
    // segments still go in.
    if (segment.payload.size() > max_segment_payload) continue;
    inserted.push_back(0xFF);
    inserted.push_back(segment.marker);
    put_be16(inserted, static_cast<std::uint16_t>(segment.payload.size() + 2));
    inserted.insert(inserted.end(), segment.payload.begin(), segment.payload.end());
  }
  jpeg.insert(jpeg.begin() + static_cast<std::ptrdiff_t>(insert_at), inserted.begin(), inserted.end());
  return jpeg;
}

std::vector<Bytes> png_color_chunks(ByteView png) {
  std::vector<Bytes> chunks;
  const std::uint64_t n = png.size();
  if (n <= 15) return chunks;
  bool has_iccp = false;
  std::uint64_t p = 8;
  while (p + 8 <= n) {
    // Twelve bytes surround the data: length 4, type 4, CRC 4. A gAMA chunk with 4 data bytes
    // spans 16.
    const std::uint64_t end = p + be32(png, static_cast<std::size_t>(p)) + 12;
    if (end > n) break;
    const auto at = static_cast<std::size_t>(p);
    if (is_color_chunk(png.subspan(at + 4, 4))) {
      has_iccp = has_iccp || chunk_type_is(png, at, "iCCP");
      // Copied whole with length and CRC, so it can be inserted elsewhere unchanged.
      chunks.emplace_back(png.begin() + static_cast<std::ptrdiff_t>(p), png.begin() + static_cast<std::ptrdiff_t>(end));
    } else if (chunk_type_is(png, at, "IEND")) {
      break;
    }
    p = end;
  }
  // PNG advises against having both iCCP and sRGB; the full profile wins. This waits until after
  // the walk because either may come first.
  if (has_iccp) {
    std::erase_if(chunks, [](const Bytes& chunk) { return std::memcmp(chunk.data() + 4, "sRGB", 4) == 0; });
  }
  return chunks;
}

Bytes png_insert_after_ihdr(ByteView png, const std::vector<Bytes>& chunks) {
  Bytes copy(png.begin(), png.end());
  const std::uint64_t n = png.size();
  if (chunks.empty() || n <= 15) return copy;
  std::vector<std::array<std::uint8_t, 4>> seen;
  std::optional<std::size_t> insert_at;
  std::uint64_t p = 8;
  while (p + 8 <= n) {
    const std::uint64_t end = p + be32(png, static_cast<std::size_t>(p)) + 12;
    if (end > n) break;
    const auto at = static_cast<std::size_t>(p);
    // Types are collected from the whole file, not just up to IHDR, so that a chunk the image
    // already has is not added twice.
    seen.push_back({png[at + 4], png[at + 5], png[at + 6], png[at + 7]});
    // Colour chunks must come before PLTE and IDAT, and directly behind IHDR meets both. Without
    // an IHDR the copy is returned unchanged.
    if (!insert_at && chunk_type_is(png, at, "IHDR")) insert_at = static_cast<std::size_t>(end);
    if (chunk_type_is(png, at, "IEND")) break;
    p = end;
  }
  if (!insert_at) return copy;
  Bytes inserted;
  for (const auto& chunk : chunks) {
    // Shorter than an empty chunk, so not one; this also keeps the type read below in bounds.
    if (chunk.size() < 12) continue;
    const std::array<std::uint8_t, 4> type = {chunk[4], chunk[5], chunk[6], chunk[7]};
    if (std::find(seen.begin(), seen.end(), type) != seen.end()) continue;
    inserted.insert(inserted.end(), chunk.begin(), chunk.end());
  }
  copy.insert(copy.begin() + static_cast<std::ptrdiff_t>(*insert_at), inserted.begin(), inserted.end());
  return copy;
}

}  // namespace zendrel_core::metadata
