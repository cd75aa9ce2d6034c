#pragma once
// The Exif, IPTC and XMP of an image file as the platform route carries them to a re-encoded file, read and
// written with Exiv2. The ICC profile is not part of this: it travels with the pixels (DecodedImage) and is kept
// under every policy, because dropping it would change the colours.
//
// Exiv2 0.27 keeps process-wide state and throws; every call into it happens here, under one lock, and no
// exception leaves this file.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

namespace zendrel::app {

// Which metadata a re-encoded file keeps; the engine's metadata policies, in their order.
enum class CarriedMetadata { stripAll, keepColor, keepCopyright, keepAll };

class ImageMetadata {
 public:
  ImageMetadata();
  ~ImageMetadata();
  ImageMetadata(const ImageMetadata& other);
  ImageMetadata& operator=(const ImageMetadata& other);
  ImageMetadata(ImageMetadata&&) noexcept;
  ImageMetadata& operator=(ImageMetadata&&) noexcept;

  // The metadata of an image file held in memory: HEIF through libheif's metadata items, every other format
  // Exiv2 reads through Exiv2; nullopt when it cannot be read.
  [[nodiscard]] static std::optional<ImageMetadata> readFromMemory(std::span<const std::uint8_t> bytes);

  [[nodiscard]] bool isEmpty() const;
  // Every entry's key ("Exif.Image.Artist", "Iptc.Application2.Byline", "Xmp.dc.title"), in stored order; a
  // repeated IPTC dataset is listed once per entry.
  [[nodiscard]] QStringList keys() const;
  // The first entry of that key as text.
  [[nodiscard]] std::optional<QString> value(const QString& key) const;
  // Exif.Image.Orientation, when present and a number.
  [[nodiscard]] std::optional<long> orientation() const;
  // The ICC profile found in the file (JPEG APP2, PNG iCCP, TIFF, WebP, HEIF); empty when none.
  [[nodiscard]] QByteArray iccProfile() const;

  // What a re-encoded file keeps under `policy`: nothing for strip all and keep colour (the colour profile goes
  // with the pixels); the Exif Artist and Copyright and the IPTC By-line and Copyright Notice entries for keep
  // copyright; for keep all, every Exif, IPTC and XMP entry except the orientation and the Exif tags that
  // describe the source's own storage (strips, tiles, samples, raw sensor layout, thumbnails), which would be
  // false of the new file.
  [[nodiscard]] ImageMetadata carried(CarriedMetadata policy) const;

  // For a HEIF file: the Exif as a TIFF structure, and an XMP packet that also holds the IPTC entries (HEIF has
  // no place of its own for IPTC). Empty when there is nothing to write. Exif written anywhere says
  // orientation 1: the pixels it goes with are upright.
  [[nodiscard]] QByteArray exifForHeif() const;
  [[nodiscard]] QByteArray xmpForHeif() const;

  // Writes the metadata and the ICC profile into an encoded JPEG, PNG or TIFF held in memory; false when Exiv2
  // cannot rewrite it. With nothing to write, the bytes stay as they are.
  [[nodiscard]] bool embedInto(QByteArray& encoded, const QByteArray& iccProfile) const;

  struct Data;  // Exiv2's containers; only the source file knows them

 private:
  std::unique_ptr<Data> m_data;
};

}  // namespace zendrel::app
