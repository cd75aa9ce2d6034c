#pragma once
// Puts a whole file in place: a reader sees either the old file or the new one, never a partial one.

#include <atomic>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "job/job.h"
#include "util/result.h"

namespace zendrel_core::atomic_file {

// Process-wide counter of temporary names tried.
extern std::atomic<std::uint64_t> WRITE_SEQ;

// Writes bytes to a unique temporary file beside target, gives it the permissions (and, when asked, the dates)
// of the file it stands for, and renames it over target. source only supplies permissions when target has none.
[[nodiscard]] status atomic_write(const std::string& target, std::span<const std::uint8_t> bytes,
                                  const std::optional<SourceTimes>& times = std::nullopt,
                                  const std::optional<std::string>& source = std::nullopt);

// The temporary name tried for sequence number seq and a target named name (valid UTF-8):
// ".zendrel-<pid>-<seq>-<16 hex digits>-<name>.tmp", with name shortened at a character boundary so that the
// whole stays within 255 bytes.
[[nodiscard]] std::string temporary_name(std::uint64_t seq, std::string_view name);

}  // namespace zendrel_core::atomic_file
