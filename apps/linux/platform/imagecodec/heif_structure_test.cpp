#include "platform/imagecodec/heif_structure.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/imagecodec/codec_fixtures_test.h"
#include "platform/imagecodec/heif_codec.h"

namespace zendrel::app {
namespace {

std::span<const std::uint8_t> spanOf(const QByteArray& bytes) {
  return {reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())};
}

class BitWriter {
 public:
  void put(unsigned count, std::uint64_t value) {
    for (unsigned i = count; i-- > 0;) bit(static_cast<unsigned>((value >> i) & 1u));
  }
  void golomb(std::uint32_t value) {
    const std::uint64_t code = static_cast<std::uint64_t>(value) + 1;
    unsigned length = 0;
    while ((code >> length) > 1) ++length;
    put(length, 0);
    put(length + 1, code);
  }
  // The RBSP trailing bits, then the bytes with emulation prevention as an encoder writes them.
  QByteArray finish() {
    bit(1);
    while (m_count % 8 != 0) bit(0);
    QByteArray out;
    int zeros = 0;
    for (const std::uint8_t byte : m_bytes) {
      if (zeros >= 2 && byte <= 3) {
        out.append('\x03');
        zeros = 0;
      }
      out.append(static_cast<char>(byte));
      zeros = byte == 0 ? zeros + 1 : 0;
    }
    return out;
  }

 private:
  void bit(unsigned value) {
    if (m_count % 8 == 0) m_bytes.push_back(0);
    m_bytes.back() = static_cast<std::uint8_t>(m_bytes.back() | (value << (7 - m_count % 8)));
    ++m_count;
  }
  std::vector<std::uint8_t> m_bytes;
  std::size_t m_count = 0;
};

// A Main-profile SPS NAL unit declaring a width x height picture (the fields after the size are left out).
QByteArray spsNal(std::uint32_t width, std::uint32_t height) {
  BitWriter bits;
  bits.put(4, 0);            // video parameter set
  bits.put(3, 0);            // one sub-layer
  bits.put(1, 1);            // temporal id nesting
  bits.put(8, 1);            // profile space, tier, profile Main
  bits.put(32, 0x60000000);  // compatibility flags
  bits.put(48, 0x900000000000);
  bits.put(8, 93);  // level
  bits.golomb(0);   // sequence parameter set id
  bits.golomb(1);   // 4:2:0
  bits.golomb(width);
  bits.golomb(height);
  return QByteArray("\x42\x01", 2) + bits.finish();
}

QByteArray box(const char* type, const QByteArray& payload) {
  const auto size = static_cast<std::uint32_t>(payload.size() + 8);
  QByteArray out;
  for (int shift = 24; shift >= 0; shift -= 8) out.append(static_cast<char>((size >> shift) & 0xff));
  return out + QByteArray(type, 4) + payload;
}

// A file skeleton whose only item property is an hvcC holding `sps`.
QByteArray fileWithSps(const QByteArray& sps) {
  QByteArray hvcc(22, '\0');
  hvcc[0] = 1;
  hvcc.append('\x01');                        // one array
  hvcc.append(static_cast<char>(0x80 | 33));  // of SPS units
  hvcc.append('\0').append('\x01');           // one unit
  hvcc.append(static_cast<char>(sps.size() >> 8)).append(static_cast<char>(sps.size() & 0xff));
  hvcc.append(sps);
  const QByteArray meta = QByteArray(4, '\0') + box("iprp", box("ipco", box("hvcC", hvcc)));
  return box("ftyp", QByteArray("heic\0\0\0\0mif1heic", 16)) + box("meta", meta);
}

QByteArray fullBox(const char* type, const QByteArray& payload, char version = 0) {
  return box(type, QByteArray(1, version) + QByteArray(3, '\0') + payload);
}

// A file skeleton with one derived item (a grid or an overlay, with 16-bit fields) whose data in idat declares a
// width x height output.
QByteArray fileWithDerivedItem(const char* type, std::uint16_t width, std::uint16_t height) {
  QByteArray data("\0\0", 2);                                               // version, flags (16-bit sizes)
  data.append(QByteArray(std::strcmp(type, "grid") == 0 ? 2 : 8, '\x01'));  // rows and columns, or fill colour
  data.append(static_cast<char>(width >> 8)).append(static_cast<char>(width & 0xff));
  data.append(static_cast<char>(height >> 8)).append(static_cast<char>(height & 0xff));

  const QByteArray infe = fullBox("infe", QByteArray("\0\x02\0\0", 4) + QByteArray(type, 4) + QByteArray(1, '\0'), 2);
  const QByteArray iinf = fullBox("iinf", QByteArray("\0\x01", 2) + infe);
  QByteArray iloc("\x44\0\0\x01", 4);                    // 4-byte offsets and lengths, no base offset; one item
  iloc.append(QByteArray("\0\x02\0\x01\0\0\0\x01", 8));  // item 2, from idat, reference 0, one extent
  iloc.append(QByteArray(4, '\0'));                      // offset 0
  iloc.append(QByteArray("\0\0\0", 3)).append(static_cast<char>(data.size()));
  const QByteArray meta = QByteArray(4, '\0') + iinf + fullBox("iloc", iloc, 1) + box("idat", data);
  return box("ftyp", QByteArray("heic\0\0\0\0mif1heic", 16)) + box("meta", meta);
}

TEST(DeclaredPicturesTest, SizesOutsideTheImageSizeBoxesAreCheckedBeforeDecoding) {
  struct Case {
    const char* name;
    QByteArray file;
    bool acceptable;
  };
  const QByteArray small = spsNal(64, 48);
  const Case cases[] = {
      {"small picture", fileWithSps(small), true},
      {"side beyond the limit", fileWithSps(spsNal(70000, 16)), false},
      {"buffer beyond the limit", fileWithSps(spsNal(20000, 20000)), false},
      {"zero height", fileWithSps(spsNal(64, 0)), false},
      {"SPS cut short", fileWithSps(small.left(8)), false},
      {"box longer than the file", fileWithSps(small).chopped(3), false},
      {"no HEVC configuration", box("ftyp", QByteArray("heic\0\0\0\0", 8)), true},
      {"small grid", fileWithDerivedItem("grid", 640, 480), true},
      {"grid beyond the limit", fileWithDerivedItem("grid", 60000, 60000), false},
      {"grid of zero width", fileWithDerivedItem("grid", 0, 480), false},
      {"grid data outside idat", fileWithDerivedItem("grid", 640, 480).chopped(2), false},
      {"overlay beyond the limit", fileWithDerivedItem("iovl", 50000, 40000), false},
      {"small overlay", fileWithDerivedItem("iovl", 100, 100), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(declaredPicturesAcceptable(spanOf(c.file)), c.acceptable);
  }
  // What libheif itself writes passes.
  for (const bool lossless : {true, false}) {
    const QByteArray heic = testing::heicOf(testing::patternImage(40, 30, true), lossless);
    EXPECT_TRUE(declaredPicturesAcceptable(spanOf(heic)));
  }
}

TEST(HeifBrandTest, HevcBrandsAreHeifAndAvifBrandsAreNot) {
  const auto ftyp = [](const char* major, const QByteArray& compatible) {
    return box("ftyp", QByteArray(major, 4) + QByteArray(4, '\0') + compatible);
  };
  struct Case {
    const char* name;
    QByteArray head;
    bool heif;
    bool avif;
  };
  const Case cases[] = {
      {"heic", ftyp("heic", "mif1heic"), true, false},
      {"heix", ftyp("heix", "mif1"), true, false},
      {"generic mif1", ftyp("mif1", "mif1"), true, false},
      {"avif", ftyp("avif", "avifmif1miaf"), false, true},
      {"mif1 with avif", ftyp("mif1", "avifmif1"), false, true},
      {"mp4 video", ftyp("isom", "isomavc1"), false, false},
      {"too short",
       QByteArray("\0\0\0\x18"
                  "ftyphe",
                  10),
       false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(hasHeifBrand(spanOf(c.head)), c.heif);
    EXPECT_EQ(hasAvifBrand(spanOf(c.head)), c.avif);
  }
}

}  // namespace
}  // namespace zendrel::app
