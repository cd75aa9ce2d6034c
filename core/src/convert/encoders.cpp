// The conversion targets written here: JPEG, lossless WebP and AVIF through their libraries, GIF through the
// GIF pipeline's encoder.

#include <avif/avif.h>
#include <turbojpeg.h>
#include <webp/encode.h>

#include <limits>
#include <memory>

#include "convert/convert.h"
#include "libjpeg/libjpeg.h"
#include "pipelines/gif/gif.h"
#include "pipelines/quantizer/quantizer.h"

namespace zendrel_core::convert {
namespace {

using TjHandle = libjpeg::Handle;

std::string size_text(const RgbaImage& image) {
  return std::to_string(image.width) + "x" + std::to_string(image.height);
}

}  // namespace

result<Bytes> encode_jpeg(const RgbaImage& image) {
  const Bytes rgb = flatten_on_white(image.pixels);
  // A fresh handle per operation: handles are never reused between images. Below quality 96 this TurboJPEG
  // picks the fast, less accurate DCT unless told otherwise; the newer interface's default is the accurate one.
  TjHandle handle(tjInitCompress());
  if (!handle) return make_error(std::string("turbojpeg init: ") + tjGetErrorStr2(nullptr));
  // Sides beyond what libjpeg takes are refused by the library itself, with its own text; only a row pitch
  // that would not fit the interface's int is refused here.
  if (image.width > static_cast<std::uint32_t>(std::numeric_limits<int>::max() / 3) ||
      image.height > static_cast<std::uint32_t>(std::numeric_limits<int>::max())) {
    return make_error("turbojpeg failed: Maximum supported image dimension is 65500 pixels");
  }
  unsigned char* out = nullptr;
  unsigned long out_size = 0;
  const int rc =
      tjCompress2(handle.get(), rgb.data(), static_cast<int>(image.width), static_cast<int>(image.width * 3),
                  static_cast<int>(image.height), TJPF_RGB, &out, &out_size, TJSAMP_420, 82, TJFLAG_ACCURATEDCT);
  const libjpeg::TjBuffer owned(out);
  if (rc != 0) return make_error(std::string("turbojpeg failed: ") + tjGetErrorStr2(handle.get()));
  return Bytes(out, out + out_size);
}

result<Bytes> encode_webp_lossless(const RgbaImage& image) {
  WebPConfig config;
  if (!WebPConfigInit(&config)) return make_error("WebP encode failed: library version mismatch");
  config.lossless = 1;
  config.quality = 75;
  config.alpha_compression = 0;
  if (!WebPValidateConfig(&config)) return make_error("WebP encode failed: invalid configuration");
  if (image.width > WEBP_MAX_DIMENSION || image.height > WEBP_MAX_DIMENSION) {
    return make_error("WebP encode failed: image " + size_text(image) + " exceeds the WebP limit of 16383x16383");
  }
  WebPPicture picture;
  if (!WebPPictureInit(&picture)) return make_error("WebP encode failed: library version mismatch");
  picture.use_argb = 1;
  picture.width = static_cast<int>(image.width);
  picture.height = static_cast<int>(image.height);
  std::unique_ptr<WebPPicture, void (*)(WebPPicture*)> picture_guard(&picture, WebPPictureFree);
  if (!WebPPictureImportRGBA(&picture, image.pixels.data(), static_cast<int>(image.width * 4))) {
    return make_error("WebP encode failed: out of memory");
  }
  WebPMemoryWriter writer;
  WebPMemoryWriterInit(&writer);
  std::unique_ptr<WebPMemoryWriter, void (*)(WebPMemoryWriter*)> writer_guard(&writer, WebPMemoryWriterClear);
  picture.writer = WebPMemoryWrite;
  picture.custom_ptr = &writer;
  if (!WebPEncode(&config, &picture)) {
    return make_error("WebP encode failed: error code " + std::to_string(static_cast<int>(picture.error_code)));
  }
  return Bytes(writer.mem, writer.mem + writer.size);
}

result<Bytes> encode_avif(const RgbaImage& image, int quality, int speed) {
  const std::uint64_t pixels = std::uint64_t{image.width} * image.height;
  if (image.width == 0 || image.height == 0 || pixels >= (std::uint64_t{1} << 62) ||
      image.pixels.size() != pixels * 4) {
    return make_error("invalid RGBA buffer for AVIF (" + size_text(image) + ")");
  }
  std::unique_ptr<avifImage, void (*)(avifImage*)> avif(
      avifImageCreate(image.width, image.height, 8, AVIF_PIXEL_FORMAT_YUV444), avifImageDestroy);
  if (!avif) return make_error("avifenc failed: out of memory");
  avifRGBImage rgb;
  avifRGBImageSetDefaults(&rgb, avif.get());
  rgb.format = AVIF_RGB_FORMAT_RGBA;
  rgb.depth = 8;
  rgb.pixels = const_cast<std::uint8_t*>(image.pixels.data());
  rgb.rowBytes = image.width * 4;
  avifResult rc = avifImageRGBToYUV(avif.get(), &rgb);
  if (rc != AVIF_RESULT_OK) return make_error(std::string("avifenc failed: ") + avifResultToString(rc));

  std::unique_ptr<avifEncoder, void (*)(avifEncoder*)> encoder(avifEncoderCreate(), avifEncoderDestroy);
  if (!encoder) return make_error("avifenc failed: out of memory");
  const int quantizer = ((100 - quality) * 63 + 50) / 100;
  encoder->minQuantizer = quantizer;
  encoder->maxQuantizer = quantizer;
  encoder->speed = speed;
  avifRWData output = AVIF_DATA_EMPTY;
  rc = avifEncoderWrite(encoder.get(), avif.get(), &output);
  std::unique_ptr<avifRWData, void (*)(avifRWData*)> output_guard(&output, avifRWDataFree);
  if (rc != AVIF_RESULT_OK) return make_error(std::string("avifenc failed: ") + avifResultToString(rc));
  return Bytes(output.data, output.data + output.size);
}

result<Bytes> encode_gif(const RgbaImage& image) {
  if (image.width < 1 || image.width > 65535 || image.height < 1 || image.height > 65535) {
    return make_error("image size " + size_text(image) + " not valid for GIF");
  }
  const Bytes rgb = flatten_on_white(image.pixels);
  auto quantized = pipelines::quantizer::quantize(rgb, image.width, image.height, 256, 0.875f);
  if (!quantized.ok()) return make_error("GIF encode init: " + quantized.error().text());
  Bytes palette = std::move(quantized->palette);
  pipelines::gif::pad_to_power_of_two(palette, palette.size() / 3);

  // One full-screen frame: delay 0, disposal 1 (keep), no transparent index, looping forever.
  pipelines::gif::Frame frame;
  frame.pixels = std::move(quantized->indices);
  const auto width = static_cast<std::uint16_t>(image.width);
  const auto height = static_cast<std::uint16_t>(image.height);
  frame.width = width;
  frame.height = height;
  frame.disposal = pipelines::gif::Disposal::Keep;
  std::vector<pipelines::gif::Frame> frames;
  frames.push_back(std::move(frame));
  return pipelines::gif::encode(frames, width, height, palette, pipelines::gif::Repetition{true, 0});
}

}  // namespace zendrel_core::convert
