#pragma once
// The engine's ProgressListener for a listener that lives in the application: each progress call is serialised
// and forwarded through the application's registered callback table, and a failure reported back becomes an
// internal fault of the batch.

#include <cstdint>
#include <string>

#include "job/job.h"
#include "zendrel_core.h"

namespace zendrel_core::ffi {

void register_callback_table(const ProgressListenerVTable* table) noexcept;
// The registered table; internal_fault when the application never registered one.
[[nodiscard]] const ProgressListenerVTable& callback_table();

class listener_proxy final : public ProgressListener {
 public:
  // Owns the application's map entry `handle` until release().
  explicit listener_proxy(std::uint64_t handle) noexcept : m_handle(handle) {}
  listener_proxy(const listener_proxy&) = delete;
  listener_proxy& operator=(const listener_proxy&) = delete;
  // Releases the entry when release() was not reached (a fault unwinding past the proxy).
  ~listener_proxy() override;

  void on_file_start(const std::string& path) override;
  void on_file_done(const FileResult& result) override;
  void on_all_done(const BatchSummary& summary) override;

  // Tells the application that the engine no longer needs the listener (its entry is freed).
  void release();

 private:
  std::uint64_t m_handle;
  bool m_released = false;
};

}  // namespace zendrel_core::ffi
