#pragma once
// What a batch reports to the application. onFileStart and onFileDone arrive on the engine's worker threads,
// concurrently and in no fixed order between files; onAllDone arrives once, on the thread blocked in the batch
// call, after every onFileDone. Implementations must be safe for concurrent calls and must not wait for the
// thread that runs the batch.

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

#include "mirror_types.h"

namespace zendrel {

class ProgressListener {
 public:
  virtual ~ProgressListener() = default;
  virtual void onFileStart(const std::string& path) = 0;
  virtual void onFileDone(const FileResult& result) = 0;
  virtual void onAllDone(const BatchSummary& summary) = 0;
};

// The listeners the engine may still call, under odd handles that are never reused within the process. The lock
// is held for one map operation only, never while a listener method or an engine call runs.
class CallbackHandleMap {
 public:
  [[nodiscard]] static CallbackHandleMap& shared();

  [[nodiscard]] std::uint64_t insert(std::shared_ptr<ProgressListener> listener);
  // The listener behind `handle`; InterfaceError unexpectedStaleHandle when it is not in the map.
  [[nodiscard]] std::shared_ptr<ProgressListener> lookup(std::uint64_t handle) const;
  // Removes the entry and hands the listener back (nullptr when missing), to be released outside the lock.
  [[nodiscard]] std::shared_ptr<ProgressListener> remove(std::uint64_t handle);
  // The same listener under a new handle; nothing when `handle` is missing.
  [[nodiscard]] std::optional<std::uint64_t> clone(std::uint64_t handle);
  [[nodiscard]] std::size_t size() const;

 private:
  [[nodiscard]] std::uint64_t nextHandleLocked();

  mutable std::mutex m_lock;
  std::unordered_map<std::uint64_t, std::shared_ptr<ProgressListener>> m_map;
  std::uint64_t m_current = 1;
};

struct ProgressListenerConverter {
  [[nodiscard]] static std::uint64_t lower(std::shared_ptr<ProgressListener> listener) {
    return CallbackHandleMap::shared().insert(std::move(listener));
  }
  [[nodiscard]] static std::shared_ptr<ProgressListener> lift(std::uint64_t handle) {
    return CallbackHandleMap::shared().lookup(handle);
  }
};

}  // namespace zendrel
