#pragma once
// Reading a source file: its dates and its bytes, refusing what is not a regular file.

#include <optional>
#include <string>

#include "job/job.h"
#include "pipelines/candidate.h"
#include "util/result.h"

namespace zendrel_core::runner {

// The file's access, modification and creation dates (following symbolic links), or nothing.
[[nodiscard]] std::optional<SourceTimes> read_source_times(const std::string& path);

// The whole file. FIFOs, devices and sockets are refused without blocking; running out of memory is an error.
[[nodiscard]] result<Bytes> read_whole_file(const std::string& path);

}  // namespace zendrel_core::runner
