#include "platform/bookmarks/bookmark_codec.h"

#include <QFile>

#include <sys/stat.h>

namespace zendrel::app {

namespace {

constexpr char kMagic[] = {'Z', 'R', 'B', 'K'};
constexpr char kVersion = 1;
constexpr qsizetype kHeaderSize = 4 + 1 + 8 + 8;

void appendU64(QByteArray& bytes, std::uint64_t value) {
  for (int i = 0; i < 8; ++i) bytes.append(static_cast<char>((value >> (8 * i)) & 0xff));
}

std::uint64_t readU64(const QByteArray& bytes, qsizetype offset) {
  std::uint64_t value = 0;
  for (int i = 0; i < 8; ++i)
    value |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[offset + i])) << (8 * i);
  return value;
}

struct DirectoryIdentity {
  std::uint64_t device;
  std::uint64_t inode;
};

std::optional<DirectoryIdentity> directoryAt(const QString& path) {
  struct stat info {};
  if (::stat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISDIR(info.st_mode)) return std::nullopt;
  return DirectoryIdentity{static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino)};
}

QByteArray encode(const DirectoryIdentity& identity, const QString& path) {
  QByteArray bytes(kMagic, sizeof kMagic);
  bytes.append(kVersion);
  appendU64(bytes, identity.device);
  appendU64(bytes, identity.inode);
  bytes.append(path.toUtf8());
  return bytes;
}

}  // namespace

std::optional<QByteArray> makeBookmark(const QString& path) {
  if (!path.startsWith(u'/') || path.contains(QChar(0))) return std::nullopt;
  const auto identity = directoryAt(path);
  if (!identity) return std::nullopt;
  return encode(*identity, path);
}

std::optional<DecodedBookmark> decodeBookmark(const QByteArray& bytes) {
  if (bytes.size() <= kHeaderSize || !bytes.startsWith(QByteArray(kMagic, sizeof kMagic)) || bytes[4] != kVersion)
    return std::nullopt;
  const QByteArray pathBytes = bytes.mid(kHeaderSize);
  if (pathBytes.contains('\0') || !pathBytes.startsWith('/')) return std::nullopt;
  const QString path = QString::fromUtf8(pathBytes);
  if (path.toUtf8() != pathBytes) return std::nullopt;  // not valid UTF-8
  return DecodedBookmark{readU64(bytes, 5), readU64(bytes, 13), path};
}

std::optional<BookmarkResolution> resolveBookmark(const QByteArray& bytes) {
  const auto decoded = decodeBookmark(bytes);
  if (!decoded) return std::nullopt;
  const auto identity = directoryAt(decoded->path);
  if (!identity) return std::nullopt;
  const bool stale = identity->device != decoded->device || identity->inode != decoded->inode;
  return BookmarkResolution{decoded->path, stale};
}

}  // namespace zendrel::app
