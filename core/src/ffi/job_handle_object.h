#pragma once
// The shared object behind a job-handle value of the interface: a reference count the application and the
// engine share, and the engine's cancel flag. The handle value is the object's address; each value given out
// stands for one reference.

#include <atomic>
#include <cstdint>
#include <memory>

#include "job/job.h"

namespace zendrel_core::ffi {

struct job_handle_object {
  std::atomic<std::uint64_t> references{1};
  std::shared_ptr<JobHandle> handle;
};

// A new object with one reference, standing for `handle`.
[[nodiscard]] std::uint64_t make_job_handle(std::shared_ptr<JobHandle> handle);

// The object of a live handle value (internal_fault for 0).
[[nodiscard]] job_handle_object& job_handle_at(std::uint64_t handle);

void retain_job_handle(std::uint64_t handle);
// Drops one reference; whoever drops the last frees the object.
void release_job_handle(std::uint64_t handle);

// One consumed reference, released when this goes out of scope.
class consumed_job_handle {
 public:
  explicit consumed_job_handle(std::uint64_t handle) noexcept : m_handle(handle) {}
  consumed_job_handle(const consumed_job_handle&) = delete;
  consumed_job_handle& operator=(const consumed_job_handle&) = delete;
  ~consumed_job_handle() {
    if (m_handle != 0) {
      release_job_handle(m_handle);
    }
  }
  [[nodiscard]] job_handle_object& object() const { return job_handle_at(m_handle); }

 private:
  std::uint64_t m_handle;
};

// How many objects are alive in this process (for checking that references balance).
[[nodiscard]] std::uint64_t live_job_handles() noexcept;

}  // namespace zendrel_core::ffi
