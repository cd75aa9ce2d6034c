#pragma once
// The application's cancellation object: one reference of the engine's shared job handle. Share an instance
// through std::shared_ptr; the engine object lives while any instance or a running batch still holds it.

#include <cstdint>
#include <memory>

#include "converters.h"

namespace zendrel {

class JobHandleProtocol {
 public:
  virtual ~JobHandleProtocol() = default;
  virtual void cancel() = 0;
  [[nodiscard]] virtual bool isCancelled() = 0;
};

class JobHandle final : public JobHandleProtocol {
 public:
  struct NoHandle {};
  struct UnsafeFromHandle {};

  // A new engine object, not cancelled, holding this instance's one reference.
  JobHandle();
  // Takes over the reference that `handle` stands for; no engine call.
  JobHandle(UnsafeFromHandle, std::uint64_t handle) noexcept : m_handle(handle) {}
  // Never reaches the engine: cancel() and isCancelled() must not be called on it.
  explicit JobHandle(NoHandle) noexcept : m_handle(0) {}
  JobHandle(const JobHandle&) = delete;
  JobHandle& operator=(const JobHandle&) = delete;
  ~JobHandle() override;

  // A fresh reference of the same engine object, for a call that consumes one.
  [[nodiscard]] std::uint64_t cloneHandle() const;
  void cancel() override;
  [[nodiscard]] bool isCancelled() override;

  [[nodiscard]] std::uint64_t handle() const noexcept { return m_handle; }

 private:
  std::uint64_t m_handle;
};

// lift wraps a handle received from the engine (its reference moves into the instance); lower gives a fresh
// reference. Inside a value (no record carries one) the handle is a big-endian u64.
struct JobHandleConverter {
  [[nodiscard]] static std::shared_ptr<JobHandle> lift(std::uint64_t handle) {
    return std::make_shared<JobHandle>(JobHandle::UnsafeFromHandle{}, handle);
  }
  [[nodiscard]] static std::uint64_t lower(const JobHandle& handle) { return handle.cloneHandle(); }
  [[nodiscard]] static std::shared_ptr<JobHandle> read(ByteReader& reader) {
    return lift(reader.readInt<std::uint64_t>());
  }
  static void write(const JobHandle& handle, ByteWriter& out) { bridge::writeValue(lower(handle), out); }
};

}  // namespace zendrel
