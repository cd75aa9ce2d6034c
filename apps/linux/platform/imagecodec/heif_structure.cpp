/*
 * Reads the box structure of a HEIF file and turns it down when a picture size declared in it
 * fails dimensionsAcceptable, without decoding a pixel. declaredPicturesAcceptable hands each
 * top-level meta box to metaAcceptable, together with the whole file, because item offsets may
 * count from the file's start. There the HEVC configurations are checked while the boxes are
 * walked; grids and overlays follow after the walk, by way of the item's type (iinf), its location
 * (iloc) and the first bytes of its data. Boxes are passed around as views into the caller's
 * bytes, which must stay alive for the whole call.
 */
#include "platform/imagecodec/heif_structure.h"

#include <algorithm>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "platform/imagecodec/decoded_image.h"

namespace zendrel::app {

namespace {

// Reads four bytes without a bounds check, so the caller makes sure they exist. Each byte is
// widened before its shift, as shifting 0x80 by 24 would overflow a signed int.
std::uint32_t be32(const std::uint8_t* p) noexcept {
  return (static_cast<std::uint32_t>(p[0]) << 24) | (static_cast<std::uint32_t>(p[1]) << 16) |
         (static_cast<std::uint32_t>(p[2]) << 8) | static_cast<std::uint32_t>(p[3]);
}

// A view of one box: `payload` leaves out the 8 or 16 header bytes and points into the walked
// data.
struct Box {
  std::uint32_t type = 0;
  std::span<const std::uint8_t> payload;
};

// Packs a four-letter literal the way be32 reads it, so types compare as numbers: "grid" is
// 0x67726964. The array reference takes only literals of exactly four characters plus the
// terminator.
constexpr std::uint32_t fourcc(const char (&text)[5]) {
  return (static_cast<std::uint32_t>(static_cast<std::uint8_t>(text[0])) << 24) |
         (static_cast<std::uint32_t>(static_cast<std::uint8_t>(text[1])) << 16) |
         (static_cast<std::uint32_t>(static_cast<std::uint8_t>(text[2])) << 8) |
         static_cast<std::uint32_t>(static_cast<std::uint8_t>(text[3]));
}

// The boxes laid end to end in `bytes`; false when one does not fit.
template <typename Visit>
bool forEachBox(std::span<const std::uint8_t> bytes, Visit&& visit) {
  std::size_t at = 0;
  while (at < bytes.size()) {
    // `at` is below the size here, so the subtraction cannot wrap; adding to `at` instead could.
    if (bytes.size() - at < 8) return false;
    std::uint64_t size = be32(bytes.data() + at);
    const std::uint32_t type = be32(bytes.data() + at + 4);
    std::size_t header = 8;
    // Size 1 announces a 64-bit size in the eight bytes after the type, which makes the header 16
    // bytes long.
    if (size == 1) {
      if (bytes.size() - at < 16) return false;
      size = (static_cast<std::uint64_t>(be32(bytes.data() + at + 8)) << 32) | be32(bytes.data() + at + 12);
      header = 16;
    } else if (size == 0) {
      // Size 0 means the box runs to the end of the data that holds it.
      size = bytes.size() - at;
    }
    // The size counts the header too. Refusing a smaller one keeps the payload length from
    // wrapping, and makes every step at least 8 bytes long, so the walk ends.
    if (size < header || size > bytes.size() - at) return false;
    // A visitor that answers false only ends the walk, and the result is still true. One that
    // refuses a box has to record that itself, as forEachChildOf does with `ok`.
    if (!visit(Box{type, bytes.subspan(at + header, static_cast<std::size_t>(size) - header)})) return true;
    at += static_cast<std::size_t>(size);
  }
  return true;
}

// Reads bits of an HEVC parameter set whose emulation-prevention bytes are already removed.
class BitReader {
 public:
  explicit BitReader(std::vector<std::uint8_t> bytes) : m_bytes(std::move(bytes)) {}

  // Takes the highest bit of each byte first: three bits of 0x42 (0100 0010) give 2. `count` is at
  // most 32, or the upper bits are lost. On failure the bits before the end are already used up.
  bool bits(unsigned count, std::uint32_t& value) {
    value = 0;
    for (unsigned i = 0; i < count; ++i) {
      if (m_bit >= m_bytes.size() * 8) return false;
      value = (value << 1) | ((m_bytes[m_bit / 8] >> (7 - m_bit % 8)) & 1u);
      ++m_bit;
    }
    return true;
  }
  bool skip(unsigned count) {
    std::uint32_t ignored = 0;
    while (count > 0) {
      // bits() fills 32 bits at most, so a skip of 88 goes as 32, 32 and 24.
      const unsigned step = std::min(count, 32u);
      if (!bits(step, ignored)) return false;
      count -= step;
    }
    return true;
  }
  // Unsigned Exp-Golomb; refuses codes longer than 32 bits.
  bool golomb(std::uint32_t& value) {
    unsigned zeros = 0;
    std::uint32_t bit = 0;
    for (;;) {
      if (!bits(1, bit)) return false;
      if (bit == 1) break;
      // Stopping at 31 zeros keeps the shift below within 32 bits and the largest value, 2^32 - 2,
      // in range.
      if (++zeros > 31) return false;
    }
    std::uint32_t rest = 0;
    if (!bits(zeros, rest)) return false;
    // For the bits 00101 there are two zeros, and the two bits after the 1 give 1, so the value is
    // (4 - 1) + 1 = 4.
    value = ((1u << zeros) - 1) + rest;
    return true;
  }

 private:
  std::vector<std::uint8_t> m_bytes;
  std::size_t m_bit = 0;
};

// pic_width_in_luma_samples and pic_height_in_luma_samples of an SPS NAL unit (with its two-byte header).
bool spsPictureSize(std::span<const std::uint8_t> nal, std::uint32_t& width, std::uint32_t& height) {
  std::vector<std::uint8_t> rbsp;
  rbsp.reserve(nal.size());
  for (std::size_t i = 2; i < nal.size(); ++i) {
    // An encoder puts a 3 after two zero bytes so that no start code appears in the data: 00 00 03
    // 01 stands for 00 00 01. Left in, it would shift every later field by eight bits. The zeros
    // are looked for in the raw bytes, past the two-byte header.
    if (i >= 4 && nal[i] == 3 && nal[i - 1] == 0 && nal[i - 2] == 0) continue;
    rbsp.push_back(nal[i]);
  }
  BitReader reader(std::move(rbsp));
  std::uint32_t subLayers = 0;
  // The parameter set id, the number of sub-layers beyond the first, and the nesting flag.
  if (!reader.skip(4) || !reader.bits(3, subLayers) || !reader.skip(1)) return false;
  if (!reader.skip(96)) return false;  // general profile, tier and level
  std::vector<std::pair<std::uint32_t, std::uint32_t>> present(subLayers);
  for (auto& [profile, level] : present) {
    if (!reader.bits(1, profile) || !reader.bits(1, level)) return false;
  }
  // The flag pairs are padded to eight: with one extra sub-layer, 2 bits were read and 14 follow.
  if (subLayers > 0 && !reader.skip(2 * (8 - subLayers))) return false;
  // All the flags come before the first sub-layer's data, hence a second loop: 88 bits for a
  // profile and 8 for a level, each there only when flagged.
  for (const auto& [profile, level] : present) {
    if ((profile != 0 && !reader.skip(88)) || (level != 0 && !reader.skip(8))) return false;
  }
  std::uint32_t id = 0;
  std::uint32_t chroma = 0;
  if (!reader.golomb(id) || !reader.golomb(chroma)) return false;
  // Only 4:4:4 carries one more flag, for separately coded colour planes, ahead of the width.
  if (chroma == 3 && !reader.skip(1)) return false;
  return reader.golomb(width) && reader.golomb(height);
}

// Every SPS of an hvcC box declares a picture within the limits.
bool hevcConfigurationAcceptable(std::span<const std::uint8_t> hvcc) {
  constexpr std::size_t kFixedPart = 22;
  constexpr std::uint32_t kSpsType = 33;
  if (hvcc.size() < kFixedPart + 1) return false;
  std::size_t at = kFixedPart;
  // The byte after the fixed part counts the arrays, each holding NAL units of one type.
  const unsigned arrays = hvcc[at++];
  for (unsigned a = 0; a < arrays; ++a) {
    // `at` never passes the end, because every length is checked before it is added, so these
    // subtractions cannot wrap.
    if (hvcc.size() - at < 3) return false;
    // The low six bits are the type; the top bit is a flag. 0xA1 gives 33, an SPS.
    const unsigned type = hvcc[at] & 0x3f;
    const unsigned count = (static_cast<unsigned>(hvcc[at + 1]) << 8) | hvcc[at + 2];
    at += 3;
    for (unsigned n = 0; n < count; ++n) {
      if (hvcc.size() - at < 2) return false;
      const std::size_t length = (static_cast<std::size_t>(hvcc[at]) << 8) | hvcc[at + 1];
      at += 2;
      if (hvcc.size() - at < length) return false;
      // Units of other types are stepped over by their length alone.
      if (type == kSpsType) {
        std::uint32_t width = 0;
        std::uint32_t height = 0;
        if (!spsPictureSize(hvcc.subspan(at, length), width, height)) return false;
        if (!dimensionsAcceptable(width, height, 4)) return false;
      }
      at += length;
    }
  }
  return true;
}

// The children of every box of `type` among `boxes`; false when a box does not fit or `visit` refuses one.
template <typename Visit>
bool forEachChildOf(std::span<const std::uint8_t> boxes, std::uint32_t type, std::size_t skip, Visit&& visit) {
  bool ok = true;
  const bool walked = forEachBox(boxes, [&](const Box& box) {
    if (box.type != type) return true;
    // `skip` drops the leading bytes of a full box, which are not child boxes. With no box of
    // `type` at all, the result is true.
    ok = box.payload.size() >= skip && visit(box.payload.subspan(skip));
    return ok;
  });
  return walked && ok;
}

// Big-endian fields read one after the other; every read fails once the data runs out.
class FieldReader {
 public:
  explicit FieldReader(std::span<const std::uint8_t> data) : m_data(data) {}

  // An unsigned field of 0, 1, 2, 4 or 8 bytes.
  bool read(std::size_t bytes, std::uint64_t& value) {
    value = 0;
    if (bytes > 8 || m_data.size() - m_at < bytes) return false;
    for (std::size_t i = 0; i < bytes; ++i) value = (value << 8) | m_data[m_at + i];
    m_at += bytes;
    return true;
  }
  std::span<const std::uint8_t> rest() const { return m_data.subspan(m_at); }

 private:
  std::span<const std::uint8_t> m_data;
  std::size_t m_at = 0;
};

// One piece of an item's data; length 0 means up to the end of its source.
struct Extent {
  std::uint64_t offset = 0;
  std::uint64_t length = 0;
};

// Method 0 counts offsets from the start of the file, method 1 from the start of the idat payload;
// itemData refuses the others. `baseOffset` is added to the offset of each extent.
struct ItemLocation {
  std::uint64_t constructionMethod = 0;
  std::uint64_t baseOffset = 0;
  std::vector<Extent> extents;
};

// iloc: where each item's data is; nullopt when the box is malformed.
std::optional<std::map<std::uint32_t, ItemLocation>> parseLocations(std::span<const std::uint8_t> iloc) {
  FieldReader in(iloc);
  std::uint64_t version = 0, flags = 0, sizes = 0, moreSizes = 0, count = 0;
  if (!in.read(1, version) || !in.read(3, flags) || version > 2) return std::nullopt;
  if (!in.read(1, sizes) || !in.read(1, moreSizes)) return std::nullopt;
  // Each half byte is a field width in bytes: 0x44 means 4-byte offsets and 4-byte lengths. Widths
  // above 8 make read() fail.
  const std::size_t offsetSize = sizes >> 4, lengthSize = sizes & 15, baseSize = moreSizes >> 4;
  const std::size_t indexSize = version >= 1 ? (moreSizes & 15) : 0;
  // Item counts and ids are 2 bytes wide up to version 1 and 4 bytes in version 2. A count larger
  // than the box can hold ends at the first failed read.
  if (!in.read(version < 2 ? 2 : 4, count)) return std::nullopt;
  std::map<std::uint32_t, ItemLocation> items;
  for (std::uint64_t i = 0; i < count; ++i) {
    std::uint64_t id = 0, method = 0, reference = 0, extents = 0;
    ItemLocation location;
    if (!in.read(version < 2 ? 2 : 4, id)) return std::nullopt;
    if (version >= 1 && !in.read(2, method)) return std::nullopt;
    location.constructionMethod = method & 15;
    if (!in.read(2, reference) || !in.read(baseSize, location.baseOffset) || !in.read(2, extents)) return std::nullopt;
    for (std::uint64_t e = 0; e < extents; ++e) {
      std::uint64_t index = 0;
      Extent extent;
      if (!in.read(indexSize, index) || !in.read(offsetSize, extent.offset) || !in.read(lengthSize, extent.length))
        return std::nullopt;
      location.extents.push_back(extent);
    }
    items[static_cast<std::uint32_t>(id)] = std::move(location);
  }
  return items;
}

// iinf: the type of each item; nullopt when the box is malformed.
std::optional<std::map<std::uint32_t, std::uint32_t>> parseItemTypes(std::span<const std::uint8_t> iinf) {
  FieldReader in(iinf);
  std::uint64_t version = 0, flags = 0, count = 0;
  if (!in.read(1, version) || !in.read(3, flags) || !in.read(version == 0 ? 2 : 4, count)) return std::nullopt;
  std::map<std::uint32_t, std::uint32_t> types;
  const bool walked = forEachBox(in.rest(), [&](const Box& entry) {
    if (entry.type != fourcc("infe")) return true;
    FieldReader fields(entry.payload);
    std::uint64_t entryVersion = 0, entryFlags = 0, id = 0, protection = 0, type = 0;
    if (!fields.read(1, entryVersion) || !fields.read(3, entryFlags)) return false;
    if (entryVersion < 2) return true;  // no item type in the old entry forms
    // The protection index is read only to get to the type behind it.
    if (!fields.read(entryVersion == 2 ? 2 : 4, id) || !fields.read(2, protection) || !fields.read(4, type))
      return false;
    types[static_cast<std::uint32_t>(id)] = static_cast<std::uint32_t>(type);
    return true;
  });
  if (!walked) return std::nullopt;
  return types;
}

// The first bytes of an item's data (up to `wanted`), from the file or from the idat box.
std::optional<std::vector<std::uint8_t>> itemData(const ItemLocation& location, std::span<const std::uint8_t> file,
                                                  std::span<const std::uint8_t> idat, std::size_t wanted) {
  std::span<const std::uint8_t> source;
  if (location.constructionMethod == 0) {
    source = file;
  } else if (location.constructionMethod == 1) {
    source = idat;
  } else {
    return std::nullopt;
  }
  std::vector<std::uint8_t> data;
  for (const Extent& extent : location.extents) {
    // Only the head of an item is wanted, so the rest of a large one is not copied. Data shorter
    // than `wanted` is no failure here; derivedOutputAcceptable finds out when a field is missing.
    if (data.size() >= wanted) break;
    const std::uint64_t start = location.baseOffset + extent.offset;
    // A sum smaller than one of its parts has wrapped around 64 bits.
    if (start < location.baseOffset || start > source.size()) return std::nullopt;
    const std::uint64_t available = source.size() - start;
    const std::uint64_t length = extent.length == 0 ? available : extent.length;
    if (length > available) return std::nullopt;
    const auto take = static_cast<std::size_t>(std::min<std::uint64_t>(length, wanted - data.size()));
    data.insert(data.end(), source.begin() + static_cast<std::ptrdiff_t>(start),
                source.begin() + static_cast<std::ptrdiff_t>(start + take));
  }
  return data;
}

// The output size of a grid (after rows and columns) or an overlay (after the canvas fill colour).
bool derivedOutputAcceptable(std::uint32_t type, const std::vector<std::uint8_t>& data) {
  FieldReader in(data);
  std::uint64_t version = 0, flags = 0, skipped = 0, width = 0, height = 0;
  if (!in.read(1, version) || !in.read(1, flags)) return false;
  // Bit 0 of the flags picks 32-bit sizes. The grid 00 00 01 01 02 80 01 E0 has 16-bit ones: after
  // version, flags, rows and columns come 640 and 480.
  const std::size_t field = (flags & 1) != 0 ? 4 : 2;
  const std::size_t before = type == fourcc("grid") ? 2 : 8;
  for (std::size_t i = 0; i < before; ++i) {
    if (!in.read(1, skipped)) return false;
  }
  if (!in.read(field, width) || !in.read(field, height)) return false;
  return dimensionsAcceptable(width, height, 4);
}

bool metaAcceptable(std::span<const std::uint8_t> meta, std::span<const std::uint8_t> file) {
  // The boxes may come in any order, so these are only noted during the walk and used after it.
  // They stay empty when absent.
  std::span<const std::uint8_t> iloc, iinf, idat;
  bool acceptable = true;
  const bool walked = forEachBox(meta, [&](const Box& box) {
    if (box.type == fourcc("iloc")) iloc = box.payload;
    if (box.type == fourcc("iinf")) iinf = box.payload;
    if (box.type == fourcc("idat")) idat = box.payload;
    if (box.type == fourcc("iprp")) {
      acceptable = forEachChildOf(box.payload, fourcc("ipco"), 0, [](std::span<const std::uint8_t> ipco) {
        bool configurations = true;
        const bool properties = forEachBox(ipco, [&](const Box& property) {
          if (property.type == fourcc("hvcC")) configurations = hevcConfigurationAcceptable(property.payload);
          return configurations;
        });
        return properties && configurations;
      });
    }
    return acceptable;
  });
  if (!walked || !acceptable) return false;

  const auto types = parseItemTypes(iinf);
  // An absent or empty iinf lists no items, so there is no grid or overlay to check.
  if (!types) return iinf.empty();
  std::optional<std::map<std::uint32_t, ItemLocation>> locations;
  for (const auto& [id, type] : *types) {
    if (type != fourcc("grid") && type != fourcc("iovl")) continue;
    // Parsed at the first grid or overlay, so iloc is not looked at in a file that has neither.
    if (!locations) locations = parseLocations(iloc);
    if (!locations) return false;
    const auto found = locations->find(id);
    if (found == locations->end()) return false;
    // The longest case is an overlay with 32-bit sizes: version and flags, 8 bytes of fill colour,
    // two 4-byte sizes.
    constexpr std::size_t kLongestHeader = 2 + 8 + 8;
    const auto data = itemData(found->second, file, idat, kLongestHeader);
    if (!data || !derivedOutputAcceptable(type, *data)) return false;
  }
  return true;
}

}  // namespace

bool declaredPicturesAcceptable(std::span<const std::uint8_t> file) {
  // meta is a full box: its children follow a version and flags word.
  return forEachChildOf(file, fourcc("meta"), 4,
                        [&](std::span<const std::uint8_t> meta) { return metaAcceptable(meta, file); });
}

}  // namespace zendrel::app
