#include "pipelines/jpeg/transcode.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "libjpeg/libjpeg.h"
#include "libjpeg/transform.h"
#include "thread_pool/thread_pool.h"

namespace zendrel_core::pipelines::jpeg {
namespace {

namespace lj = libjpeg;

// A growing malloc'd output buffer that this code owns throughout. (libjpeg's memory destination frees the
// buffer it hands out when it grows and reports the new one only on success, so a failure part-way through
// would leave the caller holding a freed pointer.)
struct GrowingDestination {
  jpeg_destination_mgr pub;
  unsigned char* data;
  std::size_t capacity;
  std::size_t size;
};

constexpr std::size_t first_output_bytes = 4096;

void init_destination(j_compress_ptr info) {
  auto* dest = reinterpret_cast<GrowingDestination*>(info->dest);
  if (dest->data == nullptr) {
    dest->data = static_cast<unsigned char*>(std::malloc(first_output_bytes));
    if (dest->data == nullptr) ERREXIT1(info, JERR_OUT_OF_MEMORY, 10);
    dest->capacity = first_output_bytes;
  }
  dest->pub.next_output_byte = dest->data;
  dest->pub.free_in_buffer = dest->capacity;
}

boolean grow_destination(j_compress_ptr info) {
  auto* dest = reinterpret_cast<GrowingDestination*>(info->dest);
  // Called only when the buffer is full.
  const std::size_t grown = dest->capacity * 2;
  auto* data = static_cast<unsigned char*>(std::realloc(dest->data, grown));
  if (data == nullptr) ERREXIT1(info, JERR_OUT_OF_MEMORY, 10);
  dest->data = data;
  dest->pub.next_output_byte = data + dest->capacity;
  dest->pub.free_in_buffer = grown - dest->capacity;
  dest->capacity = grown;
  return TRUE;
}

void term_destination(j_compress_ptr info) {
  auto* dest = reinterpret_cast<GrowingDestination*>(info->dest);
  dest->size = dest->capacity - dest->pub.free_in_buffer;
}

struct RawOutput {
  jpeg_compress_struct info;
  lj::ErrorManager errors;
  GrowingDestination destination;
  bool ok;
};

// Everything the long-jumping code touches lives here, on the heap, so no local of a frame that setjmp returns
// into is ever clobbered, and no C++ object lives in those frames.
struct RawRecoding {
  const unsigned char* data;
  unsigned long size;
  jpeg_decompress_struct source;
  lj::ErrorManager source_errors;
  unsigned width;
  unsigned height;
  std::uint64_t coefficient_bytes;
  jvirt_barray_ptr* coefficients;
  bool read_ok;  // the coefficients are read whole; `source` stays open for the writes
  bool too_large;
  RawOutput outputs[2];
};

void write_coefficients(j_decompress_ptr source, jvirt_barray_ptr* coefficients, bool progressive, RawOutput* out) {
  lj::install(out->errors, reinterpret_cast<j_common_ptr>(&out->info));
  if (setjmp(out->errors.jump) != 0) {
    jpeg_destroy_compress(&out->info);
    out->ok = false;
    return;
  }
  jpeg_create_compress(&out->info);
  out->destination.pub.init_destination = init_destination;
  out->destination.pub.empty_output_buffer = grow_destination;
  out->destination.pub.term_destination = term_destination;
  out->info.dest = &out->destination.pub;
  jpeg_copy_critical_parameters(source, &out->info);
  if (progressive) {
    jpeg_simple_progression(&out->info);  // progressive scans always get optimised tables
  } else {
    out->info.optimize_coding = TRUE;
  }
  jpeg_write_coefficients(&out->info, coefficients);
  jpeg_finish_compress(&out->info);
  jpeg_destroy_compress(&out->info);
  out->ok = true;
}

// Whether every coefficient of a progressive image got all its bits. A decoder smooths blocks whose scans stop
// early, and the re-coded coefficients would decode without that smoothing: the picture would change.
bool coefficients_complete(const jpeg_decompress_struct& source) {
  if (!source.progressive_mode) return true;
  for (int c = 0; c < source.num_components; ++c) {
    for (int k = 0; k < DCTSIZE2; ++k) {
      if (source.coef_bits[c][k] != 0) return false;
    }
  }
  return true;
}

// Reads the source's coefficients. On success the source stays open: the writes read its coefficient arrays
// (only through the writers' own memory managers, whose errors go to the writers), and the caller destroys it.
void read_raw(RawRecoding* r) {
  lj::install(r->source_errors, reinterpret_cast<j_common_ptr>(&r->source));
  if (setjmp(r->source_errors.jump) != 0) {
    jpeg_destroy_decompress(&r->source);
    r->read_ok = false;
    return;
  }
  jpeg_create_decompress(&r->source);
  r->source.progress = &r->source_errors.progress;
  jpeg_mem_src(&r->source, r->data, r->size);
  jpeg_read_header(&r->source, TRUE);
  r->width = r->source.image_width;
  r->height = r->source.image_height;
  r->coefficient_bytes = lj::coefficient_bytes(r->source);
  if (r->coefficient_bytes > decoded_limit_bytes) {
    r->too_large = true;
    jpeg_destroy_decompress(&r->source);
    return;
  }
  r->coefficients = jpeg_read_coefficients(&r->source);
  if (!coefficients_complete(r->source)) {
    std::snprintf(r->source_errors.message, sizeof r->source_errors.message,
                  "Progressive JPEG image is incomplete: its scans leave coefficients unfinished");
    jpeg_destroy_decompress(&r->source);
    return;
  }
  r->read_ok = true;
}

struct RawDeleter {
  void operator()(RawRecoding* r) const noexcept {
    if (r->read_ok) jpeg_destroy_decompress(&r->source);
    for (auto& out : r->outputs) std::free(out.destination.data);
    std::free(r);
  }
};

}  // namespace

LosslessRecodings recode_lossless(std::span<const std::uint8_t> jpeg, bool spare_cores) {
  auto* block = static_cast<RawRecoding*>(std::calloc(1, sizeof(RawRecoding)));
  if (block == nullptr) {
    const Error error = make_error("out of memory", ErrorKind::OutOfMemory);
    return {error, error};
  }
  const std::unique_ptr<RawRecoding, RawDeleter> raw(block);
  raw->data = jpeg.data();
  raw->size = static_cast<unsigned long>(jpeg.size());
  read_raw(raw.get());

  if (raw->too_large) {
    auto budget = libjpeg::check_coefficient_budget({raw->width, raw->height, raw->coefficient_bytes}, 1);
    return {budget.error(), budget.error()};
  }
  if (!raw->read_ok) {
    const Error error = make_error(lj::error_text(raw->source_errors.message), ErrorKind::InvalidData);
    return {error, error};
  }
  // The two writes only read the coefficients, so they may run side by side.
  const auto write = [&](std::size_t i) {
    write_coefficients(&raw->source, raw->coefficients, i == 1, &raw->outputs[i]);
  };
  if (spare_cores) {
    thread_pool::ThreadPool::current_or_shared().parallel_for(2, write);
  } else {
    write(0);
    write(1);
  }
  const auto take = [](const RawOutput& out) -> result<std::vector<std::uint8_t>> {
    const GrowingDestination& written = out.destination;
    if (!out.ok || written.data == nullptr) {
      return make_error(lj::error_text(out.errors.message), ErrorKind::InvalidData);
    }
    return std::vector<std::uint8_t>(written.data, written.data + written.size);
  };
  return {take(raw->outputs[0]), take(raw->outputs[1])};
}

}  // namespace zendrel_core::pipelines::jpeg
