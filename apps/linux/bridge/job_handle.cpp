/*
 * Carries a job handle's operations across the C interface; each goes through the handshake,
 * passes a zeroed status and ends the application if that comes back as a failure. A method call
 * consumes the reference it is given, so cancel and isCancelled spend a clone, and m_handle stays
 * valid until the destructor frees it.
 */
#include "job_handle.h"

#include "transport.h"

namespace zendrel {

JobHandle::JobHandle() : m_handle(0) {
  ensureEngineInitialized();
  CallStatus status{};
  m_handle = zendrel_core_fn_constructor_jobhandle_new(&status);
  bridge::fatalOnInterfaceError([&] { checkCallStatus(status); });
}

JobHandle::~JobHandle() {
  // Zero stands for an instance without a reference, so there is nothing to free.
  if (m_handle == 0) {
    return;
  }
  ensureEngineInitialized();
  CallStatus status{};
  zendrel_core_fn_free_jobhandle(m_handle, &status);
  bridge::fatalOnInterfaceError([&] { checkCallStatus(status); });
}

std::uint64_t JobHandle::cloneHandle() const {
  ensureEngineInitialized();
  CallStatus status{};
  const std::uint64_t fresh = zendrel_core_fn_clone_jobhandle(m_handle, &status);
  bridge::fatalOnInterfaceError([&] { checkCallStatus(status); });
  return fresh;
}

void JobHandle::cancel() {
  const std::uint64_t reference = cloneHandle();
  CallStatus status{};
  zendrel_core_fn_method_jobhandle_cancel(reference, &status);
  bridge::fatalOnInterfaceError([&] { checkCallStatus(status); });
}

bool JobHandle::isCancelled() {
  const std::uint64_t reference = cloneHandle();
  CallStatus status{};
  const std::int8_t cancelled = zendrel_core_fn_method_jobhandle_is_cancelled(reference, &status);
  bridge::fatalOnInterfaceError([&] { checkCallStatus(status); });
  return cancelled != 0;
}

}  // namespace zendrel
