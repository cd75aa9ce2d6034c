#pragma once
// Shared plumbing for direct libjpeg use. libjpeg reports fatal errors through error_exit, which by default calls
// exit(); ours long-jumps back to a setjmp placed in a frame that holds only trivially destructible locals, so no
// C++ object is skipped and nothing unwinds through libjpeg's C frames.

#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include <turbojpeg.h>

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
  char message[JMSG_LENGTH_MAX];
};

// Installs the error manager (and, for a decompressor, the scan limit) on `info`. Decoder warnings that mean
// the entropy-coded data is damaged (truncation, bad codes, broken progression) are treated as errors: a
// re-coding of damaged data would fix the damage into a file that looks whole.
jpeg_error_mgr* install(ErrorManager& manager, j_common_ptr info);

// "TurboJPEG error: " and the library's text, the form every library failure takes in our error texts.
[[nodiscard]] std::string error_text(const char* library_text);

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
