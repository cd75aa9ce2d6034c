// The C exports of libzendrel_core.so. Each one takes its buffer arguments over, decodes them, calls the engine
// inside a fault boundary and encodes the result; whatever goes wrong comes back as call status 2 with a message,
// never as an exception across the boundary.

#include <cstring>
#include <exception>
#include <memory>
#include <new>
#include <string>
#include <utility>

#include "config/config.h"
#include "ffi/buffer.h"
#include "ffi/codec.h"
#include "ffi/engine_ops.h"
#include "ffi/history_codec.h"
#include "ffi/job_handle_object.h"
#include "ffi/listener_proxy.h"
#include "ffi/wire.h"
#include "format/format.h"
#include "job/job.h"
#include "zendrel_core.h"

namespace zendrel_core::ffi {
namespace {

// Never throws, because it runs inside the catch handlers of a noexcept function. With a null
// status the fault is dropped and the caller sees just the failure value.
void report_fault(CallStatus* status, const char* message) noexcept {
  if (status == nullptr) {
    return;
  }
  status->code = ZENDREL_CALL_UNEXPECTED_ERROR;
  try {
    // Building the string and the buffer may allocate and throw. Letting that out would terminate
    // the process, so the handler below falls back to an empty message that needs no allocation,
    // and the code set above still marks the call as failed.
    status->errorBuf = buffer_from(std::string(message));
  } catch (...) {
    status->errorBuf = EngineBuffer{0, 0, empty_buffer_data()};
  }
}

// The fault boundary: runs body and turns anything it throws into status 2 and the given failure value.
template <typename T, typename Body>
T guarded(CallStatus* status, T failure_value, Body&& body) noexcept {
  // A successful body leaves status untouched: the code is not reset to 0. Callers therefore pass
  // in a zeroed status, and one reused over several calls keeps an earlier failure.
  try {
    return body();
  } catch (const std::exception& fault) {
    report_fault(status, fault.what());
  } catch (...) {
    report_fault(status, "the engine faulted without a message");
  }
  return failure_value;
}

// guarded needs a value to return, so the body is wrapped to yield a dummy 0 that is then
// discarded.
template <typename Body>
void guarded_void(CallStatus* status, Body&& body) noexcept {
  (void)guarded(status, 0, [&] {
    body();
    return 0;
  });
}

std::string argument_failure(const char* name, const std::string& reason) {
  return std::string("Failed to convert arg '") + name + "':\n" + reason;
}

// Decodes a whole argument and puts its name in front of the reason if that fails. Just
// lift_failure is reworded; other exceptions keep their own text on the way to the fault boundary.
template <typename T>
T lift_argument(owned_buffer& buffer, const char* name) {
  // Taken outside the try block, so a fault about the buffer itself is not reported as a
  // conversion failure of its contents.
  const auto bytes = buffer.bytes();
  try {
    return lift_value<T>(bytes);
  } catch (const lift_failure& failure) {
    throw internal_fault(argument_failure(name, failure.reason()));
  }
}

// A top-level string: the bytes as they are, no count and no UTF-8 check.
std::string lift_string(owned_buffer& buffer) {
  // The length comes from the buffer, not from a terminator, so zero bytes inside the text
  // survive. The result is a copy that no longer depends on the buffer.
  const auto bytes = buffer.bytes();
  return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

Job lift_job(owned_buffer& buffer) { return lift_argument<Job>(buffer, "job"); }

// Runs the batch on the calling thread's stack and returns when the runner does. A failed outcome
// becomes an exception here, so the exports have one failure path for returned errors and thrown
// ones.
void run_batch(Job job, listener_proxy& proxy, std::shared_ptr<JobHandle> handle) {
  status outcome = current_batch_runner()(std::move(job), proxy, std::move(handle));
  if (!outcome) {
    throw internal_fault(outcome.error().message);
  }
  // Reached after a successful batch. On a refused or failed one the throw skips this line, and
  // the listener's entry is given back when the caller's proxy goes out of scope.
  proxy.release();
}

// The failure value for exports that return a buffer. Its data is null, whereas a successful empty
// result has length 0 and non-null data.
constexpr EngineBuffer kNoBuffer{0, 0, nullptr};

}  // namespace
}  // namespace zendrel_core::ffi

using namespace zendrel_core::ffi;  // NOLINT(google-build-using-namespace): the exports are this module's edge
using zendrel_core::Job;

extern "C" {

EngineBuffer zendrel_core_buffer_from_bytes(BorrowedBytes bytes, CallStatus* status) noexcept {
  return guarded(status, kNoBuffer, [&] {
    // The length is signed, so this test must come before the cast below: -1 would turn into an
    // enormous std::size_t.
    if (bytes.len < 0) {
      throw internal_fault("BorrowedBytes invariant broken: negative length " + std::to_string(bytes.len));
    }
    // Null is accepted together with length 0, which is how an empty array may arrive; it yields
    // an empty buffer with non-null data.
    if (bytes.data == nullptr && bytes.len != 0) {
      throw internal_fault("BorrowedBytes invariant broken: null data with length " + std::to_string(bytes.len));
    }
    return buffer_from(std::span<const std::uint8_t>(bytes.data, static_cast<std::size_t>(bytes.len)));
  });
}

void zendrel_core_buffer_free(EngineBuffer buffer, CallStatus* status) noexcept {
  guarded_void(status, [&] { release_buffer(buffer); });
}

// The buffer comes back zero-filled with its length equal to size, not as empty spare capacity.
EngineBuffer zendrel_core_buffer_alloc(std::uint64_t size, CallStatus* status) noexcept {
  return guarded(status, kNoBuffer, [&] { return allocate_buffer(size); });
}

// Takes the buffer over and returns the one to use from then on, which may or may not be the same
// memory. The caller must not touch the old value after a successful call.
EngineBuffer zendrel_core_buffer_reserve(EngineBuffer buffer, std::uint64_t additional, CallStatus* status) noexcept {
  return guarded(status, kNoBuffer, [&] {
    check_invariants(buffer);
    // Without this test the sum could wrap: len 3 plus UINT64_MAX - 2 gives 0, which would pass
    // the capacity check below and return the buffer as if it had room.
    if (additional > UINT64_MAX - buffer.len) {
      throw std::bad_alloc();
    }
    const std::uint64_t wanted = buffer.len + additional;
    if (wanted <= buffer.capacity) {
      return buffer;
    }
    EngineBuffer grown = allocate_buffer(wanted);
    if (buffer.len != 0) {
      std::memcpy(grown.data, buffer.data, static_cast<std::size_t>(buffer.len));
    }
    // allocate_buffer sets the length to the full size, so it is put back to the bytes really in
    // use. A buffer of 3 bytes with 100 more reserved ends with len 3 and capacity of at least
    // 103.
    grown.len = buffer.len;
    // Released after the copy, since the bytes are read from it until then.
    release_buffer(buffer);
    return grown;
  });
}

// The handshake exports from here to the last checksum return constants of the shared contract.
// They cannot fail, so they take no status and need no fault boundary.
std::uint32_t zendrel_core_contract_version(void) noexcept { return zendrel_contract::kContractVersion; }

std::uint16_t zendrel_core_checksum_func_default_profile(void) noexcept {
  return zendrel_contract::kChecksumFuncDefaultProfile;
}
std::uint16_t zendrel_core_checksum_func_delete_profile(void) noexcept {
  return zendrel_contract::kChecksumFuncDeleteProfile;
}
std::uint16_t zendrel_core_checksum_func_detect_image_format(void) noexcept {
  return zendrel_contract::kChecksumFuncDetectImageFormat;
}
std::uint16_t zendrel_core_checksum_func_load_profiles(void) noexcept {
  return zendrel_contract::kChecksumFuncLoadProfiles;
}
std::uint16_t zendrel_core_checksum_func_run_job(void) noexcept { return zendrel_contract::kChecksumFuncRunJob; }
std::uint16_t zendrel_core_checksum_func_run_job_with_handle(void) noexcept {
  return zendrel_contract::kChecksumFuncRunJobWithHandle;
}
std::uint16_t zendrel_core_checksum_func_save_profile(void) noexcept {
  return zendrel_contract::kChecksumFuncSaveProfile;
}
std::uint16_t zendrel_core_checksum_func_history_clear(void) noexcept {
  return zendrel_contract::kChecksumFuncHistoryClear;
}
std::uint16_t zendrel_core_checksum_func_history_overview(void) noexcept {
  return zendrel_contract::kChecksumFuncHistoryOverview;
}
std::uint16_t zendrel_core_checksum_func_history_record(void) noexcept {
  return zendrel_contract::kChecksumFuncHistoryRecord;
}
std::uint16_t zendrel_core_checksum_func_history_summary(void) noexcept {
  return zendrel_contract::kChecksumFuncHistorySummary;
}
std::uint16_t zendrel_core_checksum_method_jobhandle_cancel(void) noexcept {
  return zendrel_contract::kChecksumMethodJobHandleCancel;
}
std::uint16_t zendrel_core_checksum_method_jobhandle_is_cancelled(void) noexcept {
  return zendrel_contract::kChecksumMethodJobHandleIsCancelled;
}
std::uint16_t zendrel_core_checksum_constructor_jobhandle_new(void) noexcept {
  return zendrel_contract::kChecksumConstructorJobHandleNew;
}
std::uint16_t zendrel_core_checksum_method_progresslistener_on_file_start(void) noexcept {
  return zendrel_contract::kChecksumMethodProgressListenerOnFileStart;
}
std::uint16_t zendrel_core_checksum_method_progresslistener_on_file_done(void) noexcept {
  return zendrel_contract::kChecksumMethodProgressListenerOnFileDone;
}
std::uint16_t zendrel_core_checksum_method_progresslistener_on_all_done(void) noexcept {
  return zendrel_contract::kChecksumMethodProgressListenerOnAllDone;
}

EngineBuffer zendrel_core_fn_func_default_profile(EngineBuffer name, CallStatus* status) noexcept {
  // Ownership is taken before the guarded body starts, so the buffer outlives everything in the
  // body that reads it and is given back on success and on failure alike.
  owned_buffer name_arg(name);
  return guarded(status, kNoBuffer, [&] { return lower_value(zendrel_core::default_profile(lift_string(name_arg))); });
}

EngineBuffer zendrel_core_fn_func_load_profiles(CallStatus* status) noexcept {
  return guarded(status, kNoBuffer, [&] { return lower_value(load_profiles()); });
}

void zendrel_core_fn_func_save_profile(EngineBuffer profile, CallStatus* status) noexcept {
  owned_buffer profile_arg(profile);
  // The profile is decoded completely before save_profile is called, so a truncated or invalid one
  // leaves the store as it was.
  guarded_void(status, [&] { save_profile(lift_argument<zendrel_core::config::Profile>(profile_arg, "profile")); });
}

void zendrel_core_fn_func_delete_profile(EngineBuffer name, CallStatus* status) noexcept {
  owned_buffer name_arg(name);
  guarded_void(status, [&] { delete_profile(lift_string(name_arg)); });
}

// The argument is a byte array with its own four-byte count, unlike a top-level string. The bytes
// {0, 0, 0, 0} are thus a valid empty image, while three bytes are a conversion failure.
EngineBuffer zendrel_core_fn_func_detect_image_format(EngineBuffer bytes, CallStatus* status) noexcept {
  owned_buffer bytes_arg(bytes);
  return guarded(status, kNoBuffer, [&] {
    std::span<const std::uint8_t> image;
    try {
      wire_reader reader(bytes_arg.bytes());
      // A view into the argument, not a copy, so a large image is not duplicated. It stays valid
      // because bytes_arg lives outside this body.
      image = reader.byte_view();
      // Refuses bytes left over after the counted array.
      reader.finish();
    } catch (const lift_failure& failure) {
      throw internal_fault(argument_failure("bytes", failure.reason()));
    }
    return lower_value(zendrel_core::format::detect(image));
  });
}

std::uint64_t zendrel_core_fn_func_run_job(EngineBuffer job, std::uint64_t listener, CallStatus* status) noexcept {
  owned_buffer job_arg(job);
  return guarded(status, std::uint64_t{0}, [&] {
    listener_proxy proxy(listener);  // owns the application's entry even when the job is refused
    // Must follow the proxy: if decoding throws first, nothing would own the listener and the
    // application's entry would leak.
    Job decoded = lift_job(job_arg);
    auto handle = zendrel_core::JobHandle::make();
    // The handle is passed as a copy because it is still needed for the return value. The
    // application gets it after the batch has ended, so a batch that has to be cancelled midway
    // goes through the export below.
    run_batch(std::move(decoded), proxy, handle);
    return make_job_handle(std::move(handle));
  });
}

void zendrel_core_fn_func_run_job_with_handle(EngineBuffer job, std::uint64_t listener, std::uint64_t handle,
                                              CallStatus* status) noexcept {
  owned_buffer job_arg(job);
  // The caller's reference is used up by this call whatever the outcome. To keep using the handle,
  // the application clones it beforehand.
  consumed_job_handle handle_arg(handle);
  guarded_void(status, [&] {
    listener_proxy proxy(listener);
    Job decoded = lift_job(job_arg);
    // Copies the shared pointer, so the runner holds the cancel flag itself and other threads may
    // drop their references during the batch.
    run_batch(std::move(decoded), proxy, handle_arg.object().handle);
  });
}

std::int8_t zendrel_core_fn_func_history_record(EngineBuffer store_path, EngineBuffer entries,
                                                CallStatus* status) noexcept {
  owned_buffer path_arg(store_path);
  owned_buffer entries_arg(entries);
  return guarded(status, std::int8_t{0}, [&]() -> std::int8_t {
    std::string path = lift_string(path_arg);
    // Decoded before record_history runs, so one bad entry stops the whole list from being
    // recorded.
    auto decoded = lift_argument<history_entries>(entries_arg, "entries");
    // A plain false and a fault both return 0; the status code tells them apart.
    return record_history(std::move(path), std::move(decoded)) ? 1 : 0;
  });
}

EngineBuffer zendrel_core_fn_func_history_summary(EngineBuffer store_path, EngineBuffer period,
                                                  std::int32_t utc_offset_seconds, CallStatus* status) noexcept {
  owned_buffer path_arg(store_path);
  owned_buffer period_arg(period);
  return guarded(status, kNoBuffer, [&] {
    std::string path = lift_string(path_arg);
    auto decoded = lift_argument<history_period>(period_arg, "period");
    return lower_value(summarise_history(std::move(path), decoded, utc_offset_seconds));
  });
}

EngineBuffer zendrel_core_fn_func_history_overview(EngineBuffer store_path, std::int64_t now,
                                                   std::int32_t utc_offset_seconds, std::uint32_t months,
                                                   CallStatus* status) noexcept {
  owned_buffer path_arg(store_path);
  return guarded(status, kNoBuffer, [&] {
    return lower_value(overview_of_history(lift_string(path_arg), now, utc_offset_seconds, months));
  });
}

std::int8_t zendrel_core_fn_func_history_clear(EngineBuffer store_path, CallStatus* status) noexcept {
  owned_buffer path_arg(store_path);
  return guarded(status, std::int8_t{0}, [&]() -> std::int8_t { return clear_history(lift_string(path_arg)) ? 1 : 0; });
}

std::uint64_t zendrel_core_fn_constructor_jobhandle_new(CallStatus* status) noexcept {
  return guarded(status, std::uint64_t{0}, [] { return make_job_handle(zendrel_core::JobHandle::make()); });
}

std::uint64_t zendrel_core_fn_clone_jobhandle(std::uint64_t handle, CallStatus* status) noexcept {
  return guarded(status, std::uint64_t{0}, [&] {
    // The number stays the same and the reference count goes up by one. Each number handed out
    // this way must be consumed or freed once.
    retain_job_handle(handle);
    return handle;
  });
}

void zendrel_core_fn_free_jobhandle(std::uint64_t handle, CallStatus* status) noexcept {
  // Drops one reference. The object goes with the last one, so a batch still holding its own is
  // not disturbed.
  guarded_void(status, [&] { release_job_handle(handle); });
}

void zendrel_core_fn_method_jobhandle_cancel(std::uint64_t handle, CallStatus* status) noexcept {
  guarded_void(status, [&] {
    // Even a method call consumes a reference, so the caller clones before calling if it wants to
    // keep the handle. A handle of 0 is reported as a fault.
    consumed_job_handle reference(handle);
    reference.object().handle->cancel();
  });
}

std::int8_t zendrel_core_fn_method_jobhandle_is_cancelled(std::uint64_t handle, CallStatus* status) noexcept {
  return guarded(status, std::int8_t{0}, [&]() -> std::int8_t {
    consumed_job_handle reference(handle);
    return reference.object().handle->is_cancelled() ? 1 : 0;
  });
}

// Has no status to report through. Registering null is accepted here and shows up as a fault at
// the next batch.
void zendrel_core_fn_init_callback_vtable_progresslistener(const ProgressListenerVTable* vtable) noexcept {
  register_callback_table(vtable);
}

}  // extern "C"
