/*
 * Turns a DecodedImage of 8-bit samples into files of many formats, so that tests can decode them
 * and compare with the source. patternImage or gradientImage fills the pixels, the functions
 * ending in "Of" encode them in memory, and the writers put bytes or TIFF-based files on disk.
 * Apart from jpegOf and a lossy heicOf, the still encoders are set up to keep the samples. The
 * animated PNG and WebP are assembled by hand from the still ones with the chunk helpers in
 * detail, while gifOf draws its own two-colour frames.
 */
#pragma once
// Small images made at test time with the libraries themselves (libheif, TurboJPEG, Qt's PNG writer, Exiv2,
// libtiff, giflib), for the codec's tests and the platform route's.

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QString>
#include <QtEndian>

#include <avif/avif.h>
#include <gif_lib.h>
#include <jxl/encode.h>
#include <libheif/heif.h>
#include <tiffio.h>
#include <turbojpeg.h>
#include <webp/encode.h>
#include <exiv2/exiv2.hpp>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/imagecodec/decoded_image.h"

namespace zendrel::app::testing {

// A pattern in which neighbouring pixels differ in every channel, so turns, flips and lost samples show.
inline DecodedImage patternImage(std::uint32_t width, std::uint32_t height, bool alpha = false) {
  DecodedImage image;
  image.width = width;
  image.height = height;
  image.hasAlpha = alpha;
  // rowBytes() takes no arguments and works from the image itself, so the size and hasAlpha must
  // be set before it is called.
  image.pixels.resize(image.rowBytes() * height);
  for (std::uint32_t y = 0; y < height; ++y) {
    for (std::uint32_t x = 0; x < width; ++x) {
      std::uint8_t* p = image.pixels.data() + image.rowBytes() * y + static_cast<std::size_t>(x) * image.channels();
      // Red follows the column, green the row and blue their sum, so a flip along one axis can be
      // told from a flip along the other. The casts wrap at 256: column 7 gives 290, stored as 34.
      p[0] = static_cast<std::uint8_t>(x * 40 + 10);
      p[1] = static_cast<std::uint8_t>(y * 50 + 20);
      p[2] = static_cast<std::uint8_t>((x + y) * 30 + 5);
      // Alpha falls by 10 a column and stays odd even when it wraps (column 25 gives 5, column 26
      // gives 251), so it does not reach 0. A wholly transparent pixel could lose its colour in an
      // encoder such as libwebp's and spoil an exact comparison.
      if (alpha) p[3] = static_cast<std::uint8_t>(255 - x * 10);
    }
  }
  return image;
}

// A smooth gradient: lossy encoders shrink it a lot, which the "smaller" checks need.
inline DecodedImage gradientImage(std::uint32_t width, std::uint32_t height) {
  DecodedImage image;
  image.width = width;
  image.height = height;
  image.pixels.resize(image.rowBytes() * height);
  for (std::uint32_t y = 0; y < height; ++y) {
    for (std::uint32_t x = 0; x < width; ++x) {
      std::uint8_t* p = image.pixels.data() + image.rowBytes() * y + static_cast<std::size_t>(x) * 3;
      // Dividing by width - 1 makes the last column reach 255: at width 101, column 50 gives 127
      // and column 100 gives 255. A width of 1 divides by 1 instead of 0 and gives 0.
      p[0] = static_cast<std::uint8_t>(x * 255 / (width > 1 ? width - 1 : 1));
      p[1] = static_cast<std::uint8_t>(y * 255 / (height > 1 ? height - 1 : 1));
      // Bit 3 of x ^ y draws a checkerboard of 8 x 8 blocks: (3, 9) gives 10, whose bit is set, so
      // 200; (9, 9) gives 0, so 60.
      p[2] = static_cast<std::uint8_t>(((x ^ y) & 8) != 0 ? 200 : 60);
    }
  }
  return image;
}

// A HEIC of the image; lossless keeps every sample (RGB 4:4:4 with the identity matrix). `orientation` is
// stored as irot/imir boxes, so a decoder must turn the stored pixels to show them.
inline QByteArray heicOf(const DecodedImage& image, bool lossless = true,
                         heif_orientation orientation = heif_orientation_normal, int quality = 90) {
  heif_init(nullptr);
  std::unique_ptr<heif_context, decltype(&heif_context_free)> context(heif_context_alloc(), &heif_context_free);
  heif_encoder* rawEncoder = nullptr;
  if (heif_context_get_encoder_for_format(context.get(), heif_compression_HEVC, &rawEncoder).code != heif_error_Ok)
    return {};
  // libheif hands its objects out as raw pointers; wrapping each one frees it on the early returns
  // too.
  std::unique_ptr<heif_encoder, decltype(&heif_encoder_release)> encoder(rawEncoder, &heif_encoder_release);
  if (lossless) {
    heif_encoder_set_lossless(encoder.get(), 1);
    // The lossless switch covers the coding step alone. With subsampled chroma, colour would
    // already be averaged over neighbouring pixels before it.
    heif_encoder_set_parameter_string(encoder.get(), "chroma", "444");
  } else {
    heif_encoder_set_lossy_quality(encoder.get(), quality);
  }
  heif_image* rawImage = nullptr;
  const int width = static_cast<int>(image.width);
  const int height = static_cast<int>(image.height);
  heif_image_create(width, height, heif_colorspace_RGB,
                    image.hasAlpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB, &rawImage);
  std::unique_ptr<heif_image, decltype(&heif_image_release)> pixels(rawImage, &heif_image_release);
  heif_image_add_plane(pixels.get(), heif_channel_interleaved, width, height, 8);
  int stride = 0;
  std::uint8_t* plane = heif_image_get_plane(pixels.get(), heif_channel_interleaved, &stride);
  // The plane's stride may be longer than a row of the source, so the rows are copied one by one
  // and not as a single block.
  for (std::uint32_t y = 0; y < image.height; ++y)
    std::memcpy(plane + static_cast<std::size_t>(stride) * y, image.pixels.data() + image.rowBytes() * y,
                image.rowBytes());
  if (!image.iccProfile.isEmpty())
    heif_image_set_raw_color_profile(pixels.get(), "prof", image.iccProfile.constData(),
                                     static_cast<size_t>(image.iccProfile.size()));

  std::unique_ptr<heif_encoding_options, decltype(&heif_encoding_options_free)> options(heif_encoding_options_alloc(),
                                                                                        &heif_encoding_options_free);
  std::unique_ptr<heif_color_profile_nclx, decltype(&heif_nclx_color_profile_free)> nclx(
      heif_nclx_color_profile_alloc(), &heif_nclx_color_profile_free);
  if (lossless) {
    // This matrix stores green, blue and red as the three planes without mixing them, and the full
    // range avoids scaling, so no sample is rounded.
    nclx->matrix_coefficients = heif_matrix_coefficients_RGB_GBR;
    nclx->full_range_flag = 1;
    // The options hold just a pointer, so nclx has to stay alive until the encode call below is
    // done.
    options->output_nclx_profile = nclx.get();
  }
  options->image_orientation = orientation;
  if (heif_context_encode_image(context.get(), pixels.get(), encoder.get(), options.get(), nullptr).code !=
      heif_error_Ok)
    return {};
  QByteArray out;
  // The callback is a C function pointer, so the lambda captures nothing and reaches the result
  // through userdata, which is the &out given to heif_context_write. It appends, so output
  // arriving in several pieces still adds up.
  heif_writer writer{1, [](heif_context*, const void* data, size_t size, void* userdata) {
                       static_cast<QByteArray*>(userdata)->append(static_cast<const char*>(data),
                                                                  static_cast<qsizetype>(size));
                       return heif_error{heif_error_Ok, heif_suberror_Unspecified, "ok"};
                     }};
  heif_context_write(context.get(), &writer, &out);
  return out;
}

inline QByteArray jpegOf(const DecodedImage& image, int quality = 90) {
  tjhandle handle = tjInitCompress();
  // A null pointer with size 0 asks TurboJPEG to allocate the output itself, which is why tjFree
  // must release it.
  unsigned char* out = nullptr;
  unsigned long size = 0;
  // The 0 after the width is the pitch and means rows without padding. JPEG has no alpha, so RGBX
  // steps over the fourth byte, and 4:4:4 keeps full colour resolution.
  tjCompress2(handle, image.pixels.data(), static_cast<int>(image.width), 0, static_cast<int>(image.height),
              image.hasAlpha ? TJPF_RGBX : TJPF_RGB, &out, &size, TJSAMP_444, quality, 0);
  // Makes a copy, so the library's buffer can be freed right after.
  QByteArray bytes(reinterpret_cast<const char*>(out), static_cast<qsizetype>(size));
  tjFree(out);
  tjDestroy(handle);
  return bytes;
}

inline QByteArray webpOf(const DecodedImage& image) {
  std::uint8_t* out = nullptr;
  const int width = static_cast<int>(image.width);
  const int height = static_cast<int>(image.height);
  const int stride = static_cast<int>(image.rowBytes());
  // libwebp allocates the output and returns 0 on failure, which yields an empty array below.
  const std::size_t size = image.hasAlpha ? WebPEncodeLosslessRGBA(image.pixels.data(), width, height, stride, &out)
                                          : WebPEncodeLosslessRGB(image.pixels.data(), width, height, stride, &out);
  QByteArray bytes(reinterpret_cast<const char*>(out), static_cast<qsizetype>(size));
  WebPFree(out);
  return bytes;
}

// A lossless AVIF (4:4:4, identity matrix) whose irot box turns it `quarterTurns` times anti-clockwise.
inline QByteArray avifOf(const DecodedImage& image, std::uint8_t quarterTurns = 0) {
  avifImage* yuv = avifImageCreate(image.width, image.height, 8, AVIF_PIXEL_FORMAT_YUV444);
  // The identity matrix carries RGB through unmixed and needs the 4:4:4 format chosen above;
  // together with full range it leaves the samples as they are.
  yuv->matrixCoefficients = AVIF_MATRIX_COEFFICIENTS_IDENTITY;
  yuv->yuvRange = AVIF_RANGE_FULL;
  if (quarterTurns != 0) {
    // The angle counts only when this flag marks the irot property as present.
    yuv->transformFlags |= AVIF_TRANSFORM_IROT;
    yuv->irot.angle = quarterTurns;
  }
  avifRGBImage rgb;
  avifRGBImageSetDefaults(&rgb, yuv);
  rgb.format = image.hasAlpha ? AVIF_RGB_FORMAT_RGBA : AVIF_RGB_FORMAT_RGB;
  rgb.depth = 8;
  // avifRGBImage has a non-const pointer because it also serves decoding; the conversion to YUV
  // just reads through it.
  rgb.pixels = const_cast<std::uint8_t*>(image.pixels.data());
  rgb.rowBytes = static_cast<std::uint32_t>(image.rowBytes());
  avifImageRGBToYUV(yuv, &rgb);
  avifEncoder* encoder = avifEncoderCreate();
  encoder->minQuantizer = encoder->maxQuantizer = AVIF_QUANTIZER_LOSSLESS;
  encoder->minQuantizerAlpha = encoder->maxQuantizerAlpha = AVIF_QUANTIZER_LOSSLESS;
  // The fastest setting gives larger files but, with lossless quantizers, the same pixels.
  encoder->speed = 10;
  avifRWData output = AVIF_DATA_EMPTY;
  QByteArray bytes;
  // A failed encode leaves bytes empty and still falls through to the three frees.
  if (avifEncoderWrite(encoder, yuv, &output) == AVIF_RESULT_OK)
    bytes = QByteArray(reinterpret_cast<const char*>(output.data), static_cast<qsizetype>(output.size));
  avifRWDataFree(&output);
  avifEncoderDestroy(encoder);
  avifImageDestroy(yuv);
  return bytes;
}

// A lossless JPEG XL whose header asks for the given EXIF-style orientation.
inline QByteArray jxlOf(const DecodedImage& image, JxlOrientation orientation = JXL_ORIENT_IDENTITY) {
  std::unique_ptr<JxlEncoder, decltype(&JxlEncoderDestroy)> encoder(JxlEncoderCreate(nullptr), &JxlEncoderDestroy);
  JxlBasicInfo info;
  JxlEncoderInitBasicInfo(&info);
  info.xsize = image.width;
  info.ysize = image.height;
  info.bits_per_sample = 8;
  info.num_color_channels = 3;
  // JPEG XL counts alpha as an extra channel and not as a colour channel, so num_color_channels
  // stays 3 and alpha_bits must agree with this count.
  info.num_extra_channels = image.hasAlpha ? 1 : 0;
  info.alpha_bits = image.hasAlpha ? 8 : 0;
  info.orientation = orientation;
  // Without this the encoder would convert to its own XYB colour space, which rules out lossless
  // coding. The basic info and the colour encoding must both be set before a frame is added.
  info.uses_original_profile = JXL_TRUE;
  JxlEncoderSetBasicInfo(encoder.get(), &info);
  JxlColorEncoding colour;
  JxlColorEncodingSetToSRGB(&colour, JXL_FALSE);
  JxlEncoderSetColorEncoding(encoder.get(), &colour);
  JxlEncoderFrameSettings* settings = JxlEncoderFrameSettingsCreate(encoder.get(), nullptr);
  JxlEncoderSetFrameLossless(settings, JXL_TRUE);
  const JxlPixelFormat format{image.channels(), JXL_TYPE_UINT8, JXL_NATIVE_ENDIAN, 0};
  JxlEncoderAddImageFrame(settings, &format, image.pixels.data(), image.pixels.size());
  // Tells the encoder that no more frames follow; without it the output would not be finished.
  JxlEncoderCloseInput(encoder.get());
  std::vector<std::uint8_t> out(1 << 16);
  std::uint8_t* next = out.data();
  std::size_t available = out.size();
  // One call with one 64 KiB buffer: an image that needs more makes the encoder ask for more room
  // instead of reporting success, and the result is empty. next has moved past the bytes written,
  // so its distance from the start is their count.
  if (JxlEncoderProcessOutput(encoder.get(), &next, &available) != JXL_ENC_SUCCESS) return {};
  return QByteArray(reinterpret_cast<const char*>(out.data()), static_cast<qsizetype>(next - out.data()));
}

inline QImage qimageOf(const DecodedImage& image) {
  QImage out(static_cast<int>(image.width), static_cast<int>(image.height),
             image.hasAlpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
  // QImage pads its scan lines to 4 bytes: an RGB row 5 pixels wide has 15 bytes but takes 16, so
  // a single block copy would slant the picture.
  for (std::uint32_t y = 0; y < image.height; ++y)
    std::memcpy(out.scanLine(static_cast<int>(y)), image.pixels.data() + image.rowBytes() * y, image.rowBytes());
  return out;
}

inline bool writeBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  // A short write counts as a failure too.
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

inline QByteArray readBytes(const QString& path) {
  QFile file(path);
  // A file that cannot be opened and an empty one both give an empty array.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool writePng(const QString& path, const DecodedImage& image) { return qimageOf(image).save(path, "PNG"); }

inline QByteArray pngOf(const DecodedImage& image) {
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  qimageOf(image).save(&buffer, "PNG");
  return png;
}

// Sets Exif, IPTC or XMP entries of an image file (by Exiv2 key; Exif.Image.Orientation as a number).
inline bool setMetadata(const QString& path, const std::vector<std::pair<std::string, std::string>>& entries) {
  try {
    auto image = Exiv2::ImageFactory::open(path.toStdString());
    // The existing entries are loaded first because writeMetadata stores the image's whole set;
    // skipping this would drop what the file already had.
    image->readMetadata();
    for (const auto& [key, value] : entries) {
      // The number is parsed by stoi, which throws on other text. rfind with position 0 below is a
      // "starts with" test, and a key with neither prefix is taken as XMP.
      if (key == "Exif.Image.Orientation")
        image->exifData()[key] = static_cast<std::uint16_t>(std::stoi(value));
      else if (key.rfind("Exif.", 0) == 0)
        image->exifData()[key] = value;
      else if (key.rfind("Iptc.", 0) == 0)
        image->iptcData()[key] = value;
      else
        image->xmpData()[key] = value;
    }
    // Comes after the loop, so a bad key or value throws before the file is touched, and the
    // caller gets false.
    image->writeMetadata();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// An ICC-shaped block: the size field and the "acsp" signature are right; nothing reads the rest.
inline QByteArray fakeIccProfile(int size = 200) {
  QByteArray icc(size, '\x11');
  icc[0] = 0;
  // The size is big-endian in the first four bytes: 200 is 0, 0, 0, 200. The upper two are fixed
  // at 0, so size must stay below 65,536, and at least 40 for the signature at offset 36.
  icc[1] = 0;
  icc[2] = static_cast<char>((size >> 8) & 0xff);
  icc[3] = static_cast<char>(size & 0xff);
  std::memcpy(icc.data() + 36, "acsp", 4);
  return icc;
}

// A tiny DNG: a 16-bit RGGB mosaic with an identity colour matrix, as a camera would store it.
inline bool writeDng(const QString& path, std::uint32_t width, std::uint32_t height, std::uint16_t orientation = 1) {
  TIFF* tiff = TIFFOpen(QFile::encodeName(path).constData(), "w");
  if (tiff == nullptr) return false;
  static const std::uint8_t version[4] = {1, 4, 0, 0};
  static const std::uint16_t repeat[2] = {2, 2};
  // Read row by row over the 2 x 2 block: red and green, then green and blue.
  static const std::uint8_t pattern[4] = {0, 1, 1, 2};
  static const float matrix[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  static const float neutral[3] = {1, 1, 1};
  TIFFSetField(tiff, TIFFTAG_SUBFILETYPE, 0);
  TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, width);
  TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, height);
  TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 16);
  TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, 1);
  TIFFSetField(tiff, TIFFTAG_COMPRESSION, COMPRESSION_NONE);
  TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, 32803);  // colour filter array
  TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
  TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, height);
  TIFFSetField(tiff, TIFFTAG_ORIENTATION, orientation);
  TIFFSetField(tiff, TIFFTAG_MAKE, "Zendrel");
  TIFFSetField(tiff, TIFFTAG_MODEL, "Test");
  TIFFSetField(tiff, TIFFTAG_DNGVERSION, version);
  TIFFSetField(tiff, TIFFTAG_DNGBACKWARDVERSION, version);
  TIFFSetField(tiff, TIFFTAG_UNIQUECAMERAMODEL, "Zendrel Test");
  TIFFSetField(tiff, TIFFTAG_CFAREPEATPATTERNDIM, repeat);
  // TIFFSetField is variadic, so the compiler does not check these arguments. This tag and the two
  // after it take a count before the array, while the version and repeat-size tags take the array
  // alone.
  TIFFSetField(tiff, TIFFTAG_CFAPATTERN, 4, pattern);
  TIFFSetField(tiff, TIFFTAG_COLORMATRIX1, 9, matrix);
  TIFFSetField(tiff, TIFFTAG_ASSHOTNEUTRAL, 3, neutral);
  std::vector<std::uint16_t> row(width);
  bool ok = true;
  for (std::uint32_t y = 0; y < height && ok; ++y) {
    // The remainder keeps the ramp within 16 bits; x = 3, y = 2 gives 2700 + 800 = 3500.
    for (std::uint32_t x = 0; x < width; ++x) row[x] = static_cast<std::uint16_t>((x * 900 + y * 400) % 60000);
    // A failed row ends the loop through ok, and the file is still closed before false is
    // returned.
    ok = TIFFWriteScanline(tiff, row.data(), y, 0) == 1;
  }
  TIFFClose(tiff);
  return ok;
}

// An ordinary 8-bit RGB TIFF (what a RAW extension must not make readable).
inline bool writePlainTiff(const QString& path, std::uint32_t width, std::uint32_t height) {
  TIFF* tiff = TIFFOpen(QFile::encodeName(path).constData(), "w");
  if (tiff == nullptr) return false;
  TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, width);
  TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, height);
  TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 8);
  TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, 3);
  TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
  TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
  TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, height);
  // A flat grey is enough here, since what matters is that the file has neither the DNG tags nor
  // the colour filter mosaic of writeDng.
  std::vector<std::uint8_t> row(static_cast<std::size_t>(width) * 3, 100);
  bool ok = true;
  for (std::uint32_t y = 0; y < height && ok; ++y) ok = TIFFWriteScanline(tiff, row.data(), y, 0) == 1;
  TIFFClose(tiff);
  return ok;
}

// ---- Animations, `frames` frames of a width x height pattern that changes from frame to frame -------------------

// A GIF89a with a two-entry global table, written by giflib.
inline QByteArray gifOf(std::uint16_t width, std::uint16_t height, int frames) {
  QByteArray out;
  int error = 0;
  GifFileType* gif = EGifOpen(
      &out,
      [](GifFileType* file, const GifByteType* data, int size) {
        // UserData is the &out passed to EGifOpen. Returning the full size reports the bytes as
        // written; a smaller number would be an error to giflib.
        static_cast<QByteArray*>(file->UserData)->append(reinterpret_cast<const char*>(data), size);
        return size;
      },
      &error);
  if (gif == nullptr) return {};
  GifColorType colours[2] = {{0, 0, 0}, {255, 255, 255}};
  // giflib wants a power of two for the number of colours. EGifPutScreenDesc takes its own copy of
  // the map, so it can be freed straight after.
  ColorMapObject* map = GifMakeMapObject(2, colours);
  EGifSetGifVersion(gif, true);
  EGifPutScreenDesc(gif, width, height, 1, 0, map);
  GifFreeMapObject(map);
  std::vector<GifPixelType> line(width);
  for (int f = 0; f < frames; ++f) {
    EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr);
    for (int y = 0; y < height; ++y) {
      // A one-pixel checkerboard that inverts with each frame: the pixel at (0, 0) has index 0 in
      // frame 0 and index 1 in frame 1.
      for (int x = 0; x < width; ++x) line[static_cast<std::size_t>(x)] = static_cast<GifPixelType>((x + y + f) % 2);
      EGifPutLine(gif, line.data(), width);
    }
  }
  // Closing writes the trailer byte and frees gif, so out is complete only from here on.
  EGifCloseFile(gif, &error);
  return out;
}

namespace detail {

inline std::uint32_t crc32Of(const QByteArray& bytes) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (const char c : bytes) {
    // Through the unsigned cast, since a negative char would otherwise spread its sign over the
    // upper 24 bits.
    crc ^= static_cast<std::uint8_t>(c);
    // 0u - (crc & 1u) is all ones when the low bit is set and 0 otherwise, so the polynomial is
    // applied without a branch.
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

inline void appendBe32(QByteArray& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.append(static_cast<char>((value >> shift) & 0xFF));
}

// Writes the lowest bytes first and drops whatever lies above the requested count: 319 in 3 bytes
// is 3F 01 00.
inline void appendLe(QByteArray& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// The length covers the payload alone, while the CRC covers the type and the payload. A chunk is
// therefore 12 bytes longer than its payload, which apngOf relies on when it walks the file. type
// must have four characters.
inline QByteArray pngChunk(const char* type, const QByteArray& payload) {
  QByteArray typed = QByteArray(type, 4) + payload;
  QByteArray out;
  appendBe32(out, static_cast<std::uint32_t>(payload.size()));
  out += typed;
  appendBe32(out, crc32Of(typed));
  return out;
}

// fcTL: a frame of the whole canvas shown for a tenth of a second.
inline QByteArray frameControl(std::uint32_t sequence, std::uint32_t width, std::uint32_t height) {
  QByteArray payload;
  // The two zeros are the frame's x and y offsets, placing it at the top left corner.
  for (const std::uint32_t value : {sequence, width, height, 0u, 0u}) appendBe32(payload, value);
  // The length is given because the zero bytes would end the text early if it were read as a C
  // string.
  payload.append("\x00\x01\x00\x0a\x00\x00", 6);  // delay 1/10, dispose none, blend source
  return pngChunk("fcTL", payload);
}

}  // namespace detail

// An APNG: Qt's PNG of the first frame with the animation chunks around its image data; the frames after it repeat
// the first frame's data in fdAT chunks.
inline QByteArray apngOf(std::uint32_t width, std::uint32_t height, int frames) {
  const QByteArray png = pngOf(patternImage(width, height));
  // Qt's file: signature, IHDR, other chunks, the IDAT chunks, IEND. The animation chunks go right after IHDR.
  const qsizetype afterHeader = 8 + 25;
  // IEND has no payload, so it takes the last 12 bytes. The header offset adds up the same way: 8
  // for the signature, then 13 + 12 for IHDR.
  const qsizetype end = png.size() - 12;
  QByteArray control;
  detail::appendBe32(control, static_cast<std::uint32_t>(frames));
  // A play count of 0 repeats the animation without end.
  detail::appendBe32(control, 0);
  // A frame control ahead of the image data makes the ordinary PNG picture the first frame of the
  // animation.
  QByteArray out = png.left(afterHeader) + detail::pngChunk("acTL", control) + detail::frameControl(0, width, height);
  QByteArray imageData;  // the payloads of every IDAT
  // Steps from chunk to chunk by the stored length + 12 and copies each whole, so the CRCs stay
  // valid. IDAT payloads are pieces of one compressed stream, so joining them in order gives data
  // that fits in a single fdAT.
  for (qsizetype at = afterHeader; at < end;) {
    const auto length = static_cast<qsizetype>(qFromBigEndian<quint32>(png.constData() + at));
    out += png.mid(at, length + 12);
    if (png.mid(at + 4, 4) == "IDAT") imageData += png.mid(at + 8, length);
    at += length + 12;
  }
  // Frame controls and fdAT chunks share one numbering without gaps: with three frames the first
  // control has 0, the second frame uses 1 and 2, the third 3 and 4.
  std::uint32_t sequence = 1;
  for (int f = 1; f < frames; ++f) {
    out += detail::frameControl(sequence++, width, height);
    QByteArray frameData;
    detail::appendBe32(frameData, sequence++);
    out += detail::pngChunk("fdAT", frameData + imageData);
  }
  return out + png.right(12);
}

// An animated WebP (VP8X, ANIM and one ANMF a frame, each holding a lossless frame from libwebp).
inline QByteArray animatedWebpOf(std::uint32_t width, std::uint32_t height, int frames) {
  QByteArray body = "VP8X";
  detail::appendLe(body, 10, 4);
  body.append(static_cast<char>(0x02));  // animation
  detail::appendLe(body, 0, 3);
  // WebP stores the canvas and frame sizes minus one, so a width of 320 is written as 319 and a
  // width of 0 cannot be expressed. With the 4 bytes of flags and two 3-byte sizes, the payload is
  // the 10 announced above.
  detail::appendLe(body, width - 1, 3);
  detail::appendLe(body, height - 1, 3);
  body += "ANIM";
  detail::appendLe(body, 6, 4);
  detail::appendLe(body, 0xFFFFFFFFu, 4);  // background
  detail::appendLe(body, 0, 2);            // loop forever
  for (int f = 0; f < frames; ++f) {
    DecodedImage image = patternImage(width, height);
    // Shifts the samples by 60 a frame, wrapping at 256, so neighbouring frames differ everywhere:
    // 10 becomes 70, then 130.
    for (std::uint8_t& sample : image.pixels) sample = static_cast<std::uint8_t>(sample + 60 * f);
    const QByteArray still = webpOf(image);
    // The 12 bytes skipped are "RIFF", the size and "WEBP", which belong to a whole file and not
    // to a frame.
    const QByteArray frame = still.mid(12);  // its VP8L chunk
    QByteArray payload;
    detail::appendLe(payload, 0, 3);  // x / 2
    detail::appendLe(payload, 0, 3);  // y / 2
    detail::appendLe(payload, width - 1, 3);
    detail::appendLe(payload, height - 1, 3);
    detail::appendLe(payload, 100, 3);  // duration in ms
    payload.append(static_cast<char>(0x00));
    payload += frame;
    body += "ANMF";
    detail::appendLe(body, static_cast<std::uint32_t>(payload.size()), 4);
    body += payload;
    // RIFF chunks start at even offsets. The padding byte is not counted in the size written
    // above.
    if (payload.size() % 2 != 0) body.append('\0');
  }
  QByteArray out = "RIFF";
  // The RIFF size counts what follows it: the 4 letters of "WEBP" and the chunks, but not the 8
  // bytes of "RIFF" and the size itself.
  detail::appendLe(out, static_cast<std::uint32_t>(4 + body.size()), 4);
  return out + "WEBP" + body;
}

}  // namespace zendrel::app::testing
