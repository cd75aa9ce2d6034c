#include "platform/files/native_path.h"

#include <QDir>
#include <QFile>
#include <QList>

#include <sys/stat.h>
#include <unistd.h>
#include <cstdlib>
#include <memory>

namespace zendrel::app::files {

QByteArray nativePath(const QUrl& url) {
  // The encoded form keeps every byte; decoding the text form would not.
  return QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
}

bool isTextPath(const QByteArray& path) { return QFile::encodeName(QFile::decodeName(path)) == path; }

QUrl fileUrlOfNative(const QByteArray& path) {
  // Text names take the ordinary form, so that their URLs compare equal to those made from the same text.
  if (isTextPath(path)) return QUrl::fromLocalFile(QFile::decodeName(path));
  return QUrl::fromEncoded(QByteArrayLiteral("file://") + path.toPercentEncoding("/"), QUrl::StrictMode);
}

QByteArray folderOf(const QByteArray& path) {
  const qsizetype slash = path.lastIndexOf('/');
  if (slash < 0) return QByteArrayLiteral(".");
  return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

QByteArray nameOf(const QByteArray& path) { return path.mid(path.lastIndexOf('/') + 1); }

QByteArray cleanPath(const QByteArray& path) {
  // Each byte one Latin-1 character: the text rule only moves '/' and '.', so every other byte comes back as it was.
  return QDir::cleanPath(QString::fromLatin1(path)).toLatin1();
}

QByteArray joined(const QByteArray& folder, const QByteArray& name) { return cleanPath(folder + '/' + name); }

QByteArray workingFolder() {
  const std::unique_ptr<char, decltype(&std::free)> folder(::getcwd(nullptr, 0), &std::free);
  // Older C libraries answer "(unreachable)/..." for a folder outside the root instead of failing.
  if (!folder || folder.get()[0] != '/') return QByteArray();
  return QByteArray(folder.get());
}

QByteArray absolutePath(const QByteArray& path, const QByteArray& workingFolder) {
  if (path.startsWith('/') || workingFolder.isEmpty()) return path;
  return workingFolder.endsWith('/') ? workingFolder + path : workingFolder + '/' + path;
}

QByteArray absolutePath(const QByteArray& path) { return absolutePath(path, workingFolder()); }

std::optional<QByteArray> resolvedPath(const QByteArray& path) {
  if (!path.startsWith('/')) return std::nullopt;
  const QList<QByteArray> parts = path.split('/');
  qsizetype lastUp = -1;
  for (qsizetype i = 0; i < parts.size(); ++i)
    if (parts.at(i) == "..") lastUp = i;
  const QByteArray& last = parts.constLast();
  const bool namesFolder = last.isEmpty() || last == "." || last == "..";

  QByteArray resolved;
  if (lastUp >= 0) {
    // Up to the last "..", the kernel's own reading: realpath(3) walks it component by component as open(2) does.
    const QByteArray upTo = parts.mid(0, lastUp + 1).join('/');
    const std::unique_ptr<char, decltype(&std::free)> real(::realpath(upTo.constData(), nullptr), &std::free);
    if (!real) return std::nullopt;
    resolved = real.get();
  }
  for (qsizetype i = lastUp + 1; i < parts.size(); ++i) {
    if (parts.at(i).isEmpty() || parts.at(i) == ".") continue;
    if (!resolved.endsWith('/')) resolved += '/';
    resolved += parts.at(i);
  }
  if (resolved.isEmpty()) resolved = "/";
  if (namesFolder) {
    struct stat info {};
    if (::stat(resolved.constData(), &info) != 0 || !S_ISDIR(info.st_mode)) return std::nullopt;
  }
  return resolved;
}

}  // namespace zendrel::app::files
