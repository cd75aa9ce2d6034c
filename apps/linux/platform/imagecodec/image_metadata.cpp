/*
 * Holds the Exif, IPTC, XMP and ICC blocks of one image and hands them on to a re-encoded one.
 * readFromMemory fills a Data object, from libheif's blocks for HEIF content and through Exiv2
 * otherwise; carried then picks what a policy keeps, and the result goes out through exifForHeif
 * and xmpForHeif or through embedInto. Parsing and writing run inside withExiv2, which holds one
 * process-wide mutex and turns an exception into the caller's fallback value. The writers mark the
 * metadata as orientation 1, so the pixels must have been turned upright first.
 */
#include "platform/imagecodec/image_metadata.h"

#include <exiv2/exiv2.hpp>

#include <exception>
#include <mutex>
#include <set>
#include <string>
#include <utility>

#include "platform/imagecodec/heif_codec.h"

namespace zendrel::app {

namespace {

// The mutex lives in a plain function, not in the template below, so that every instantiation of
// withExiv2 shares the same one.
std::mutex& exiv2Lock() {
  static std::mutex lock;
  return lock;
}

// Runs `body` under the Exiv2 lock after the library's one-time set-up; any exception is a failure (`fallback`).
template <typename T, typename Body>
T withExiv2(T fallback, Body&& body) {
  // `body` must not call another method that goes through withExiv2: the mutex is not recursive,
  // and the thread would wait for itself.
  static std::once_flag once;
  std::lock_guard<std::mutex> guard(exiv2Lock());
  try {
    // Set-up runs inside the try, so a failure there also ends in the fallback; call_once then
    // leaves its flag unset and the next call tries again.
    std::call_once(once, [] {
      Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
      Exiv2::XmpParser::initialize();
      Exiv2::enableBMFF(true);
    });
    return body();
  } catch (const std::exception&) {
    return fallback;
  }
}

// Copies the buffer, so the result outlives the Exiv2 object that owns it. A null or empty buffer
// gives an empty array.
QByteArray toBytes(const Exiv2::DataBuf& buffer) {
  if (buffer.pData_ == nullptr || buffer.size_ <= 0) return {};
  return QByteArray(reinterpret_cast<const char*>(buffer.pData_), static_cast<qsizetype>(buffer.size_));
}

// Exif tags of IFD0 that describe how the source stores its pixels (or its raw sensor data), plus the
// orientation and the blocks carried separately (XMP, IPTC, ICC). A re-encoded file has its own.
bool isStorageTag(std::uint16_t tag) {
  static const std::set<std::uint16_t> tags = {
      254, 255, 256, 257, 258, 259, 262, 263, 264, 265, 266, 273, 274, 277,   278,   279,   280,   281,   284,   288,
      289, 290, 291, 292, 293, 317, 320, 321, 322, 323, 324, 325, 330, 332,   338,   339,   340,   341,   347,   512,
      513, 514, 515, 517, 518, 519, 520, 521, 529, 530, 531, 532, 700, 33421, 33422, 33723, 34377, 34665, 34675, 34853};
  constexpr std::uint16_t kFirstDngTag = 50706;  // DNGVersion; the DNG tags describe the raw data
  constexpr std::uint16_t kLastDngTag = 52543;
  // Both ends of the DNG range count: 50706 and 52543 are storage tags, 50705 is not.
  return tags.count(tag) != 0 || (tag >= kFirstDngTag && tag <= kLastDngTag);
}

// Only the Image group is filtered tag by tag. Photo, GPSInfo and Iop pass whole, and any other
// group, the thumbnail's for instance, is left out.
bool isCarriedExif(const Exiv2::Exifdatum& datum) {
  const std::string group = datum.groupName();
  if (group == "Image") return !isStorageTag(datum.tag());
  return group == "Photo" || group == "GPSInfo" || group == "Iop";
}

// Exif and XMP as they are written beside upright pixels.
Exiv2::ExifData uprightExif(const Exiv2::ExifData& exif) {
  Exiv2::ExifData out = exif;
  // Indexing adds the tag when it is missing, so an empty set is skipped: otherwise an image
  // without Exif would gain a block holding nothing but the orientation. The cast makes the value
  // an unsigned short, the type the tag has in Exif.
  if (!out.empty()) out["Exif.Image.Orientation"] = static_cast<std::uint16_t>(1);
  return out;
}

Exiv2::XmpData uprightXmp(const Exiv2::XmpData& xmp) {
  Exiv2::XmpData out = xmp;
  auto orientation = out.findKey(Exiv2::XmpKey("Xmp.tiff.Orientation"));
  // Unlike the Exif case, the property is only corrected where it exists and is not added.
  if (orientation != out.end()) orientation->setValue("1");
  return out;
}

}  // namespace

// The profile sits beside the three containers but follows its own path: isEmpty does not count it
// and carried does not copy it, so a caller passes it to embedInto separately.
struct ImageMetadata::Data {
  Exiv2::ExifData exif;
  Exiv2::IptcData iptc;
  Exiv2::XmpData xmp;
  QByteArray icc;
};

ImageMetadata::ImageMetadata() : m_data(std::make_unique<Data>()) {}
ImageMetadata::~ImageMetadata() = default;
ImageMetadata::ImageMetadata(const ImageMetadata& other) : m_data(std::make_unique<Data>(*other.m_data)) {}
ImageMetadata& ImageMetadata::operator=(const ImageMetadata& other) {
  if (this != &other) m_data = std::make_unique<Data>(*other.m_data);
  return *this;
}
// The moved-from object gets a new empty Data, because the methods dereference m_data without a
// null check.
ImageMetadata::ImageMetadata(ImageMetadata&& other) noexcept : m_data(std::move(other.m_data)) {
  other.m_data = std::make_unique<Data>();
}
// Swapping keeps both pointers non-null; `other` is left with this object's former metadata.
ImageMetadata& ImageMetadata::operator=(ImageMetadata&& other) noexcept {
  std::swap(m_data, other.m_data);
  return *this;
}

namespace {

// The containers are filled by readMetadata, so it has to come before the getters. Everything is
// copied into `data`, since `image` is gone once the caller returns.
bool readOpened(Exiv2::Image* image, ImageMetadata::Data& data) {
  if (image == nullptr) return false;
  image->readMetadata();
  data.exif = image->exifData();
  data.iptc = image->iptcData();
  data.xmp = image->xmpData();
  if (image->iccProfileDefined()) data.icc = toBytes(*image->iccProfile());
  return true;
}

}  // namespace

std::optional<ImageMetadata> ImageMetadata::readFromMemory(std::span<const std::uint8_t> bytes) {
  if (bytes.empty()) return std::nullopt;
  if (hasHeifBrand(bytes)) {
    // Exiv2 0.27 finds no Exif or XMP items in the HEIF files libheif writes; libheif reads them itself.
    const auto blocks = readHeifMetadata(bytes);
    if (!blocks) return std::nullopt;
    // libheif has already finished here; the lock is needed only for decoding its blocks. An
    // absent block leaves its container empty and does not refuse the file.
    return withExiv2<std::optional<ImageMetadata>>(std::nullopt, [&]() -> std::optional<ImageMetadata> {
      ImageMetadata result;
      Data& data = *result.m_data;
      if (!blocks->exif.isEmpty())
        Exiv2::ExifParser::decode(data.exif, reinterpret_cast<const Exiv2::byte*>(blocks->exif.constData()),
                                  static_cast<std::uint32_t>(blocks->exif.size()));
      if (!blocks->xmp.isEmpty()) Exiv2::XmpParser::decode(data.xmp, blocks->xmp.toStdString());
      data.icc = blocks->icc;
      return result;
    });
  }
  // Content that Exiv2 does not recognise or cannot parse makes it throw, which ends in nullopt
  // just as a null image does.
  return withExiv2<std::optional<ImageMetadata>>(std::nullopt, [&]() -> std::optional<ImageMetadata> {
    ImageMetadata result;
    const auto image = Exiv2::ImageFactory::open(bytes.data(), static_cast<long>(bytes.size()));
    if (!readOpened(image.get(), *result.m_data)) return std::nullopt;
    return result;
  });
}

bool ImageMetadata::isEmpty() const { return m_data->exif.empty() && m_data->iptc.empty() && m_data->xmp.empty(); }

QStringList ImageMetadata::keys() const {
  return withExiv2<QStringList>({}, [&] {
    QStringList keys;
    for (const auto& datum : m_data->exif) keys << QString::fromStdString(datum.key());
    for (const auto& datum : m_data->iptc) keys << QString::fromStdString(datum.key());
    for (const auto& datum : m_data->xmp) keys << QString::fromStdString(datum.key());
    return keys;
  });
}

// The prefix picks both the container and the key class, as each class accepts only keys of its
// own family. A key with another prefix, a malformed one that makes the key class throw, and an
// absent entry all give nullopt.
std::optional<QString> ImageMetadata::value(const QString& key) const {
  return withExiv2<std::optional<QString>>(std::nullopt, [&]() -> std::optional<QString> {
    const std::string name = key.toStdString();
    if (key.startsWith(QLatin1String("Exif."))) {
      auto found = m_data->exif.findKey(Exiv2::ExifKey(name));
      if (found != m_data->exif.end()) return QString::fromStdString(found->toString());
    } else if (key.startsWith(QLatin1String("Iptc."))) {
      auto found = m_data->iptc.findKey(Exiv2::IptcKey(name));
      if (found != m_data->iptc.end()) return QString::fromStdString(found->toString());
    } else if (key.startsWith(QLatin1String("Xmp."))) {
      auto found = m_data->xmp.findKey(Exiv2::XmpKey(name));
      if (found != m_data->xmp.end()) return QString::fromStdString(found->toString());
    }
    return std::nullopt;
  });
}

std::optional<long> ImageMetadata::orientation() const {
  return withExiv2<std::optional<long>>(std::nullopt, [&]() -> std::optional<long> {
    auto found = m_data->exif.findKey(Exiv2::ExifKey("Exif.Image.Orientation"));
    // An entry may exist without any component, and toLong(0) needs the first one.
    if (found == m_data->exif.end() || found->count() == 0) return std::nullopt;
    const Exiv2::TypeId type = found->typeId();
    // Only whole-number types count: a 6 stored as a short is returned as 6, the text "6" gives
    // nullopt. The range is not checked here, so a caller may receive 0, 9 or a negative number.
    if (type != Exiv2::unsignedShort && type != Exiv2::unsignedLong && type != Exiv2::signedShort &&
        type != Exiv2::signedLong)
      return std::nullopt;
    return found->toLong(0);
  });
}

QByteArray ImageMetadata::iccProfile() const { return m_data->icc; }

// Builds a new object and leaves this one untouched. If Exiv2 throws midway, the result is empty
// metadata, not a partial selection.
ImageMetadata ImageMetadata::carried(CarriedMetadata policy) const {
  return withExiv2<ImageMetadata>(ImageMetadata(), [&] {
    ImageMetadata out;
    Data& picked = *out.m_data;
    switch (policy) {
      case CarriedMetadata::stripAll:
      case CarriedMetadata::keepColor: break;
      case CarriedMetadata::keepCopyright:
        for (const auto& datum : m_data->exif) {
          if (datum.key() == "Exif.Image.Artist" || datum.key() == "Exif.Image.Copyright") picked.exif.add(datum);
        }
        // Each matching entry is added, so two by-lines stay two.
        for (const auto& datum : m_data->iptc) {
          if (datum.key() == "Iptc.Application2.Byline" || datum.key() == "Iptc.Application2.Copyright")
            picked.iptc.add(datum);
        }
        break;
      case CarriedMetadata::keepAll:
        for (const auto& datum : m_data->exif) {
          // The Exif orientation goes here too, as one of the storage tags; uprightExif puts it
          // back as 1 when any Exif is written.
          if (isCarriedExif(datum)) picked.exif.add(datum);
        }
        picked.iptc = m_data->iptc;
        for (const auto& datum : m_data->xmp) {
          if (datum.key() != "Xmp.tiff.Orientation") picked.xmp.add(datum);
        }
        break;
    }
    return out;
  });
}

QByteArray ImageMetadata::exifForHeif() const {
  return withExiv2<QByteArray>({}, [&] {
    if (m_data->exif.empty()) return QByteArray();
    Exiv2::Blob blob;
    Exiv2::ExifParser::encode(blob, Exiv2::littleEndian, uprightExif(m_data->exif));
    return QByteArray(reinterpret_cast<const char*>(blob.data()), static_cast<qsizetype>(blob.size()));
  });
}

QByteArray ImageMetadata::xmpForHeif() const {
  return withExiv2<QByteArray>({}, [&] {
    Exiv2::XmpData xmp = uprightXmp(m_data->xmp);
    // IPTC is merged before the emptiness test, so an image with IPTC entries alone still gets a
    // packet.
    if (!m_data->iptc.empty()) Exiv2::copyIptcToXmp(m_data->iptc, xmp);
    if (xmp.empty()) return QByteArray();
    std::string packet;
    if (Exiv2::XmpParser::encode(packet, xmp, Exiv2::XmpParser::useCompactFormat) != 0) return QByteArray();
    return QByteArray::fromStdString(packet);
  });
}

bool ImageMetadata::embedInto(QByteArray& encoded, const QByteArray& iccProfile) const {
  if (isEmpty() && iccProfile.isEmpty()) return true;
  return withExiv2<bool>(false, [&] {
    auto image = Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte*>(encoded.constData()),
                                           static_cast<long>(encoded.size()));
    if (image.get() == nullptr) return false;
    image->readMetadata();
    // The setters follow readMetadata because reading replaces the image's containers and would
    // discard what had been set.
    image->setExifData(uprightExif(m_data->exif));
    image->setIptcData(m_data->iptc);
    image->setXmpData(uprightXmp(m_data->xmp));
    if (!iccProfile.isEmpty()) {
      Exiv2::DataBuf profile(reinterpret_cast<const Exiv2::byte*>(iccProfile.constData()),
                             static_cast<long>(iccProfile.size()));
      // `false` turns off Exiv2's own validity test of the profile.
      image->setIccProfile(profile, false);
    }
    image->writeMetadata();
    Exiv2::BasicIo& io = image->io();
    // Opening puts the position back at the start, so the read covers the whole rewritten file.
    if (io.open() != 0) return false;
    const long size = io.size();
    Exiv2::DataBuf written = io.read(size);
    io.close();
    // `encoded` is replaced only after a complete read; on every failure above it keeps the bytes
    // it came with.
    if (written.size_ != size || size <= 0) return false;
    encoded = toBytes(written);
    return true;
  });
}

}  // namespace zendrel::app
