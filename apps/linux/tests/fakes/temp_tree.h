#pragma once
// Test helper: files in a temporary tree, as the tests of files, trash, routes and batches lay them out.
//
// Rules a reader would get wrong:
// - writeFile() makes the file's folder first and replaces what was there; a file it cannot write fails the test
//   (it does not stop it: check the file afterwards where that matters).
// - readFile() of a file that cannot be read is kUnreadable, never an empty array, so "the file is empty" and "the
//   file is gone" stay apart in a comparison.
// - writeNative() and readNative() take the file system's bytes, for names that are not valid UTF-8.
// - entries() lists hidden names too (the staged and temporary files the program writes start with a dot).

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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

// Every name in `folder`, hidden ones included, without "." and "..".
inline QStringList entries(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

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
