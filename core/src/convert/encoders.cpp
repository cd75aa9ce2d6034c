// The conversion targets written here: JPEG, lossless WebP and AVIF through their libraries, GIF through the
// GIF pipeline's encoder. A cancel reaches each: the GIF coder and libjpeg through their own looks, the one long
// call of libwebp and libavif by killing the helper process it runs in (thread_pool/helper_process.h).

#include <avif/avif.h>
#include <turbojpeg.h>
#include <webp/encode.h>

#include <limits>
#include <memory>
#include <string>

#include "convert/convert.h"
#include "libjpeg/libjpeg.h"
#include "libjpeg/pixels.h"
#include "pipelines/gif/gif.h"
#include "pipelines/quantizer/quantizer.h"
#include "pipelines/webp/webp.h"
#include "thread_pool/abandonable.h"
#include "thread_pool/helper_process.h"

namespace zendrel_core::convert {
namespace {

std::string size_text(const RgbaImage& image) {
  return std::to_string(image.width) + "x" + std::to_string(image.height);
}

// Pixels above which one libavif call can take a tenth of a second or more on a busy machine. Starting the AVIF
// helper costs some 20 ms of CPU on a quiet machine, 80 on a busy one (it loads every AV1 codec), more than a small
// picture's whole encoding.
constexpr std::uint64_t avif_long_pixels = 65'536;

// `call`, abandoned at a cancel when `long_call`; it must own what it uses.
template <typename Call>
result<Bytes> run_encoder(bool long_call, const CancelFlag& cancel, Call call) {
  if (cancel.raised()) return cancelled_error();
  if (!long_call) return call();
  auto out = thread_pool::compute_abandonable<result<Bytes>>(cancel, std::move(call));
  if (!out) return cancelled_error();
  return std::move(*out);
}

}  // namespace

result<Bytes> encode_jpeg(const RgbaImage& image, const CancelFlag& cancel) {
  // Sides beyond what libjpeg takes are refused by the library itself, with its own text; only a row pitch
  // that would not fit the interface's int is refused here.
  if (image.width > static_cast<std::uint32_t>(std::numeric_limits<int>::max() / 3) ||
      image.height > static_cast<std::uint32_t>(std::numeric_limits<int>::max())) {
    return make_error("turbojpeg failed: " + libjpeg::error_text("Maximum supported image dimension is 65500 pixels"));
  }
  const auto rgb = flatten_on_white(image.pixels, cancel);
  if (!rgb) return rgb.error();
  // The accurate DCT: the newer TurboJPEG interface's default (the older one picks the fast one below quality 96).
  auto encoded = libjpeg::compress(*rgb, image.width, image.height, 82, TJSAMP_420, cancel);
  if (!encoded && encoded.error().kind != ErrorKind::Interrupted) {
    return make_error("turbojpeg failed: " + libjpeg::error_text(encoded.error().text().c_str()));
  }
  return encoded;
}

result<Bytes> encode_webp_lossless(const RgbaImage& image, const CancelFlag& cancel) {
  WebPConfig config;
  if (!WebPConfigInit(&config)) return make_error("WebP encode failed: library version mismatch");
  config.lossless = 1;
  config.quality = 75;
  config.alpha_compression = 0;
  if (!WebPValidateConfig(&config)) return make_error("WebP encode failed: invalid configuration");
  if (image.width > WEBP_MAX_DIMENSION || image.height > WEBP_MAX_DIMENSION) {
    return make_error("WebP encode failed: image " + size_text(image) + " exceeds the WebP limit of 16383x16383");
  }
  auto encoded = pipelines::webp::encode_pixels(image.pixels, static_cast<int>(image.width),
                                                static_cast<int>(image.height), true, config, cancel);
  if (!encoded || encoded->error == VP8_ENC_ERROR_USER_ABORT) return cancelled_error();
  if (!encoded->broken.empty()) return make_error("WebP encode failed: " + encoded->broken);
  if (!encoded->imported) return make_error("WebP encode failed: out of memory");
  if (encoded->error != VP8_ENC_OK) {
    return make_error("WebP encode failed: error code " + std::to_string(static_cast<int>(encoded->error)));
  }
  return std::move(encoded->bytes);
}

namespace {

// One AVIF encoding of RGBA pixels. libavif's default of one thread is kept on purpose: the worker waiting for the
// encoding is its one thread of the batch's budget.
result<Bytes> avif_of(std::span<const std::uint8_t> pixels, std::uint32_t width, std::uint32_t height, int quantizer,
                      int speed) {
  std::unique_ptr<avifImage, void (*)(avifImage*)> avif(avifImageCreate(width, height, 8, AVIF_PIXEL_FORMAT_YUV444),
                                                        avifImageDestroy);
  if (!avif) return make_error("avifenc failed: out of memory");
  avifRGBImage rgb;
  avifRGBImageSetDefaults(&rgb, avif.get());
  rgb.format = AVIF_RGB_FORMAT_RGBA;
  rgb.depth = 8;
  rgb.pixels = const_cast<std::uint8_t*>(pixels.data());
  rgb.rowBytes = width * 4;
  const avifResult converted = avifImageRGBToYUV(avif.get(), &rgb);
  if (converted != AVIF_RESULT_OK) return make_error(std::string("avifenc failed: ") + avifResultToString(converted));
  std::unique_ptr<avifEncoder, void (*)(avifEncoder*)> encoder(avifEncoderCreate(), avifEncoderDestroy);
  if (!encoder) return make_error("avifenc failed: out of memory");
  encoder->maxThreads = 1;
  encoder->minQuantizer = quantizer;
  encoder->maxQuantizer = quantizer;
  encoder->speed = speed;
  avifRWData output = AVIF_DATA_EMPTY;
  const avifResult written = avifEncoderWrite(encoder.get(), avif.get(), &output);
  std::unique_ptr<avifRWData, void (*)(avifRWData*)> output_guard(&output, avifRWDataFree);
  if (written != AVIF_RESULT_OK) return make_error(std::string("avifenc failed: ") + avifResultToString(written));
  return Bytes(output.data, output.data + output.size);
}

// Whether `bytes` are an AVIF file whose header gives the size asked for: the check of a helper's answer.
bool is_avif_of_size(std::span<const std::uint8_t> bytes, std::uint32_t width, std::uint32_t height) {
  const avifROData data{bytes.data(), bytes.size()};
  if (bytes.empty() || !avifPeekCompatibleFileType(&data)) return false;
  const std::unique_ptr<avifDecoder, void (*)(avifDecoder*)> decoder(avifDecoderCreate(), avifDecoderDestroy);
  if (!decoder) return false;
  decoder->imageDimensionLimit = 0;  // what the encoder could write, the check reads
  if (avifDecoderSetIOMemory(decoder.get(), bytes.data(), bytes.size()) != AVIF_RESULT_OK ||
      avifDecoderParse(decoder.get()) != AVIF_RESULT_OK) {
    return false;
  }
  return decoder->image->width == width && decoder->image->height == height;
}

}  // namespace

result<Bytes> encode_avif(const RgbaImage& image, int quality, int speed, const CancelFlag& cancel) {
  const std::uint64_t pixels = std::uint64_t{image.width} * image.height;
  if (image.width == 0 || image.height == 0 || pixels >= (std::uint64_t{1} << 62) ||
      image.pixels.size() != pixels * 4) {
    return make_error("invalid RGBA buffer for AVIF (" + size_text(image) + ")");
  }
  if (cancel.raised()) return cancelled_error();
  const int quantizer = ((100 - quality) * 63 + 50) / 100;
  const std::uint32_t width = image.width;
  const std::uint32_t height = image.height;
  if (pixels < avif_long_pixels) return avif_of(image.pixels, width, height, quantizer, speed);
  // The colour conversion of a photograph takes a while too, so it goes with the encoding.
  if (auto program = thread_pool::helper_program(thread_pool::avif_encoder_helper)) {
    const thread_pool::HelperCall call{
        *program,
        {"avif", std::to_string(width), std::to_string(height), std::to_string(quantizer), std::to_string(speed)},
        {image.pixels},
        [width, height](std::span<const std::uint8_t> answer) { return is_avif_of_size(answer, width, height); },
        "a valid AVIF image"};
    auto outcome = thread_pool::run_helper(call, [&cancel] { return cancel.raised(); });
    switch (outcome.end) {
      case thread_pool::HelperOutcome::End::Done: return std::move(outcome.output);
      case thread_pool::HelperOutcome::End::Failed: return make_error(std::move(outcome.text));
      case thread_pool::HelperOutcome::End::Stopped: return cancelled_error();
      case thread_pool::HelperOutcome::End::Broken: return make_error("avifenc failed: " + outcome.text);
      case thread_pool::HelperOutcome::End::NotStarted: break;
    }
  }
  // No helper to be had: on a copy of the pixels, as an abandoned encoding may outlive this call.
  auto pixels_copy = std::make_shared<const Bytes>(image.pixels);
  return run_encoder(true, cancel, [pixels_copy, width, height, quantizer, speed] {
    return avif_of(*pixels_copy, width, height, quantizer, speed);
  });
}

result<Bytes> avif_in_helper(std::span<const std::string_view> arguments,
                             std::span<const std::span<const std::uint8_t>> inputs) {
  const auto width = thread_pool::number_argument<std::uint32_t>(arguments, 0);
  const auto height = thread_pool::number_argument<std::uint32_t>(arguments, 1);
  const auto quantizer = thread_pool::number_argument<int>(arguments, 2);
  const auto speed = thread_pool::number_argument<int>(arguments, 3);
  if (!width || !height || !quantizer || !speed || inputs.size() != 1 ||
      inputs[0].size() != std::uint64_t{*width} * *height * 4) {
    return make_error("avifenc failed: bad call");
  }
  return avif_of(inputs[0], *width, *height, *quantizer, *speed);
}

result<Bytes> encode_gif(const RgbaImage& image, const CancelFlag& cancel) {
  if (image.width < 1 || image.width > 65535 || image.height < 1 || image.height > 65535) {
    return make_error("image size " + size_text(image) + " not valid for GIF");
  }
  const auto rgb = flatten_on_white(image.pixels, cancel);
  if (!rgb) return rgb.error();
  auto quantized = pipelines::quantizer::quantize(*rgb, image.width, image.height, 256, 0.875f, cancel);
  if (!quantized.ok() && quantized.error().kind == ErrorKind::Interrupted) return quantized.error();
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
  return pipelines::gif::encode(frames, width, height, palette, pipelines::gif::Repetition{true, 0}, cancel);
}

}  // namespace zendrel_core::convert
