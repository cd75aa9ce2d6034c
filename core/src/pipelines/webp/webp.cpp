/*
 * Re-encodes still WebP images with libwebp and returns the results as candidates. Control runs
 * from the chunk scan that classifies the input, through decoding to raw pixels, to an encode
 * whose output gets the source's ICC profile back. Large pictures are encoded in a helper process
 * that receives pixels and configuration as bytes and answers with a file or a short failure text;
 * small ones, or large ones when no helper starts, are encoded in this process. The in-process
 * encoder state is shared by pointer, so an encode abandoned at a cancel can finish after its
 * caller has returned. A cancel is reported as an error of its own, apart from libwebp's failures.
 */
#include "pipelines/webp/webp.h"

#include <array>
#include <atomic>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <variant>

#include <webp/decode.h>
#include <webp/encode.h>
#include <webp/mux.h>

#include "thread_pool/abandonable.h"
#include "thread_pool/helper_process.h"

namespace zendrel_core::pipelines::webp {
namespace {

// Indexed by the numeric error code, so the order must match libwebp's enum from VP8_ENC_OK at 0
// to VP8_ENC_ERROR_LAST at 11.
const char* const encoding_error_names[] = {
    "VP8_ENC_OK",
    "VP8_ENC_ERROR_OUT_OF_MEMORY",
    "VP8_ENC_ERROR_BITSTREAM_OUT_OF_MEMORY",
    "VP8_ENC_ERROR_NULL_PARAMETER",
    "VP8_ENC_ERROR_INVALID_CONFIGURATION",
    "VP8_ENC_ERROR_BAD_DIMENSION",
    "VP8_ENC_ERROR_PARTITION0_OVERFLOW",
    "VP8_ENC_ERROR_PARTITION_OVERFLOW",
    "VP8_ENC_ERROR_BAD_WRITE",
    "VP8_ENC_ERROR_FILE_TOO_BIG",
    "VP8_ENC_ERROR_USER_ABORT",
    "VP8_ENC_ERROR_LAST",
};

// A code outside the table, negative or too large, gets the name of the last entry instead of
// reading past the array.
Error encoding_error(int code) {
  const char* name = code >= 0 && code <= VP8_ENC_ERROR_LAST ? encoding_error_names[code] : "VP8_ENC_ERROR_LAST";
  return make_error(std::string("libwebp failed: ") + name);
}

// The names are built once, on the first call, and live until the program ends, so the returned
// reference stays valid. The index is unchecked: quality must be at most 100, which reencode_lossy
// ensures by clamping.
const std::string& lossy_name(unsigned quality) {
  static const std::array<std::string, 101> names = [] {
    std::array<std::string, 101> all;
    for (unsigned q = 0; q <= 100; ++q) all[q] = "libwebp:lossy:q" + std::to_string(q);
    return all;
  }();
  return names[quality];
}

// Reads four bytes, lowest first: 10 01 00 00 in hex gives 0x110, or 272. The caller must make
// sure that at + 4 does not pass the end. Widening before the shift keeps the top byte out of a
// signed int's sign bit.
std::uint32_t le32(std::span<const std::uint8_t> b, std::size_t at) {
  return std::uint32_t{b[at]} | (std::uint32_t{b[at + 1]} << 8) | (std::uint32_t{b[at + 2]} << 16) |
         (std::uint32_t{b[at + 3]} << 24);
}

// The length test comes first because the comparisons read up to byte 12. Bytes 4 to 7 hold the
// RIFF size, which is not checked here.
bool is_riff_webp(std::span<const std::uint8_t> bytes) {
  return bytes.size() >= 12 && std::memcmp(bytes.data(), "RIFF", 4) == 0 &&
         std::memcmp(bytes.data() + 8, "WEBP", 4) == 0;
}

// Calls `visit(code, payload)` for each chunk whose 8-byte header fits; the payload is cut to the input.
template <typename Visit>
void walk_chunks(std::span<const std::uint8_t> bytes, Visit&& visit) {
  // The first chunk follows the 12-byte RIFF header, so callers check is_riff_webp first.
  std::uint64_t p = 12;
  while (p + 8 <= bytes.size()) {
    const auto at = static_cast<std::size_t>(p);
    const std::uint64_t size = le32(bytes, at + 4);
    const std::uint64_t available = bytes.size() - (p + 8);
    // The third argument tells whether the payload is complete; when the stated size runs past the
    // input, the span is shortened and the flag is false. The visitor returns false to end the
    // walk.
    if (!visit(bytes.subspan(at, 4), bytes.subspan(at + 8, static_cast<std::size_t>(std::min(size, available))),
               size <= available)) {
      return;
    }
    // RIFF pads odd payloads to an even length: a 5-byte payload at offset 12 puts the next chunk
    // at 12 + 8 + 5 + 1 = 26.
    p += 8 + size + (size & 1);  // 64-bit: a 32-bit size cannot wrap it
  }
}

// The source's ICC profile: the payload of its first whole ICCP chunk.
std::optional<std::span<const std::uint8_t>> icc_profile(std::span<const std::uint8_t> bytes) {
  std::optional<std::span<const std::uint8_t>> icc;
  if (!is_riff_webp(bytes)) return icc;
  walk_chunks(bytes, [&](std::span<const std::uint8_t> code, std::span<const std::uint8_t> payload, bool whole) {
    // The walk ends at the first ICCP chunk, even if it is empty or cut short, and then there is
    // no profile. The span points into the input, so the input must outlive it.
    if (std::memcmp(code.data(), "ICCP", 4) != 0) return true;
    if (whole && !payload.empty()) icc = payload;
    return false;
  });
  return icc;
}

}  // namespace

// Reads the header first, so animations and oversized images are refused before any pixel memory
// is reserved.
result<DecodedWebp> decode(std::span<const std::uint8_t> bytes, WebpChannels channels) {
  const Error failed = make_error("could not decode WebP", ErrorKind::InvalidData);
  WebPBitstreamFeatures features;
  if (WebPGetFeatures(bytes.data(), bytes.size(), &features) != VP8_STATUS_OK || features.has_animation) {
    return failed;
  }
  DecodedWebp out;
  // Opaque sources decode to three bytes per pixel unless the caller asks for RGBA, which makes
  // the stride differ.
  out.alpha = features.has_alpha != 0 || channels == WebpChannels::Rgba;
  // The sizes are computed in 64 bits: 1000 by 500 without alpha gives a stride of 3000 and
  // 1,500,000 bytes. A non-positive dimension would turn into a huge number here, but the check
  // below rejects it before either value is used.
  const std::uint64_t stride = std::uint64_t(features.width) * (out.alpha ? 4 : 3);
  const std::uint64_t needed = stride * std::uint64_t(features.height);
  if (features.width <= 0 || features.height <= 0 || needed > decoded_limit_bytes) return failed;
  try {
    out.pixels.resize(static_cast<std::size_t>(needed));
  } catch (const std::bad_alloc&) {
    return make_error("could not decode WebP: out of memory", ErrorKind::OutOfMemory);
  }
  const auto decoder = out.alpha ? WebPDecodeRGBAInto : WebPDecodeRGBInto;
  if (decoder(bytes.data(), bytes.size(), out.pixels.data(), out.pixels.size(), static_cast<int>(stride)) == nullptr) {
    return failed;
  }
  out.width = features.width;
  out.height = features.height;
  return out;
}

namespace {

// Translates the outcomes of encode_pixels into a result. No value and a user abort both mean
// cancelled. The broken text is tested before the error code because a broken helper also carries
// VP8_ENC_ERROR_LAST, whose bare name would hide the explanation.
result<Bytes> encode(const DecodedWebp& image, const WebPConfig& config, const CancelFlag& cancel) {
  if (WebPValidateConfig(&config) == 0) return encoding_error(VP8_ENC_ERROR_INVALID_CONFIGURATION);
  auto encoded = encode_pixels(image.pixels, image.width, image.height, image.alpha, config, cancel);
  if (!encoded || encoded->error == VP8_ENC_ERROR_USER_ABORT) return cancelled_error();
  if (!encoded->broken.empty()) return make_error("libwebp failed: " + encoded->broken);
  if (encoded->error != VP8_ENC_OK) return encoding_error(encoded->error);
  return std::move(encoded->bytes);
}

// The encoded file with the source's ICC profile added (the encoder writes none of its own).
result<Bytes> with_icc(Bytes encoded, std::optional<std::span<const std::uint8_t>> icc) {
  if (!icc) return encoded;
  const WebPData image{encoded.data(), encoded.size()};
  const std::unique_ptr<WebPMux, decltype(&WebPMuxDelete)> mux(WebPMuxCreate(&image, 1), &WebPMuxDelete);
  const WebPData profile{icc->data(), icc->size()};
  WebPData assembled;
  // Must run before the first possible failure, since the error path clears this struct even when
  // WebPMuxAssemble was never reached.
  WebPDataInit(&assembled);
  if (!mux || WebPMuxSetChunk(mux.get(), "ICCP", &profile, 1) != WEBP_MUX_OK ||
      WebPMuxAssemble(mux.get(), &assembled) != WEBP_MUX_OK) {
    WebPDataClear(&assembled);
    return make_error("libwebp failed: the ICC profile could not be kept");
  }
  // The assembled memory belongs to libwebp, so it is copied out before being released.
  Bytes out(assembled.bytes, assembled.bytes + assembled.size);
  WebPDataClear(&assembled);
  return out;
}

result<Candidate> reencode_lossless(std::span<const std::uint8_t> bytes, bool spare_cores, const CancelFlag& cancel) {
  auto image = decode(bytes);
  if (!image) return std::move(image).error();
  WebPConfig config;
  if (WebPConfigInit(&config) == 0) return make_error("WebP config init failed");
  config.lossless = 1;
  // In lossless mode quality sets the effort rather than the fidelity, so 100 with method 6 is the
  // slowest and densest setting. The exact flag keeps the colour values under fully transparent
  // pixels, which libwebp may otherwise change.
  config.quality = 100;
  config.method = 6;
  config.exact = 1;
  config.thread_level = spare_cores ? 1 : 0;
  auto encoded = encode(*image, config, cancel);
  if (!encoded) return std::move(encoded).error();
  auto kept = with_icc(std::move(encoded).value(), icc_profile(bytes));
  if (!kept) return std::move(kept).error();
  return Candidate{"libwebp:lossless", std::move(kept).value()};
}

result<Candidate> reencode_lossy(std::span<const std::uint8_t> bytes, const LossyOptions& lossy, bool spare_cores,
                                 const CancelFlag& cancel) {
  // Clamped once for both the encoder setting and the lossy_name index: 120 becomes 100 and is
  // labelled q100.
  const unsigned quality = std::min<unsigned>(lossy.webp_quality, 100);
  auto image = decode(bytes);
  if (!image) return std::move(image).error();
  WebPConfig config;
  if (WebPConfigInit(&config) == 0) return make_error("WebP config init failed");
  config.lossless = 0;
  config.quality = static_cast<float>(quality);
  // 6 and 100 are the highest values libwebp accepts for these fields; anything larger would make
  // WebPValidateConfig reject the configuration.
  config.method = std::min<int>(lossy.webp_method, 6);
  config.alpha_quality = std::min<int>(lossy.webp_alpha_quality, 100);
  config.thread_level = spare_cores ? 1 : 0;
  auto encoded = encode(*image, config, cancel);
  if (!encoded) return std::move(encoded).error();
  auto kept = with_icc(std::move(encoded).value(), icc_profile(bytes));
  if (!kept) return std::move(kept).error();
  return Candidate{lossy_name(quality), std::move(kept).value()};
}

}  // namespace

namespace {

// One encoding, which may be abandoned and outlive the call that started it: it owns its picture (the imported
// pixels) and its output.
struct Encoding {
  WebPConfig config{};
  WebPPicture picture{};
  // Set once WebPPictureInit has succeeded, so the destructor does not free a picture that was
  // never initialised.
  bool picture_made = false;
  WebPMemoryWriter writer{};
  // Atomic because the caller's thread sets it while the encoding thread reads it.
  std::atomic<bool> stop{false};
  const CancelFlag* cancel = nullptr;  // the batch's flag, only while the encoding runs on the caller's thread

  // The writer is initialised up front so that the destructor can clear it even if nothing was
  // written.
  Encoding() { WebPMemoryWriterInit(&writer); }
  // The picture holds raw pointers to this object and its writer; a copy would still point at the
  // original and would free the same buffers twice.
  Encoding(const Encoding&) = delete;
  Encoding& operator=(const Encoding&) = delete;
  ~Encoding() {
    if (picture_made) WebPPictureFree(&picture);
    WebPMemoryWriterClear(&writer);
  }
};

// libwebp asks now and then whether to go on; answering 0 ends the encoding with VP8_ENC_ERROR_USER_ABORT.
int keep_encoding(int /*percent*/, const WebPPicture* picture) {
  // Relaxed order is enough below: the flag guards no other data and only has to be seen at some
  // later report.
  const auto* encoding = static_cast<const Encoding*>(picture->user_data);
  const bool stop =
      encoding->stop.load(std::memory_order_relaxed) || (encoding->cancel != nullptr && encoding->cancel->raised());
  return stop ? 0 : 1;
}

// Pictures from this size on take libwebp a second or more and are encoded in a helper process.
constexpr std::uint64_t encodes_long = 65'536;

// An encoding with the pixels taken into its picture, or libwebp's answer when they could not be.
using Prepared = std::variant<std::shared_ptr<Encoding>, WebpEncoded>;

// The import copies the pixels, so the caller's buffer is no longer needed once this returns. On
// failure the shared pointer drops the half-made encoding and its destructor frees it.
Prepared prepare(std::span<const std::uint8_t> pixels, int width, int height, bool alpha, const WebPConfig& config) {
  auto encoding = std::make_shared<Encoding>();
  encoding->config = config;
  WebPPicture& picture = encoding->picture;
  if (WebPPictureInit(&picture) == 0) return WebpEncoded{VP8_ENC_ERROR_INVALID_CONFIGURATION, false, {}, {}};
  encoding->picture_made = true;
  picture.progress_hook = keep_encoding;
  // A plain pointer is enough, because the encoding owns the picture and so outlives it.
  picture.user_data = encoding.get();
  // Must be set before the import, which picks the storage by it: ARGB keeps exact colours, while
  // YUV would already lose some, spoiling a lossless encode.
  picture.use_argb = 1;
  picture.width = width;
  picture.height = height;
  const int imported = alpha ? WebPPictureImportRGBA(&picture, pixels.data(), width * 4)
                             : WebPPictureImportRGB(&picture, pixels.data(), width * 3);
  if (imported == 0) return WebpEncoded{picture.error_code, false, {}, {}};
  picture.writer = WebPMemoryWrite;
  picture.custom_ptr = &encoding->writer;
  return encoding;
}

// Copies the output out of the writer's buffer, which stays owned by the encoding. Call it once
// per encoding, after prepare has succeeded.
WebpEncoded run(Encoding& encoding) {
  if (WebPEncode(&encoding.config, &encoding.picture) == 0)
    return WebpEncoded{encoding.picture.error_code, true, {}, {}};
  return WebpEncoded{VP8_ENC_OK, true, Bytes(encoding.writer.mem, encoding.writer.mem + encoding.writer.size), {}};
}

// What the helper hands back when libwebp failed: its error code, and whether the pixels were taken in.
std::string failure_text(const WebpEncoded& failed) {
  // A bad dimension (code 5) found during the import becomes "5 0"; the same code from the encode
  // itself becomes "5 1". from_failure_text reads this form back.
  return std::to_string(static_cast<int>(failed.error)) + " " + (failed.imported ? "1" : "0");
}

// Completes the sentence "the helper's answer is not ..." and also goes into the helper call as
// the description of what is expected.
constexpr std::string_view webp_answer_is = "a valid WebP image";

WebpEncoded broken_helper(std::string text) { return WebpEncoded{VP8_ENC_ERROR_LAST, true, {}, std::move(text)}; }

// Without a space, find gives npos and npos + 1 wraps to 0, so both words would be the whole text
// and "5" would read as "5 5"; the separate npos test rejects that. Codes must lie strictly
// between OK and LAST, since a failure cannot report success.
WebpEncoded from_failure_text(std::string_view text) {
  const std::string_view words[] = {text.substr(0, text.find(' ')), text.substr(text.find(' ') + 1)};
  const auto code = thread_pool::number_argument<int>(words, 0);
  const auto imported = thread_pool::number_argument<int>(words, 1);
  if (!code || !imported || text.find(' ') == std::string_view::npos || *code <= VP8_ENC_OK ||
      *code >= VP8_ENC_ERROR_LAST) {
    return broken_helper("the helper's answer is not " + std::string(webp_answer_is));
  }
  return WebpEncoded{static_cast<WebPEncodingError>(*code), *imported != 0, {}, {}};
}

// Whether `bytes` are one still WebP file, as libwebp writes it, of the size asked for: the RIFF form holding all
// of the bytes, and a VP8 or VP8L header giving that size.
bool is_webp_of_size(std::span<const std::uint8_t> bytes, int width, int height) {
  // The RIFF size leaves out its own 8-byte header, so a 100-byte file must state 92. Adding in 64
  // bits keeps a size near the 32-bit limit from wrapping.
  if (!is_riff_webp(bytes) || std::uint64_t{le32(bytes, 4)} + 8 != bytes.size()) return false;
  WebPBitstreamFeatures features;
  return WebPGetFeatures(bytes.data(), bytes.size(), &features) == VP8_STATUS_OK && features.has_animation == 0 &&
         features.width == width && features.height == height;
}

}  // namespace

// No value means cancelled; otherwise the result holds the file, a libwebp error code or a
// broken-helper text.
std::optional<WebpEncoded> encode_pixels(std::span<const std::uint8_t> pixels, int width, int height, bool alpha,
                                         const WebPConfig& config, const CancelFlag& cancel) {
  if (cancel.raised()) return std::nullopt;
  // The limit equals 256 by 256 pixels: that size counts as long, while 255 by 256 (65,280) does
  // not. The product is taken in 64 bits so it cannot overflow.
  const bool long_call =
      std::uint64_t{static_cast<std::uint32_t>(width)} * static_cast<std::uint32_t>(height) >= encodes_long;
  if (long_call) {
    if (auto program = thread_pool::helper_program(thread_pool::encoder_helper)) {
      // The configuration travels as its raw memory, so both processes must agree on the layout of
      // WebPConfig; webp_in_helper checks at least its size.
      const auto* config_bytes = reinterpret_cast<const std::uint8_t*>(&config);
      const thread_pool::HelperCall call{
          *program,
          {"webp", std::to_string(width), std::to_string(height), alpha ? "1" : "0"},
          {pixels, std::span<const std::uint8_t>(config_bytes, sizeof config)},
          [width, height](std::span<const std::uint8_t> answer) { return is_webp_of_size(answer, width, height); },
          std::string(webp_answer_is)};
      auto outcome = thread_pool::run_helper(call, [&cancel] { return cancel.raised(); });
      switch (outcome.end) {
        case thread_pool::HelperOutcome::End::Done: return WebpEncoded{VP8_ENC_OK, true, std::move(outcome.output), {}};
        case thread_pool::HelperOutcome::End::Failed: return from_failure_text(outcome.text);
        case thread_pool::HelperOutcome::End::Stopped: return std::nullopt;
        case thread_pool::HelperOutcome::End::Broken: return broken_helper(std::move(outcome.text));
        // Leaves the switch and goes on to the in-process encode below; the other outcomes return
        // here.
        case thread_pool::HelperOutcome::End::NotStarted: break;
      }
    }
  }
  Prepared prepared = prepare(pixels, width, height, alpha, config);
  if (auto* failed = std::get_if<WebpEncoded>(&prepared)) return std::move(*failed);
  auto encoding = std::get<std::shared_ptr<Encoding>>(std::move(prepared));
  // A short encode ends before this call returns, so it may point at the caller's cancel flag. The
  // long path leaves that pointer null, because an abandoned encoding can outlive the flag; it
  // relies on its own stop flag and on the shared pointer held by the lambda.
  if (!long_call) {
    encoding->cancel = &cancel;
    return run(*encoding);
  }
  // No helper to be had: on a thread of its own, abandoned at a cancel.
  auto out = thread_pool::compute_abandonable<WebpEncoded>(cancel, [encoding] { return run(*encoding); });
  // An abandoned encoding is told to stop at its next report, so it ends soon in the background too.
  encoding->stop = true;
  return out;
}

// The helper's side of the call made in encode_pixels: the numbers are width, height and alpha,
// and the inputs are pixels and configuration. libwebp failures go back as failure_text.
result<Bytes> webp_in_helper(std::span<const std::string_view> arguments,
                             std::span<const std::span<const std::uint8_t>> inputs) {
  const auto width = thread_pool::number_argument<int>(arguments, 0);
  const auto height = thread_pool::number_argument<int>(arguments, 1);
  const auto alpha = thread_pool::number_argument<int>(arguments, 2);
  // The pixel buffer must match the dimensions exactly, as the import reads that many bytes: 300
  // by 200 without alpha needs 180,000.
  if (!width || !height || !alpha || *width <= 0 || *height <= 0 || inputs.size() != 2 ||
      inputs[0].size() != std::uint64_t{static_cast<std::uint32_t>(*width)} * static_cast<std::uint32_t>(*height) *
                              (*alpha != 0 ? 4 : 3) ||
      inputs[1].size() != sizeof(WebPConfig)) {
    return make_error("webp: bad call");
  }
  WebPConfig config;
  // Copied rather than cast, since the received bytes need not be aligned for a WebPConfig.
  std::memcpy(&config, inputs[1].data(), sizeof config);
  Prepared prepared = prepare(inputs[0], *width, *height, *alpha != 0, config);
  if (auto* failed = std::get_if<WebpEncoded>(&prepared)) return make_error(failure_text(*failed));
  // Neither the stop flag nor the cancel pointer is set here, so keep_encoding lets this run go to
  // its end.
  WebpEncoded encoded = run(*std::get<std::shared_ptr<Encoding>>(prepared));
  if (encoded.error != VP8_ENC_OK) return make_error(failure_text(encoded));
  return std::move(encoded.bytes);
}

// Scans the top-level chunks to the end before deciding, so an animation chunk wins wherever it
// stands. A file with no image chunk counts as lossy.
WebpKind analyze(std::span<const std::uint8_t> bytes) {
  if (!is_riff_webp(bytes)) return WebpKind::NotWebp;
  bool animated = false;
  bool lossy = false;
  bool lossless = false;
  walk_chunks(bytes, [&](std::span<const std::uint8_t> code, std::span<const std::uint8_t>, bool) {
    if (std::memcmp(code.data(), "ANIM", 4) == 0 || std::memcmp(code.data(), "ANMF", 4) == 0) animated = true;
    // The trailing space is part of the four-byte code and tells this chunk from VP8L and VP8X.
    if (std::memcmp(code.data(), "VP8 ", 4) == 0) lossy = true;
    if (std::memcmp(code.data(), "VP8L", 4) == 0) lossless = true;
    return true;
  });
  if (animated) return WebpKind::Animated;
  if (lossy) return WebpKind::Lossy;
  if (lossless) return WebpKind::Lossless;
  return WebpKind::Lossy;
}

// An empty list means there is nothing to try: not a WebP, an animation, or a lossy source without
// lossy options. A lossless source yields a lossless candidate and, if options are given, a lossy
// one too.
Candidates candidates(std::span<const std::uint8_t> working, const std::optional<LossyOptions>& lossy, bool spare_cores,
                      const CancelFlag& cancel) {
  const WebpKind kind = analyze(working);
  std::vector<Candidate> list;
  if (kind == WebpKind::Animated || kind == WebpKind::NotWebp) return list;
  if (kind == WebpKind::Lossy && !lossy) return list;
  if (kind == WebpKind::Lossless) {
    auto lossless = reencode_lossless(working, spare_cores, cancel);
    // Checked before the result, so a cancel is not mistaken for a failed encode and followed by a
    // lossy attempt.
    if (cancel.raised()) return cancelled_error();
    if (lossless) {
      list.push_back(std::move(lossless).value());
    } else if (!lossy) {
      // A lossless failure is returned only when no lossy attempt follows; otherwise it is dropped
      // and the lossy result decides.
      return std::move(lossless).error();
    }
    if (!lossy) return list;
  }
  // The options are present here: both kinds that reach this point have already returned without
  // them.
  auto reencoded = reencode_lossy(working, *lossy, spare_cores, cancel);
  if (cancel.raised()) return cancelled_error();
  if (reencoded) {
    list.push_back(std::move(reencoded).value());
  } else if (list.empty()) {
    // A lossy failure counts only if there is no lossless candidate to offer.
    return std::move(reencoded).error();
  }
  return list;
}

}  // namespace zendrel_core::pipelines::webp
