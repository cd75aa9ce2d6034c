/*
 * Turns image files into pixels and pixels into encoded HEIC, JPEG, PNG or TIFF bytes, along with
 * the metadata and file dates that go with them. Input comes through readInput, which loads a
 * whole regular file, and then goes to the still or the RAW decoder. The pixels must pass
 * applyOrientation before an encoder sees them, because neither the raster image nor the written
 * metadata carries a rotation. HEIC takes its metadata during encoding, while the other formats
 * get it afterwards through embedInto. The functions keep no state between calls and report
 * failure through an empty optional or a CodecFailure.
 */
#include "platform/imagecodec/platform_image_codec.h"

#include <QFile>
#include <QUuid>

#include <fcntl.h>
#include <sys/stat.h>
#include <turbojpeg.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <span>
#include <string_view>
#include <system_error>

#include "convert/convert.h"
#include "format/format.h"
#include "platform/files/file_names.h"
#include "platform/files/file_ops.h"
#include "platform/imagecodec/file_replace.h"
#include "platform/imagecodec/heif_codec.h"
#include "platform/imagecodec/image_decoder.h"
#include "platform/imagecodec/raw_decoder.h"
#include "raster/raster.h"

namespace zendrel::app {

namespace raster = zendrel_core::raster;

QString describe(PlatformCodecError error) {
  // With no default case, a compiler can warn about an enumerator that has no text. The empty
  // string after the switch covers values outside the enumeration.
  switch (error) {
    case PlatformCodecError::decodeFailed: return PlatformImageCodec::tr("Could not read the image.");
    case PlatformCodecError::unsupportedRaw: return PlatformImageCodec::tr("Could not read this RAW file.");
    case PlatformCodecError::encodeFailed: return PlatformImageCodec::tr("Could not encode the image.");
    case PlatformCodecError::writeFailed: return PlatformImageCodec::tr("Could not write the converted image.");
  }
  return {};
}

namespace {

// Opens a regular file for reading without ever blocking on a FIFO or device; -1 otherwise.
int openRegular(const FilePath& path, struct stat& info) {
  const int fd = ::open(path.data(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return -1;
  // The type is checked on the open descriptor, not on the path, so the file examined is the one
  // that gets read. On success the caller owns the descriptor and finds the size in `info`.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// read may deliver less than asked: of 100 bytes it can return 60, and the loop then asks for the
// other 40. Reaching the end early is a failure, so a file that shrank after its size was taken is
// refused. A size of 0 succeeds at once.
bool readFully(int fd, char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t got = ::read(fd, data, size);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    data += got;
    size -= static_cast<std::size_t>(got);
  }
  return true;
}

// The first bytes of a regular file (fewer when it is shorter); nullopt when it cannot be read.
std::optional<QByteArray> readHead(const FilePath& path, std::size_t count) {
  struct stat info {};
  const int fd = openRegular(path, info);
  if (fd < 0) return std::nullopt;
  // The buffer takes the smaller of the two sizes: a 10-byte file gives a 10-byte head even when
  // 64 are asked for, which keeps readFully from failing on short files.
  QByteArray head(static_cast<qsizetype>(std::min<std::uint64_t>(count, static_cast<std::uint64_t>(info.st_size))),
                  Qt::Uninitialized);
  const bool ok = readFully(fd, head.data(), static_cast<std::size_t>(head.size()));
  ::close(fd);
  if (!ok) return std::nullopt;
  return head;
}

// A view without ownership; `bytes` must outlive it and stay unmodified.
std::span<const std::uint8_t> spanOf(const QByteArray& bytes) {
  return {reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())};
}

bool startsWith(std::span<const std::uint8_t> bytes, std::size_t offset, std::string_view text) {
  // The length is tested first, so a head shorter than the signature simply does not match and
  // memcmp stays within the data.
  return bytes.size() >= offset + text.size() && std::memcmp(bytes.data() + offset, text.data(), text.size()) == 0;
}

// Camera RAW formats with a signature of their own. DNG, NEF, ARW and most others are TIFF structures that only
// their extension tells apart from an ordinary TIFF.
bool hasRawSignature(std::span<const std::uint8_t> head) {
  using namespace std::string_view_literals;
  // The sv suffix keeps the zero bytes inside signatures: "IIU\0"sv compares four bytes, where a
  // plain C string would end after three.
  if (startsWith(head, 0, "FUJIFILMCCD-RAW"sv)) return true;                           // RAF
  if (startsWith(head, 0, "II\x1a\0\0\0HEAPCCDR"sv)) return true;                      // CRW
  // The first four bytes are an ordinary little-endian TIFF header; only the marker at offset 8
  // sets this format apart.
  if (startsWith(head, 0, "II*\0"sv) && startsWith(head, 8, "CR\x02"sv)) return true;  // CR2
  if (startsWith(head, 0, "IIRO"sv) || startsWith(head, 0, "IIRS"sv) || startsWith(head, 0, "MMOR"sv))
    return true;                                    // ORF
  if (startsWith(head, 0, "IIU\0"sv)) return true;  // RW2
  if (startsWith(head, 0, "\0MRM"sv)) return true;  // MRW
  if (startsWith(head, 0, "FOVb"sv)) return true;   // X3F
  // The match starts at offset 4 because an ISO media file opens with the four-byte size of its
  // first box.
  return startsWith(head, 4, "ftypcrx "sv);         // CR3
}

// hasRawSignature looks at no more than the first 15 bytes; isHeic hands the same head to
// hasHeifBrand.
constexpr std::size_t kHeadBytes = 64;

struct TurboJpegDestroy {
  void operator()(void* handle) const { tjDestroy(handle); }
};

std::optional<QByteArray> encodeJpeg(const DecodedImage& image, int quality) {
  // A fresh handle for every image: TurboJPEG handles keep state between calls.
  std::unique_ptr<void, TurboJpegDestroy> handle(tjInitCompress());
  if (!handle) return std::nullopt;
  // Alpha has no place in a JPEG: the image is composited over white as the engine's own conversions do, so a
  // fully transparent pixel comes out white whatever colour it stored.
  const zendrel_core::Bytes flattened = image.hasAlpha ? raster::flatten_on_white(image.pixels) : zendrel_core::Bytes();
  // `flattened` is declared outside this choice so that it lives until compression is done; `rgb`
  // only points into it or into the image.
  const std::uint8_t* rgb = image.hasAlpha ? flattened.data() : image.pixels.data();
  unsigned char* out = nullptr;
  unsigned long size = 0;
  // The 0 after the width tells TurboJPEG that rows are packed without padding. Quality is clamped
  // to 1..100, the range the library accepts, so a percentage of 0 is encoded as 1.
  const int status = tjCompress2(handle.get(), rgb, static_cast<int>(image.width), 0, static_cast<int>(image.height),
                                 TJPF_RGB, &out, &size, TJSAMP_420, std::clamp(quality, 1, 100), 0);
  // TurboJPEG allocates the output itself, as `out` starts null, and such a buffer has to go back
  // through tjFree. Taking ownership before the status check releases it on failure as well.
  std::unique_ptr<unsigned char, decltype(&tjFree)> owned(out, &tjFree);
  if (status != 0 || out == nullptr || size == 0) return std::nullopt;
  return QByteArray(reinterpret_cast<const char*>(out), static_cast<qsizetype>(size));
}

// Moves the pixels out, so `image` has none afterwards, but its size and ICC profile can still be
// read. The orientation is not passed on and must have been applied already.
raster::Image toRaster(DecodedImage& image) {
  raster::Image out;
  out.width = image.width;
  out.height = image.height;
  out.kind = image.hasAlpha ? raster::PixelKind::RGBA8 : raster::PixelKind::RGB8;
  out.pixels = std::move(image.pixels);
  return out;
}

QByteArray fromBytes(const zendrel_core::Bytes& bytes) {
  return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

}  // namespace

// An extension that names an image type decides; only a name without one is judged by its first bytes.
bool PlatformImageCodec::isRaw(const FilePath& path) {
  if (const std::optional<ImageType> type = imageTypeOfPath(path)) return *type == ImageType::raw;
  const auto head = readHead(path, kHeadBytes);
  return head && hasRawSignature(spanOf(*head));
}

// Decides in the same order as isRaw: HEIF content under a name of another image type is not
// reported as HEIC, and a file that cannot be read gives false.
bool PlatformImageCodec::isHeic(const FilePath& path) {
  if (const std::optional<ImageType> type = imageTypeOfPath(path)) return *type == ImageType::heic;
  const auto head = readHead(path, kHeadBytes);
  return head && hasHeifBrand(spanOf(*head));
}

std::optional<QByteArray> PlatformImageCodec::readInput(const FilePath& path) {
  struct stat info {};
  const int fd = openRegular(path, info);
  if (fd < 0) return std::nullopt;
  std::optional<QByteArray> bytes;
  // A file larger than the decoded limit cannot decode within it either.
  if (info.st_size > 0 && static_cast<std::uint64_t>(info.st_size) <= kDecodedLimit) {
    try {
      QByteArray content(static_cast<qsizetype>(info.st_size), Qt::Uninitialized);
      if (readFully(fd, content.data(), static_cast<std::size_t>(content.size()))) bytes = std::move(content);
    } catch (const std::bad_alloc&) {}
  }
  ::close(fd);
  return bytes;
}

// Returns the pixels as decoded, with any reported orientation still to be applied by the caller.
std::variant<DecodedImage, CodecFailure> PlatformImageCodec::decodeStill(const FilePath& path) {
  const CodecFailure unreadable{PlatformCodecError::decodeFailed, {}};
  const auto bytes = readInput(path);
  if (!bytes) return unreadable;
  const std::span<const std::uint8_t> data = spanOf(*bytes);
  std::optional<DecodedImage> decoded;
  // A name of the HEIC type commits to libheif, so a JPEG carrying such a name is refused. Every
  // other name, including one without a known type, is decoded by content.
  if (imageTypeOfPath(path) == ImageType::heic) {
    if (!hasHeifBrand(data)) return unreadable;
    decoded = decodeHeif(data);
  } else {
    // The engine's rule, on the format the content is detected as, as the engine's conversions detect it.
    if (auto refusal = zendrel_core::convert::animated_source_refusal(data, zendrel_core::format::detect(data)))
      return CodecFailure{std::nullopt, QString::fromStdString(*refusal)};
    decoded = decodeImageBytes(data);
  }
  if (!decoded) return unreadable;
  return std::move(*decoded);
}

// For callers that need only the image: the reason for a failure is dropped.
std::optional<DecodedImage> PlatformImageCodec::decodeImage(const FilePath& path) {
  auto decoded = decodeStill(path);
  if (auto* image = std::get_if<DecodedImage>(&decoded)) return std::move(*image);
  return std::nullopt;
}

// Does not check that the file is RAW; the caller decides that beforehand, for example with isRaw.
std::optional<DecodedImage> PlatformImageCodec::decodeRaw(const FilePath& path) {
  const auto bytes = readInput(path);
  if (!bytes) return std::nullopt;
  return decodeRawImage(spanOf(*bytes));
}

// On success the caller owns the returned folder and has to remove it together with the PNG.
std::variant<TemporaryPng, CodecFailure> PlatformImageCodec::decodeToTemporaryPng(const FilePath& input, bool isRaw) {
  std::optional<DecodedImage> decoded;
  if (isRaw) {
    decoded = decodeRaw(input);
    if (!decoded) return CodecFailure{PlatformCodecError::unsupportedRaw, {}};
  } else {
    auto still = decodeStill(input);
    if (auto* failed = std::get_if<CodecFailure>(&still)) return std::move(*failed);
    decoded = std::move(std::get<DecodedImage>(still));
  }
  if (!applyOrientation(*decoded)) return CodecFailure{PlatformCodecError::decodeFailed, {}};

  const QByteArray icc = decoded->iccProfile;
  auto png = raster::encode_png(toRaster(*decoded), zendrel_core::CancelFlag::never());
  if (!png) return CodecFailure{PlatformCodecError::encodeFailed, {}};
  QByteArray bytes = fromBytes(*png);
  // Empty metadata is embedded on purpose: only the colour profile goes into the temporary PNG.
  if (!ImageMetadata().embedInto(bytes, icc)) return CodecFailure{PlatformCodecError::encodeFailed, {}};

  // A new UUID for each call gives every conversion its own folder, so two inputs with the same
  // stem do not overwrite each other while the PNG keeps a recognisable name.
  const FilePath folder = files::temporaryDirectory().child(
      "ZendrelBridge-" + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper().toLatin1());
  std::error_code error;
  std::filesystem::create_directories(std::filesystem::path(folder.bytes().toStdString()), error);
  if (error) return CodecFailure{std::nullopt, QString::fromLocal8Bit(error.message().c_str())};

  const FilePath path = folder.child(FilePath::fromText(QFile::decodeName(input.stem())).bytes() + ".png");
  if (!writeFileReplacing(path, bytes)) {
    // The caller never learns of the folder when this fails, so it goes here.
    files::removeTree(folder);
    return CodecFailure{PlatformCodecError::writeFailed, {}};
  }
  return TemporaryPng{path, folder};
}

// The image is taken by value because encoding consumes it: it is turned in place and toRaster
// moves its pixels out.
std::optional<QByteArray> PlatformImageCodec::encode(DecodedImage image, ImageEncoding encoding,
                                                     std::optional<double> quality, const ImageMetadata& carried,
                                                     const EncodeLimits& limits) {
  // The encoders work from width and height, so the buffer must match exactly: 2 rows of 12 bytes
  // need 24 bytes, and a shorter buffer would be read past its end.
  if (image.width == 0 || image.height == 0 || image.pixels.size() != image.rowBytes() * image.height)
    return std::nullopt;
  if (!applyOrientation(image)) return std::nullopt;
  // Maps 0..1 to a percentage: 0.85 gives 85, 1.7 is clamped to 100, and no value means 90.
  // Rounding matters because 0.29 * 100 falls just below 29 in floating point and truncation would
  // give 28. PNG and TIFF ignore the number.
  const int percent = quality ? static_cast<int>(std::lround(std::clamp(*quality, 0.0, 1.0) * 100.0)) : 90;
  try {
    std::optional<QByteArray> bytes;
    switch (encoding) {
      // Returns directly, since the metadata is handed to the encoder and embedInto must not
      // follow. Only this encoder receives the thread count and the stop signal.
      case ImageEncoding::heic:
        return encodeHeicStoppable(image, percent, carried.exifForHeif(), carried.xmpForHeif(), limits.threads,
                                   limits.stop);
      case ImageEncoding::jpeg: bytes = encodeJpeg(image, percent); break;
      case ImageEncoding::png:
        if (auto png = raster::encode_png(toRaster(image), zendrel_core::CancelFlag::never())) bytes = fromBytes(*png);
        break;
      case ImageEncoding::tiff: {
        raster::TiffEncodeOptions options;
        options.compression = raster::TiffCompression::Deflate;
        // The predictor stores differences between neighbouring pixels, which Deflate usually
        // packs tighter; the decoded pixels stay the same.
        options.predictor = true;
        if (!image.iccProfile.isEmpty()) {
          const auto* data = reinterpret_cast<const std::uint8_t*>(image.iccProfile.constData());
          options.tags.icc_profile = zendrel_core::Bytes(data, data + image.iccProfile.size());
        }
        if (auto tiff = raster::encode_tiff(toRaster(image), options, zendrel_core::CancelFlag::never()))
          bytes = fromBytes(*tiff);
        break;
      }
    }
    // The profile is still there because toRaster took only the pixels. If embedding fails the
    // whole result is dropped, so no file goes out silently without the metadata it should keep.
    if (!bytes || !carried.embedInto(*bytes, image.iccProfile)) return std::nullopt;
    return bytes;
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
}

std::optional<FileDates> PlatformImageCodec::readDates(const FilePath& path) {
  struct stat info {};
  if (::stat(path.data(), &info) != 0) return std::nullopt;
  return FileDates{info.st_atim, info.st_mtim};
}

// utimensat expects the access time first and the modification time second. Its result is ignored,
// so a file whose dates cannot be set is no failure of the conversion.
void PlatformImageCodec::applyDates(const FilePath& path, const FileDates& dates) {
  const timespec times[2] = {dates.accessed, dates.modified};
  (void)::utimensat(AT_FDCWD, path.data(), times, 0);
}

void PlatformImageCodec::copyDates(const FilePath& from, const FilePath& to) {
  if (const auto dates = readDates(from)) applyDates(to, *dates);
}

std::optional<ImageMetadata> PlatformImageCodec::sourceProperties(const FilePath& path) {
  const auto bytes = readInput(path);
  if (!bytes) return std::nullopt;
  return ImageMetadata::readFromMemory(spanOf(*bytes));
}

ImageMetadata PlatformImageCodec::metadataProps(CarriedMetadata policy, const FilePath& source) {
  // These policies keep no entries, so the source is not even opened; the colour profile travels
  // with the pixels.
  if (policy == CarriedMetadata::stripAll || policy == CarriedMetadata::keepColor) return {};
  const auto properties = sourceProperties(source);
  // An unreadable source yields empty metadata, which lets the caller go on without it.
  return properties ? properties->carried(policy) : ImageMetadata();
}

}  // namespace zendrel::app
