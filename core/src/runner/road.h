#pragma once
// One file from its path to its result: cancellation, read, detection, conversion hand-off, ignore,
// orientation, resize, candidates, the smallest strictly smaller than the file, the write.

#include <set>
#include <string>

#include "atomic_file/atomic_file.h"
#include "job/job.h"

namespace zendrel_core::runner {

// What every file of a batch shares, read-only.
struct RoadContext {
  // The batch's (its JobHandle's flag): looked at before the file starts, through every long step and through the
  // write, last right before its rename.
  CancelFlag cancel;
  ProgressListener& listener;
  const std::set<std::string>& duplicate_names;  // empty unless the output is IntoFolder
  const config::FormatSettings& formats;
  config::MetadataPolicy metadata = config::MetadataPolicy::StripAll;
  const std::optional<config::ResizeSettings>& resize;
  bool preserve_dates = true;
  const OutputMode& output;
  CollisionPolicy on_collision = CollisionPolicy::Overwrite;
  // The batch's look through each output folder for temporaries that dead processes left, before its first write.
  atomic_file::TemporarySweep& sweep;
};

// Processes one path and reports it (on_file_start, on_file_done); returns the result it reported. With
// `spare_cores`, other workers are idle and the file's pipeline may use more threads.
FileResult process_file(const std::string& path, const RoadContext& context, bool spare_cores = false);

}  // namespace zendrel_core::runner
