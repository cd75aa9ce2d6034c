#pragma once
// Errors as values: every engine module returns result<T> (a value or an Error) across its edges.

#include <cerrno>
#include <string>
#include <utility>
#include <variant>

namespace zendrel_core {

// What kind of failure an Error is; callers branch on the kind, users read the text.
enum class ErrorKind {
  Other,
  NotFound,
  PermissionDenied,
  AlreadyExists,
  InvalidInput,
  InvalidData,
  Unsupported,
  OutOfMemory,
  Interrupted,
};

struct Error {
  ErrorKind kind = ErrorKind::Other;
  std::string message;  // the display text, e.g. "No such file or directory (os error 2)"

  [[nodiscard]] const std::string& text() const noexcept { return message; }
};

// An error of the engine's own making: its message alone.
[[nodiscard]] inline Error make_error(std::string message, ErrorKind kind = ErrorKind::Other) {
  return Error{kind, std::move(message)};
}

// An operating-system error: the system's message, then " (os error N)".
[[nodiscard]] Error os_error(int code);
[[nodiscard]] inline Error last_os_error() { return os_error(errno); }

// "step: {}" with the underlying error's text in place of {}.
[[nodiscard]] inline Error with_context(const std::string& step, const Error& inner) {
  return Error{inner.kind, step + ": " + inner.message};
}

template <typename T>
class [[nodiscard]] result {
 public:
  result(T value) : m_value(std::in_place_index<0>, std::move(value)) {}      // NOLINT(google-explicit-constructor)
  result(Error error) : m_value(std::in_place_index<1>, std::move(error)) {}  // NOLINT(google-explicit-constructor)

  [[nodiscard]] bool ok() const noexcept { return m_value.index() == 0; }
  explicit operator bool() const noexcept { return ok(); }

  T& value() & { return std::get<0>(m_value); }
  const T& value() const& { return std::get<0>(m_value); }
  T&& value() && { return std::get<0>(std::move(m_value)); }
  T& operator*() & { return value(); }
  const T& operator*() const& { return value(); }
  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }

  const Error& error() const& { return std::get<1>(m_value); }
  Error&& error() && { return std::get<1>(std::move(m_value)); }

 private:
  std::variant<T, Error> m_value;
};

// Success or an Error.
class [[nodiscard]] status {
 public:
  status() = default;
  status(Error error) : m_error(std::move(error)), m_failed(true) {}  // NOLINT(google-explicit-constructor)

  [[nodiscard]] bool ok() const noexcept { return !m_failed; }
  explicit operator bool() const noexcept { return ok(); }
  const Error& error() const& { return m_error; }

 private:
  Error m_error;
  bool m_failed = false;
};

}  // namespace zendrel_core
