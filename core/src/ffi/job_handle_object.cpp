/*
 * Turns a job handle into an integer the application can hold and counts the references to it. An
 * object starts with the one reference make_job_handle gives out, and retains and releases must
 * balance from there.
 */
#include "ffi/job_handle_object.h"

#include "ffi/buffer.h"

namespace zendrel_core::ffi {
namespace {

std::atomic<std::uint64_t> g_live{0};

}  // namespace

std::uint64_t make_job_handle(std::shared_ptr<JobHandle> handle) {
  auto* object = new job_handle_object();
  object->handle = std::move(handle);
  g_live.fetch_add(1, std::memory_order_relaxed);
  return reinterpret_cast<std::uintptr_t>(object);
}

job_handle_object& job_handle_at(std::uint64_t handle) {
  if (handle == 0) {
    throw internal_fault("a job handle of 0 was passed to the engine");
  }
  return *reinterpret_cast<job_handle_object*>(static_cast<std::uintptr_t>(handle));
}

void retain_job_handle(std::uint64_t handle) {
  job_handle_at(handle).references.fetch_add(1, std::memory_order_relaxed);
}

void release_job_handle(std::uint64_t handle) {
  job_handle_object& object = job_handle_at(handle);
  // fetch_sub returns the count before the drop, so 1 marks the last reference; acq_rel makes
  // other threads' earlier work visible before the delete.
  if (object.references.fetch_sub(1, std::memory_order_acq_rel) == 1) {
    delete &object;
    g_live.fetch_sub(1, std::memory_order_relaxed);
  }
}

std::uint64_t live_job_handles() noexcept { return g_live.load(std::memory_order_relaxed); }

}  // namespace zendrel_core::ffi
