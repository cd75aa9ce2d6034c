// Frame-by-frame decoding through giflib's record interface, reading from memory.

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "pipelines/gif/gif.h"

namespace zendrel_core::pipelines::gif {
namespace {

// The read position over the borrowed input. offset never passes data.size(), which keeps the
// subtraction in read_from_memory from wrapping.
struct Reader {
  std::span<const std::uint8_t> data;
  std::size_t offset = 0;
};

// Near the end of the input this returns fewer bytes than wanted, which giflib takes as a read
// error. The offset still moves to the end, and decode_checked relies on that to recognise a
// missing trailer.
int read_from_memory(GifFileType* gif, GifByteType* out, int wanted) {
  auto* reader = static_cast<Reader*>(gif->UserData);
  if (wanted <= 0) return 0;
  const std::size_t n = std::min(static_cast<std::size_t>(wanted), reader->data.size() - reader->offset);
  if (n > 0) std::memcpy(out, reader->data.data() + reader->offset, n);
  reader->offset += n;
  return static_cast<int>(n);
}

struct GifCloser {
  void operator()(GifFileType* gif) const {
    // A deleter has no way to report a failure, so the close error is dropped.
    int error = 0;
    DGifCloseFile(gif, &error);
  }
};
using GifHandle = std::unique_ptr<GifFileType, GifCloser>;

std::string gif_error_text(int code) {
  const char* text = GifErrorString(code);
  // GifErrorString returns null for codes it does not know.
  return text != nullptr ? std::string(text) : "GIF error " + std::to_string(code);
}

Error frame_error(const std::string& text, ErrorKind kind = ErrorKind::InvalidData) {
  return make_error("GIF frame error: " + text, kind);
}

// Colour i ends up at bytes 3*i to 3*i+2, in the order red, green, blue.
Bytes palette_bytes(const ColorMapObject& map) {
  Bytes out;
  out.reserve(static_cast<std::size_t>(map.ColorCount) * 3);
  for (int i = 0; i < map.ColorCount; ++i) {
    out.push_back(map.Colors[i].Red);
    out.push_back(map.Colors[i].Green);
    out.push_back(map.Colors[i].Blue);
  }
  return out;
}

// The graphics control block that applies to the next image.
struct Control {
  Disposal disposal = Disposal::Any;
  bool user_input = false;
  std::uint16_t delay = 0;
  // Empty means the frame has no transparent colour; index 0 is a valid one.
  std::optional<std::uint8_t> transparent;
};

// The block must hold at least four payload bytes, which the caller checks. For the bytes 4, 0x09,
// 10, 0, 5 the packed 0x09 gives disposal 2, no user input and a transparent index, so delay is 10
// and transparent is 5.
Control parse_control(const GifByteType* block) {
  // block[0] is the sub-block length (4), then packed flags, delay (little-endian) and transparent index.
  Control control;
  const std::uint8_t packed = block[1];
  const int disposal = (packed >> 2) & 0x07;
  // Values 4-7 are reserved; viewers treat them as "unspecified".
  control.disposal = disposal <= 3 ? static_cast<Disposal>(disposal) : Disposal::Any;
  control.user_input = (packed & 0x02) != 0;
  control.delay = static_cast<std::uint16_t>(block[2] | (block[3] << 8));
  if ((packed & 0x01) != 0) control.transparent = block[4];
  return control;
}

// Rows of an interlaced image arrive in four passes: every 8th row from 0, every 8th from 4, every 4th from 2,
// every 2nd from 1.
void deinterlace(Bytes& pixels, std::size_t width, std::size_t height) {
  // A separate buffer is needed because writing a row to its place would overwrite one that has
  // not been moved yet.
  Bytes plain(pixels.size());
  std::size_t source_row = 0;
  constexpr std::size_t kStart[4] = {0, 4, 2, 1};
  constexpr std::size_t kStep[4] = {8, 8, 4, 2};
  for (int pass = 0; pass < 4; ++pass) {
    // With height 10 the stored rows go to 0, 8, then 4, then 2, 6, then 1, 3, 5, 7, 9. source_row
    // runs on across the passes.
    for (std::size_t y = kStart[pass]; y < height; y += kStep[pass]) {
      std::memcpy(&plain[y * width], &pixels[source_row * width], width);
      ++source_row;
    }
  }
  pixels.swap(plain);
}

// giflib's own line decoder refuses valid streams that keep coding with a full table (a "deferred clear"), so
// the image data is taken as raw sub-blocks and expanded here. Pixels beyond the frame are ignored.
class LzwDecoder {
 public:
  // out must already have its final size, since its size marks the end of the frame. It is held by
  // reference and must outlive the decoder.
  LzwDecoder(int min_code_size, Bytes& out) : m_out(out), m_min_size(min_code_size) {
    // At 11 the clear code is 2048 and codes start at 12 bits, the widest GIF allows. A larger
    // value would not leave room in the tables.
    if (min_code_size < 1 || min_code_size > 11) {
      m_failed = true;
      return;
    }
    m_clear = 1u << min_code_size;
    reset();
    // One-byte strings for the literal codes. They are set up only once, because later entries
    // start at m_clear + 2 and never touch them.
    for (std::uint32_t c = 0; c < m_clear; ++c) {
      m_prefix[c] = kNone;
      m_suffix[c] = static_cast<std::uint8_t>(c);
      m_first[c] = static_cast<std::uint8_t>(c);
      m_length[c] = 1;
    }
  }

  void feed(std::span<const std::uint8_t> bytes) {
    for (std::uint8_t byte : bytes) {
      if (m_done || m_failed) return;
      // Codes are packed from the lowest bit up and may span bytes and sub-blocks, so leftover
      // bits stay in m_bits between calls. Fewer than 12 bits remain before a byte is added, so 32
      // bits are plenty.
      m_bits |= std::uint32_t{byte} << m_bit_count;
      m_bit_count += 8;
      // The width is read afresh each time, as take can widen it or set it back.
      while (m_bit_count >= m_width && !m_done && !m_failed) {
        const std::uint32_t code = m_bits & ((1u << m_width) - 1);
        m_bits >>= m_width;
        m_bit_count -= m_width;
        take(code);
      }
    }
  }

  [[nodiscard]] bool failed() const { return m_failed; }
  // True from the start for a frame without pixels.
  [[nodiscard]] bool complete() const { return m_written >= m_out.size(); }

 private:
  static constexpr std::uint32_t kMaxCodes = 4096;
  // Lies above every possible code, so it can mark both the end of a prefix chain and the lack of
  // a previous code.
  static constexpr std::uint16_t kNone = 0xFFFF;

  void reset() {
    m_width = static_cast<std::uint32_t>(m_min_size) + 1;
    // The two codes after the literals are clear and end. For a minimum size of 2 these are 4 and
    // 5, the first free entry is 6 and codes start at 3 bits. Old entries need no wiping, as codes
    // beyond m_next are refused.
    m_next = m_clear + 2;
    m_previous = kNone;
  }

  void take(std::uint32_t code) {
    if (code == m_clear) {
      reset();
      return;
    }
    if (code == m_clear + 1) {
      m_done = true;
      return;
    }
    // The first code after a clear has no predecessor to extend, so it must be a literal and adds
    // no entry.
    if (m_previous == kNone) {
      if (code >= m_clear) {
        m_failed = true;
        return;
      }
      emit(code);
      m_previous = static_cast<std::uint16_t>(code);
      return;
    }
    std::uint8_t first;
    if (code < m_next) {
      first = m_first[code];
    } else if (code == m_next && m_next < kMaxCodes) {
      // The code names the entry about to be made. Its string is the previous one plus that
      // string's own first byte, so after code 0 a code 6 that is still free stands for 0, 0.
      first = m_first[m_previous];
    } else {
      m_failed = true;
      return;
    }
    // A full table is left as it is and decoding goes on with 12-bit codes until a clear arrives.
    if (m_next < kMaxCodes) {
      m_prefix[m_next] = m_previous;
      m_suffix[m_next] = first;
      m_first[m_next] = m_first[m_previous];
      m_length[m_next] = static_cast<std::uint16_t>(m_length[m_previous] + 1);
      ++m_next;
      // The width grows as soon as the next free code no longer fits: after entry 7 is stored at 3
      // bits, m_next is 8 and reading continues with 4.
      if (m_next == (1u << m_width) && m_width < 12) ++m_width;
    }
    // Must follow the table update, because the code may be the entry just added.
    emit(code);
    m_previous = static_cast<std::uint16_t>(code);
  }

  // Writes the code's string, last byte first; whatever falls beyond the frame is dropped.
  void emit(std::uint32_t code) {
    const std::size_t length = m_length[code];
    const std::size_t room = m_out.size() - std::min(m_written, m_out.size());
    std::size_t position = length;
    // The chain runs from the last byte back to the literal, so the stored length gives the place
    // to start and position reaches 0 at the literal.
    for (std::uint32_t c = code; c != kNone; c = m_prefix[c]) {
      --position;
      if (position < room) m_out[m_written + position] = m_suffix[c];
    }
    m_written += std::min(length, room);
    // A full frame ends decoding, so surplus codes are not looked at, not even invalid ones.
    if (m_written >= m_out.size()) m_done = true;
  }

  Bytes& m_out;
  int m_min_size;
  std::size_t m_written = 0;
  std::uint32_t m_clear = 0;
  std::uint32_t m_next = 0;
  std::uint32_t m_width = 0;
  std::uint32_t m_bits = 0;
  std::uint32_t m_bit_count = 0;
  std::uint16_t m_previous = kNone;
  bool m_done = false;
  bool m_failed = false;
  std::array<std::uint16_t, kMaxCodes> m_prefix{};
  std::array<std::uint8_t, kMaxCodes> m_suffix{};
  std::array<std::uint8_t, kMaxCodes> m_first{};
  std::array<std::uint16_t, kMaxCodes> m_length{};
};

// Per-frame bookkeeping charged against the memory budget besides pixels and palettes.
constexpr std::uint64_t kFrameOverhead = sizeof(Frame) + 64;

result<DecodedGif> decode_checked(std::span<const std::uint8_t> data, const DecodeLimits& limits) {
  // Declared before the handle so that it is destroyed after it; giflib keeps a pointer to it for
  // its reads.
  Reader reader{data, 0};
  int error = 0;
  GifHandle gif(DGifOpen(&reader, read_from_memory, &error));
  if (!gif) return make_error("could not decode GIF: " + gif_error_text(error), ErrorKind::InvalidData);

  DecodedGif out;
  out.screen_width = static_cast<std::uint16_t>(gif->SWidth);
  out.screen_height = static_cast<std::uint16_t>(gif->SHeight);
  if (gif->SColorMap != nullptr) {
    out.global_palette = palette_bytes(*gif->SColorMap);
    // An index outside the global palette is ignored, leaving background unset.
    if (gif->SBackGroundColor >= 0 && gif->SBackGroundColor < gif->SColorMap->ColorCount) {
      out.background = static_cast<std::uint8_t>(gif->SBackGroundColor);
    }
  }

  std::uint64_t budget_used = out.global_palette ? out.global_palette->size() : 0;
  Control control;  // the pending graphics control block, reset after each image
  bool has_control = false;
  bool repetition_known = false;
  for (;;) {
    GifRecordType type = UNDEFINED_RECORD_TYPE;
    if (DGifGetRecordType(gif.get(), &type) == GIF_ERROR) {
      // A file that simply ends after a complete frame, without the trailer, is common and complete enough.
      if (reader.offset >= data.size() && !out.frames.empty()) break;
      return frame_error(gif_error_text(gif->Error));
    }
    if (type == TERMINATE_RECORD_TYPE) break;
    if (type == EXTENSION_RECORD_TYPE) {
      int code = 0;
      GifByteType* block = nullptr;
      if (DGifGetExtension(gif.get(), &code, &block) == GIF_ERROR) return frame_error(gif_error_text(gif->Error));
      bool first = true;
      bool netscape = false;
      while (block != nullptr) {
        if (code == GRAPHICS_EXT_FUNC_CODE && first && block[0] >= 4) {
          control = parse_control(block);
          has_control = true;
        } else if (code == APPLICATION_EXT_FUNC_CODE && first) {
          // The loop count is accepted only from a block before the first frame, and once found it
          // is not replaced by a later one.
          netscape = !repetition_known && out.frames.empty() && block[0] == 11 &&
                     std::memcmp(block + 1, "NETSCAPE2.0", 11) == 0;
        } else if (netscape && !first && block[0] >= 3 && block[1] == 1) {
          const auto count = static_cast<std::uint16_t>(block[2] | (block[3] << 8));
          // A stored count of 0 means looping without end; the bytes 5, 0 give a finite count of
          // 5.
          out.repetition = count == 0 ? Repetition{true, 0} : Repetition{false, count};
          repetition_known = true;
          netscape = false;
        }
        first = false;
        // Sets block to null after the last sub-block, which ends the loop.
        if (DGifGetExtensionNext(gif.get(), &block) == GIF_ERROR) return frame_error(gif_error_text(gif->Error));
      }
      continue;
    }
    if (type != IMAGE_DESC_RECORD_TYPE) return frame_error("unexpected record");

    if (DGifGetImageDesc(gif.get()) == GIF_ERROR) return frame_error(gif_error_text(gif->Error));
    const GifImageDesc& desc = gif->Image;
    Frame frame;
    frame.left = static_cast<std::uint16_t>(desc.Left);
    frame.top = static_cast<std::uint16_t>(desc.Top);
    frame.width = static_cast<std::uint16_t>(desc.Width);
    frame.height = static_cast<std::uint16_t>(desc.Height);
    if (desc.ColorMap != nullptr) frame.local_palette = palette_bytes(*desc.ColorMap);
    if (has_control) {
      frame.disposal = control.disposal;
      frame.user_input = control.user_input;
      frame.delay = control.delay;
      frame.transparent = control.transparent;
      // A control block applies to one image only; without this, a later image lacking its own
      // would inherit the delay and transparency.
      has_control = false;
    }
    const std::uint64_t pixels = std::uint64_t{frame.width} * frame.height;
    // Charged before the pixels are allocated, so a small file that declares a huge frame is
    // refused without claiming the memory.
    budget_used += pixels + kFrameOverhead + (frame.local_palette ? frame.local_palette->size() : 0);
    if (pixels > limits.frame_pixels || budget_used > limits.total_bytes) {
      return frame_error("memory limit exceeded", ErrorKind::OutOfMemory);
    }
    frame.pixels.resize(static_cast<std::size_t>(pixels));
    int code_size = 0;
    GifByteType* block = nullptr;
    if (DGifGetCode(gif.get(), &code_size, &block) == GIF_ERROR) return frame_error(gif_error_text(gif->Error));
    LzwDecoder lzw(code_size, frame.pixels);
    // Sub-blocks are read to the end even when the decoder has finished, since the next record
    // starts only after them.
    while (block != nullptr) {
      lzw.feed(std::span<const std::uint8_t>(block + 1, block[0]));
      if (DGifGetCodeNext(gif.get(), &block) == GIF_ERROR) return frame_error(gif_error_text(gif->Error));
    }
    if (lzw.failed()) return frame_error("corrupt image data");
    // A short or corrupt frame fails the whole decode, including the frames already read.
    if (!lzw.complete()) return frame_error("image data too short");
    if (desc.Interlace && !frame.pixels.empty()) deinterlace(frame.pixels, frame.width, frame.height);
    out.frames.push_back(std::move(frame));
    // Checked after the push, so reaching the frame limit ends decoding with success and the
    // remaining frames are left out.
    if (out.frames.size() >= limits.frames) break;
  }
  return out;
}

}  // namespace

result<DecodedGif> decode(std::span<const std::uint8_t> data, const DecodeLimits& limits) {
  // An allocation that fails below the configured limits reports the same error as exceeding them.
  try {
    return decode_checked(data, limits);
  } catch (const std::bad_alloc&) {
    return frame_error("memory limit exceeded", ErrorKind::OutOfMemory);
  }
}

}  // namespace zendrel_core::pipelines::gif
