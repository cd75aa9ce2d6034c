/*
 * Turns a spec and a block of pixel rows into TIFF bytes in memory, by way of a temporary file
 * that libtiff writes and that is then read back and removed. Each page sets its tags before its
 * pixels, since libtiff fixes the layout once data is written, and writing the directory starts
 * the next page with blank tags. Rows arrive interleaved, are regrouped by plane when the layout
 * is separate, and go out as tiles or scanlines. A seeded generator supplies repeatable sample
 * data.
 */
#pragma once
// Test helper: writes small TIFFs with libtiff, with exactly the layout a test asks for.

#include <tiffio.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace zendrel_core::raster::testing {

// With the defaults, 5 rows at 2 to a strip give strips of 2, 2 and 1 rows. A zero predictor,
// orientation or resolution, and an empty colormap or icc, leave their tags unset.
struct TiffSpec {
  std::uint32_t width = 8;
  std::uint32_t height = 5;
  std::uint16_t bits = 8;
  std::uint16_t spp = 1;
  std::uint16_t photometric = PHOTOMETRIC_MINISBLACK;
  std::uint16_t planar = PLANARCONFIG_CONTIG;
  std::uint16_t sample_format = SAMPLEFORMAT_UINT;
  std::uint16_t extra = 0xFFFF;  // ExtraSamples type of the last sample, 0xFFFF = none
  std::uint16_t compression = COMPRESSION_NONE;
  std::uint16_t predictor = 0;
  std::uint32_t tile = 0;               // tile side; 0 = strips
  std::uint32_t rows_per_strip = 2;     // for strips
  std::vector<std::uint16_t> colormap;  // 3 * 2^bits entries for palette images
  int pages = 1;
  std::uint16_t orientation = 0;
  std::vector<std::uint8_t> icc;
  float resolution = 0;
  bool big_endian = false;
};

// `samples` are whole rows as the file stores them in contiguous order (packed for bits < 8, host order
// for 16 and 32 bits). Returns the TIFF file's bytes.
inline std::vector<std::uint8_t> write_tiff(const TiffSpec& spec, const std::vector<std::uint8_t>& samples) {
  // mkstemp replaces the six X characters in place, so this must be a writable array. If it fails,
  // the result is an empty vector.
  char name[] = "/tmp/zendrel-tiff-XXXXXX";
  const int fd = mkstemp(name);
  if (fd < 0) return {};
  close(fd);
  TIFF* tif = TIFFOpen(name, spec.big_endian ? "wb" : "wl");
  // Rounded up to whole bytes: 5 one-sample pixels of 4 bits are 20 bits, so (20 + 7) / 8 = 3
  // bytes.
  const std::size_t row = (static_cast<std::size_t>(spec.width) * spec.spp * spec.bits + 7) / 8;
  for (int page = 0; page < spec.pages; ++page) {
    TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, spec.width);
    TIFFSetField(tif, TIFFTAG_IMAGELENGTH, spec.height);
    TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, spec.bits);
    TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, spec.spp);
    TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, spec.photometric);
    TIFFSetField(tif, TIFFTAG_PLANARCONFIG, spec.planar);
    TIFFSetField(tif, TIFFTAG_SAMPLEFORMAT, spec.sample_format);
    TIFFSetField(tif, TIFFTAG_COMPRESSION, spec.compression);
    // Set after the compression, because libtiff registers this tag along with the codec that uses
    // it.
    if (spec.predictor) TIFFSetField(tif, TIFFTAG_PREDICTOR, spec.predictor);
    if (spec.extra != 0xFFFF) TIFFSetField(tif, TIFFTAG_EXTRASAMPLES, 1, &spec.extra);
    if (!spec.colormap.empty()) {
      // Three runs of n values, one per colour: 768 entries for 8 bits give n = 256.
      const std::size_t n = spec.colormap.size() / 3;
      TIFFSetField(tif, TIFFTAG_COLORMAP, spec.colormap.data(), spec.colormap.data() + n, spec.colormap.data() + 2 * n);
    }
    if (spec.orientation) TIFFSetField(tif, TIFFTAG_ORIENTATION, spec.orientation);
    if (!spec.icc.empty())
      TIFFSetField(tif, TIFFTAG_ICCPROFILE, static_cast<std::uint32_t>(spec.icc.size()), spec.icc.data());
    if (spec.resolution > 0) {
      TIFFSetField(tif, TIFFTAG_XRESOLUTION, spec.resolution);
      TIFFSetField(tif, TIFFTAG_YRESOLUTION, spec.resolution);
      TIFFSetField(tif, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
    }
    const bool separate = spec.planar == PLANARCONFIG_SEPARATE;
    const unsigned planes = separate ? spec.spp : 1;
    const unsigned bytes = spec.bits / 8;  // separate planes and tiles are only used with whole-byte samples
    // The samples of one plane (all of them when contiguous), row by row.
    auto plane_rows = [&](unsigned plane) {
      if (!separate) return samples;
      std::vector<std::uint8_t> out;
      for (std::uint32_t y = 0; y < spec.height; ++y)
        for (std::uint32_t x = 0; x < spec.width; ++x) {
          // With 8 pixels of three 8-bit samples, plane 1 of pixel 2 lies at byte (2 * 3 + 1) * 1
          // = 7 of its 24-byte row.
          const std::uint8_t* s = samples.data() + y * row + (static_cast<std::size_t>(x) * spec.spp + plane) * bytes;
          out.insert(out.end(), s, s + bytes);
        }
      return out;
    };
    const std::size_t plane_row = separate ? static_cast<std::size_t>(spec.width) * bytes : row;
    if (spec.tile) {
      // libtiff refuses to write tile sides that are not multiples of 16.
      TIFFSetField(tif, TIFFTAG_TILEWIDTH, spec.tile);
      TIFFSetField(tif, TIFFTAG_TILELENGTH, spec.tile);
      const std::size_t px = plane_row / spec.width;
      std::vector<std::uint8_t> tile(static_cast<std::size_t>(spec.tile) * spec.tile * px);
      for (unsigned plane = 0; plane < planes; ++plane) {
        const auto data = plane_rows(plane);
        for (std::uint32_t ty = 0; ty < spec.height; ty += spec.tile)
          for (std::uint32_t tx = 0; tx < spec.width; tx += spec.tile) {
            // Edge tiles are stored at full size, so clearing keeps an earlier tile's pixels out
            // of the part beyond the image.
            std::fill(tile.begin(), tile.end(), 0);
            for (std::uint32_t y = ty; y < std::min(spec.height, ty + spec.tile); ++y)
              for (std::uint32_t x = tx; x < std::min(spec.width, tx + spec.tile); ++x)
                std::copy_n(data.data() + y * plane_row + x * px, px,
                            tile.data() + ((y - ty) * spec.tile + (x - tx)) * px);
            TIFFWriteTile(tif, tile.data(), tx, ty, 0, static_cast<tsample_t>(plane));
          }
      }
    } else {
      TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, spec.rows_per_strip);
      for (unsigned plane = 0; plane < planes; ++plane) {
        // A copy of its own for each page, because libtiff swaps bytes inside the buffer it is
        // given when the file's byte order is not the host's.
        auto data = plane_rows(plane);
        for (std::uint32_t y = 0; y < spec.height; ++y)
          TIFFWriteScanline(tif, data.data() + y * plane_row, y, static_cast<tsample_t>(plane));
      }
    }
    TIFFWriteDirectory(tif);
  }
  TIFFClose(tif);
  std::ifstream in(name, std::ios::binary);
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::remove(name);
  return bytes;
}

// Deterministic filler: n bytes of a simple generator, not all alike.
inline std::vector<std::uint8_t> pattern(std::size_t n, std::uint32_t seed = 1) {
  std::vector<std::uint8_t> out(n);
  for (std::size_t i = 0; i < n; ++i) {
    seed = seed * 1103515245u + 12345u;
    // Takes bits 16 to 23, as the low bits of such a generator repeat quickly. Seed 1 becomes
    // 0x41C67EA6, so the first byte is 0xC6.
    out[i] = static_cast<std::uint8_t>(seed >> 16);
  }
  return out;
}

}  // namespace zendrel_core::raster::testing
