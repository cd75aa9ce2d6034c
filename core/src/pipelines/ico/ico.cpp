#include "pipelines/ico/ico.h"

#include <utility>

#include "raster/raster.h"

namespace zendrel_core::pipelines::ico {

Candidates candidates(std::span<const std::uint8_t> working) {
  // Icons with several sizes are left alone: re-encoding keeps one image only.
  if (working.size() < 6 || (working[4] | (working[5] << 8)) != 1) return std::vector<Candidate>{};
  auto image = raster::decode(working);
  if (!image) return with_context("could not decode ICO", image.error());
  auto encoded = raster::encode_ico(*image);
  if (!encoded) return with_context("ICO encode failed", encoded.error());
  std::vector<Candidate> list;
  list.push_back(Candidate{"ico:reencode", std::move(encoded).value()});
  return list;
}

}  // namespace zendrel_core::pipelines::ico
