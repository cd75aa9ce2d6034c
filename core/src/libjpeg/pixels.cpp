/*
 * Compresses packed pixels to JPEG and decodes JPEG to packed RGB through libjpeg itself, in small
 * batches of rows so that a cancel is noticed along the way. The public functions check their
 * arguments, put all working state in one zeroed heap block and hand it to a raw function that
 * arms setjmp and drives the library. That function records success, the error text or a cancel in
 * the block, and the public function turns it into a result once libjpeg's own memory has been
 * released.
 */
#include "libjpeg/pixels.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>

#include "libjpeg/libjpeg.h"

namespace zendrel_core::libjpeg {
namespace {

// Rows handed to libjpeg in one call: each call is one progress report, so a look at the flag.
constexpr JDIMENSION rows_per_call = 16;

// Everything the long-jumping code touches lives here, on the heap, so no local of a frame that setjmp returns into
// is ever clobbered, and no C++ object lives in those frames.
struct RawCompression {
  jpeg_compress_struct info;
  ErrorManager errors;
  // Zeroed with the block, so its first use allocates. The raw function never frees the data;
  // compress() does.
  MemoryDestination destination;
  const unsigned char* pixels;
  JDIMENSION width;
  JDIMENSION height;
  int quality;
  int subsampling;
  bool ok;
};

// The settings tjCompress2 gives a fresh handle for 8-bit RGB or gray pixels with TJFLAG_ACCURATEDCT.
void compress_raw(RawCompression* c, const CancelFlag* cancel) {
  // Must precede jpeg_create_compress, which can already fail and keeps the `err` pointer it
  // finds.
  install(c->errors, reinterpret_cast<j_common_ptr>(&c->info), *cancel);
  // Errors and cancels land here. `c` is not changed after setjmp, so it is still valid, and
  // destroying the compressor frees the library's memory but not the output buffer.
  if (setjmp(c->errors.jump) != 0) {
    jpeg_destroy_compress(&c->info);
    c->ok = false;
    return;
  }
  jpeg_create_compress(&c->info);
  // Set only now because jpeg_create_compress clears the struct.
  c->info.progress = &c->errors.progress;
  use_destination(&c->info, c->destination);
  const bool gray = c->subsampling == TJSAMP_GRAY;
  c->info.image_width = c->width;
  c->info.image_height = c->height;
  c->info.in_color_space = gray ? JCS_GRAYSCALE : JCS_EXT_RGB;
  c->info.input_components = gray ? 1 : 3;
  // Reads the input colour space and component count set above and resets the other settings, so
  // quality, DCT method and colour space have to follow it.
  jpeg_set_defaults(&c->info);
  jpeg_set_quality(&c->info, c->quality, TRUE);
  c->info.dct_method = JDCT_ISLOW;
  jpeg_set_colorspace(&c->info, gray ? JCS_GRAYSCALE : JCS_YCbCr);
  // Comes after jpeg_set_colorspace, which sets sampling factors of its own. For 4:2:0 the MCU is
  // 16x16, giving luma 2x2 against chroma 1x1; 4:2:2 gives 2x1, and 4:4:4 and gray give 1x1.
  c->info.comp_info[0].h_samp_factor = tjMCUWidth[c->subsampling] / 8;
  c->info.comp_info[1].h_samp_factor = 1;
  c->info.comp_info[2].h_samp_factor = 1;
  c->info.comp_info[0].v_samp_factor = tjMCUHeight[c->subsampling] / 8;
  c->info.comp_info[1].v_samp_factor = 1;
  c->info.comp_info[2].v_samp_factor = 1;
  jpeg_start_compress(&c->info, TRUE);
  const std::size_t pitch = static_cast<std::size_t>(c->width) * static_cast<std::size_t>(c->info.input_components);
  JSAMPROW rows[rows_per_call];
  while (c->info.next_scanline < c->height) {
    // The last batch may be shorter: a height of 33 is sent as 16, 16 and 1 rows. The library
    // advances next_scanline, which ends the loop.
    const JDIMENSION count = std::min(rows_per_call, c->height - c->info.next_scanline);
    for (JDIMENSION i = 0; i < count; ++i) {
      // libjpeg's row type is not const, though a compressor only reads the rows.
      rows[i] = const_cast<JSAMPROW>(c->pixels + (c->info.next_scanline + i) * pitch);
    }
    jpeg_write_scanlines(&c->info, rows, count);
  }
  jpeg_finish_compress(&c->info);
  jpeg_destroy_compress(&c->info);
  c->ok = true;
}

struct RawDecompression {
  jpeg_decompress_struct info;
  ErrorManager errors;
  const unsigned char* data;
  unsigned long size;
  unsigned char* rgb;
  JDIMENSION width;
  JDIMENSION height;
  bool ok;
};

// tjDecompress2 to packed RGB at full size: the library's default DCT and upsampling.
void decompress_raw(RawDecompression* d, const CancelFlag* cancel) {
  install(d->errors, reinterpret_cast<j_common_ptr>(&d->info), *cancel);
  if (setjmp(d->errors.jump) != 0) {
    jpeg_destroy_decompress(&d->info);
    d->ok = false;
    return;
  }
  jpeg_create_decompress(&d->info);
  d->info.progress = &d->errors.progress;
  // Refers to the caller's bytes without copying them, so they must stay alive until the
  // decompressor is destroyed.
  jpeg_mem_src(&d->info, d->data, d->size);
  jpeg_read_header(&d->info, TRUE);
  d->info.out_color_space = JCS_EXT_RGB;
  // The output buffer was sized for the requested dimensions, so a different image has to be
  // turned away before any row is written. The jump shares the clean-up above.
  if (d->info.image_width != d->width || d->info.image_height != d->height) {
    std::snprintf(d->errors.message, sizeof d->errors.message, "Image size differs from the one asked for");
    std::longjmp(d->errors.jump, 1);
  }
  jpeg_start_decompress(&d->info);
  const std::size_t pitch = static_cast<std::size_t>(d->width) * 3;
  JSAMPROW rows[rows_per_call];
  while (d->info.output_scanline < d->info.output_height) {
    // The library may return fewer rows than asked for, so each round starts again from
    // output_scanline instead of adding up `count`.
    const JDIMENSION count = std::min(rows_per_call, d->info.output_height - d->info.output_scanline);
    for (JDIMENSION i = 0; i < count; ++i) rows[i] = d->rgb + (d->info.output_scanline + i) * pitch;
    jpeg_read_scanlines(&d->info, rows, count);
  }
  // Reads on to the end marker and can still raise warnings there, so the warning count is looked
  // at only afterwards.
  jpeg_finish_decompress(&d->info);
  // TurboJPEG fails a decode that warned, whatever the warning; so does this one.
  d->ok = d->errors.pub.num_warnings == 0;
  jpeg_destroy_decompress(&d->info);
}

// Allocates with calloc and releases with free, so no constructor or destructor of Raw runs; Raw
// must stay a plain struct for which all-zero bytes are a valid start.
template <typename Raw>
struct RawBlock {
  struct Free {
    void operator()(Raw* raw) const noexcept { std::free(raw); }
  };
  using Owned = std::unique_ptr<Raw, Free>;
  static Owned make() { return Owned(static_cast<Raw*>(std::calloc(1, sizeof(Raw)))); }
};

}  // namespace

result<Bytes> compress(std::span<const std::uint8_t> pixels, std::uint32_t width, std::uint32_t height, int quality,
                       int subsampling, const CancelFlag& cancel) {
  // Other layouts that TurboJPEG knows, such as 4:4:0, are refused here.
  if (subsampling != TJSAMP_444 && subsampling != TJSAMP_422 && subsampling != TJSAMP_420 &&
      subsampling != TJSAMP_GRAY) {
    return make_error("unsupported chroma subsampling", ErrorKind::InvalidInput);
  }
  // Widened to 64 bits before multiplying, as a 32-bit product would wrap for large sides: 65500 *
  // 65500 is already close to 2^32, and RGB takes three times that.
  const std::uint64_t expected =
      std::uint64_t{width} * height * (subsampling == TJSAMP_GRAY ? std::uint64_t{1} : std::uint64_t{3});
  if (quality < 1 || quality > 100 || pixels.size() != expected) {
    return make_error("invalid argument", ErrorKind::InvalidInput);
  }
  if (cancel.raised()) return cancelled_error();
  auto c = RawBlock<RawCompression>::make();
  if (!c) return make_error("out of memory", ErrorKind::OutOfMemory);
  c->pixels = pixels.data();
  c->width = width;
  c->height = height;
  c->quality = quality;
  c->subsampling = subsampling;
  compress_raw(c.get(), &cancel);
  // Takes over the output before any of the returns below, so a partly written buffer is freed
  // after an error or a cancel too.
  const std::unique_ptr<unsigned char, decltype(&std::free)> written(c->destination.data, &std::free);
  // A cancel also leaves `ok` false, so it must be tested first or it would be reported as an
  // ordinary failure.
  if (c->errors.cancelled) return cancelled_error();
  if (!c->ok || written == nullptr) return make_error(c->errors.message);
  return Bytes(written.get(), written.get() + c->destination.size);
}

// Rows are decoded straight into `rgb`, so after a failure or a cancel it may hold part of the
// image and should not be used.
status decompress_rgb(std::span<const std::uint8_t> jpeg, std::uint32_t width, std::uint32_t height,
                      std::span<std::uint8_t> rgb, const CancelFlag& cancel) {
  // The exact size check is what keeps the row pointers built in decompress_raw within the buffer.
  if (rgb.size() != std::uint64_t{width} * height * 3 || jpeg.size() > std::numeric_limits<unsigned long>::max()) {
    return make_error(error_text("invalid argument"), ErrorKind::InvalidInput);
  }
  if (cancel.raised()) return cancelled_error();
  auto d = RawBlock<RawDecompression>::make();
  if (!d) return make_error(error_text("out of memory"), ErrorKind::OutOfMemory);
  d->data = jpeg.data();
  d->size = static_cast<unsigned long>(jpeg.size());
  d->rgb = rgb.data();
  d->width = width;
  d->height = height;
  decompress_raw(d.get(), &cancel);
  if (d->errors.cancelled) return cancelled_error();
  if (!d->ok) return make_error(error_text(d->errors.message), ErrorKind::InvalidData);
  return {};
}

}  // namespace zendrel_core::libjpeg
