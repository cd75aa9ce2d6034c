/*
 * Delivers progress events to the application through one process-wide table of callbacks. An
 * event looks up the table, serialises its argument and goes through call_back, which turns a
 * reported failure into an internal_fault. The proxy gives the application's handle back once, in
 * release() or else in the destructor.
 */
#include "ffi/listener_proxy.h"

#include <atomic>
#include <string>

#include "ffi/buffer.h"
#include "ffi/codec.h"

namespace zendrel_core::ffi {
namespace {

std::atomic<const ProgressListenerVTable*> g_table{nullptr};

using callback_slot = void (*)(std::uint64_t, EngineBuffer, std::uint8_t*, CallStatus*);

void call_back(callback_slot slot, std::uint64_t handle, EngineBuffer argument) {
  std::uint8_t return_slot = 0;
  CallStatus status{};
  slot(handle, argument, &return_slot, &status);
  if (status.code == ZENDREL_CALL_SUCCESS) {
    return;
  }
  std::string text;
  // The length is checked against the capacity before reading, so a malformed message buffer gives
  // empty text instead of a read past its end.
  if (status.errorBuf.data != nullptr && status.errorBuf.len != 0 && status.errorBuf.len <= status.errorBuf.capacity) {
    text.assign(reinterpret_cast<const char*>(status.errorBuf.data), static_cast<std::size_t>(status.errorBuf.len));
  }
  try {
    release_buffer(status.errorBuf);
  } catch (const internal_fault&) {
    // The message buffer was malformed; the callback's failure below is what counts.
  }
  if (status.code == ZENDREL_CALL_ERROR) {
    throw internal_fault("Callback interface method returned unexpected error");
  }
  throw internal_fault("Callback interface failure: the application reported: " + text);
}

}  // namespace

// Only the pointer is kept, so the table must stay valid for as long as callbacks can run.
void register_callback_table(const ProgressListenerVTable* table) noexcept {
  g_table.store(table, std::memory_order_release);
}

const ProgressListenerVTable& callback_table() {
  const ProgressListenerVTable* table = g_table.load(std::memory_order_acquire);
  if (table == nullptr) {
    throw internal_fault("the application's progress-listener callback table was never registered");
  }
  return *table;
}

listener_proxy::~listener_proxy() {
  if (!m_released) {
    // Reads the pointer directly because callback_table() throws when nothing is registered, and a
    // destructor must not.
    const ProgressListenerVTable* table = g_table.load(std::memory_order_acquire);
    if (table != nullptr) {
      table->free(m_handle);
    }
  }
}

void listener_proxy::on_file_start(const std::string& path) {
  const auto& table = callback_table();
  call_back(table.on_file_start, m_handle, buffer_from(path));
}

void listener_proxy::on_file_done(const FileResult& result) {
  const auto& table = callback_table();
  call_back(table.on_file_done, m_handle, lower_value(result));
}

void listener_proxy::on_all_done(const BatchSummary& summary) {
  const auto& table = callback_table();
  call_back(table.on_all_done, m_handle, lower_value(summary));
}

void listener_proxy::release() {
  if (m_released) {
    return;
  }
  // Set before the call, so that a throw from callback_table() does not make the destructor free
  // again.
  m_released = true;
  callback_table().free(m_handle);
}

}  // namespace zendrel_core::ffi
