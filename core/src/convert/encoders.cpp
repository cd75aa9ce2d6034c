// The conversion targets that are written by a library directly: JPEG, lossless WebP, AVIF and GIF.

#include <avif/avif.h>
#include <gif_lib.h>
#include <turbojpeg.h>
#include <webp/encode.h>

#include <limits>
#include <memory>

#include "convert/convert.h"
#include "pipelines/quantizer/quantizer.h"

namespace zendrel_core::convert {
namespace {

struct TjFree {
  void operator()(void* handle) const { tjDestroy(handle); }
};
using TjHandle = std::unique_ptr<void, TjFree>;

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
  const int rc = tjCompress2(handle.get(), rgb.data(), static_cast<int>(image.width),
                             static_cast<int>(image.width * 3), static_cast<int>(image.height), TJPF_RGB, &out,
                             &out_size, TJSAMP_420, 82, TJFLAG_ACCURATEDCT);
  std::unique_ptr<unsigned char, void (*)(unsigned char*)> owned(out, [](unsigned char* p) { tjFree(p); });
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

namespace {

int write_to_bytes(GifFileType* gif, const GifByteType* data, int length) {
  auto* out = static_cast<Bytes*>(gif->UserData);
  out->insert(out->end(), data, data + length);
  return length;
}

std::string gif_error(int code) {
  const char* text = GifErrorString(code);
  return text != nullptr ? text : "unknown GIF error";
}

struct GifCloser {
  void operator()(GifFileType* gif) const {
    int error = 0;
    if (gif != nullptr) EGifCloseFile(gif, &error);
  }
};

}  // namespace

result<Bytes> encode_gif(const RgbaImage& image) {
  if (image.width < 1 || image.width > 65535 || image.height < 1 || image.height > 65535) {
    return make_error("image size " + size_text(image) + " not valid for GIF");
  }
  const Bytes rgb = flatten_on_white(image.pixels);
  auto quantized = pipelines::quantizer::quantize(rgb, image.width, image.height, 256, 0.875f);
  if (!quantized.ok()) return make_error("GIF encode init: " + quantized.error().text());
  const std::size_t colors = quantized->colors();
  int table_size = 2;
  while (static_cast<std::size_t>(table_size) < colors) table_size *= 2;

  std::vector<GifColorType> entries(static_cast<std::size_t>(table_size), GifColorType{0, 0, 0});
  for (std::size_t i = 0; i < colors; ++i) {
    entries[i] = GifColorType{quantized->palette[i * 3], quantized->palette[i * 3 + 1], quantized->palette[i * 3 + 2]};
  }

  Bytes out;
  int error = 0;
  std::unique_ptr<GifFileType, GifCloser> gif(EGifOpen(&out, write_to_bytes, &error));
  if (!gif) return make_error("GIF encode init: " + gif_error(error));
  EGifSetGifVersion(gif.get(), true);
  ColorMapObject* map = GifMakeMapObject(table_size, entries.data());
  if (map == nullptr) return make_error("GIF encode init: " + gif_error(E_GIF_ERR_NOT_ENOUGH_MEM));
  const int screen = EGifPutScreenDesc(gif.get(), static_cast<int>(image.width), static_cast<int>(image.height),
                                       8, 0, map);
  GifFreeMapObject(map);
  if (screen == GIF_ERROR) return make_error("GIF encode init: " + gif_error(gif->Error));

  static const GifByteType kNetscape[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
  static const GifByteType kLoopForever[] = {1, 0, 0};
  if (EGifPutExtensionLeader(gif.get(), APPLICATION_EXT_FUNC_CODE) == GIF_ERROR ||
      EGifPutExtensionBlock(gif.get(), sizeof kNetscape, kNetscape) == GIF_ERROR ||
      EGifPutExtensionBlock(gif.get(), sizeof kLoopForever, kLoopForever) == GIF_ERROR ||
      EGifPutExtensionTrailer(gif.get()) == GIF_ERROR) {
    return make_error("GIF set_repeat: " + gif_error(gif->Error));
  }

  // Delay 0, disposal 1 (keep), no transparent index.
  static const GifByteType kControl[] = {0x04, 0, 0, 0};
  if (EGifPutExtension(gif.get(), GRAPHICS_EXT_FUNC_CODE, sizeof kControl, kControl) == GIF_ERROR ||
      EGifPutImageDesc(gif.get(), 0, 0, static_cast<int>(image.width), static_cast<int>(image.height), false,
                       nullptr) == GIF_ERROR) {
    return make_error("GIF write_frame: " + gif_error(gif->Error));
  }
  // EGifPutLine masks the line it is given in place: hand it a copy.
  std::vector<GifPixelType> line(image.width);
  for (std::uint32_t y = 0; y < image.height; ++y) {
    const auto* row = quantized->indices.data() + std::size_t{y} * image.width;
    std::copy(row, row + image.width, line.begin());
    if (EGifPutLine(gif.get(), line.data(), static_cast<int>(image.width)) == GIF_ERROR) {
      return make_error("GIF write_frame: " + gif_error(gif->Error));
    }
  }
  GifFileType* raw = gif.release();
  if (EGifCloseFile(raw, &error) == GIF_ERROR) return make_error("GIF write_frame: " + gif_error(error));
  return out;
}

}  // namespace zendrel_core::convert
