/*
 * Carries the engine's calls on a progress listener over to the C++ object behind it. The engine
 * holds a 64-bit handle, which a process-wide, mutex-guarded map turns back into a shared_ptr. The
 * three notification callbacks go through deliver, which finds the listener, turns the buffer into
 * a value, calls the method and reports exceptions through the CallStatus. onFree and onClone drop
 * and add map entries, and progressListenerVTable bundles the five functions for the engine.
 */
#include "progress_listener.h"

#include <cstdio>
#include <limits>

#include "converters.h"
#include "transport.h"

namespace zendrel {

CallbackHandleMap& CallbackHandleMap::shared() {
  static CallbackHandleMap* const map = new CallbackHandleMap();  // never destroyed: callbacks may outlive main
  return *map;
}

// The caller must already hold m_lock, which is not recursive. Starting at 1 and adding 2 yields
// 1, 3, 5 and so on. The check comes before the addition, so the counter can't wrap round to
// handles still in use: the last handle given out is the maximum minus 2, and the next request
// ends the process.
std::uint64_t CallbackHandleMap::nextHandleLocked() {
  if (m_current > std::numeric_limits<std::uint64_t>::max() - 2) {
    fatalError("The progress-listener handles are used up");
  }
  const std::uint64_t handle = m_current;
  m_current += 2;
  return handle;
}

std::uint64_t CallbackHandleMap::insert(std::shared_ptr<ProgressListener> listener) {
  std::lock_guard guard(m_lock);
  const std::uint64_t handle = nextHandleLocked();
  m_map.emplace(handle, std::move(listener));
  return handle;
}

std::shared_ptr<ProgressListener> CallbackHandleMap::lookup(std::uint64_t handle) const {
  {
    std::lock_guard guard(m_lock);
    if (auto found = m_map.find(handle); found != m_map.end()) {
      // The returned copy shares ownership, so the listener stays alive for the caller even if
      // another thread removes the entry right after the lock is released.
      return found->second;
    }
  }
  throw InterfaceError::unexpectedStaleHandle();
}

std::shared_ptr<ProgressListener> CallbackHandleMap::remove(std::uint64_t handle) {
  std::lock_guard guard(m_lock);
  auto found = m_map.find(handle);
  if (found == m_map.end()) {
    return nullptr;
  }
  auto listener = std::move(found->second);
  m_map.erase(found);
  return listener;
}

std::optional<std::uint64_t> CallbackHandleMap::clone(std::uint64_t handle) {
  std::lock_guard guard(m_lock);
  auto found = m_map.find(handle);
  if (found == m_map.end()) {
    return std::nullopt;
  }
  // Copying adds an owner, so removing either handle later leaves the other one working.
  auto listener = found->second;
  const std::uint64_t fresh = nextHandleLocked();
  m_map.emplace(fresh, std::move(listener));
  return fresh;
}

std::size_t CallbackHandleMap::size() const {
  std::lock_guard guard(m_lock);
  return m_map.size();
}

namespace {

void reportFailure(CallStatus* status, const std::string& text) {
  status->code = ZENDREL_CALL_UNEXPECTED_ERROR;
  status->errorBuf = bridge::bufferFromString(text);
}

// Looks the listener up, lifts the argument, calls the method; failures go back to the engine as status 2.
template <typename Lift, typename Call>
void deliver(std::uint64_t handle, EngineBuffer argument, CallStatus* status, Lift&& lift, Call&& call) noexcept {
  try {
    std::shared_ptr<ProgressListener> listener;
    try {
      listener = CallbackHandleMap::shared().lookup(handle);
    } catch (const InterfaceError&) {
      // On a stale handle lift never receives the buffer, so it has to be released here.
      bridge::releaseBuffer(argument);
      throw;
    }
    auto value = lift(argument);
    call(*listener, value);
  } catch (const InterfaceError& error) {
    // This handler must precede the std::exception one, because InterfaceError derives from it and
    // would be caught there.
    reportFailure(status, "ProgressListener callback failed: " + error.description());
  } catch (const std::exception& error) {
    reportFailure(status, std::string("ProgressListener callback threw: ") + error.what());
  } catch (...) {
    reportFailure(status, "ProgressListener callback threw an unknown exception");
  }
}

void onFree(std::uint64_t handle) {
  auto listener = CallbackHandleMap::shared().remove(handle);
  if (!listener) {
    std::printf("ProgressListener handle %llu was missing at release; ignored\n",
                static_cast<unsigned long long>(handle));
    std::fflush(stdout);
  }
  // The listener is released here, outside the map's lock.
}

// There is no CallStatus here to report a missing handle through, so it ends the process.
std::uint64_t onClone(std::uint64_t handle) {
  const auto fresh = CallbackHandleMap::shared().clone(handle);
  if (!fresh) {
    fatalError("ProgressListener handle " + std::to_string(handle) + " was missing at cloning");
  }
  return *fresh;
}

void onFileStart(std::uint64_t handle, EngineBuffer path, std::uint8_t*, CallStatus* status) {
  deliver(
      handle, path, status,
      [](EngineBuffer buffer) {
        // The path is copied out before the release, since repairUtf8 reads the engine's memory;
        // null data gives an empty path.
        std::string text;
        if (buffer.data != nullptr) {
          text = bridge::repairUtf8({buffer.data, static_cast<std::size_t>(buffer.len)});
        }
        bridge::releaseBuffer(buffer);
        return text;
      },
      [](ProgressListener& listener, const std::string& text) { listener.onFileStart(text); });
}

void onFileDone(std::uint64_t handle, EngineBuffer result, std::uint8_t*, CallStatus* status) {
  deliver(
      handle, result, status, [](EngineBuffer buffer) { return FileResultConverter::lift(buffer); },
      [](ProgressListener& listener, const FileResult& value) { listener.onFileDone(value); });
}

void onAllDone(std::uint64_t handle, EngineBuffer summary, std::uint8_t*, CallStatus* status) {
  deliver(
      handle, summary, status, [](EngineBuffer buffer) { return BatchSummaryConverter::lift(buffer); },
      [](ProgressListener& listener, const BatchSummary& value) { listener.onAllDone(value); });
}

}  // namespace

namespace bridge {

const ProgressListenerVTable* progressListenerVTable() {
  // The functions are matched to the table's fields by position. The last three share one
  // signature, so swapping them would still compile and deliver events to the wrong method.
  static const ProgressListenerVTable* const table =
      new ProgressListenerVTable{&onFree, &onClone, &onFileStart, &onFileDone, &onAllDone};
  return table;
}

}  // namespace bridge
}  // namespace zendrel
