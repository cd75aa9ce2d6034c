#pragma once
// What the per-file road and the format pipelines exchange for one file.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/config.h"
#include "util/bytes.h"
#include "util/result.h"

namespace zendrel_core {

// One encoding a pipeline offers. The list order breaks ties (earlier wins); empty bytes are never chosen.
struct Candidate {
  std::string name;
  Bytes bytes;
};

using Candidates = result<std::vector<Candidate>>;

// The lossy settings of the file's format; present only when that format's lossy switch is on.
struct LossyOptions {
  float png_dithering = 1.0f;
  std::uint16_t png_colors = 256;
  std::uint16_t gif_colors = 256;
  std::uint8_t jpeg_quality = 82;
  std::uint8_t webp_quality = 80;
  std::uint8_t webp_method = 6;
  std::uint8_t webp_alpha_quality = 100;
  config::ChromaSubsampling jpeg_subsampling = config::ChromaSubsampling::S420;
};

struct PngLosslessOpts {
  bool zopfli = false;
  config::StripPolicy strip = config::StripPolicy::Safe;
  config::MetadataPolicy metadata = config::MetadataPolicy::StripAll;
  std::uint8_t preset = 6;
};

}  // namespace zendrel_core
