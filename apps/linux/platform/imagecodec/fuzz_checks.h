#pragma once
// What every decoder fuzz target checks of a decoded image: a sane size within the decoded limit and a pixel
// buffer that matches it. A violation ends the process so the fuzzer reports the input.

#include <cstdlib>

#include "platform/imagecodec/decoded_image.h"

namespace zendrel::app {

inline void checkDecoded(const DecodedImage& image) {
  if (!dimensionsAcceptable(image.width, image.height, image.channels()) ||
      image.pixels.size() != image.rowBytes() * image.height || image.orientation < 1 || image.orientation > 8)
    std::abort();
}

}  // namespace zendrel::app
