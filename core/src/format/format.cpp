/*
 * Tells an image's format from its leading bytes. detect() tries its tests in turn, takes the
 * first that matches and falls back to Unknown; AVIF and SVG may need a search instead of one
 * comparison at a fixed place. Lengths are checked before bytes are compared, so short or empty
 * input just fails to match.
 */
#include "format/format.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace zendrel_core {
namespace format {
namespace {

bool starts_with(ByteView bytes, std::size_t offset, std::string_view text) {
  if (bytes.size() < offset + text.size()) return false;
  return std::memcmp(bytes.data() + offset, text.data(), text.size()) == 0;
}

bool is_avif_brand(ByteView bytes, std::size_t offset) {
  return starts_with(bytes, offset, "avif") || starts_with(bytes, offset, "avis");
}

bool is_avif(ByteView bytes) {
  if (bytes.size() < 12 || !starts_with(bytes, 4, "ftyp")) return false;
  if (is_avif_brand(bytes, 8)) return true;
  const std::uint32_t box_size = (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) |
                                 (std::uint32_t{bytes[2]} << 8) | std::uint32_t{bytes[3]};
  // A size below 8 leaves nothing to scan, and one beyond the data is cut to what is there, so no
  // read passes the end.
  const std::size_t limit = box_size < 8 ? 8 : std::min<std::size_t>(box_size, bytes.size());
  // Bytes 12 to 15 are not a brand and are stepped over. In a 24-byte box the offsets tried are 16
  // and 20.
  for (std::size_t offset = 16; offset + 4 <= limit; offset += 4) {
    if (is_avif_brand(bytes, offset)) return true;
  }
  return false;
}

}  // namespace

bool is_tiff(ByteView bytes) noexcept {
  // The length is given because the pattern contains a zero byte, where a plain literal would end.
  return starts_with(bytes, 0, std::string_view("\x49\x49\x2A\x00", 4)) ||
         starts_with(bytes, 0, std::string_view("\x4D\x4D\x00\x2A", 4));
}

bool is_svg(ByteView bytes) noexcept {
  // The whole "<svg" must lie in the first 1024 bytes: at offset 1020 it is found, at 1021 it is
  // not.
  const std::size_t end = std::min<std::size_t>(bytes.size(), 1024);
  std::size_t start = 0;
  if (bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF) start = 3;
  std::size_t pos = start;
  while (pos < end &&
         (bytes[pos] == 0x09 || bytes[pos] == 0x0A || bytes[pos] == 0x0C || bytes[pos] == 0x0D || bytes[pos] == 0x20)) {
    ++pos;
  }
  // The data must open with '<' after any white space, so plain text that mentions an svg tag
  // later is not taken.
  if (pos >= end || bytes[pos] != '<') return false;
  static constexpr std::array<std::uint8_t, 4> needle{'<', 's', 'v', 'g'};
  for (std::size_t offset = start; offset + 4 <= end; ++offset) {
    bool match = true;
    for (std::size_t i = 0; i < 4 && match; ++i) {
      std::uint8_t c = bytes[offset + i];
      if (c >= 'A' && c <= 'Z') c = static_cast<std::uint8_t>(c - 'A' + 'a');
      match = c == needle[i];
    }
    if (match) return true;
  }
  return false;
}

Format detect(ByteView bytes) noexcept {
  if (starts_with(bytes, 0, "\x89PNG\r\n\x1A\n")) return Format::Png;
  if (starts_with(bytes, 0, "\xFF\xD8\xFF")) return Format::Jpeg;
  if (starts_with(bytes, 0, "GIF87a") || starts_with(bytes, 0, "GIF89a")) return Format::Gif;
  if (bytes.size() >= 12 && starts_with(bytes, 0, "RIFF") && starts_with(bytes, 8, "WEBP")) return Format::WebP;
  if (starts_with(bytes, 0, "\xFF\x0A")) return Format::Jxl;
  if (starts_with(bytes, 0, std::string_view("\x00\x00\x00\x0CJXL \x0D\x0A\x87\x0A", 12))) return Format::Jxl;
  // Comes before the ICO test because a box of size 256 opens with the same bytes as an icon, 00
  // 00 01 00.
  if (is_avif(bytes)) return Format::Avif;
  if (is_tiff(bytes)) return Format::Tiff;
  if (starts_with(bytes, 0, "BM")) return Format::Bmp;
  if (starts_with(bytes, 0, std::string_view("\x00\x00\x01\x00", 4))) return Format::Ico;
  if (is_svg(bytes)) return Format::Svg;
  return Format::Unknown;
}

std::string_view display_name(Format format) noexcept {
  switch (format) {
    case Format::Jpeg: return "Jpeg";
    case Format::Png: return "Png";
    case Format::Gif: return "Gif";
    case Format::WebP: return "WebP";
    case Format::Avif: return "Avif";
    case Format::Heic: return "Heic";
    case Format::Jxl: return "Jxl";
    case Format::Tiff: return "Tiff";
    case Format::Bmp: return "Bmp";
    case Format::Ico: return "Ico";
    case Format::Svg: return "Svg";
    case Format::Raw: return "Raw";
    case Format::Unknown: return "Unknown";
  }
  return "Unknown";
}

}  // namespace format

Format detect_format(format::ByteView bytes) noexcept { return format::detect(bytes); }

Format detect_image_format(std::vector<std::uint8_t> bytes) noexcept {
  const Format found = format::detect(bytes);
  // Swapping with an empty vector frees the memory here instead of leaving it to the end of the
  // argument's life.
  std::vector<std::uint8_t>().swap(bytes);
  return found;
}

}  // namespace zendrel_core
