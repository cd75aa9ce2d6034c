#pragma once
// The webp pipeline: candidate encodings of one file, in a fixed order (earlier wins ties).

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <webp/encode.h>

#include "pipelines/candidate.h"
#include "util/cancel_flag.h"

namespace zendrel_core::pipelines::webp {

// The class of a file by its RIFF chunks.
enum class WebpKind { Lossless, Lossy, Animated, NotWebp };

[[nodiscard]] WebpKind analyze(std::span<const std::uint8_t> bytes);

// A still WebP's pixels, 8 bits a sample, rows without gaps: four samples a pixel when `alpha`, else three.
struct DecodedWebp {
  int width = 0;
  int height = 0;
  bool alpha = false;
  Bytes pixels;
};

enum class WebpChannels { AsStored, Rgba };

// Decodes a still WebP: as RGBA when it has alpha or `channels` asks for it, else as RGB. The pixel buffer's
// size is checked against the decoded limit from the header, before anything is allocated. An animated,
// damaged or too large file is "could not decode WebP".
[[nodiscard]] result<DecodedWebp> decode(std::span<const std::uint8_t> bytes,
                                         WebpChannels channels = WebpChannels::AsStored);

// One libwebp encoding of 8-bit pixels (rows of 4 × width bytes of RGBA when `alpha`, else 3 × width of RGB) with
// `config`, as the pipeline and the conversion make it. libwebp looks at a cancel only at its progress reports, and
// a photograph's lossless encoding goes seconds, at method 6 a minute, without one: so a large picture is encoded in
// a helper process that a cancel kills (thread_pool/helper_process.h), or, when none can be started, on a thread of
// its own where a cancel need not wait for it (thread_pool/abandonable.h), the report then only telling an
// abandoned encoding to stop early. nullopt at a cancel; else the file, or libwebp's error code (`imported` false
// when the pixels could not even be taken in), or, when the helper broke (ended by a signal, answered something
// that is not the picture's WebP file), what happened to it in `broken`, which callers report before the code.
struct WebpEncoded {
  WebPEncodingError error = VP8_ENC_OK;
  bool imported = true;
  Bytes bytes;
  std::string broken;
};
[[nodiscard]] std::optional<WebpEncoded> encode_pixels(std::span<const std::uint8_t> pixels, int width, int height,
                                                       bool alpha, const WebPConfig& config, const CancelFlag& cancel);

// The helper program's side of large encodings (thread_pool::encoder_helper).
[[nodiscard]] result<Bytes> webp_in_helper(std::span<const std::string_view> arguments,
                                           std::span<const std::span<const std::uint8_t>> inputs);

// "libwebp:lossless" for lossless still files, then, with `lossy`, "libwebp:lossy:q<N>". Animated and non-WebP
// files, and lossy files without `lossy`, give no candidate. Candidates carry the source's ICC profile.
// With `spare_cores` the encoder runs its analysis on more threads (same bytes, sooner). A raised `cancel` ends the
// encoding (encode_pixels); the pipeline then fails with cancelled_error().
[[nodiscard]] Candidates candidates(std::span<const std::uint8_t> working, const std::optional<LossyOptions>& lossy,
                                    bool spare_cores, const CancelFlag& cancel);

}  // namespace zendrel_core::pipelines::webp
