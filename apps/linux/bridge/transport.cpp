/*
 * Checks that the engine and the application agree on their interface, then moves buffers and call
 * results between them. bufferFromBytes and releaseBuffer first pass through
 * ensureEngineInitialized, which runs the handshake once and aborts on a mismatch; success also
 * registers the progress-listener callbacks. After an engine call, checkCallStatus turns a failing
 * status into an InterfaceError, which callers here convert into fatalError. repairUtf8 makes text
 * from the engine valid before it is used in messages.
 */
#include "transport.h"

#include <cstdio>
#include <cstdlib>
#include <limits>
#include <mutex>

namespace zendrel {
namespace {

enum class Handshake { notRun, success, contractVersionMismatch, checksumMismatch };

// One instance serves the whole process. The result and mismatch text are written inside call_once
// and read only after it returns, which is what makes the unlocked reads in
// ensureEngineInitialized well ordered between threads. The expected values start as the built-in
// ones and can be replaced only before that point.
struct HandshakeState {
  std::once_flag once;
  Handshake result = Handshake::notRun;
  std::string mismatch;
  std::uint32_t expectedVersion = zendrel_contract::kContractVersion;
  bridge::Checksums expectedChecksums = bridge::builtChecksums();
};

HandshakeState& handshakeState() {
  static HandshakeState state;
  return state;
}

// Parallel to engineChecksums and builtChecksums: entry i of all three must mean the same
// operation. A new operation has to go into the same position in each, and the array size 17 and
// the Checksums type must grow with it; otherwise the mismatch message names the wrong operation
// or unrelated checksums are compared.
constexpr const char* kChecksumNames[17] = {"default_profile",
                                            "delete_profile",
                                            "detect_image_format",
                                            "load_profiles",
                                            "run_job",
                                            "run_job_with_handle",
                                            "save_profile",
                                            "history_clear",
                                            "history_overview",
                                            "history_record",
                                            "history_summary",
                                            "JobHandle.cancel",
                                            "JobHandle.is_cancelled",
                                            "JobHandle.new",
                                            "ProgressListener.on_file_start",
                                            "ProgressListener.on_file_done",
                                            "ProgressListener.on_all_done"};

bridge::Checksums engineChecksums() {
  return {zendrel_core_checksum_func_default_profile(),
          zendrel_core_checksum_func_delete_profile(),
          zendrel_core_checksum_func_detect_image_format(),
          zendrel_core_checksum_func_load_profiles(),
          zendrel_core_checksum_func_run_job(),
          zendrel_core_checksum_func_run_job_with_handle(),
          zendrel_core_checksum_func_save_profile(),
          zendrel_core_checksum_func_history_clear(),
          zendrel_core_checksum_func_history_overview(),
          zendrel_core_checksum_func_history_record(),
          zendrel_core_checksum_func_history_summary(),
          zendrel_core_checksum_method_jobhandle_cancel(),
          zendrel_core_checksum_method_jobhandle_is_cancelled(),
          zendrel_core_checksum_constructor_jobhandle_new(),
          zendrel_core_checksum_method_progresslistener_on_file_start(),
          zendrel_core_checksum_method_progresslistener_on_file_done(),
          zendrel_core_checksum_method_progresslistener_on_all_done()};
}

// Runs inside call_once, so it must not call bufferFromBytes, releaseBuffer or anything else that
// enters ensureEngineInitialized: waiting on the same once_flag from within would deadlock.
// Checksums are compared only when the versions agree, and the first difference is the one
// reported.
void runHandshake(HandshakeState& state) {
  const std::uint32_t version = zendrel_core_contract_version();
  if (version != state.expectedVersion) {
    state.result = Handshake::contractVersionMismatch;
    state.mismatch = "The interface contract version of the engine library (" + std::to_string(version) +
                     ") differs from the application's (" + std::to_string(state.expectedVersion) +
                     "): clean the project and rebuild it";
    return;
  }
  const bridge::Checksums engine = engineChecksums();
  for (std::size_t i = 0; i < engine.size(); ++i) {
    if (engine[i] != state.expectedChecksums[i]) {
      state.result = Handshake::checksumMismatch;
      state.mismatch = std::string("The interface checksum of the engine operation ") + kChecksumNames[i] +
                       " differs from the application's: clean the project and rebuild it";
      return;
    }
  }
  // Registration comes after both checks, so an engine with a different interface never receives
  // the callback table.
  zendrel_core_fn_init_callback_vtable_progresslistener(bridge::progressListenerVTable());
  state.result = Handshake::success;
}

}  // namespace

InterfaceError InterfaceError::bufferOverflow() {
  return {Kind::bufferOverflow, "Reading the requested value would read past the end of the buffer"};
}
InterfaceError InterfaceError::incompleteData() {
  return {Kind::incompleteData, "The buffer still has data after lifting its containing value"};
}
InterfaceError InterfaceError::unexpectedOptionalTag() {
  return {Kind::unexpectedOptionalTag, "Unexpected optional tag; should be 0 or 1"};
}
InterfaceError InterfaceError::unexpectedEnumCase() {
  return {Kind::unexpectedEnumCase, "Raw enum value doesn't match any cases"};
}
InterfaceError InterfaceError::unexpectedCallStatusCode(int code) {
  return {Kind::unexpectedCallStatusCode, "Unexpected call status code " + std::to_string(code)};
}
InterfaceError InterfaceError::unexpectedCallError() {
  return {Kind::unexpectedCallError, "CALL_ERROR but no errorClass specified"};
}
InterfaceError InterfaceError::unexpectedStaleHandle() {
  return {Kind::unexpectedStaleHandle, "The object in the handle map has been dropped already"};
}
InterfaceError InterfaceError::engineFault(std::string message) { return {Kind::engineFault, std::move(message)}; }

// Since abort runs no destructors or exit handlers and need not flush streams, the message is
// flushed explicitly first.
void fatalError(const std::string& message) {
  std::fprintf(stderr, "Fatal error: %s\n", message.c_str());
  std::fflush(stderr);
  std::abort();
}

void ensureEngineInitialized() {
  HandshakeState& state = handshakeState();
  // A mismatch is recorded rather than thrown, so call_once counts the run as done, and each
  // thread that gets past it sees the same result and takes the fatal path below.
  std::call_once(state.once, [&state] { runHandshake(state); });
  if (state.result != Handshake::success) {
    fatalError(state.mismatch);
  }
}

void checkCallStatus(CallStatus& status) {
  switch (status.code) {
    case ZENDREL_CALL_SUCCESS: return;
    case ZENDREL_CALL_ERROR:
      bridge::releaseBuffer(status.errorBuf);
      // Clearing the field after the release keeps the caller's status from pointing at freed
      // memory, where a second release could hit it.
      status.errorBuf = EngineBuffer{};
      throw InterfaceError::unexpectedCallError();
    case ZENDREL_CALL_UNEXPECTED_ERROR: {
      std::string message;
      if (status.errorBuf.len != 0 && status.errorBuf.data != nullptr) {
        // The text must be copied before the release below, because the span points into the
        // engine's buffer.
        message = bridge::repairUtf8({status.errorBuf.data, static_cast<std::size_t>(status.errorBuf.len)});
      }
      bridge::releaseBuffer(status.errorBuf);
      status.errorBuf = EngineBuffer{};
      if (message.empty()) {
        message = "The engine reported an unexpected fault without a message";
      }
      throw InterfaceError::engineFault(std::move(message));
    }
    case ZENDREL_CALL_CANCELLED: fatalError("Cancellation not supported yet");
    default: throw InterfaceError::unexpectedCallStatusCode(status.code);
  }
}

namespace bridge {

// Keep this order in step with engineChecksums, as the handshake compares the two by index.
Checksums builtChecksums() noexcept {
  using namespace zendrel_contract;  // NOLINT(google-build-using-namespace)
  return {kChecksumFuncDefaultProfile,
          kChecksumFuncDeleteProfile,
          kChecksumFuncDetectImageFormat,
          kChecksumFuncLoadProfiles,
          kChecksumFuncRunJob,
          kChecksumFuncRunJobWithHandle,
          kChecksumFuncSaveProfile,
          kChecksumFuncHistoryClear,
          kChecksumFuncHistoryOverview,
          kChecksumFuncHistoryRecord,
          kChecksumFuncHistorySummary,
          kChecksumMethodJobHandleCancel,
          kChecksumMethodJobHandleIsCancelled,
          kChecksumConstructorJobHandleNew,
          kChecksumMethodProgressListenerOnFileStart,
          kChecksumMethodProgressListenerOnFileDone,
          kChecksumMethodProgressListenerOnAllDone};
}

// Writes the shared state without a lock, so call it before any other thread can start the
// handshake.
void expectContractForTesting(std::uint32_t version, const Checksums& checksums) {
  HandshakeState& state = handshakeState();
  state.expectedVersion = version;
  state.expectedChecksums = checksums;
}

EngineBuffer bufferFromBytes(std::span<const std::uint8_t> bytes) {
  ensureEngineInitialized();
  // The engine takes the length as a signed 32-bit number, so a larger size would change value in
  // the cast below.
  if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
    fatalError("A value of " + std::to_string(bytes.size()) + " bytes is too long to cross the engine interface");
  }
  CallStatus status{};
  const EngineBuffer buffer =
      zendrel_core_buffer_from_bytes(BorrowedBytes{static_cast<std::int32_t>(bytes.size()), bytes.data()}, &status);
  // Callers get either a usable buffer or no return at all: an InterfaceError from the status
  // check ends the process here.
  fatalOnInterfaceError([&] { checkCallStatus(status); });
  return buffer;
}

EngineBuffer bufferFromString(const std::string& text) {
  return bufferFromBytes({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

void releaseBuffer(EngineBuffer buffer) {
  ensureEngineInitialized();
  CallStatus status{};
  zendrel_core_buffer_free(buffer, &status);
  if (status.code != ZENDREL_CALL_SUCCESS) {
    // Not through checkCallStatus: that would release the message buffer through here again.
    std::string message = "Releasing an engine buffer failed";
    if (status.code == ZENDREL_CALL_UNEXPECTED_ERROR && status.errorBuf.data != nullptr) {
      message += ": " + repairUtf8({status.errorBuf.data, static_cast<std::size_t>(status.errorBuf.len)});
    }
    fatalError(message);
  }
}

// Works by comparing the text with its repaired copy, so it costs a full pass and an allocation. A
// correctly encoded U+FFFD already in the text is copied unchanged and still counts as valid.
bool isUtf8(std::string_view text) {
  return repairUtf8({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}) == text;
}

// Copies valid sequences as they are and resumes right after each broken part, so a valid
// character following it is kept. The output can be longer than the input, as one bad byte becomes
// three; the reservation is exact only for valid text.
std::string repairUtf8(std::span<const std::uint8_t> bytes) {
  static constexpr char kReplacement[] = "\xEF\xBF\xBD";
  std::string out;
  out.reserve(bytes.size());
  std::size_t i = 0;
  const std::size_t n = bytes.size();
  while (i < n) {
    const std::uint8_t lead = bytes[i];
    if (lead < 0x80) {
      out.push_back(static_cast<char>(lead));
      ++i;
      continue;
    }
    // Length 0 marks a byte that can't start a sequence: 0x80 to 0xC1, or 0xF5 and above. The
    // bounds low and high apply to the second byte alone.
    std::size_t length = 0;
    std::uint8_t low = 0x80;
    std::uint8_t high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      // The tighter second-byte bounds reject overlong forms (after E0 and F0), surrogates (after
      // ED) and values above U+10FFFF (after F4).
      low = lead == 0xE0 ? 0xA0 : 0x80;
      high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      low = lead == 0xF0 ? 0x90 : 0x80;
      high = lead == 0xF4 ? 0x8F : 0xBF;
    }
    // The maximal subpart of a broken sequence becomes one replacement character.
    std::size_t valid = length == 0 ? 0 : 1;
    // Counts how many bytes form a valid start. For E2 82 41, 82 fits but 41 does not, so valid
    // stops at 2 of 3: one replacement is written, two bytes are skipped and 41 is then read as
    // the letter A. The i + valid < n test handles a sequence cut off by the end of input.
    if (length != 0 && i + 1 < n && bytes[i + 1] >= low && bytes[i + 1] <= high) {
      valid = 2;
      while (valid < length && i + valid < n && bytes[i + valid] >= 0x80 && bytes[i + valid] <= 0xBF) {
        ++valid;
      }
    }
    if (length != 0 && valid == length) {
      out.append(reinterpret_cast<const char*>(bytes.data() + i), length);
      i += length;
    } else {
      out.append(kReplacement);
      // Advancing by at least one byte guarantees the loop ends. ED A0 80 gives three
      // replacements: A0 is out of range after ED, and neither A0 nor 80 can start a sequence.
      i += valid == 0 ? 1 : valid;
    }
  }
  return out;
}

}  // namespace bridge
}  // namespace zendrel
