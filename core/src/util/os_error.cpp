#include "util/result.h"

#include <locale.h>

#include <cstring>

namespace zendrel_core {

namespace {

ErrorKind kind_of(int code) {
  switch (code) {
    case ENOENT: return ErrorKind::NotFound;
    case EACCES:
    case EPERM: return ErrorKind::PermissionDenied;
    case EEXIST: return ErrorKind::AlreadyExists;
    case EINVAL: return ErrorKind::InvalidInput;
    case ENOMEM: return ErrorKind::OutOfMemory;
    case EINTR: return ErrorKind::Interrupted;
    case ENOTSUP: return ErrorKind::Unsupported;
    default: return ErrorKind::Other;
  }
}

}  // namespace

Error os_error(int code) {
  // The engine's texts are the same whatever locale the process runs under (the application's toolkit sets the
  // user's): the C locale's message, never the global one's. The locale object lives as long as the process.
  static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  const char* text = c_locale != static_cast<locale_t>(nullptr) ? strerror_l(code, c_locale) : "unknown error";
  return Error{kind_of(code), std::string(text) + " (os error " + std::to_string(code) + ")"};
}

}  // namespace zendrel_core
