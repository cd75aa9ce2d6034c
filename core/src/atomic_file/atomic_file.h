#pragma once
// Puts a whole file in place: a reader sees either the old file or the new one, never a partial one.
//
// Rules a reader might get wrong:
// - A write that replaces an existing file syncs the temporary file before the rename: without it, a power cut
//   soon after the rename can leave the user's file empty on some file systems, the old content gone with it. A
//   file written under a new name has nothing to lose and is not synced (that would cost every copy its flush).
// - A process killed between creating its temporary file and the rename leaves it behind. The temporary's name
//   carries the writer's pid, so a later batch that writes in the same folder removes it once that process is gone
//   and the file has not changed for STALE_TEMPORARY_AGE (the age guards writers this host cannot see, such as
//   another machine writing to the same network share).

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "job/job.h"
#include "util/cancel_flag.h"
#include "util/result.h"

namespace zendrel_core::atomic_file {

// Process-wide counter of temporary names tried.
extern std::atomic<std::uint64_t> WRITE_SEQ;
// Process-wide count of temporary files synced before they replaced a file.
extern std::atomic<std::uint64_t> SYNCED_REPLACEMENTS;

// Writes bytes to a unique temporary file beside target, gives it the permissions (and, when asked, the dates)
// of the file it stands for, syncs it when it replaces a regular file, and renames it over target. source only
// supplies permissions when target has none.
// `cancel` is looked at between the pieces of the write (a photograph's TIFF is hundreds of megabytes), after the
// sync and last right before the rename: once it is seen raised the temporary file is removed and the write fails
// with cancelled_error(), so a file whose cancel came before its write lands nothing.
[[nodiscard]] status atomic_write(const std::string& target, std::span<const std::uint8_t> bytes,
                                  const CancelFlag& cancel, const std::optional<SourceTimes>& times = std::nullopt,
                                  const std::optional<std::string>& source = std::nullopt);

// The temporary name tried for sequence number seq and a target named name (valid UTF-8):
// ".zendrel-<pid>-<seq>-<16 hex digits>-<name>.tmp", with name shortened at a character boundary so that the
// whole stays within 255 bytes.
[[nodiscard]] std::string temporary_name(std::uint64_t seq, std::string_view name);

// The pid a temporary name of the form above carries; nullopt for any other name.
[[nodiscard]] std::optional<long> temporary_name_pid(std::string_view name);

// A temporary file is written from memory and renamed at once, and its status time moves with every write, so a
// live writer's temporary is never more than moments old; fifteen minutes leaves room for a stalled network share
// and for the clock of a file server.
inline constexpr std::chrono::seconds STALE_TEMPORARY_AGE{900};

// Removes from folder the temporary files of processes that are gone: a name of the form above whose pid is not
// this process's and names no running process, a regular file whose status last changed `age` ago or earlier.
// Returns how many were removed; a folder that cannot be read removes nothing.
std::size_t remove_stale_temporaries(const std::string& folder, std::chrono::seconds age = STALE_TEMPORARY_AGE);

// The folders one batch has looked through for stale temporaries: each once, before the batch's first write
// there. Any thread may call it.
class TemporarySweep {
 public:
  explicit TemporarySweep(std::chrono::seconds age = STALE_TEMPORARY_AGE) : age_(age) {}
  void before_writing_in(const std::string& folder);

 private:
  const std::chrono::seconds age_;
  std::mutex lock_;
  std::set<std::string> swept_;
};

}  // namespace zendrel_core::atomic_file
