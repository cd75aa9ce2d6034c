/*
 * Decodes the first image of an in-memory GIF with giflib into RGB8 or RGBA8. decode_gif walks the
 * records in file order, remembering the latest transparent index, until an image descriptor
 * arrives; it then paints that frame's rows onto a zero-filled canvas and returns, so later frames
 * are never read. giflib pulls its input through read_memory, which advances the position in the
 * MemoryReader. The alpha channel is dropped at the end when the frame covers the whole canvas and
 * no pixel was transparent.
 */
#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "raster/internal.h"
#include "raster/raster.h"

namespace zendrel_core::raster::detail {
namespace {

struct MemoryReader {
  ByteView bytes;
  std::size_t pos = 0;
};

// Copies what is left, up to `length`; a short count is how giflib learns that the input has
// ended. pos never passes the size, so the subtraction cannot wrap: with 10 bytes, pos 8 and
// length 5, n is 2 and pos becomes 10.
int read_memory(GifFileType* gif, GifByteType* out, int length) {
  auto* reader = static_cast<MemoryReader*>(gif->UserData);
  if (length <= 0) return 0;
  const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(length), reader->bytes.size() - reader->pos);
  std::memcpy(out, reader->bytes.data() + reader->pos, n);
  reader->pos += n;
  return static_cast<int>(n);
}

struct GifClose {
  void operator()(GifFileType* gif) const noexcept {
    int error = 0;
    DGifCloseFile(gif, &error);
  }
};

// GifErrorString gives null for codes it does not know, hence the fallback text.
Error gif_error(int code) {
  const char* text = GifErrorString(code);
  return invalid(text ? text : "GIF decoding failed");
}

}  // namespace

result<Image> decode_gif(ByteView bytes, std::uint64_t limit) {
  // Declared before the handle, so it outlives it: giflib holds only a pointer to this reader.
  MemoryReader reader{bytes};
  int error = 0;
  std::unique_ptr<GifFileType, GifClose> gif(DGifOpen(&reader, read_memory, &error));
  if (!gif) return gif_error(error);

  // Pixel values are 0..255, so -1 matches none of them and stands for "no transparent colour".
  int transparent = -1;
  for (;;) {
    GifRecordType type = UNDEFINED_RECORD_TYPE;
    if (DGifGetRecordType(gif.get(), &type) == GIF_ERROR) return gif_error(gif->Error);
    if (type == TERMINATE_RECORD_TYPE) return invalid("GIF holds no image");
    if (type == EXTENSION_RECORD_TYPE) {
      int code = 0;
      GifByteType* block = nullptr;
      if (DGifGetExtension(gif.get(), &code, &block) == GIF_ERROR) return gif_error(gif->Error);
      // block[0] is the payload length, bit 0 of block[1] says whether a transparent index is
      // given, and block[4] is that index. A later control block replaces an earlier one, and may
      // set the index back to -1.
      if (code == GRAPHICS_EXT_FUNC_CODE && block && block[0] >= 4) transparent = (block[1] & 1) ? block[4] : -1;
      // The remaining sub-blocks have to be read up to the null block before the next record can
      // be asked for.
      while (block) {
        if (DGifGetExtensionNext(gif.get(), &block) == GIF_ERROR) return gif_error(gif->Error);
      }
      continue;
    }
    if (type != IMAGE_DESC_RECORD_TYPE) continue;

    if (DGifGetImageDesc(gif.get()) == GIF_ERROR) return gif_error(gif->Error);
    const GifImageDesc& desc = gif->Image;
    // The frame's own colour table wins over the global one.
    const ColorMapObject* map = desc.ColorMap ? desc.ColorMap : gif->SColorMap;
    if (!map || !map->Colors) return invalid("GIF image has no colour table");
    if (desc.Width <= 0 || desc.Height <= 0 || desc.Left < 0 || desc.Top < 0) return invalid("GIF image is empty");
    const auto fw = static_cast<std::uint32_t>(desc.Width), fh = static_cast<std::uint32_t>(desc.Height);
    // One LZW code of at least 3 bits stands for at most 4,096 pixels: bytes that cannot hold the frame are
    // refused before its canvas is allocated.
    const std::uint64_t left_bytes = reader.bytes.size() - reader.pos;
    // With 10 bytes left the bound is 26 * 4096 + 4096 = 110,592 pixels, so a 400x300 frame
    // (120,000) is refused.
    if (static_cast<std::uint64_t>(fw) * fh > left_bytes * 8 / 3 * 4096 + 4096)
      return invalid("GIF image data is truncated");
    // The frame sits on the logical screen and is clipped to it; a file without a usable screen size gets
    // one the size of the frame. An offset never grows the canvas.
    std::uint32_t width = static_cast<std::uint32_t>(std::max(0, gif->SWidth));
    std::uint32_t height = static_cast<std::uint32_t>(std::max(0, gif->SHeight));
    std::uint32_t left = static_cast<std::uint32_t>(desc.Left), top = static_cast<std::uint32_t>(desc.Top);
    if (width == 0 || height == 0) {
      width = fw;
      height = fh;
      left = top = 0;
    }
    auto canvas = make_image(width, height, PixelKind::RGBA8, limit);
    if (!canvas) return canvas;

    std::vector<GifPixelType> line(fw);
    bool opaque = width == fw && height == fh && left == 0 && top == 0;
    // Paints one decoded line at frame row y, leaving out what falls outside the canvas: a
    // 40-pixel line at left 80 on a canvas 100 wide shows 20 pixels. It also clears `opaque` when
    // it meets a transparent pixel.
    auto put_row = [&](std::uint32_t y) {
      if (top + y >= height || left >= width) return;
      const std::uint32_t visible = std::min(fw, width - left);
      std::uint8_t* out = canvas->row(top + y) + static_cast<std::size_t>(left) * 4;
      for (std::uint32_t x = 0; x < visible; ++x, out += 4) {
        const int index = line[x];
        if (index == transparent) {
          opaque = false;  // canvas is zero-filled: transparent black
          continue;
        }
        // An index past the end of the table keeps the zeroed colour and still gets alpha 255, so
        // it shows as opaque black.
        if (index < map->ColorCount) {
          const GifColorType& c = map->Colors[index];
          out[0] = c.Red;
          out[1] = c.Green;
          out[2] = c.Blue;
        }
        out[3] = 255;
      }
    };
    if (desc.Interlace) {
      // Interlaced lines arrive in four passes that together hit each row once; for a height of 5
      // the order is 0, then 4, then 2, then 1 and 3.
      static constexpr std::uint32_t kStart[] = {0, 4, 2, 1};
      static constexpr std::uint32_t kStep[] = {8, 8, 4, 2};
      for (int pass = 0; pass < 4; ++pass) {
        for (std::uint32_t y = kStart[pass]; y < fh; y += kStep[pass]) {
          if (DGifGetLine(gif.get(), line.data(), desc.Width) == GIF_ERROR) return gif_error(gif->Error);
          put_row(y);
        }
      }
    } else {
      for (std::uint32_t y = 0; y < fh; ++y) {
        if (DGifGetLine(gif.get(), line.data(), desc.Width) == GIF_ERROR) return gif_error(gif->Error);
        put_row(y);
      }
    }
    // From here on no pixel has alpha below 255, so copying three of every four bytes loses
    // nothing. Both buffers are alive during the copy.
    if (!opaque) return canvas;
    auto rgb = make_image(width, height, PixelKind::RGB8, limit);
    if (!rgb) return rgb;
    const std::uint8_t* src = canvas->pixels.data();
    std::uint8_t* dst = rgb->pixels.data();
    for (std::size_t i = 0, n = static_cast<std::size_t>(width) * height; i < n; ++i)
      std::memcpy(dst + 3 * i, src + 4 * i, 3);
    return rgb;
  }
}

}  // namespace zendrel_core::raster::detail
