#include "runner/road.h"

#include <cerrno>
#include <new>
#include <optional>
#include <string_view>

#include "atomic_file/path_rules.h"
#include "format/format.h"
#include "libjpeg/transform.h"
#include "metadata/metadata.h"
#include "orchestrator/convert_file.h"
#include "orchestrator/dispatch.h"
#include "orchestrator/options.h"
#include "orchestrator/placement.h"
#include "orchestrator/resize.h"
#include "runner/source_file.h"

namespace zendrel_core::runner {
namespace {

constexpr std::string_view kDuplicateName =
    "duplicate output filename in --out-dir; refusing to overwrite (rename the inputs or use separate folders)";

// The folder the result of `path` is written in: the output folder, else the source's own.
std::string output_folder(const std::string& path, const OutputMode& output) {
  if (const auto* folder = std::get_if<IntoFolder>(&output)) return folder->folder;
  const std::optional<std::string_view> parent = atomic_file::paths::parent(path);
  return parent && !parent->empty() ? std::string(*parent) : std::string(".");
}

FileResult finish(const RoadContext& context, FileResult result) {
  context.listener.on_file_done(result);
  return result;
}

std::optional<config::FormatAction> action_of(const config::FormatSettings& formats, Format format) {
  switch (format) {
    case Format::Jpeg: return formats.jpeg.action;
    case Format::Png: return formats.png.action;
    case Format::Gif: return formats.gif.action;
    case Format::WebP: return formats.webp.action;
    case Format::Avif: return formats.avif.action;
    case Format::Heic: return formats.heic.action;
    case Format::Jxl: return formats.jxl.action;
    case Format::Tiff: return formats.tiff.action;
    case Format::Svg: return formats.svg.action;
    case Format::Raw: return formats.raw.action;
    case Format::Bmp:
    case Format::Ico:
    case Format::Unknown: return std::nullopt;
  }
  return std::nullopt;
}

// The first non-empty candidate, replaced only by a strictly shorter one.
const Candidate* pick_winner(const std::vector<Candidate>& candidates) {
  const Candidate* best = nullptr;
  for (const Candidate& candidate : candidates) {
    if (candidate.bytes.empty()) continue;
    if (best == nullptr || candidate.bytes.size() < best->bytes.size()) best = &candidate;
  }
  return best;
}

// Orientation, resize, candidates, the winner and the write: the road of a file that is optimised. Reports
// nothing; the caller does.
FileResult optimise(const std::string& path, const Bytes& original, Format format, const RoadContext& context,
                    const std::optional<SourceTimes>& times, bool spare_cores) {
  const std::uint64_t size_read = original.size();
  Bytes oriented;
  std::optional<std::uint16_t> keep_orientation;
  if (format == Format::Jpeg) {
    const auto orientation = metadata::jpeg_exif_orientation(original);
    if (orientation && *orientation >= 2 && *orientation <= 8) {
      if (auto transformed = libjpeg::orient_jpeg(original, *orientation, context.cancel); transformed.ok()) {
        oriented = std::move(transformed).value();
      } else {
        keep_orientation = *orientation;
      }
    }
  }
  std::span<const std::uint8_t> working =
      oriented.empty() ? std::span<const std::uint8_t>(original) : std::span<const std::uint8_t>(oriented);

  std::optional<Bytes> resized;
  if (context.resize) {
    resized = orchestrator::maybe_resize(working, format, *context.resize, keep_orientation, context.cancel);
    if (resized) {
      working = *resized;
      keep_orientation.reset();
    }
  }

  orchestrator::PipelineInput input;
  input.working = working;
  input.original = original;
  input.lossy = orchestrator::lossy_options(context.formats, format);
  input.png = orchestrator::png_lossless_opts(context.formats, context.metadata);
  input.metadata = context.metadata;
  input.keep_orientation = keep_orientation;
  input.spare_cores = spare_cores;

  if (context.cancel.raised()) return orchestrator::cancelled(path);

  auto outcome = orchestrator::run_pipeline(format, input, context.cancel);
  // The last look before the write, taken as soon as the pipeline returns: a pipeline stops early when the batch
  // is cancelled under it, and what it returns then, error or candidates, is not this file's result.
  if (context.cancel.raised()) return orchestrator::cancelled(path);
  if (!outcome) {
    return orchestrator::failure(path, size_read,
                                 "format not supported yet: " + std::string(format::display_name(format)));
  }
  if (!outcome->ok()) return orchestrator::failure(path, size_read, outcome->error().text());
  std::vector<Candidate> candidates = std::move(*outcome).value();
  if (resized && candidates.empty()) candidates.push_back(Candidate{"resized", std::move(*resized)});

  const Candidate* winner = pick_winner(candidates);
  if (winner == nullptr || winner->bytes.size() >= size_read) {
    return FileResult{path, size_read, size_read, "original", std::nullopt};
  }

  context.sweep.before_writing_in(output_folder(path, context.output));
  const status written =
      orchestrator::write_output(path, winner->bytes, context.output, context.on_collision, times, context.cancel);
  if (!written.ok()) {
    // The write looks at the flag as it goes, and a write it stopped leaves nothing behind.
    if (context.cancel.raised()) return orchestrator::cancelled(path);
    return orchestrator::failure(path, size_read, "could not write: " + written.error().text());
  }
  return FileResult{path, size_read, winner->bytes.size(), winner->name, std::nullopt};
}

// Running out of memory on one file fails that file, not the batch.
FileResult out_of_memory(const std::string& path, std::uint64_t size_read) {
  return orchestrator::failure(path, size_read, os_error(ENOMEM).text());
}

}  // namespace

FileResult process_file(const std::string& path, const RoadContext& context, bool spare_cores) {
  if (context.cancel.raised()) return finish(context, orchestrator::cancelled(path));
  context.listener.on_file_start(path);

  if (!context.duplicate_names.empty()) {
    const auto name = atomic_file::paths::file_name(path);
    if (name && context.duplicate_names.count(std::string(*name)) != 0) {
      return finish(context, FileResult{path, 0, 0, std::string(), std::string(kDuplicateName)});
    }
  }

  std::optional<SourceTimes> times;
  if (context.preserve_dates) times = read_source_times(path);

  auto read = read_whole_file(path);
  if (!read.ok()) {
    return finish(context, FileResult{path, 0, 0, std::string(), "could not read: " + read.error().text()});
  }
  const Bytes original = std::move(read).value();
  const std::uint64_t size_read = original.size();
  const Format format = format::detect(original);

  if (const auto* convert = std::get_if<ConvertTo>(&context.output)) {
    std::optional<FileResult> converted;
    context.sweep.before_writing_in(output_folder(path, context.output));
    try {
      converted =
          orchestrator::convert_file(path, original, size_read, format, convert->target, context.formats.avif.quality,
                                     context.formats.avif.speed, times, context.cancel);
    } catch (const std::bad_alloc&) {
      converted = out_of_memory(path, size_read);
    }
    return finish(context, std::move(*converted));
  }

  if (action_of(context.formats, format) == config::FormatAction::Ignore) {
    return finish(context, FileResult{path, size_read, size_read, "ignored", std::nullopt});
  }

  // The listener is called outside the guarded part: a listener that fails must end the batch, and must never
  // see a second on_file_done for the same file.
  std::optional<FileResult> outcome;
  try {
    outcome = optimise(path, original, format, context, times, spare_cores);
  } catch (const std::bad_alloc&) {
    outcome = out_of_memory(path, size_read);
  }
  return finish(context, std::move(*outcome));
}

}  // namespace zendrel_core::runner
