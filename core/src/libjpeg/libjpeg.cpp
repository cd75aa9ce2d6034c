/*
 * Supplies the callbacks that let libjpeg fail, warn, report progress and write its output without
 * exiting the process or owning the output buffer. install() hooks the error and progress
 * callbacks to an ErrorManager; a fatal error, a damaging warning, too many scans or a raised
 * cancel flag then leaves its text there and long-jumps to the caller's setjmp, which must have
 * been armed first. The rest turns library messages into error texts and computes the memory a
 * coefficient decode takes.
 */
#include "libjpeg/libjpeg.h"

#include <cstdlib>

namespace zendrel_core::libjpeg {
namespace {

// The cast works because `pub` is the first member of ErrorManager. The text is formatted before
// the jump, while the message code and its parameters are still in place in the error manager.
[[noreturn]] void fail(j_common_ptr info) {
  auto* manager = reinterpret_cast<ErrorManager*>(info->err);
  (*info->err->format_message)(info, manager->message);
  std::longjmp(manager->jump, 1);
}

// Any other warning is only counted and its text kept, which leaves the decision to the caller.
bool damages_data(int code) {
  switch (code) {
    case JWRN_ARITH_BAD_CODE:
    case JWRN_BOGUS_PROGRESSION:
    case JWRN_HIT_MARKER:
    case JWRN_HUFF_BAD_CODE:
    case JWRN_JPEG_EOF:
    case JWRN_MUST_RESYNC:
    case JWRN_NOT_SEQUENTIAL: return true;
    default: return false;
  }
}

void on_message(j_common_ptr info, int level) {
  // Negative levels are warnings; trace messages, at zero and above, are dropped. This callback
  // replaces the library's own, so it has to do the counting itself.
  if (level < 0) {
    ++info->err->num_warnings;
    if (damages_data(info->err->msg_code)) fail(info);
    auto* manager = reinterpret_cast<ErrorManager*>(info->err);
    (*info->err->format_message)(info, manager->message);
  }
}

void on_progress(j_common_ptr info) {
  auto* manager = reinterpret_cast<ErrorManager*>(info->err);
  // The flag comes before the decompressor test so that compression can be cancelled too.
  if (manager->cancel->raised()) {
    manager->cancelled = true;
    std::snprintf(manager->message, sizeof manager->message, "cancelled");
    std::longjmp(manager->jump, 1);
  }
  if (!info->is_decompressor) return;
  auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
  // Scan numbers start at 1, so 500 scans pass and the start of the 501st ends the work. Baseline
  // files are exempt.
  if (decompress->progressive_mode && decompress->input_scan_number > max_scans) {
    std::snprintf(manager->message, sizeof manager->message, "Progressive JPEG image has more than %d scans",
                  max_scans);
    std::longjmp(manager->jump, 1);
  }
}

constexpr std::size_t first_output_bytes = 4096;

void init_destination(j_compress_ptr info) {
  auto* dest = reinterpret_cast<MemoryDestination*>(info->dest);
  // A buffer left from earlier is reused at its present capacity; a zeroed destination gets its
  // first 4096 bytes here.
  if (dest->data == nullptr) {
    dest->data = static_cast<unsigned char*>(std::malloc(first_output_bytes));
    if (dest->data == nullptr) ERREXIT1(info, JERR_OUT_OF_MEMORY, 10);
    dest->capacity = first_output_bytes;
  }
  dest->pub.next_output_byte = dest->data;
  dest->pub.free_in_buffer = dest->capacity;
}

// Doubles the buffer and resumes writing where the old one ended: from 4096 to 8192 bytes, the
// next byte goes to offset 4096 with 4096 free. Returning TRUE tells libjpeg to go on; FALSE would
// suspend the compression.
boolean grow_destination(j_compress_ptr info) {
  auto* dest = reinterpret_cast<MemoryDestination*>(info->dest);
  // Called only when the buffer is full.
  const std::size_t grown = dest->capacity * 2;
  auto* data = static_cast<unsigned char*>(std::realloc(dest->data, grown));
  // On failure realloc leaves the old block alive and `dest->data` still points to it, so the
  // owner can free it after the jump. Assigning before this check would lose it.
  if (data == nullptr) ERREXIT1(info, JERR_OUT_OF_MEMORY, 10);
  dest->data = data;
  dest->pub.next_output_byte = data + dest->capacity;
  dest->pub.free_in_buffer = grown - dest->capacity;
  dest->capacity = grown;
  return TRUE;
}

void term_destination(j_compress_ptr info) {
  auto* dest = reinterpret_cast<MemoryDestination*>(info->dest);
  // With a capacity of 8192 and 3000 bytes free, 5192 were written.
  dest->size = dest->capacity - dest->pub.free_in_buffer;
}

}  // namespace

jpeg_error_mgr* install(ErrorManager& manager, j_common_ptr info, const CancelFlag& cancel) {
  // Fills in the library's defaults, so the two replacements must come after it.
  jpeg_error_mgr* err = jpeg_std_error(&manager.pub);
  err->error_exit = fail;
  err->emit_message = on_message;
  manager.message[0] = '\0';
  manager.progress.progress_monitor = on_progress;
  manager.progress.pass_counter = 0;
  manager.progress.pass_limit = 0;
  manager.progress.completed_passes = 0;
  manager.progress.total_passes = 0;
  manager.cancel = &cancel;
  manager.cancelled = false;
  info->err = err;
  return err;
}

// Sets the callbacks only. The buffer fields are read by init_destination, so they must be zeroed
// or hold a malloc'd block beforehand.
void use_destination(j_compress_ptr info, MemoryDestination& destination) {
  destination.pub.init_destination = init_destination;
  destination.pub.empty_output_buffer = grow_destination;
  destination.pub.term_destination = term_destination;
  info->dest = &destination.pub;
}

std::string error_text(const char* library_text) {
  return std::string("TurboJPEG error: ") + (library_text != nullptr ? library_text : "unknown error");
}

// Returns an empty string for a code outside the table. The entry is the raw format, so a message
// with parameters still has its placeholders.
std::string library_message(int code) {
  jpeg_error_mgr manager;
  jpeg_std_error(&manager);
  if (code < 0 || code > manager.last_jpeg_message || manager.jpeg_message_table[code] == nullptr) return {};
  return manager.jpeg_message_table[code];
}

std::string tj_error(void* handle) {
  const char* text = tjGetErrorStr2(handle);
  // tjGetErrorStr2 already names the failing call; keep just the library's reason.
  std::string reason = text != nullptr ? text : "unknown error";
  // The marker "(): " is four characters long, so "tjTransform(): reason" becomes "reason". A text
  // without it is kept whole.
  if (const auto colon = reason.find("(): "); colon != std::string::npos) reason.erase(0, colon + 4);
  return error_text(reason.c_str());
}

}  // namespace zendrel_core::libjpeg

namespace zendrel_core::libjpeg {

// Each component's blocks are rounded up to whole multiples of its sampling factors. For 67x45 at
// 4:2:0, luma is 9x6 blocks, rounded to 10x6, and each chroma plane 5x3; 60 + 15 + 15 blocks of 64
// two-byte coefficients make 11520 bytes.
std::uint64_t coefficient_bytes(const jpeg_decompress_struct& info) {
  std::uint64_t total = 0;
  for (int c = 0; c < info.num_components; ++c) {
    const jpeg_component_info& component = info.comp_info[c];
    const auto round_up = [](std::uint64_t value, std::uint64_t step) { return (value + step - 1) / step * step; };
    // A factor of zero would divide by zero in round_up, so it counts as 1.
    const std::uint64_t h = component.h_samp_factor > 0 ? static_cast<std::uint64_t>(component.h_samp_factor) : 1;
    const std::uint64_t v = component.v_samp_factor > 0 ? static_cast<std::uint64_t>(component.v_samp_factor) : 1;
    total +=
        round_up(component.width_in_blocks, h) * round_up(component.height_in_blocks, v) * DCTSIZE2 * sizeof(JCOEF);
  }
  return total;
}

}  // namespace zendrel_core::libjpeg
