#include "platform/files/native_path.h"

#include <QDir>
#include <QFile>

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

QByteArray absolutePath(const QByteArray& path, const QByteArray& workingFolder) {
  return path.startsWith('/') ? cleanPath(path) : joined(workingFolder, path);
}

}  // namespace zendrel::app::files
