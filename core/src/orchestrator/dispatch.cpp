/*
 * Routes one file to the pipeline of its format through a single switch, handing each pipeline
 * only the input fields it takes. The result has two layers: the outer optional says whether the
 * format is handled at all, and the Candidates inside holds either a list or the pipeline's error,
 * so callers test them in that order.
 */
#include "orchestrator/dispatch.h"

#include "pipelines/gif/gif.h"
#include "pipelines/ico/ico.h"
#include "pipelines/jpeg/jpeg.h"
#include "pipelines/png/png.h"
#include "pipelines/svg/svg.h"
#include "pipelines/tiff/tiff.h"
#include "pipelines/webp/webp.h"

namespace zendrel_core::orchestrator {

std::optional<Candidates> run_pipeline(Format format, const PipelineInput& input, const CancelFlag& cancel) {
  switch (format) {
    case Format::Jpeg:
      return pipelines::jpeg::candidates(input.working, input.original, input.lossy, input.metadata,
                                         input.keep_orientation, input.spare_cores, cancel);
    case Format::Png: return pipelines::png::candidates(input.working, input.original, input.lossy, input.png, cancel);
    case Format::Gif: return pipelines::gif::candidates(input.working, input.lossy, cancel);
    case Format::Tiff: return pipelines::tiff::candidates(input.working, cancel);
    case Format::WebP: return pipelines::webp::candidates(input.working, input.lossy, input.spare_cores, cancel);
    case Format::Svg: return pipelines::svg::candidates(input.working, cancel);
    case Format::Ico: return pipelines::ico::candidates(input.working, cancel);
    case Format::Avif:
    case Format::Jxl:
    // An empty list still counts as success, so a caller must check for emptiness before picking a
    // candidate.
    case Format::Bmp: return Candidates(std::vector<Candidate>{});
    case Format::Heic:
    case Format::Raw:
    case Format::Unknown: return std::nullopt;
  }
  // Reached only by a value outside the listed cases; without a default label, compilers can warn
  // about an unhandled Format.
  return std::nullopt;
}

}  // namespace zendrel_core::orchestrator
