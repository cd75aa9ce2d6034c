/*
 * Replaces files by running one fixed sequence in `replaceWith`: create, fill, take over the mode,
 * flush, close, rename. The two public functions differ in the `fill` callback they supply, one
 * writing a byte array, the other pumping a source descriptor. The first failure skips the
 * remaining steps except the close.
 */
#include "platform/imagecodec/file_replace.h"

#include "platform/files/file_ops.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <vector>

namespace zendrel::app {

namespace {

// Fills a staging file beside `destination` with `fill` and renames it over the destination.
bool replaceWith(const FilePath& destination, const std::function<bool(int fd)>& fill) {
  const QByteArray stagingPath = files::stagingPathFor(destination).bytes();
  const QByteArray& destinationPath = destination.bytes();

  const int fd = ::open(stagingPath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  bool ok = fill(fd);
  struct stat existing {};
  // The umask already narrowed the 0666 of the open, so an existing file's mode, say 0640, has to
  // be set explicitly.
  if (ok && ::stat(destinationPath.constData(), &existing) == 0 && S_ISREG(existing.st_mode))
    ok = ::fchmod(fd, existing.st_mode & 07777) == 0;
  if (ok) ok = ::fsync(fd) == 0;
  // Closes even after a failure; a late write error reported here also prevents the rename.
  if (::close(fd) != 0) ok = false;
  if (ok) ok = ::rename(stagingPath.constData(), destinationPath.constData()) == 0;
  if (!ok) ::unlink(stagingPath.constData());
  return ok;
}

}  // namespace

bool writeFileReplacing(const FilePath& destination, const QByteArray& bytes) {
  return replaceWith(destination, [&](int fd) { return files::writeAll(fd, bytes); });
}

bool copyFileReplacing(const FilePath& source, const FilePath& destination) {
  // O_NONBLOCK keeps a FIFO without a writer from blocking the open; the type check below then
  // refuses it.
  const int in = ::open(source.data(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (in < 0) return false;
  struct stat info {};
  if (::fstat(in, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(in);
    return false;
  }
  const bool ok = replaceWith(destination, [&](int out) {
    std::vector<char> buffer(1 << 20);
    for (;;) {
      const ssize_t got = ::read(in, buffer.data(), buffer.size());
      if (got < 0) {
        if (errno == EINTR) continue;
        return false;
      }
      if (got == 0) return true;
      if (!files::writeAll(out, buffer.data(), static_cast<std::size_t>(got))) return false;
    }
  });
  ::close(in);
  return ok;
}

}  // namespace zendrel::app
