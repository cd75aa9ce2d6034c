#include "libjpeg/transform.h"

#include <cstring>
#include <string>

#include "libjpeg/libjpeg.h"

namespace zendrel_core::libjpeg {
namespace {

struct RawFrame {
  unsigned width;
  unsigned height;
  std::uint64_t coefficient_bytes;
  bool multi_scan;
};

// Only trivially destructible locals live here: error_exit long-jumps back into this frame.
bool read_frame_raw(const unsigned char* data, unsigned long size, RawFrame* frame, ErrorManager* errors) {
  jpeg_decompress_struct info;
  std::memset(&info, 0, sizeof info);
  install(*errors, reinterpret_cast<j_common_ptr>(&info));
  if (setjmp(errors->jump) != 0) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  info.progress = &errors->progress;
  jpeg_mem_src(&info, data, size);
  jpeg_read_header(&info, TRUE);
  frame->width = info.image_width;
  frame->height = info.image_height;
  frame->coefficient_bytes = coefficient_bytes(info);
  frame->multi_scan = info.progressive_mode || info.comps_in_scan < info.num_components;
  jpeg_destroy_decompress(&info);
  return true;
}

int transform_op(std::uint16_t orientation) {
  switch (orientation) {
    case 2: return TJXOP_HFLIP;
    case 3: return TJXOP_ROT180;
    case 4: return TJXOP_VFLIP;
    case 5: return TJXOP_TRANSPOSE;
    case 6: return TJXOP_ROT90;
    case 7: return TJXOP_TRANSVERSE;
    case 8: return TJXOP_ROT270;
    default: return TJXOP_NONE;
  }
}

}  // namespace

result<JpegFrame> read_jpeg_frame(std::span<const std::uint8_t> jpeg) {
  ErrorManager errors;
  RawFrame frame{};
  if (!read_frame_raw(jpeg.data(), static_cast<unsigned long>(jpeg.size()), &frame, &errors)) {
    return make_error(error_text(errors.message), ErrorKind::InvalidData);
  }
  return JpegFrame{frame.width, frame.height, frame.coefficient_bytes, frame.multi_scan};
}

status check_coefficient_budget(const JpegFrame& frame, std::uint64_t copies) {
  const std::uint64_t needed = frame.coefficient_bytes * copies;
  if (needed <= decoded_limit_bytes) return {};
  return make_error("JPEG too large to transform: " + std::to_string(frame.width) + "×" + std::to_string(frame.height) +
                        " needs " + std::to_string(needed / 1'048'576) + " MiB, limit is " +
                        std::to_string(decoded_limit_bytes / 1'048'576) + " MiB",
                    ErrorKind::OutOfMemory);
}

result<std::vector<std::uint8_t>> orient_jpeg(std::span<const std::uint8_t> jpeg, std::uint16_t orientation) {
  const int op = transform_op(orientation);
  if (op == TJXOP_NONE) return make_error("no orientation to apply", ErrorKind::InvalidInput);
  auto frame = read_jpeg_frame(jpeg);
  if (!frame) return std::move(frame).error();
  // Flips work in place; rotations build a second set of coefficient arrays.
  const bool in_place = orientation == 2 || orientation == 4;
  if (auto budget = check_coefficient_budget(*frame, in_place ? 1 : 2); !budget) return budget.error();

  const Handle handle(tjInitTransform());
  if (!handle) return make_error(tj_error(nullptr));
  tjtransform transform{};
  transform.op = op;
  transform.options = TJXOPT_PERFECT | TJXOPT_COPYNONE;
  unsigned char* out = nullptr;
  unsigned long out_size = 0;
  // A warning means damaged data: the transform would bake the damage into a whole-looking file.
  const int rc = tjTransform(handle.get(), jpeg.data(), static_cast<unsigned long>(jpeg.size()), 1, &out, &out_size,
                             &transform, TJFLAG_LIMITSCANS | TJFLAG_STOPONWARNING);
  const TjBuffer owned(out);
  if (rc != 0 || out == nullptr || out_size == 0) return make_error(tj_error(handle.get()));
  return std::vector<std::uint8_t>(out, out + out_size);
}

}  // namespace zendrel_core::libjpeg
