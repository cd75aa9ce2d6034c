#include "util/result.h"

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
  char buffer[256];
  // GNU strerror_r returns the message, which may or may not live in buffer.
  const char* text = strerror_r(code, buffer, sizeof buffer);
  return Error{kind_of(code), std::string(text) + " (os error " + std::to_string(code) + ")"};
}

}  // namespace zendrel_core
