/*
 * Keeps a path as raw bytes and derives its text, URL and parts on demand through the helpers in
 * native_path.h and file_names.h. Stored text takes one of two spellings, which fromStoredForm()
 * tells apart by their start. Helpers that return a path wrap new bytes and leave this one
 * unchanged.
 */
#include "platform/files/file_path.h"

#include <QFile>

#include "platform/files/file_names.h"
#include "platform/files/native_path.h"

namespace zendrel::app {

FilePath FilePath::fromText(const QString& text) { return FilePath(QFile::encodeName(text)); }

FilePath FilePath::fromUrl(const QUrl& url) {
  if (!url.isLocalFile()) return {};
  return FilePath(files::nativePath(url));
}

bool FilePath::isText() const { return files::isTextPath(m_bytes); }

QString FilePath::text() const { return QFile::decodeName(m_bytes); }

std::string FilePath::engineText() const {
  Q_ASSERT(isText());
  return m_bytes.toStdString();
}

QUrl FilePath::url() const { return files::fileUrlOfNative(m_bytes); }

QString FilePath::storedForm() const {
  if (isText()) return text();
  return QString::fromLatin1(url().toEncoded());
}

FilePath FilePath::fromStoredForm(const QString& stored) {
  // The leading "/" settles the form first, so a stored path holding "%E9" or "#" is taken
  // literally and never percent-decoded.
  if (stored.startsWith(u'/')) return fromText(stored);
  const QUrl url = QUrl::fromEncoded(stored.toLatin1(), QUrl::StrictMode);
  if (!stored.startsWith(QLatin1String("file:")) || !url.isValid() || !url.isLocalFile()) return {};
  return fromUrl(url);
}

FilePath FilePath::folder() const { return FilePath(files::folderOf(m_bytes)); }

QByteArray FilePath::name() const { return files::nameOf(m_bytes); }

QByteArray FilePath::stem() const { return files::stemOf(name()); }

QByteArray FilePath::extension() const { return files::extensionOf(name()); }

FilePath FilePath::child(const QByteArray& name) const {
  // "/" plus "a.png" must give "/a.png": "//a.png" would compare as another path.
  if (m_bytes.endsWith('/')) return FilePath(m_bytes + name);
  return FilePath(m_bytes + '/' + name);
}

FilePath FilePath::cleaned() const { return FilePath(files::cleanPath(m_bytes)); }

bool FilePath::isWithin(const FilePath& folder) const {
  const QByteArray& root = folder.m_bytes;
  if (root.isEmpty() || !m_bytes.startsWith(root)) return false;
  // The size test comes first and keeps at() in range. For "/a/photos2" under "/a/photos", index 9
  // holds "2", so the shared prefix is not enough.
  return m_bytes.size() == root.size() || root.endsWith('/') || m_bytes.at(root.size()) == '/';
}

}  // namespace zendrel::app
