#pragma once
// Test helper: files in a temporary tree, as the tests of files, trash, routes and batches lay them out.
//
// Rules a reader would get wrong:
// - writeFile() makes the file's folder first and replaces what was there; a file it cannot write fails the test
//   (it does not stop it: check the file afterwards where that matters).
// - readFile() of a file that cannot be read is kUnreadable, never an empty array, so "the file is empty" and "the
//   file is gone" stay apart in a comparison.
// - writeNative() and readNative() take the file system's bytes, for names that are not valid UTF-8.
// - entries() lists hidden names too (the staged and temporary files the program writes start with a dot), but only
//   names that are text; nativeEntries() lists every name by its bytes.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace zendrel::app::testing {

inline const QByteArray kUnreadable = QByteArrayLiteral("<unreadable>");

inline void writeFile(const QString& path, const QByteArray& bytes = {}) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    ADD_FAILURE() << "could not write " << path.toStdString();
    return;
  }
  file.write(bytes);
}

inline QByteArray readFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : kUnreadable;
}

// The same for a path given in the file system's bytes (a name that is not valid UTF-8 has no text path).
inline void writeNative(const QByteArray& path, const QByteArray& bytes = {}) {
  FILE* stream = std::fopen(path.constData(), "wb");
  if (!stream) {
    ADD_FAILURE() << "could not write " << path.toStdString();
    return;
  }
  const bool written = std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream) ==
                       static_cast<std::size_t>(bytes.size());
  if (std::fclose(stream) != 0 || !written) ADD_FAILURE() << "could not write " << path.toStdString();
}

inline QByteArray readNative(const QByteArray& path) {
  FILE* stream = std::fopen(path.constData(), "rb");
  if (!stream) return kUnreadable;
  QByteArray bytes;
  char buffer[4096];
  for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, stream)) > 0;)
    bytes.append(buffer, static_cast<qsizetype>(got));
  std::fclose(stream);
  return bytes;
}

// Every name in `folder`, hidden ones included, without "." and "..". Names that are not valid UTF-8 are not listed
// (QDir looks them up by their text, which names nothing): nativeEntries() lists those.
inline QStringList entries(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// Every name in `folder` by its bytes, hidden ones included, without "." and "..", sorted.
inline QList<QByteArray> nativeEntries(const QByteArray& folder) {
  QList<QByteArray> names;
  if (DIR* dir = ::opendir(folder.constData())) {
    while (const dirent* entry = ::readdir(dir)) {
      const QByteArray name(entry->d_name);
      if (name != "." && name != "..") names << name;
    }
    ::closedir(dir);
  }
  std::sort(names.begin(), names.end());
  return names;
}

// A writable folder on another file system than `folder`, or an empty string when the machine has none.
inline QString otherFileSystemFolder(const QString& folder) {
  for (const char* candidate : {"/dev/shm", "/run/user", "/tmp"}) {
    struct stat a {};
    struct stat b {};
    if (::stat(candidate, &a) == 0 && ::stat(QFile::encodeName(folder).constData(), &b) == 0 && a.st_dev != b.st_dev &&
        ::access(candidate, W_OK) == 0)
      return QString::fromLatin1(candidate);
  }
  return {};
}

// The id of a process that cannot exist, so nothing answers to it: the writer of a file it left is gone. The
// kernel's ids stay below 4,194,304. The id of a child that ended would not do: on a machine that starts many
// processes (an engine batch starts a helper for many of its files) it is soon another process's.
inline pid_t deadPid() { return 4'194'305; }

// A temporary folder whose files a test names relative to it.
class TempTree {
 public:
  TempTree() { EXPECT_TRUE(m_dir.isValid()); }
  [[nodiscard]] QString root() const { return m_dir.path(); }
  [[nodiscard]] QString path(const QString& name) const { return m_dir.filePath(name); }
  // Writes `bytes` at `name` (folders made) and gives its path.
  QString write(const QString& name, const QByteArray& bytes = {}) const {
    writeFile(path(name), bytes);
    return path(name);
  }

 private:
  QTemporaryDir m_dir;
};

}  // namespace zendrel::app::testing
