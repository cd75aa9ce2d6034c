#include "pipelines/ico/ico.h"

#include <utility>

#include "raster/raster.h"

namespace zendrel_core::pipelines::ico {

Candidates candidates(std::span<const std::uint8_t> working, const CancelFlag& cancel) {
  // Icons with several sizes are left alone: re-encoding keeps one image only.
  if (working.size() < 6 || (working[4] | (working[5] << 8)) != 1) return std::vector<Candidate>{};
  // The entry's image may be a PNG of any size: its decode can take a while.
  auto image = raster::decode_unless_cancelled(working, std::nullopt, cancel);
  if (cancel.raised()) return cancelled_error();
  if (!image) return with_context("could not decode ICO", image.error());
  auto encoded = raster::encode_ico(*image, cancel);
  if (cancel.raised()) return cancelled_error();
  if (!encoded) return with_context("ICO encode failed", encoded.error());
  std::vector<Candidate> list;
  list.push_back(Candidate{"ico:reencode", std::move(encoded).value()});
  return list;
}

}  // namespace zendrel_core::pipelines::ico
