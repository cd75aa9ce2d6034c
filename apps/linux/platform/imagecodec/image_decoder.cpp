/*
 * Turns the bytes of an image file into 8-bit RGB or RGBA pixels with an orientation and an ICC
 * profile. decodeImageBytes recognises the format by its leading bytes and hands the data to one
 * decoder: decodeHeif, libavif, libjxl, libwebp or the engine's raster code. The WebP, AVIF and
 * JPEG XL paths check the declared size before they allocate the pixel buffer that the library
 * writes into. AVIF and JPEG XL pictures come back already turned, while the WebP, TIFF, JPEG and
 * PNG paths report the stored orientation for the caller to apply. A failure on any path ends as
 * nullopt.
 */
#include "platform/imagecodec/image_decoder.h"

#include <avif/avif.h>
#include <jxl/decode.h>
#include <webp/decode.h>

#include <cstring>
#include <exception>
#include <memory>
#include <utility>

#include "platform/imagecodec/heif_codec.h"
#include "platform/imagecodec/image_metadata.h"
#include "raster/raster.h"

namespace zendrel::app {

namespace raster = zendrel_core::raster;

std::uint16_t orientationFromTag(std::optional<long> stored) noexcept {
  // A missing tag, 0 or 9 all become 1, upright; 6 stays 6.
  if (!stored || *stored < 1 || *stored > 8) return 1;
  return static_cast<std::uint16_t>(*stored);
}

namespace {

// Copies the bytes, so a profile outlives the decoder that owned it.
QByteArray bytesOf(const std::uint8_t* data, std::size_t size) {
  if (data == nullptr || size == 0) return {};
  return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// Takes over the pixels without a copy. The image must already be RGB8 or RGBA8, because any kind
// other than RGBA8 counts as having no alpha.
DecodedImage fromRaster(raster::Image&& image) {
  DecodedImage out;
  out.width = image.width;
  out.height = image.height;
  out.hasAlpha = image.kind == raster::PixelKind::RGBA8;
  out.pixels = std::move(image.pixels);
  return out;
}

// ---- the engine's raster formats --------------------------------------------------------------------------

std::optional<DecodedImage> decodeRaster(std::span<const std::uint8_t> bytes, raster::Codec codec) {
  auto decoded = raster::decode_as(bytes, codec, kDecodedLimit);
  if (!decoded || !dimensionsAcceptable(decoded->width, decoded->height, 1)) return std::nullopt;
  // Grey, palette or deeper pixels all end as one of two layouts; alpha is kept only where the
  // source kind has it.
  const auto kind = raster::has_alpha(decoded->kind) ? raster::PixelKind::RGBA8 : raster::PixelKind::RGB8;
  auto eight = raster::convert(*decoded, kind, zendrel_core::CancelFlag::never());
  if (!eight) return std::nullopt;
  DecodedImage out = fromRaster(std::move(*eight));

  // The orientation and profile are read separately from the pixels. When they cannot be read, the
  // picture is still returned with the defaults, and so are formats other than these three.
  if (codec == raster::Codec::Tiff) {
    if (auto tags = raster::read_tiff_tags(bytes)) {
      if (tags->orientation) out.orientation = orientationFromTag(static_cast<long>(*tags->orientation));
      if (tags->icc_profile) out.iccProfile = bytesOf(tags->icc_profile->data(), tags->icc_profile->size());
    }
  } else if (codec == raster::Codec::Jpeg || codec == raster::Codec::Png) {
    if (auto metadata = ImageMetadata::readFromMemory(bytes)) {
      out.orientation = orientationFromTag(metadata->orientation());
      out.iccProfile = metadata->iccProfile();
    }
  }
  return out;
}

// ---- WebP -------------------------------------------------------------------------------------------------

std::optional<DecodedImage> decodeWebp(std::span<const std::uint8_t> bytes) {
  WebPBitstreamFeatures features;
  if (WebPGetFeatures(bytes.data(), bytes.size(), &features) != VP8_STATUS_OK) return std::nullopt;
  // The calls below decode a single still picture, so animated files are turned down.
  if (features.has_animation) return std::nullopt;
  DecodedImage out;
  // Set before the size check, since channels() and rowBytes() depend on it.
  out.hasAlpha = features.has_alpha != 0;
  // The library reports signed sizes; a negative one cast to unsigned would turn into a huge
  // number.
  if (features.width <= 0 || features.height <= 0 ||
      !dimensionsAcceptable(static_cast<std::uint64_t>(features.width), static_cast<std::uint64_t>(features.height),
                            out.channels()))
    return std::nullopt;
  out.width = static_cast<std::uint32_t>(features.width);
  out.height = static_cast<std::uint32_t>(features.height);
  out.pixels.resize(out.rowBytes() * out.height);
  const auto stride = static_cast<int>(out.rowBytes());
  // Writes straight into the buffer of `out`. The layout asked for has to match `hasAlpha`, from
  // which the stride was worked out.
  const std::uint8_t* written =
      out.hasAlpha ? WebPDecodeRGBAInto(bytes.data(), bytes.size(), out.pixels.data(), out.pixels.size(), stride)
                   : WebPDecodeRGBInto(bytes.data(), bytes.size(), out.pixels.data(), out.pixels.size(), stride);
  if (written == nullptr) return std::nullopt;
  if (auto metadata = ImageMetadata::readFromMemory(bytes)) {
    out.orientation = orientationFromTag(metadata->orientation());
    out.iccProfile = metadata->iccProfile();
  }
  return out;
}

// ---- AVIF -------------------------------------------------------------------------------------------------

struct AvifDecoderDestroy {
  void operator()(avifDecoder* decoder) const { avifDecoderDestroy(decoder); }
};

// Applies irot (anti-clockwise quarter turns) and then imir, as the file asks.
bool applyAvifTransforms(const avifImage& source, DecodedImage& image) {
  // The pixels are moved out of `image` and come back only at the end, so after a false return
  // `image` has none and must be dropped.
  raster::Image stored;
  stored.width = image.width;
  stored.height = image.height;
  stored.kind = image.hasAlpha ? raster::PixelKind::RGBA8 : raster::PixelKind::RGB8;
  stored.pixels = std::move(image.pixels);
  if ((source.transformFlags & AVIF_TRANSFORM_IROT) != 0) {
    // The file counts quarter turns anti-clockwise, so angle 1 becomes rotate270 and angle 3
    // rotate90. Angle 0 moves `stored` into `turned`, and it is moved back after the switch.
    zendrel_core::result<raster::Image> turned = raster::Image{};
    switch (source.irot.angle & 3) {
      case 1: turned = raster::rotate270(stored); break;
      case 2: turned = raster::rotate180(stored); break;
      case 3: turned = raster::rotate90(stored); break;
      default: turned = std::move(stored); break;
    }
    if (!turned) return false;
    stored = std::move(*turned);
  }
  // Has to follow the rotation: turning and mirroring do not give the same picture in the other
  // order.
  if ((source.transformFlags & AVIF_TRANSFORM_IMIR) != 0) {
    auto mirrored = source.imir.mode == 0 ? raster::flip_vertical(stored) : raster::flip_horizontal(stored);
    if (!mirrored) return false;
    stored = std::move(*mirrored);
  }
  // A quarter turn swaps the sides, so the size is taken from the result.
  image.width = stored.width;
  image.height = stored.height;
  image.pixels = std::move(stored.pixels);
  return true;
}

std::optional<DecodedImage> decodeAvif(std::span<const std::uint8_t> bytes) {
  std::unique_ptr<avifDecoder, AvifDecoderDestroy> decoder(avifDecoderCreate());
  if (!decoder) return std::nullopt;
  decoder->maxThreads = 1;
  // Accepts files that break the finer rules of the format but can still be decoded.
  decoder->strictFlags = AVIF_STRICT_DISABLED;
  decoder->imageDimensionLimit = kMaxImageSide;
  // This limit counts pixels, so the byte limit is divided by the 4 bytes of an RGBA pixel.
  decoder->imageSizeLimit = static_cast<std::uint32_t>(kDecodedLimit / 4);
  // The decoder reads from `bytes` in place and does not copy them, so they must outlive it.
  if (avifDecoderSetIOMemory(decoder.get(), bytes.data(), bytes.size()) != AVIF_RESULT_OK) return std::nullopt;
  if (avifDecoderParse(decoder.get()) != AVIF_RESULT_OK) return std::nullopt;
  const avifImage* parsed = decoder->image;
  DecodedImage out;
  out.hasAlpha = decoder->alphaPresent != 0;
  // Parsing has read only the headers, so a size that is refused here costs no decoding.
  if (parsed == nullptr || !dimensionsAcceptable(parsed->width, parsed->height, out.channels())) return std::nullopt;
  if (avifDecoderNextImage(decoder.get()) != AVIF_RESULT_OK) return std::nullopt;
  const avifImage* image = decoder->image;
  // Checked once more on the decoded image, as the buffer below is sized from this one.
  if (image == nullptr || !dimensionsAcceptable(image->width, image->height, out.channels())) return std::nullopt;

  out.width = image->width;
  out.height = image->height;
  out.pixels.resize(out.rowBytes() * out.height);
  avifRGBImage rgb;
  avifRGBImageSetDefaults(&rgb, image);
  rgb.format = out.hasAlpha ? AVIF_RGB_FORMAT_RGBA : AVIF_RGB_FORMAT_RGB;
  rgb.depth = 8;
  // libavif writes into the buffer of `out`, so depth, format and row length must describe exactly
  // that buffer.
  rgb.pixels = out.pixels.data();
  rgb.rowBytes = static_cast<std::uint32_t>(out.rowBytes());
  if (avifImageYUVToRGB(image, &rgb) != AVIF_RESULT_OK) return std::nullopt;
  out.iccProfile = bytesOf(image->icc.data, image->icc.size);
  // Comes last, as it works on the finished RGB pixels and not on the planes of the AVIF image.
  if (!applyAvifTransforms(*image, out)) return std::nullopt;
  return out;
}

// ---- JPEG XL ------------------------------------------------------------------------------------------------

struct JxlDecoderFree {
  void operator()(JxlDecoder* decoder) const { JxlDecoderDestroy(decoder); }
};

std::optional<DecodedImage> decodeJxl(std::span<const std::uint8_t> bytes) {
  std::unique_ptr<JxlDecoder, JxlDecoderFree> decoder(JxlDecoderCreate(nullptr));
  if (!decoder) return std::nullopt;
  if (JxlDecoderSubscribeEvents(decoder.get(), JXL_DEC_BASIC_INFO | JXL_DEC_COLOR_ENCODING | JXL_DEC_FULL_IMAGE) !=
      JXL_DEC_SUCCESS)
    return std::nullopt;
  // The input is used in place, so `bytes` must stay valid while the loop runs.
  if (JxlDecoderSetInput(decoder.get(), bytes.data(), bytes.size()) != JXL_DEC_SUCCESS) return std::nullopt;
  // Says that no more input will come, so a file cut short ends the loop below and does not wait
  // for the rest.
  JxlDecoderCloseInput(decoder.get());

  DecodedImage out;
  // Three channels are only a start; the basic info sets the real number before a buffer is asked
  // for. Alignment 0 packs the rows without padding.
  JxlPixelFormat format{3, JXL_TYPE_UINT8, JXL_NATIVE_ENDIAN, 0};
  bool haveInfo = false;
  for (;;) {
    const JxlDecoderStatus status = JxlDecoderProcessInput(decoder.get());
    if (status == JXL_DEC_BASIC_INFO) {
      JxlBasicInfo info;
      if (JxlDecoderGetBasicInfo(decoder.get(), &info) != JXL_DEC_SUCCESS) return std::nullopt;
      out.hasAlpha = info.alpha_bits > 0;
      // The library works out the buffer size from `format`, so its channels must agree with those
      // of `out`.
      format.num_channels = out.channels();
      // Pixels come out turned by the stored orientation: orientations 5..8 swap the sides.
      const bool swapped = info.orientation >= JXL_ORIENT_TRANSPOSE;
      out.width = swapped ? info.ysize : info.xsize;
      out.height = swapped ? info.xsize : info.ysize;
      if (!dimensionsAcceptable(out.width, out.height, out.channels())) return std::nullopt;
      haveInfo = true;
    } else if (status == JXL_DEC_COLOR_ENCODING) {
      std::size_t size = 0;
      // A profile that is missing, too large or unreadable is no failure: the picture comes back
      // without one.
      if (JxlDecoderGetICCProfileSize(decoder.get(), nullptr, JXL_COLOR_PROFILE_TARGET_DATA, &size) ==
              JXL_DEC_SUCCESS &&
          size > 0 && size <= kDecodedLimit) {
        QByteArray icc(static_cast<qsizetype>(size), Qt::Uninitialized);
        if (JxlDecoderGetColorAsICCProfile(decoder.get(), nullptr, JXL_COLOR_PROFILE_TARGET_DATA,
                                           reinterpret_cast<std::uint8_t*>(icc.data()), size) == JXL_DEC_SUCCESS)
          out.iccProfile = std::move(icc);
      }
    } else if (status == JXL_DEC_NEED_IMAGE_OUT_BUFFER) {
      // Without the basic info, `out` has no size to compare the buffer with.
      if (!haveInfo) return std::nullopt;
      std::size_t size = 0;
      if (JxlDecoderImageOutBufferSize(decoder.get(), &format, &size) != JXL_DEC_SUCCESS) return std::nullopt;
      // The library's size must equal the one computed here, or rows would be written in another
      // layout than `out` describes.
      if (size != out.rowBytes() * out.height) return std::nullopt;
      // The decoder keeps this pointer until the frame is complete, so the pixels must not be
      // resized after this.
      out.pixels.resize(size);
      if (JxlDecoderSetImageOutBuffer(decoder.get(), &format, out.pixels.data(), size) != JXL_DEC_SUCCESS)
        return std::nullopt;
    } else if (status == JXL_DEC_FULL_IMAGE) {
      // The first frame is the picture; the rest of an animation is not looked at.
      return out.pixels.empty() ? std::nullopt : std::optional<DecodedImage>(std::move(out));
    } else {
      // Errors, input that ends early, and a stream that ends without a frame.
      return std::nullopt;
    }
  }
}

bool isWebp(std::span<const std::uint8_t> bytes) {
  // Bytes 4 to 7 hold the RIFF length and are passed over. "RIFF" alone is not enough, as WAV and
  // AVI files start with it too.
  return bytes.size() >= 12 && std::memcmp(bytes.data(), "RIFF", 4) == 0 &&
         std::memcmp(bytes.data() + 8, "WEBP", 4) == 0;
}

bool isJxl(std::span<const std::uint8_t> bytes) {
  // JPEG XL comes as a bare codestream or inside a container; input too short to tell counts as
  // neither.
  const JxlSignature signature = JxlSignatureCheck(bytes.data(), bytes.size());
  return signature == JXL_SIG_CODESTREAM || signature == JXL_SIG_CONTAINER;
}

}  // namespace

std::optional<DecodedImage> decodeImageBytes(std::span<const std::uint8_t> bytes) {
  if (bytes.empty()) return std::nullopt;
  // The first match decides: when its decoder fails, no other is tried. Exceptions, such as a
  // failed allocation of the pixel buffer, become nullopt as well, and the smart pointers free the
  // library decoders on the way out.
  try {
    if (hasHeifBrand(bytes)) return decodeHeif(bytes);
    if (hasAvifBrand(bytes)) return decodeAvif(bytes);
    if (isJxl(bytes)) return decodeJxl(bytes);
    if (isWebp(bytes)) return decodeWebp(bytes);
    if (auto codec = raster::sniff(bytes)) return decodeRaster(bytes, *codec);
    return std::nullopt;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace zendrel::app
