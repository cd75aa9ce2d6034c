#pragma once
// Shared plumbing for direct libjpeg use. libjpeg reports fatal errors through error_exit, which by default calls
// exit(); ours long-jumps back to a setjmp placed in a frame that holds only trivially destructible locals, so no
// C++ object is skipped and nothing unwinds through libjpeg's C frames.
//
// A cancel reaches libjpeg's work the same way: the library reports its progress every row of blocks it reads or
// writes (and every call that reads or writes rows of pixels), and a report that finds the batch's flag raised
// long-jumps out like an error. TurboJPEG's one-call functions make no such report, so long work goes through
// libjpeg itself.

#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include <turbojpeg.h>

#include "util/bytes.h"
#include "util/cancel_flag.h"
#include "util/result.h"

extern "C" {
#include <jpeglib.h>
// after jpeglib.h: its message list depends on the library version and build options
#include <jerror.h>
}

namespace zendrel_core::libjpeg {

// Progressive files with more scans than this are refused: each scan costs a pass over the whole image.
inline constexpr int max_scans = 500;

struct ErrorManager {
  jpeg_error_mgr pub;
  jpeg_progress_mgr progress;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];  // the failure's text, or the last warning's
  const CancelFlag* cancel;       // looked at on every progress report
  bool cancelled;                 // the work was stopped by a raised `cancel`
};

// Installs the error manager on `info` and readies its progress reports (to be set as `info->progress` once
// jpeg_create_* has run, which clears it): for a decompressor, the scan limit; for both, a look at `cancel` (which
// must outlive the work), after which a raised flag ends the work like an error with `cancelled` set. Decoder warnings
// that mean the entropy-coded data is damaged (truncation, bad codes, broken progression) are treated as errors: a
// re-coding of damaged data would fix the damage into a file that looks whole.
jpeg_error_mgr* install(ErrorManager& manager, j_common_ptr info, const CancelFlag& cancel);

// A growing malloc'd output buffer that the caller owns throughout. (libjpeg's memory destination frees the buffer
// it hands out when it grows and reports the new one only on success, so a failure part-way through would leave the
// caller holding a freed pointer.) Starts zeroed; `data` is the caller's to free() whatever happens.
struct MemoryDestination {
  jpeg_destination_mgr pub;
  unsigned char* data;
  std::size_t capacity;
  std::size_t size;  // the bytes written, once the compression has finished
};
void use_destination(j_compress_ptr info, MemoryDestination& destination);

// "TurboJPEG error: " and the library's text, the form every library failure takes in our error texts.
[[nodiscard]] std::string error_text(const char* library_text);

// libjpeg's own text for one of its message codes (JERR_*, JWRN_*), as its error manager words it.
[[nodiscard]] std::string library_message(int code);

// A TurboJPEG handle, destroyed at the end of its one operation. The one handle type of the engine.
struct HandleDeleter {
  void operator()(void* handle) const noexcept { tjDestroy(handle); }
};
using Handle = std::unique_ptr<void, HandleDeleter>;

// A buffer TurboJPEG allocated.
struct TjFree {
  void operator()(unsigned char* buffer) const noexcept { tjFree(buffer); }
};
using TjBuffer = std::unique_ptr<unsigned char, TjFree>;

// The text of the last failure on `handle` (or of a failed handle creation when it is null).
[[nodiscard]] std::string tj_error(void* handle);

}  // namespace zendrel_core::libjpeg

namespace zendrel_core::libjpeg {

// Bytes of the whole-image coefficient arrays libjpeg allocates for `info` after jpeg_read_header.
[[nodiscard]] std::uint64_t coefficient_bytes(const jpeg_decompress_struct& info);

}  // namespace zendrel_core::libjpeg
