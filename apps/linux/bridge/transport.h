#pragma once
// How every call reaches the engine: the one-time start-up handshake, the status check after each call, the
// buffers lent to and taken back from the engine, and the fatal path. Any failure at the interface ends the
// application: with both sides built from the same header none of them happens in a correct system.

#include <array>
#include <cstdint>
#include <exception>
#include <span>
#include <string>
#include <string_view>

#include "zendrel_core.h"

namespace zendrel {

// The transport failures. None is ever handled: each one that reaches a wrapper ends the application.
class InterfaceError : public std::exception {
 public:
  enum class Kind {
    bufferOverflow,
    incompleteData,
    unexpectedOptionalTag,
    unexpectedEnumCase,
    unexpectedCallStatusCode,
    unexpectedCallError,
    unexpectedStaleHandle,
    engineFault,
  };

  InterfaceError(Kind kind, std::string description) : m_kind(kind), m_description(std::move(description)) {}
  static InterfaceError bufferOverflow();
  static InterfaceError incompleteData();
  static InterfaceError unexpectedOptionalTag();
  static InterfaceError unexpectedEnumCase();
  static InterfaceError unexpectedCallStatusCode(int code);
  static InterfaceError unexpectedCallError();
  static InterfaceError unexpectedStaleHandle();
  static InterfaceError engineFault(std::string message);

  [[nodiscard]] Kind kind() const noexcept { return m_kind; }
  [[nodiscard]] const std::string& description() const noexcept { return m_description; }
  [[nodiscard]] const char* what() const noexcept override { return m_description.c_str(); }

 private:
  Kind m_kind;
  std::string m_description;
};

// Prints "Fatal error: <message>" to standard error and ends the process.
[[noreturn]] void fatalError(const std::string& message);

// Runs the handshake once per process (any thread may trigger it; the others wait) and ends the application when
// the engine was built against another interface.
void ensureEngineInitialized();

// Success returns; status 1, 2 and unknown codes raise an InterfaceError; status 3 ends the application at once.
// Frees errorBuf whenever it carries one.
void checkCallStatus(CallStatus& status);

namespace bridge {

// A new engine buffer holding a copy of `bytes` (fatal above 2^31 - 1 bytes).
[[nodiscard]] EngineBuffer bufferFromBytes(std::span<const std::uint8_t> bytes);
[[nodiscard]] EngineBuffer bufferFromString(const std::string& text);
// Gives a buffer back to the engine.
void releaseBuffer(EngineBuffer buffer);

// UTF-8 text with every invalid sequence replaced by U+FFFD.
[[nodiscard]] std::string repairUtf8(std::span<const std::uint8_t> bytes);
// Whether the bytes are UTF-8 already (repairing them would change nothing).
[[nodiscard]] bool isUtf8(std::string_view text);

// Runs `body`, turning any InterfaceError into the fatal path with its description.
template <typename Body>
decltype(auto) fatalOnInterfaceError(Body&& body) {
  try {
    return body();
  } catch (const InterfaceError& error) {
    fatalError(error.description());
  }
}

using Checksums = std::array<std::uint16_t, 17>;

// What this application was built with, in the order the handshake compares them.
[[nodiscard]] Checksums builtChecksums() noexcept;

// Makes the next (first) handshake of the process expect other values, as an application built against another
// engine would. Only for tests; has no effect once the handshake has run.
void expectContractForTesting(std::uint32_t version, const Checksums& checksums);

// The application's callback table, built once on first use in memory that is never freed.
[[nodiscard]] const ProgressListenerVTable* progressListenerVTable();

}  // namespace bridge
}  // namespace zendrel
