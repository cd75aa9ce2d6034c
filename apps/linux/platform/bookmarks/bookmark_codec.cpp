/*
 * Turns a directory's identity and path into bytes and back. Making and resolving both get the
 * identity from stat(2) through one helper, so the numbers compared later were gathered the same
 * way. Resolving decodes first, which is purely a check of form, so the disk is asked only about
 * bytes that parse.
 */
#include "platform/bookmarks/bookmark_codec.h"

#include <sys/stat.h>

namespace zendrel::app {

namespace {

constexpr char kMagic[] = {'Z', 'R', 'B', 'K'};
constexpr char kVersion = 1;
// Magic, version, device, inode: 4 + 1 + 8 + 8 = 21, which is also the offset of the path's first
// byte.
constexpr qsizetype kHeaderSize = 4 + 1 + 8 + 8;

void appendU64(QByteArray& bytes, std::uint64_t value) {
  for (int i = 0; i < 8; ++i) bytes.append(static_cast<char>((value >> (8 * i)) & 0xff));
}

std::uint64_t readU64(const QByteArray& bytes, qsizetype offset) {
  std::uint64_t value = 0;
  // The step through unsigned char matters: where char is signed, a byte such as 0xE9 would be
  // sign-extended and set all the higher bits.
  for (int i = 0; i < 8; ++i)
    value |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[offset + i])) << (8 * i);
  return value;
}

struct DirectoryIdentity {
  std::uint64_t device;
  std::uint64_t inode;
};

std::optional<DirectoryIdentity> directoryAt(const FilePath& path) {
  struct stat info {};
  if (::stat(path.data(), &info) != 0 || !S_ISDIR(info.st_mode)) return std::nullopt;
  return DirectoryIdentity{static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino)};
}

QByteArray encode(const DirectoryIdentity& identity, const FilePath& path) {
  QByteArray bytes(kMagic, sizeof kMagic);
  bytes.append(kVersion);
  appendU64(bytes, identity.device);
  appendU64(bytes, identity.inode);
  bytes.append(path.bytes());
  return bytes;
}

}  // namespace

std::optional<QByteArray> makeBookmark(const FilePath& path) {
  if (!path.isAbsolute() || path.bytes().contains('\0')) return std::nullopt;
  const auto identity = directoryAt(path);
  if (!identity) return std::nullopt;
  return encode(*identity, path);
}

std::optional<DecodedBookmark> decodeBookmark(const QByteArray& bytes) {
  // The size test runs first, which keeps bytes[4] and both readU64 calls in range. Exactly 21
  // bytes is a header without a path and is refused too.
  if (bytes.size() <= kHeaderSize || !bytes.startsWith(QByteArray(kMagic, sizeof kMagic)) || bytes[4] != kVersion)
    return std::nullopt;
  const QByteArray pathBytes = bytes.mid(kHeaderSize);
  if (pathBytes.contains('\0') || !pathBytes.startsWith('/')) return std::nullopt;
  return DecodedBookmark{readU64(bytes, 5), readU64(bytes, 13), FilePath(pathBytes)};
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
