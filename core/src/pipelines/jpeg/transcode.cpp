#include "pipelines/jpeg/transcode.h"

#include <cstdlib>
#include <cstring>
#include <memory>

#include "metadata/jpeg_transform.h"
#include "metadata/libjpeg_support.h"

namespace zendrel_core::pipelines::jpeg {
namespace {

namespace lj = metadata::libjpeg;

struct RawOutput {
  jpeg_compress_struct info;
  lj::ErrorManager errors;
  unsigned char* data;
  unsigned long size;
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
  bool read_ok;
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
  jpeg_mem_dest(&out->info, &out->data, &out->size);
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

void recode_raw(RawRecoding* r) {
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
  if (r->coefficient_bytes > metadata::decoded_limit_bytes) {
    r->too_large = true;
    jpeg_destroy_decompress(&r->source);
    return;
  }
  jvirt_barray_ptr* coefficients = jpeg_read_coefficients(&r->source);
  r->read_ok = true;
  write_coefficients(&r->source, coefficients, false, &r->outputs[0]);
  write_coefficients(&r->source, coefficients, true, &r->outputs[1]);
  jpeg_destroy_decompress(&r->source);
}

struct RawDeleter {
  void operator()(RawRecoding* r) const noexcept {
    for (auto& out : r->outputs) std::free(out.data);
    std::free(r);
  }
};

}  // namespace

LosslessRecodings recode_lossless(std::span<const std::uint8_t> jpeg) {
  auto* block = static_cast<RawRecoding*>(std::calloc(1, sizeof(RawRecoding)));
  if (block == nullptr) {
    const Error error = make_error("out of memory", ErrorKind::OutOfMemory);
    return {error, error};
  }
  const std::unique_ptr<RawRecoding, RawDeleter> raw(block);
  raw->data = jpeg.data();
  raw->size = static_cast<unsigned long>(jpeg.size());
  recode_raw(raw.get());

  if (raw->too_large) {
    auto budget = metadata::check_coefficient_budget({raw->width, raw->height, raw->coefficient_bytes}, 1);
    return {budget.error(), budget.error()};
  }
  if (!raw->read_ok) {
    const Error error = make_error(lj::error_text(raw->source_errors.message), ErrorKind::InvalidData);
    return {error, error};
  }
  const auto take = [](const RawOutput& out) -> result<std::vector<std::uint8_t>> {
    if (!out.ok || out.data == nullptr) return make_error(lj::error_text(out.errors.message), ErrorKind::InvalidData);
    return std::vector<std::uint8_t>(out.data, out.data + out.size);
  };
  return {take(raw->outputs[0]), take(raw->outputs[1])};
}

}  // namespace zendrel_core::pipelines::jpeg
