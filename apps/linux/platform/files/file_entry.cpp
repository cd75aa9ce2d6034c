#include "platform/files/file_entry.h"

#include <QFile>
#include <QSysInfo>

#include <dirent.h>

#include <cctype>
#include <memory>

#include "platform/files/native_path.h"

namespace zendrel::app::files {

namespace {

bool startsWithNoCase(const QByteArray& text, const char* prefix) {
  return text.left(static_cast<qsizetype>(qstrlen(prefix))).toLower() == prefix;
}

// "scheme://", by the URI grammar's letters: what a person or a program would write for a URL that is not a path.
bool looksLikeUrl(const QByteArray& entry) {
  if (entry.isEmpty() || !std::isalpha(static_cast<unsigned char>(entry.front()))) return false;
  for (qsizetype i = 1; i < entry.size(); ++i) {
    const auto c = static_cast<unsigned char>(entry.at(i));
    if (c == ':') return entry.mid(i + 1).startsWith("//");
    if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return false;
  }
  return false;
}

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The path's bytes; nullopt for a bad escape and for the bytes no file name can hold.
std::optional<QByteArray> percentDecoded(const QByteArray& encoded) {
  QByteArray bytes;
  bytes.reserve(encoded.size());
  for (qsizetype i = 0; i < encoded.size(); ++i) {
    if (encoded.at(i) != '%') {
      bytes.append(encoded.at(i));
      continue;
    }
    if (i + 2 >= encoded.size()) return std::nullopt;
    const int high = hexValue(encoded.at(i + 1));
    const int low = hexValue(encoded.at(i + 2));
    if (high < 0 || low < 0) return std::nullopt;
    const char byte = static_cast<char>(high * 16 + low);
    if (byte == '/' || byte == '\0') return std::nullopt;
    bytes.append(byte);
    i += 2;
  }
  return bytes;
}

bool isThisComputer(const QByteArray& host) {
  if (host.isEmpty() || host.toLower() == "localhost") return true;
  const QByteArray own = QSysInfo::machineHostName().toUtf8().toLower();
  return !own.isEmpty() && host.toLower() == own;
}

// RFC 8089: "file:" then either "//" host and an absolute path, or the absolute path alone.
std::optional<QByteArray> pathOfFileUri(const QByteArray& uri) {
  QByteArray rest = uri.mid(5);
  if (rest.contains('?') || rest.contains('#')) return std::nullopt;
  if (rest.startsWith("//")) {
    const qsizetype slash = rest.indexOf('/', 2);
    if (!isThisComputer(rest.mid(2, slash < 0 ? -1 : slash - 2))) return std::nullopt;
    if (slash < 0) return std::nullopt;
    rest = rest.mid(slash);
  }
  if (!rest.startsWith('/')) return std::nullopt;
  const std::optional<QByteArray> path = percentDecoded(rest);
  if (!path) return std::nullopt;
  return cleanPath(*path);
}

}  // namespace

std::optional<QByteArray> localPathOfEntry(const QByteArray& entry, const QByteArray& workingFolder) {
  if (entry.isEmpty() || entry.contains('\0')) return std::nullopt;
  if (startsWithNoCase(entry, "file:")) return pathOfFileUri(entry);
  if (looksLikeUrl(entry)) return std::nullopt;
  if (entry.startsWith('/')) return cleanPath(entry);
  if (workingFolder.isEmpty()) return std::nullopt;
  return absolutePath(entry, workingFolder);
}

std::optional<QByteArray> localPathOfUrl(const QUrl& url) {
  // A URL without a scheme is a relative reference: no folder is known to take it from.
  if (!url.isValid() || url.scheme().isEmpty()) return std::nullopt;
  return localPathOfEntry(url.toEncoded());
}

LocalFiles localFilesOfEntries(const QStringList& entries) {
  LocalFiles files;
  for (const QString& entry : entries) {
    if (const std::optional<QByteArray> path = localPathOfEntry(entry.toUtf8()))
      files.urls.append(fileUrlOfNative(*path));
    else
      files.refused.append(entry);
  }
  return files;
}

LocalFiles localFilesOfUrls(const QList<QUrl>& urls) {
  LocalFiles files;
  for (const QUrl& url : urls) {
    if (const std::optional<QByteArray> path = localPathOfUrl(url))
      files.urls.append(fileUrlOfNative(*path));
    else
      files.refused.append(url.toString());
  }
  return files;
}

bool mayStandForAnotherName(const QByteArray& path) {
  const QByteArray name = nameOf(path);
  if (!isTextPath(name) || !name.contains("\xef\xbf\xbd")) return false;
  const QString shown = QFile::decodeName(name);
  const std::unique_ptr<DIR, int (*)(DIR*)> folder(::opendir(folderOf(path).constData()), ::closedir);
  if (!folder) return false;
  while (const dirent* entry = ::readdir(folder.get())) {
    const QByteArray other(entry->d_name);
    if (!isTextPath(other) && QFile::decodeName(other) == shown) return true;
  }
  return false;
}

}  // namespace zendrel::app::files
