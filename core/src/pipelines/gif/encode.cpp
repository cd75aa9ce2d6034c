// Writing GIF89a files through giflib's encoder, into memory.

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <memory>
#include <new>
#include <string>

#include "pipelines/gif/gif.h"
#include "pipelines/gif/lzw.h"

namespace zendrel_core::pipelines::gif {
namespace {

// Builds a GIF in a growing byte vector: giflib writes the headers, colour tables and extensions
// through a callback, while the image data comes from lzw_best and is passed to giflib as
// ready-made blocks. The vector hangs on the handle's UserData, so the callback and the frame
// writer, which patches the last byte written, both reach it. Calls must run in file order:
// screen, loop extension, frames, then the close that ends the file. Frames are checked before any
// of their bytes are written, and a failed step abandons the whole file.
int write_to_memory(GifFileType* gif, const GifByteType* bytes, int count) {
  auto* out = static_cast<Bytes*>(gif->UserData);
  if (count <= 0) return 0;
  // The exception must not leave this callback, because its caller is giflib's C code.
  try {
    out->insert(out->end(), bytes, bytes + count);
  } catch (const std::bad_alloc&) {
    return 0;  // giflib reports a write failure
  }
  return count;
}

// Serves the early exits of encode_checked; the close error is dropped because an earlier one is
// already being returned.
struct EncoderCloser {
  void operator()(GifFileType* gif) const {
    int error = 0;
    EGifCloseFile(gif, &error);
  }
};
using EncoderHandle = std::unique_ptr<GifFileType, EncoderCloser>;

struct MapFree {
  void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};
using ColorMap = std::unique_ptr<ColorMapObject, MapFree>;

// GifErrorString returns null for codes it does not know, and a std::string must not be built from
// null.
std::string gif_error_text(int code) {
  const char* text = GifErrorString(code);
  return text != nullptr ? std::string(text) : "GIF error " + std::to_string(code);
}

// giflib only accepts tables of 2, 4, ..., 256 entries.
result<ColorMap> make_map(const Bytes& palette) {
  const std::size_t entries = palette.size() / 3;
  // A power of two shares no bit with the number below it: 8 & 7 is 0 and passes, 6 & 5 is 4 and
  // is refused. With sizes checked here, a null map below can be reported as lack of memory.
  if (entries < 2 || entries > 256 || (entries & (entries - 1)) != 0 || palette.size() % 3 != 0) {
    return make_error("colour table of " + std::to_string(palette.size()) + " bytes is not 2, 4, ..., 256 entries",
                      ErrorKind::InvalidInput);
  }
  std::array<GifColorType, 256> colors{};
  for (std::size_t i = 0; i < entries; ++i) {
    colors[i] = GifColorType{palette[i * 3], palette[i * 3 + 1], palette[i * 3 + 2]};
  }
  // giflib copies the colours, so the array on the stack need not outlive the call.
  ColorMap map(GifMakeMapObject(static_cast<int>(entries), colors.data()));
  if (!map) return make_error("out of memory", ErrorKind::OutOfMemory);
  return map;
}

// In the file a count of 0 means forever, so a finite 0 is expressed by writing no extension at
// all.
status put_repetition(GifFileType* gif, const Repetition& repetition) {
  if (!repetition.infinite && repetition.count == 0) return {};
  const std::uint16_t count = repetition.infinite ? 0 : repetition.count;
  static const GifByteType kNetscape[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
  // Sub-block id 1, then the count with its low byte first: 300 becomes 1, 44, 1.
  const GifByteType loop[] = {1, static_cast<GifByteType>(count & 0xFF), static_cast<GifByteType>(count >> 8)};
  if (EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_ERROR ||
      EGifPutExtensionBlock(gif, sizeof kNetscape, kNetscape) == GIF_ERROR ||
      EGifPutExtensionBlock(gif, sizeof loop, loop) == GIF_ERROR || EGifPutExtensionTrailer(gif) == GIF_ERROR) {
    return make_error(gif_error_text(gif->Error));
  }
  return {};
}

status put_frame(GifFileType* gif, const Frame& frame, const std::optional<Bytes>& global_palette,
                 const CancelFlag& cancel) {
  // Widened before multiplying, since two 16-bit sides can overflow an int.
  const std::size_t pixels = std::size_t{frame.width} * frame.height;
  if (frame.pixels.size() != pixels) {
    return make_error("frame holds " + std::to_string(frame.pixels.size()) + " pixels for " +
                          std::to_string(frame.width) + " x " + std::to_string(frame.height),
                      ErrorKind::InvalidInput);
  }
  const std::optional<Bytes>& palette = frame.local_palette ? frame.local_palette : global_palette;
  if (!palette) return make_error("frame has no colour table", ErrorKind::InvalidInput);
  // giflib masks every index to the table's bit depth; an index beyond the table would silently change.
  const std::size_t entries = palette->size() / 3;
  if (std::any_of(frame.pixels.begin(), frame.pixels.end(), [&](std::uint8_t p) { return p >= entries; })) {
    return make_error("pixel index outside the colour table", ErrorKind::InvalidInput);
  }
  // Stays null for a frame on the global table, which makes giflib write a descriptor without a
  // local one.
  ColorMap local;
  if (frame.local_palette) {
    auto map = make_map(*frame.local_palette);
    if (!map.ok()) return map.error();
    local = std::move(map.value());
  }
  // With all of these at their defaults the control extension would say nothing, so its bytes are
  // saved. When present it must precede the image descriptor it applies to.
  const bool needs_control =
      frame.transparent.has_value() || frame.delay != 0 || frame.user_input || frame.disposal != Disposal::Any;
  if (needs_control) {
    GraphicsControlBlock control{};
    control.DisposalMode = static_cast<int>(frame.disposal);
    control.UserInputFlag = frame.user_input;
    control.DelayTime = frame.delay;
    // The "none" value is negative, so index 0 remains usable as a transparent colour.
    control.TransparentColor = frame.transparent ? *frame.transparent : NO_TRANSPARENT_COLOR;
    GifByteType block[4];
    const std::size_t length = EGifGCBToExtension(&control, block);
    if (EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), block) == GIF_ERROR) {
      return make_error(gif_error_text(gif->Error));
    }
  }
  if (!local && gif->Image.ColorMap != nullptr) {
    // giflib drops the previous frame's local table without freeing it when the next frame has none.
    GifFreeMapObject(gif->Image.ColorMap);
    // Cleared so that closing the file does not free the same table again.
    gif->Image.ColorMap = nullptr;
  }
  if (EGifPutImageDesc(gif, frame.left, frame.top, frame.width, frame.height, false, local.get()) == GIF_ERROR) {
    return make_error(gif_error_text(gif->Error));
  }
  // The image data is ours: giflib always codes at its table's bit depth and resets its string table as soon as
  // it fills, while a narrower code size or a later reset often codes the same pixels in fewer bytes.
  int table_bits = 1;
  while ((std::size_t{1} << table_bits) < entries) ++table_bits;
  const LzwData data = lzw_best(frame.pixels, cancel);
  // Checked before the coded data is used, so a cancelled run adds none of it to the file.
  if (cancel.raised()) return cancelled_error();
  // giflib has just written its own code size byte, last in our buffer; it becomes the one the data was coded with.
  auto* out = static_cast<Bytes*>(gif->UserData);
  // GIF code sizes start at 2, so a 2-entry table (1 bit) still gives 2 here, and a 16-entry table
  // gives 4. Any other value means the last byte is not the one to replace.
  if (out->empty() || out->back() != std::max(2, table_bits)) return make_error("unexpected image data header");
  out->back() = static_cast<std::uint8_t>(data.min_code_size);
  std::array<GifByteType, 256> block{};
  // Each sub-block is a length byte and at most 255 data bytes: 600 bytes go out as 255, 255 and
  // 90.
  for (std::size_t at = 0; at < data.codes.size(); at += 255) {
    const std::size_t length = std::min<std::size_t>(255, data.codes.size() - at);
    block[0] = static_cast<GifByteType>(length);
    std::copy_n(data.codes.begin() + static_cast<std::ptrdiff_t>(at), length, block.begin() + 1);
    if (EGifPutCodeNext(gif, block.data()) == GIF_ERROR) return make_error(gif_error_text(gif->Error));
  }
  // A null block writes the zero-length terminator that ends this image's data.
  if (EGifPutCodeNext(gif, nullptr) == GIF_ERROR) return make_error(gif_error_text(gif->Error));
  return {};
}

result<Bytes> encode_checked(const std::vector<Frame>& frames, std::uint16_t screen_width, std::uint16_t screen_height,
                             const std::optional<Bytes>& global_palette, const Repetition& repetition,
                             const CancelFlag& cancel) {
  // Declared before the handle and so destroyed after it: closing on an early return may still
  // write here.
  Bytes out;
  int error = 0;
  EncoderHandle gif(EGifOpen(&out, write_to_memory, &error));
  if (!gif) return make_error("GIF encode init: " + gif_error_text(error));
  // Without this giflib stamps "GIF87a", which has no extensions.
  EGifSetGifVersion(gif.get(), true);
  ColorMap global;
  if (global_palette) {
    auto map = make_map(*global_palette);
    if (!map.ok()) return with_context("GIF encode init", map.error());
    global = std::move(map.value());
  }
  // Background index 0 is fixed here; min_palette and candidates_checked rely on it.
  if (EGifPutScreenDesc(gif.get(), screen_width, screen_height, 8, 0, global.get()) == GIF_ERROR) {
    return make_error("GIF encode init: " + gif_error_text(gif->Error));
  }
  if (auto put = put_repetition(gif.get(), repetition); !put.ok()) return with_context("GIF set_repeat", put.error());
  for (const Frame& frame : frames) {
    if (auto put = put_frame(gif.get(), frame, global_palette, cancel); !put.ok()) {
      // Passed up without added context, so a cancellation is not presented as a frame error.
      if (put.error().kind == ErrorKind::Interrupted) return put.error();
      return with_context("GIF write_frame", put.error());
    }
  }
  // Closing frees the object, so the handle gives it up first, and the failure code is read from
  // the local variable instead of the object.
  GifFileType* raw = gif.release();
  if (EGifCloseFile(raw, &error) == GIF_ERROR) return make_error("GIF write_frame: " + gif_error_text(error));
  return out;
}

}  // namespace

result<Bytes> encode(const std::vector<Frame>& frames, std::uint16_t screen_width, std::uint16_t screen_height,
                     const std::optional<Bytes>& global_palette, const Repetition& repetition,
                     const CancelFlag& cancel) {
  try {
    return encode_checked(frames, screen_width, screen_height, global_palette, repetition, cancel);
  } catch (const std::bad_alloc&) {
    return make_error("GIF write_frame: out of memory", ErrorKind::OutOfMemory);
  }
}

void pad_to_power_of_two(Bytes& palette, std::size_t entries) {
  // Five entries give a target of 8, or 24 bytes; zero or one give 2, and the doubling stops at
  // 256.
  std::size_t target = 2;
  while (target < entries && target < 256) target *= 2;
  // A palette already this large is left as it is, never cut.
  if (palette.size() / 3 >= target) return;
  palette.resize(target * 3, 0);
}

}  // namespace zendrel_core::pipelines::gif
