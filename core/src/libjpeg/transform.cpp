#include "libjpeg/transform.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <utility>

#include "libjpeg/libjpeg.h"

namespace zendrel_core::libjpeg {
namespace {

struct RawFrame {
  unsigned width;
  unsigned height;
  std::uint64_t coefficient_bytes;
  bool multi_scan;
};

// Only trivially destructible locals live here: error_exit long-jumps back into this frame. Reading a header takes
// no time worth a cancel.
bool read_frame_raw(const unsigned char* data, unsigned long size, RawFrame* frame, ErrorManager* errors,
                    const CancelFlag* never) {
  jpeg_decompress_struct info;
  std::memset(&info, 0, sizeof info);
  install(*errors, reinterpret_cast<j_common_ptr>(&info), *never);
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

// What an EXIF orientation asks of the coefficients: a block-grid mirror in x and/or y, the grid transposed first
// for the turns by a quarter (5..8), and within each block the matching transposition and sign changes (a mirror
// negates the odd frequencies along its axis).
struct Turn {
  bool transpose;
  bool mirror_x;  // of the (transposed) grid
  bool mirror_y;
};

Turn turn_for(int orientation) {
  switch (orientation) {
    case 2: return {false, true, false};  // flip horizontal
    case 3: return {false, true, true};   // rotate 180
    case 4: return {false, false, true};  // flip vertical
    case 5: return {true, false, false};  // transpose
    case 6: return {true, true, false};   // rotate 90 clockwise
    case 7: return {true, true, true};    // transverse
    default: return {true, false, true};  // 8: rotate 270 clockwise
  }
}

// The transform is exact when every mirrored side of the image is made of whole iMCUs (TurboJPEG's "perfect"):
// a partial iMCU cannot be mirrored in the DCT domain.
bool is_exact(const jpeg_decompress_struct& source, const Turn& turn) {
  const bool single = source.num_components == 1;
  const JDIMENSION mcu_width = single ? DCTSIZE : static_cast<JDIMENSION>(source.max_h_samp_factor * DCTSIZE);
  const JDIMENSION mcu_height = single ? DCTSIZE : static_cast<JDIMENSION>(source.max_v_samp_factor * DCTSIZE);
  // A mirror of the turned grid in x is one of the source in y when the grid is transposed, and the other way round.
  const bool mirrors_source_x = turn.transpose ? turn.mirror_y : turn.mirror_x;
  const bool mirrors_source_y = turn.transpose ? turn.mirror_x : turn.mirror_y;
  if (mirrors_source_x && source.image_width % mcu_width != 0) return false;
  if (mirrors_source_y && source.image_height % mcu_height != 0) return false;
  return true;
}

// One block of the output from one of the source: transposed when the grid is, and negated at the odd frequencies
// along each mirrored axis (k is the vertical frequency, l the horizontal one).
void turn_block(const JCOEF* in, JCOEF* out, const Turn& turn) {
  for (int k = 0; k < DCTSIZE; ++k) {
    for (int l = 0; l < DCTSIZE; ++l) {
      const JCOEF value = turn.transpose ? in[l * DCTSIZE + k] : in[k * DCTSIZE + l];
      const bool negate = (turn.mirror_x && (l & 1) != 0) != (turn.mirror_y && (k & 1) != 0);
      out[k * DCTSIZE + l] = negate ? static_cast<JCOEF>(-value) : value;
    }
  }
}

// Everything the long-jumping code touches lives here, on the heap: no local of a frame that setjmp returns into is
// ever clobbered, and no C++ object lives in those frames.
struct RawOrientation {
  const unsigned char* data;
  unsigned long size;
  Turn turn;
  const CancelFlag* cancel;
  jpeg_decompress_struct source;
  ErrorManager source_errors;
  jvirt_barray_ptr* source_arrays;
  jvirt_barray_ptr turned_arrays[MAX_COMPONENTS];
  bool source_open;  // read whole; destroyed by the owner
  bool inexact;
  jpeg_compress_struct out;
  ErrorManager out_errors;
  MemoryDestination destination;
  bool written;
};

struct RawOrientationDeleter {
  void operator()(RawOrientation* r) const noexcept {
    if (r->source_open) jpeg_destroy_decompress(&r->source);
    std::free(r->destination.data);
    std::free(r);
  }
};

// Reads the source's coefficients and, for a transposing turn, asks for the arrays of the turned grid (they must
// be asked for before the read). No marker of the source is kept.
void read_source(RawOrientation* r) {
  install(r->source_errors, reinterpret_cast<j_common_ptr>(&r->source), *r->cancel);
  if (setjmp(r->source_errors.jump) != 0) {
    jpeg_destroy_decompress(&r->source);
    r->source_open = false;
    return;
  }
  jpeg_create_decompress(&r->source);
  r->source.progress = &r->source_errors.progress;
  jpeg_mem_src(&r->source, r->data, r->size);
  jpeg_read_header(&r->source, TRUE);
  if (!is_exact(r->source, r->turn)) {
    r->inexact = true;
    jpeg_destroy_decompress(&r->source);
    return;
  }
  if (r->turn.transpose) {
    const bool single = r->source.num_components == 1;
    // The turned image is source height × source width; its iMCU is the source's transposed.
    const long mcu_width = single ? DCTSIZE : r->source.max_v_samp_factor * DCTSIZE;
    const long mcu_height = single ? DCTSIZE : r->source.max_h_samp_factor * DCTSIZE;
    const long mcus_across = (static_cast<long>(r->source.image_height) + mcu_width - 1) / mcu_width;
    const long mcus_down = (static_cast<long>(r->source.image_width) + mcu_height - 1) / mcu_height;
    for (int ci = 0; ci < r->source.num_components; ++ci) {
      const jpeg_component_info& component = r->source.comp_info[ci];
      const int h = single ? 1 : component.v_samp_factor;
      const int v = single ? 1 : component.h_samp_factor;
      r->turned_arrays[ci] = (*r->source.mem->request_virt_barray)(
          reinterpret_cast<j_common_ptr>(&r->source), JPOOL_IMAGE, TRUE, static_cast<JDIMENSION>(mcus_across * h),
          static_cast<JDIMENSION>(mcus_down * v), static_cast<JDIMENSION>(v));
    }
  }
  r->source_arrays = jpeg_read_coefficients(&r->source);
  r->source_open = true;
  // TurboJPEG's transform stops at any warning: damaged data would be baked into a file that looks whole.
  if (r->source_errors.pub.num_warnings > 0) {
    jpeg_destroy_decompress(&r->source);
    r->source_open = false;
  }
}

JBLOCKROW block_row(RawOrientation* r, jvirt_barray_ptr array, JDIMENSION row, bool writable) {
  return (*r->source.mem->access_virt_barray)(reinterpret_cast<j_common_ptr>(&r->source), array, row, 1,
                                              writable ? TRUE : FALSE)[0];
}

// Turns every component's blocks: a mirror alone in place (every coefficient array is in memory), a transposing
// turn into the arrays asked for at the read, row by row from the top. Looks at the flag for every row of blocks;
// false when it was seen raised or the arrays could not be had.
bool turn_blocks(RawOrientation* r) {
  if (setjmp(r->source_errors.jump) != 0) return false;
  const Turn& turn = r->turn;
  for (int ci = 0; ci < r->source.num_components; ++ci) {
    const jpeg_component_info& component = r->source.comp_info[ci];
    const JDIMENSION across = component.width_in_blocks;
    const JDIMENSION down = component.height_in_blocks;
    jvirt_barray_ptr source = r->source_arrays[ci];
    if (turn.transpose) {
      // The turned grid is down × across blocks; its row y, column x holds the source's block at column y, row x,
      // each mirrored where the turn mirrors.
      for (JDIMENSION y = 0; y < across; ++y) {
        if (r->cancel->raised()) {
          r->source_errors.cancelled = true;
          return false;
        }
        JBLOCKROW out = block_row(r, r->turned_arrays[ci], y, true);
        const JDIMENSION source_column = turn.mirror_y ? across - 1 - y : y;
        for (JDIMENSION x = 0; x < down; ++x) {
          const JDIMENSION source_row = turn.mirror_x ? down - 1 - x : x;
          turn_block(block_row(r, source, source_row, false)[source_column], out[x], turn);
        }
      }
      continue;
    }
    // A mirror: each block swaps places with its mirror image (the middle one, if any, only changes signs).
    const std::uint64_t blocks = std::uint64_t{across} * down;
    for (std::uint64_t i = 0; i < blocks; ++i) {
      if (i % across == 0 && r->cancel->raised()) {
        r->source_errors.cancelled = true;
        return false;
      }
      const auto x = static_cast<JDIMENSION>(i % across);
      const auto y = static_cast<JDIMENSION>(i / across);
      const JDIMENSION mirror_x = turn.mirror_x ? across - 1 - x : x;
      const JDIMENSION mirror_y = turn.mirror_y ? down - 1 - y : y;
      const std::uint64_t mirror = std::uint64_t{mirror_y} * across + mirror_x;
      if (mirror < i) continue;  // swapped already, from the other side
      JCOEF* a = block_row(r, source, y, true)[x];
      JCOEF* b = block_row(r, source, mirror_y, true)[mirror_x];
      JBLOCK first;
      turn_block(a, first, turn);
      turn_block(b, a, turn);
      std::memcpy(b, first, sizeof first);
    }
  }
  return true;
}

// The turned coefficients as a baseline JPEG with the source's critical parameters (its quantisation tables and
// sampling factors transposed with the grid) and standard Huffman tables, as TurboJPEG writes them.
void write_turned(RawOrientation* r) {
  install(r->out_errors, reinterpret_cast<j_common_ptr>(&r->out), *r->cancel);
  if (setjmp(r->out_errors.jump) != 0) {
    jpeg_destroy_compress(&r->out);
    r->written = false;
    return;
  }
  jpeg_create_compress(&r->out);
  r->out.progress = &r->out_errors.progress;
  use_destination(&r->out, r->destination);
  jpeg_copy_critical_parameters(&r->source, &r->out);
  // Sampling factors mean nothing to a single component, and some decoders choke on any but 1x1.
  if (r->out.num_components == 1) {
    r->out.comp_info[0].h_samp_factor = 1;
    r->out.comp_info[0].v_samp_factor = 1;
  }
  if (r->turn.transpose) {
    std::swap(r->out.image_width, r->out.image_height);
    for (int ci = 0; ci < r->out.num_components; ++ci) {
      std::swap(r->out.comp_info[ci].h_samp_factor, r->out.comp_info[ci].v_samp_factor);
    }
    for (JQUANT_TBL* table : r->out.quant_tbl_ptrs) {
      if (table == nullptr) continue;
      for (int k = 0; k < DCTSIZE; ++k) {
        for (int l = 0; l < k; ++l) std::swap(table->quantval[k * DCTSIZE + l], table->quantval[l * DCTSIZE + k]);
      }
    }
  }
  jpeg_write_coefficients(&r->out, r->turn.transpose ? r->turned_arrays : r->source_arrays);
  jpeg_finish_compress(&r->out);
  jpeg_destroy_compress(&r->out);
  r->written = true;
}

}  // namespace

result<JpegFrame> read_jpeg_frame(std::span<const std::uint8_t> jpeg) {
  ErrorManager errors;
  RawFrame frame{};
  const CancelFlag never = CancelFlag::never();
  if (!read_frame_raw(jpeg.data(), static_cast<unsigned long>(jpeg.size()), &frame, &errors, &never)) {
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

result<std::vector<std::uint8_t>> orient_jpeg(std::span<const std::uint8_t> jpeg, std::uint16_t orientation,
                                              const CancelFlag& cancel) {
  if (orientation < 2 || orientation > 8) return make_error("no orientation to apply", ErrorKind::InvalidInput);
  auto frame = read_jpeg_frame(jpeg);
  if (!frame) return std::move(frame).error();
  // Mirrors work in place; quarter turns build a second set of coefficient arrays.
  if (auto budget = check_coefficient_budget(*frame, orientation >= 5 ? 2 : 1); !budget) return budget.error();
  // What TurboJPEG's transform refuses, this refuses too: a header it cannot read without a warning, or whose
  // sampling it cannot name.
  {
    const Handle handle(tjInitDecompress());
    if (!handle) return make_error(tj_error(nullptr));
    int width = 0, height = 0, subsampling = 0, colorspace = 0;
    if (tjDecompressHeader3(handle.get(), jpeg.data(), static_cast<unsigned long>(jpeg.size()), &width, &height,
                            &subsampling, &colorspace) != 0) {
      return make_error(tj_error(handle.get()), ErrorKind::InvalidData);
    }
  }
  if (cancel.raised()) return cancelled_error();

  auto* block = static_cast<RawOrientation*>(std::calloc(1, sizeof(RawOrientation)));
  if (block == nullptr) return make_error(error_text("out of memory"), ErrorKind::OutOfMemory);
  const std::unique_ptr<RawOrientation, RawOrientationDeleter> raw(block);
  raw->data = jpeg.data();
  raw->size = static_cast<unsigned long>(jpeg.size());
  raw->turn = turn_for(orientation);
  raw->cancel = &cancel;
  read_source(raw.get());
  if (raw->source_errors.cancelled) return cancelled_error();
  if (raw->inexact) return make_error(error_text("Transform is not perfect"), ErrorKind::InvalidData);
  if (!raw->source_open) return make_error(error_text(raw->source_errors.message), ErrorKind::InvalidData);
  if (!turn_blocks(raw.get())) {
    if (raw->source_errors.cancelled) return cancelled_error();
    return make_error(error_text(raw->source_errors.message), ErrorKind::InvalidData);
  }
  write_turned(raw.get());
  if (raw->out_errors.cancelled) return cancelled_error();
  if (!raw->written || raw->destination.data == nullptr || raw->destination.size == 0) {
    return make_error(error_text(raw->out_errors.message), ErrorKind::InvalidData);
  }
  return std::vector<std::uint8_t>(raw->destination.data, raw->destination.data + raw->destination.size);
}

}  // namespace zendrel_core::libjpeg
