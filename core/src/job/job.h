#pragma once
// The records a batch is made of and reports: the job, where its outputs go, each file's result, the summary,
// the shared cancel flag and the caller's callbacks.

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "config/config.h"
#include "util/cancel_flag.h"

namespace zendrel_core {

// OutputMode cases, in declaration order.
struct InPlace {
  bool operator==(const InPlace&) const = default;
};
struct CopyWithSuffix {
  std::string suffix;
  bool operator==(const CopyWithSuffix&) const = default;
};
struct IntoFolder {
  std::string folder;
  bool operator==(const IntoFolder&) const = default;
};
struct ConvertTo {
  Format target = Format::Unknown;
  bool operator==(const ConvertTo&) const = default;
};
using OutputMode = std::variant<InPlace, CopyWithSuffix, IntoFolder, ConvertTo>;

enum class CollisionPolicy { Overwrite, KeepBoth };

struct Job {
  std::vector<std::string> paths;
  config::Profile profile;
  OutputMode output = InPlace{};
  std::optional<std::uint32_t> threads;
  CollisionPolicy on_collision = CollisionPolicy::Overwrite;
  bool operator==(const Job&) const = default;
};

struct FileResult {
  std::string path;
  std::uint64_t bytes_before = 0;
  std::uint64_t bytes_after = 0;
  std::string winner;
  std::optional<std::string> error;
  bool operator==(const FileResult&) const = default;
};

struct BatchSummary {
  std::uint64_t files_total = 0;
  std::uint64_t bytes_before = 0;  // sums wrap modulo 2^64
  std::uint64_t bytes_after = 0;
  bool operator==(const BatchSummary&) const = default;
};

// A point in time as seconds and nanoseconds since the Unix epoch.
struct FileTime {
  std::int64_t seconds = 0;
  std::uint32_t nanoseconds = 0;
  bool operator==(const FileTime&) const = default;
};

// The source file's dates, given to every file written for it when dates are preserved.
struct SourceTimes {
  std::optional<FileTime> accessed;
  std::optional<FileTime> modified;
  std::optional<FileTime> created;
  bool operator==(const SourceTimes&) const = default;
};

// The shared cancel flag of a batch. Holders share it through std::shared_ptr (one reference each).
class JobHandle {
 public:
  [[nodiscard]] static std::shared_ptr<JobHandle> make() { return std::make_shared<JobHandle>(); }
  void cancel() noexcept { m_cancelled.store(true, std::memory_order_release); }
  [[nodiscard]] bool is_cancelled() const noexcept { return m_cancelled.load(std::memory_order_acquire); }
  // The flag as the stages of a file read it; valid while this handle lives.
  [[nodiscard]] CancelFlag flag() const noexcept { return CancelFlag(m_cancelled); }

 private:
  std::atomic<bool> m_cancelled{false};
};

// The caller's callbacks. on_file_start/on_file_done arrive on worker threads; on_all_done on the caller's.
class ProgressListener {
 public:
  virtual ~ProgressListener() = default;
  virtual void on_file_start(const std::string& path) = 0;
  virtual void on_file_done(const FileResult& result) = 0;
  virtual void on_all_done(const BatchSummary& summary) = 0;
};

namespace orchestrator {

// A failed file: no winner, the error text, both sizes = size.
[[nodiscard]] inline FileResult failure(const std::string& path, std::uint64_t size, std::string text) {
  return FileResult{path, size, size, std::string(), std::move(text)};
}

// A file skipped because its batch was cancelled.
[[nodiscard]] inline FileResult cancelled(const std::string& path) {
  return FileResult{path, 0, 0, "cancelled", std::nullopt};
}

}  // namespace orchestrator
}  // namespace zendrel_core
