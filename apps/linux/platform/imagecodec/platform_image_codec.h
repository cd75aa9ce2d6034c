#pragma once
// The platform codecs of the batch model: HEIC/HEIF and camera RAW inputs, and every conversion to HEIC, are
// decoded and encoded here instead of by the engine. This gathers what that needs: recognising such inputs,
// decoding them (libheif, LibRaw, and the engine's raster layer or libwebp/libavif/libjxl for the other
// sources a conversion to HEIC may bring), the temporary PNG handed to the engine for targets only it writes,
// the encoders of the route's own targets (HEIC, JPEG, PNG, TIFF), the metadata a re-encoded file keeps, file
// sizes and file dates.
//
// Everything is static and may be called from any thread. A decoded image reports its orientation; `encode`
// turns the pixels upright and writes orientation 1. Files whose extension says HEIC/HEIF must hold HEIF and
// files whose extension says RAW must be read by LibRaw: a misnamed file is a decoding failure, not a surprise
// conversion.
//
// This layer alone reaches past the engine's C interface: it links the engine's raster layer (raster/raster.h) to
// decode PNG, JPEG, GIF, TIFF, BMP and ICO, orient and flatten pixels and encode PNG and TIFF exactly as the engine
// does, since the interface carries files, not pixels; and it asks the engine's conversion rule whether a source is
// animated (convert/convert.h), so a conversion to HEIC refuses what the engine's conversions refuse. The exception
// is stated in the build (zendrel_imagecodec); no engine type appears in this layer's headers.

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <cstdint>
#include <ctime>
#include <functional>
#include <optional>
#include <utility>
#include <variant>

#include "platform/files/file_path.h"
#include "platform/imagecodec/decoded_image.h"
#include "platform/imagecodec/image_metadata.h"

namespace zendrel::app {

// The route's own failures; their descriptions are the texts rows show.
enum class PlatformCodecError { decodeFailed, unsupportedRaw, encodeFailed, writeFailed };

[[nodiscard]] QString describe(PlatformCodecError error);

// A failure that is either one of ours or another's, whose text is shown as it was given: the file system's, or the
// engine's refusal of an animated source.
struct CodecFailure {
  std::optional<PlatformCodecError> error;
  QString systemText;

  [[nodiscard]] QString text() const { return error ? describe(*error) : systemText; }
  bool operator==(const CodecFailure&) const = default;
};

// The formats the platform encoders write.
enum class ImageEncoding { jpeg, png, heic, tiff };

// Access and modification times (creation times cannot be set on Linux).
struct FileDates {
  timespec accessed{};
  timespec modified{};
};

// What an encoding may take of the machine: the batch's thread budget (none or 0: every CPU this thread may run on),
// and a stop, asked every few milliseconds while a long encoding runs, that ends it at once (it then gives
// nothing). The HEIC encoder, which alone can run for seconds on every core, keeps to both.
struct EncodeLimits {
  std::optional<std::uint32_t> threads;
  std::function<bool()> stop;
};

// The temporary PNG of a bridge conversion: the file, and the folder the caller removes when done with it. Both are
// text paths, which the engine may be handed.
struct TemporaryPng {
  FilePath path;
  FilePath folder;
};

class PlatformImageCodec {
  Q_DECLARE_TR_FUNCTIONS(PlatformImageCodec)

 public:
  PlatformImageCodec() = delete;

  // Type tests, by the extension (lower-cased) first; a file whose extension names no known image type is tested
  // by its first bytes. An unreadable file fails the content test.
  [[nodiscard]] static bool isRaw(const FilePath& path);
  [[nodiscard]] static bool isHeic(const FilePath& path);

  // Decodes any image the route accepts (HEIF by libheif, the rest by content) with its orientation 1..8 (1 when
  // the file stores none or a value outside 1..8). An animated GIF, WebP or PNG is refused with the engine's own
  // text for it, as the engine's conversions refuse it: its first frame alone would drop the others. Anything that
  // cannot be decoded is decodeFailed.
  [[nodiscard]] static std::variant<DecodedImage, CodecFailure> decodeStill(const FilePath& path);
  // The image decodeStill gives, or nullopt for either failure.
  [[nodiscard]] static std::optional<DecodedImage> decodeImage(const FilePath& path);
  // Develops a camera RAW file; nullopt when LibRaw cannot.
  [[nodiscard]] static std::optional<DecodedImage> decodeRaw(const FilePath& path);

  // Decodes the input (as RAW when asked), turns it upright and writes it as a PNG with its ICC profile into a
  // fresh "ZendrelBridge-<UUID>" folder in the temporary directory, named after the input with ".png" (a name
  // that is not text is shown there as text: the folder is private, and nothing else is in it).
  [[nodiscard]] static std::variant<TemporaryPng, CodecFailure> decodeToTemporaryPng(const FilePath& input, bool isRaw);

  // Encodes the image, turned upright, as `encoding` at `quality` (0..1, JPEG and HEIC only; others ignore it)
  // with the carried metadata and the image's ICC profile, within `limits`; nullopt when encoding fails or was
  // stopped.
  [[nodiscard]] static std::optional<QByteArray> encode(DecodedImage image, ImageEncoding encoding,
                                                        std::optional<double> quality, const ImageMetadata& carried,
                                                        const EncodeLimits& limits = {});

  // Dates. copyDates reads the source's and sets them on the destination; nothing happens when the source's
  // cannot be read, and a failure to set them is ignored.
  [[nodiscard]] static std::optional<FileDates> readDates(const FilePath& path);
  static void applyDates(const FilePath& path, const FileDates& dates);
  static void copyDates(const FilePath& from, const FilePath& to);

  // The source's metadata; nullopt when it cannot be read.
  [[nodiscard]] static std::optional<ImageMetadata> sourceProperties(const FilePath& path);
  // What a file re-encoded from `source` keeps under `policy`; empty when the source's cannot be read.
  [[nodiscard]] static ImageMetadata metadataProps(CarriedMetadata policy, const FilePath& source);

  // The bytes of a file that the decoders may read: a regular file no larger than the decoded limit.
  [[nodiscard]] static std::optional<QByteArray> readInput(const FilePath& path);
};

}  // namespace zendrel::app
