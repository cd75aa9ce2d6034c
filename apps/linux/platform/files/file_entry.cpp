/*
 * Turns names from outside, given as bytes, text or URLs, into local paths and collects those it
 * refuses. localPathOfEntry() makes the decision for them all; text and URLs are brought to bytes
 * first, because a Linux file name need not be valid UTF-8. chosenPath() stands apart: it looks on
 * the disk for the real name behind a path in which undecodable bytes were shown as the
 * replacement character.
 */
#include "platform/files/file_entry.h"

#include <QFile>
#include <QSysInfo>

#include <dirent.h>
#include <sys/stat.h>

#include <cctype>
#include <memory>

#include "platform/files/native_path.h"

namespace zendrel::app::files {

namespace {

bool startsWithNoCase(const QByteArray& text, const char* prefix) {
  // Only the text is lowered, so the prefix has to be given in lower case.
  return text.left(static_cast<qsizetype>(qstrlen(prefix))).toLower() == prefix;
}

// "scheme://", by the URI grammar's letters: what a person or a program would write for a URL that is not a path.
bool looksLikeUrl(const QByteArray& entry) {
  // The cast is needed: std::isalpha is undefined for negative values, and a char above 7F can be
  // one.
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
    // Both digits must be there: in "a%4" the % is at 1, and 1 + 2 reaches the size 3, so the
    // entry is refused.
    if (i + 2 >= encoded.size()) return std::nullopt;
    const int high = hexValue(encoded.at(i + 1));
    const int low = hexValue(encoded.at(i + 2));
    if (high < 0 || low < 0) return std::nullopt;
    // For %E9 this is 14 * 16 + 9 = 233, the byte E9.
    const char byte = static_cast<char>(high * 16 + low);
    // A decoded slash would act as a separator and lead to another folder, and a zero byte would
    // end the path early in system calls.
    if (byte == '/' || byte == '\0') return std::nullopt;
    bytes.append(byte);
    // The decoded byte is not read again, so %2541 gives the name "%41", not "A".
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
  // Tested before decoding: a bare ? or # starts a query or fragment, while one that belongs to a
  // name comes as %3F or %23.
  if (rest.contains('?') || rest.contains('#')) return std::nullopt;
  if (rest.startsWith("//")) {
    // In "//localhost/a.png" the slash is at 11, so the host is the 9 characters from 2, and
    // "/a.png" remains. In "///a.png" it is at 2 and the host is empty.
    const qsizetype slash = rest.indexOf('/', 2);
    if (!isThisComputer(rest.mid(2, slash < 0 ? -1 : slash - 2))) return std::nullopt;
    if (slash < 0) return std::nullopt;
    rest = rest.mid(slash);
  }
  if (!rest.startsWith('/')) return std::nullopt;
  return percentDecoded(rest);
}

}  // namespace

std::optional<QByteArray> localPathOfEntry(const QByteArray& entry, const QByteArray& workingFolder) {
  if (entry.isEmpty() || entry.contains('\0')) return std::nullopt;
  if (startsWithNoCase(entry, "file:")) return pathOfFileUri(entry);
  if (looksLikeUrl(entry)) return std::nullopt;
  if (entry.startsWith('/')) return entry;
  if (workingFolder.isEmpty()) return std::nullopt;
  return absolutePath(entry, workingFolder);
}

std::optional<QByteArray> localPathOfUrl(const QUrl& url) {
  // A URL without a scheme is a relative reference: no folder is known to take it from.
  if (!url.isValid() || url.scheme().isEmpty()) return std::nullopt;
  // The encoded form keeps a byte such as %E9 escaped until percentDecoded() restores it.
  return localPathOfEntry(url.toEncoded());
}

LocalFiles localFilesOfEntries(const QList<QByteArray>& entries) {
  LocalFiles files;
  for (const QByteArray& entry : entries) {
    if (const std::optional<QByteArray> path = localPathOfEntry(entry))
      files.paths.append(FilePath(*path));
    else
      files.refused.append(QString::fromUtf8(entry));
  }
  return files;
}

LocalFiles localFilesOfEntries(const QStringList& entries) {
  QList<QByteArray> bytes;
  bytes.reserve(entries.size());
  for (const QString& entry : entries) bytes.append(entry.toUtf8());
  return localFilesOfEntries(bytes);
}

LocalFiles localFilesOfUrls(const QList<QUrl>& urls) {
  LocalFiles files;
  for (const QUrl& url : urls) {
    if (const std::optional<QByteArray> path = localPathOfUrl(url))
      files.paths.append(FilePath(*path));
    else
      files.refused.append(url.toString());
  }
  return files;
}

// Rebuilds the path from the root, looking up each component that holds the replacement character
// in the folder found so far. One match takes its place, none leaves it as it is, and several give
// nullopt, since nothing tells which was meant.
std::optional<QByteArray> chosenPath(const QByteArray& path) {
  static const QByteArray replacement = "\xef\xbf\xbd";
  if (!path.startsWith('/') || !path.contains(replacement)) return path;
  QByteArray meant;
  for (const QByteArray& component : path.split('/')) {
    if (component.isEmpty()) continue;
    const QByteArray folder = meant.isEmpty() ? QByteArrayLiteral("/") : meant;
    meant += '/';
    if (!component.contains(replacement)) {
      meant += component;
      continue;
    }
    QList<QByteArray> listed;
    struct stat info {};
    // The character may really be part of the name, so the literal name is a candidate too. lstat
    // also finds a link whose target is gone.
    if (::lstat((meant + component).constData(), &info) == 0) listed << component;
    const QString shown = QFile::decodeName(component);
    // A folder that cannot be opened leaves the literal name as the only candidate.
    if (const std::unique_ptr<DIR, int (*)(DIR*)> entries(::opendir(folder.constData()), ::closedir); entries) {
      while (const dirent* entry = ::readdir(entries.get())) {
        const QByteArray name(entry->d_name);
        // Two names that differ only in an undecodable byte, say E8 and E9, are shown alike; with
        // both in the folder the choice is ambiguous.
        if (!isTextPath(name) && QFile::decodeName(name) == shown) listed << name;
      }
    }
    if (listed.size() > 1) return std::nullopt;
    meant += listed.isEmpty() ? component : listed.constFirst();
  }
  // The empty component after a final slash was skipped above, so the slash is put back here.
  if (path.endsWith('/')) meant += '/';
  return meant.isEmpty() ? QByteArrayLiteral("/") : meant;
}

}  // namespace zendrel::app::files
