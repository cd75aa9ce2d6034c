#include "pipelines/jpeg/transcode.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "libjpeg/libjpeg.h"
#include "metadata/metadata.h"
#include "metadata/test_jpeg_fixture.h"
#include "pipelines/jpeg/jpeg.h"

namespace zendrel_core::pipelines::jpeg {
namespace {

namespace lj = libjpeg;

struct RawWrite {
  jpeg_compress_struct info;
  lj::ErrorManager errors;
  unsigned char* out;
  unsigned long size;
  bool ok;
};

// Writes a grey baseline JPEG straight from coefficients: DC noise in every block, and in one block a first AC
// coefficient of `ac`. Its AC table codes every symbol, so magnitudes no JPEG encoder may produce (more than 10
// bits) can be stored; a decoder reads them back as they are.
void write_raw(RawWrite* w, int width, int height, int ac) {
  lj::install(w->errors, reinterpret_cast<j_common_ptr>(&w->info), CancelFlag::never());
  if (setjmp(w->errors.jump) != 0) {
    jpeg_destroy_compress(&w->info);
    return;
  }
  jpeg_create_compress(&w->info);
  jpeg_mem_dest(&w->info, &w->out, &w->size);
  w->info.image_width = static_cast<JDIMENSION>(width);
  w->info.image_height = static_cast<JDIMENSION>(height);
  w->info.input_components = 1;
  w->info.in_color_space = JCS_GRAYSCALE;
  jpeg_set_defaults(&w->info);
  w->info.optimize_coding = FALSE;
  JHUFF_TBL* table = jpeg_alloc_huff_table(reinterpret_cast<j_common_ptr>(&w->info));
  for (UINT8& count : table->bits) count = 0;
  table->bits[8] = 254;  // 254 eight-bit and 2 nine-bit codes: all 256 symbols
  table->bits[9] = 2;
  for (int symbol = 0; symbol < 256; ++symbol) table->huffval[symbol] = static_cast<UINT8>(symbol);
  w->info.ac_huff_tbl_ptrs[0] = table;
  const auto blocks_wide = static_cast<JDIMENSION>((width + 7) / 8);
  const auto blocks_high = static_cast<JDIMENSION>((height + 7) / 8);
  jvirt_barray_ptr arrays[1];
  arrays[0] = (*w->info.mem->request_virt_barray)(reinterpret_cast<j_common_ptr>(&w->info), JPOOL_IMAGE, TRUE,
                                                  blocks_wide, blocks_high, 1);
  (*w->info.mem->realize_virt_arrays)(reinterpret_cast<j_common_ptr>(&w->info));
  std::uint32_t seed = 99;
  for (JDIMENSION row = 0; row < blocks_high; ++row) {
    JBLOCKARRAY line =
        (*w->info.mem->access_virt_barray)(reinterpret_cast<j_common_ptr>(&w->info), arrays[0], row, 1, TRUE);
    for (JDIMENSION column = 0; column < blocks_wide; ++column) {
      seed = seed * 1664525u + 1013904223u;
      JCOEF* block = line[0][column];
      for (int k = 0; k < DCTSIZE2; ++k) block[k] = 0;
      block[0] = static_cast<JCOEF>(static_cast<int>(seed >> 23) - 256);
      if (row == blocks_high - 1 && column == blocks_wide - 1) block[1] = static_cast<JCOEF>(ac);
    }
  }
  jpeg_write_coefficients(&w->info, arrays);
  jpeg_finish_compress(&w->info);
  jpeg_destroy_compress(&w->info);
  w->ok = true;
}

Bytes grey_jpeg_from_coefficients(int width, int height, int ac) {
  auto* w = static_cast<RawWrite*>(std::calloc(1, sizeof(RawWrite)));
  write_raw(w, width, height, ac);
  Bytes out;
  if (w->ok) out.assign(w->out, w->out + w->size);
  std::free(w->out);
  std::free(w);
  return out;
}

// A coefficient the encoder refuses makes each re-coding fail part-way. The progressive one fails only after
// its first scans have filled more than the first output buffer, so the failure must free the buffer the
// output had grown to, once.
TEST(JpegTranscode, WriteFailingAfterTheOutputGrewIsAnError) {
  for (const int ac : {5000, 20}) {
    SCOPED_TRACE(ac);
    const Bytes file = grey_jpeg_from_coefficients(1024, 1024, ac);
    ASSERT_FALSE(file.empty());
    const auto recoded = recode_lossless(file, false, CancelFlag::never());
    EXPECT_EQ(recoded.optimized.ok(), ac == 20);
    EXPECT_EQ(recoded.progressive.ok(), ac == 20);
    if (ac == 20) {
      EXPECT_GT(recoded.progressive->size(), 4096u);
    } else {
      EXPECT_NE(recoded.progressive.error().text().find("TurboJPEG error: "), std::string::npos);
    }
  }
}

// With spare cores the two writes run side by side: the same bytes, and the same failures.
TEST(JpegTranscode, WritesSideBySideGiveTheSameBytes) {
  const std::vector<Bytes> files = {test::make_jpeg(640, 480, TJSAMP_420), test::make_jpeg(300, 200, TJSAMP_444, true),
                                    grey_jpeg_from_coefficients(1024, 1024, 5000)};
  for (std::size_t i = 0; i < files.size(); ++i) {
    SCOPED_TRACE(i);
    const auto alone = recode_lossless(files[i], false, CancelFlag::never());
    const auto side_by_side = recode_lossless(files[i], true, CancelFlag::never());
    ASSERT_EQ(alone.optimized.ok(), side_by_side.optimized.ok());
    ASSERT_EQ(alone.progressive.ok(), side_by_side.progressive.ok());
    if (alone.optimized.ok()) {
      EXPECT_EQ(*alone.optimized, *side_by_side.optimized);
    }
    if (alone.progressive.ok()) {
      EXPECT_EQ(*alone.progressive, *side_by_side.progressive);
    }
    const auto lossy = LossyOptions{};
    const auto one = candidates(files[i], files[i], lossy, config::MetadataPolicy::StripAll, std::nullopt, false,
                                CancelFlag::never());
    const auto both = candidates(files[i], files[i], lossy, config::MetadataPolicy::StripAll, std::nullopt, true,
                                 CancelFlag::never());
    ASSERT_EQ(one.ok(), both.ok());
    if (!one.ok()) continue;
    ASSERT_EQ(one->size(), both->size());
    for (std::size_t c = 0; c < one->size(); ++c) {
      EXPECT_EQ((*one)[c].name, (*both)[c].name);
      EXPECT_EQ((*one)[c].bytes, (*both)[c].bytes);
    }
  }
}

// The first `scans` scans of a progressive JPEG, then its end marker: a download cut short and closed.
Bytes first_scans(const Bytes& jpeg, int scans) {
  int seen = 0;
  for (std::size_t i = 2; i + 1 < jpeg.size(); ++i) {
    if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xDA && ++seen == scans + 1) {
      Bytes cut(jpeg.begin(), jpeg.begin() + static_cast<std::ptrdiff_t>(i));
      cut.insert(cut.end(), {0xFF, 0xD9});
      return cut;
    }
  }
  return jpeg;
}

// A decoder smooths the blocks of a progressive image whose coefficients are not all complete; the same
// coefficients re-coded decode without that smoothing, so the picture would change. Every file cut after a
// scan gets no lossless re-coding; the whole file gets both.
TEST(JpegTranscode, ProgressiveScansLeavingCoefficientsIncompleteAreRefused) {
  for (const int subsampling : {TJSAMP_420, TJSAMP_GRAY}) {
    const Bytes whole = test::make_jpeg(64, 48, subsampling, true);
    int scans = 0;
    for (std::size_t i = 2; i + 1 < whole.size(); ++i) scans += whole[i] == 0xFF && whole[i + 1] == 0xDA;
    ASSERT_GT(scans, 4);
    for (int kept = 1; kept <= scans; ++kept) {
      SCOPED_TRACE(testing::Message() << "subsampling " << subsampling << ", " << kept << " of " << scans << " scans");
      const auto recoded = recode_lossless(first_scans(whole, kept), false, CancelFlag::never());
      EXPECT_EQ(recoded.optimized.ok(), kept == scans);
      EXPECT_EQ(recoded.progressive.ok(), kept == scans);
    }
  }
  // The pipeline then falls back to the lossy step alone, as for other damaged files.
  const Bytes cut = first_scans(test::make_jpeg(64, 48, TJSAMP_420, true), 3);
  const auto list =
      candidates(cut, cut, LossyOptions{}, config::MetadataPolicy::StripAll, std::nullopt, false, CancelFlag::never());
  ASSERT_TRUE(list.ok());
  ASSERT_EQ(list->size(), 1u);
  EXPECT_EQ((*list)[0].name.rfind("libjpeg-turbo:q", 0), 0u);
}

}  // namespace
}  // namespace zendrel_core::pipelines::jpeg
