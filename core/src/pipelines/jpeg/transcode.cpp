#include "pipelines/jpeg/transcode.h"

#include <array>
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

struct RawOutput {
  jpeg_compress_struct info;
  lj::ErrorManager errors;
  lj::MemoryDestination destination;
  bool ok;
};

// Everything the long-jumping code touches lives here, on the heap, so no local of a frame that setjmp returns
// into is ever clobbered, and no C++ object lives in those frames.
struct RawRecoding {
  const unsigned char* data;
  unsigned long size;
  const CancelFlag* cancel;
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

void write_coefficients(j_decompress_ptr source, jvirt_barray_ptr* coefficients, bool progressive, RawOutput* out,
                        const CancelFlag* cancel) {
  lj::install(out->errors, reinterpret_cast<j_common_ptr>(&out->info), *cancel);
  if (setjmp(out->errors.jump) != 0) {
    jpeg_destroy_compress(&out->info);
    out->ok = false;
    return;
  }
  jpeg_create_compress(&out->info);
  out->info.progress = &out->errors.progress;
  lj::use_destination(&out->info, out->destination);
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
  lj::install(r->source_errors, reinterpret_cast<j_common_ptr>(&r->source), *r->cancel);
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

// Reads `jpeg`'s coefficients once and writes the wanted forms (0 optimised, 1 progressive) from them.
void recode(std::span<const std::uint8_t> jpeg, const std::array<bool, 2>& wanted, bool spare_cores,
            const CancelFlag& cancel, result<Bytes> (&out)[2]) {
  const auto fail_all = [&](const Error& error) {
    for (int i = 0; i < 2; ++i) out[i] = error;
  };
  auto* block = static_cast<RawRecoding*>(std::calloc(1, sizeof(RawRecoding)));
  if (block == nullptr) return fail_all(make_error("out of memory", ErrorKind::OutOfMemory));
  const std::unique_ptr<RawRecoding, RawDeleter> raw(block);
  raw->data = jpeg.data();
  raw->size = static_cast<unsigned long>(jpeg.size());
  raw->cancel = &cancel;
  read_raw(raw.get());

  if (raw->source_errors.cancelled) return fail_all(cancelled_error());
  if (raw->too_large) {
    auto budget = libjpeg::check_coefficient_budget({raw->width, raw->height, raw->coefficient_bytes}, 1);
    return fail_all(budget.error());
  }
  if (!raw->read_ok) return fail_all(make_error(lj::error_text(raw->source_errors.message), ErrorKind::InvalidData));
  // The writes only read the coefficients, so they may run side by side.
  const auto write = [&](std::size_t i) {
    if (wanted[i]) write_coefficients(&raw->source, raw->coefficients, i == 1, &raw->outputs[i], &cancel);
  };
  if (spare_cores && wanted[0] && wanted[1]) {
    thread_pool::ThreadPool::current_or_shared().parallel_for(2, write);
  } else {
    write(0);
    write(1);
  }
  for (int i = 0; i < 2; ++i) {
    const RawOutput& written = raw->outputs[i];
    if (!wanted[i]) continue;
    if (written.errors.cancelled) {
      out[i] = cancelled_error();
    } else if (!written.ok || written.destination.data == nullptr) {
      out[i] = make_error(lj::error_text(written.errors.message), ErrorKind::InvalidData);
    } else {
      out[i] = Bytes(written.destination.data, written.destination.data + written.destination.size);
    }
  }
}

}  // namespace

LosslessRecodings recode_lossless(std::span<const std::uint8_t> jpeg, bool spare_cores, const CancelFlag& cancel) {
  result<Bytes> out[2] = {Bytes{}, Bytes{}};
  recode(jpeg, {true, true}, spare_cores, cancel, out);
  return {std::move(out[0]), std::move(out[1])};
}

result<Bytes> recode_progressive(std::span<const std::uint8_t> jpeg, const CancelFlag& cancel) {
  result<Bytes> out[2] = {Bytes{}, Bytes{}};
  recode(jpeg, {false, true}, false, cancel, out);
  return std::move(out[1]);
}

}  // namespace zendrel_core::pipelines::jpeg
