#pragma once
// Where an optimised file goes: the target chosen by the output mode and collision policy, a refusal to write
// over the source itself, and the atomic write.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "job/job.h"
#include "util/result.h"

namespace zendrel_core::orchestrator {

inline constexpr std::string_view SAME_FILE_ERROR =
    "output path equals the source file; refusing to overwrite the original";
inline constexpr std::string_view CONVERT_TO_ERROR = "ConvertTo is handled by the conversion path";

// The sibling path for a suffixed copy: <stem><suffix>.<ext> in the same folder ("/a/photo.jpg" with "-min" is
// "/a/photo-min.jpg", "/a/README" is "/a/README-min"). A stem that is missing or not UTF-8 becomes "salida";
// an extension that is not UTF-8 is dropped.
[[nodiscard]] std::string with_suffix(std::string_view path, std::string_view suffix);

// True when both paths name the same file: compared as canonical paths when both resolve, else component by
// component as given (so "a/./b" equals "a/b", but "a/../b" differs from "b").
[[nodiscard]] bool same_file(const std::string& a, const std::string& b);

// Writes bytes where mode puts the result for source. ConvertTo is refused (the conversion path handles it). A
// raised `cancel` ends the write with cancelled_error() and nothing in place (atomic_write).
[[nodiscard]] status write_output(const std::string& source, std::span<const std::uint8_t> bytes,
                                  const OutputMode& mode, CollisionPolicy on_collision,
                                  const std::optional<SourceTimes>& times, const CancelFlag& cancel);

}  // namespace zendrel_core::orchestrator
