#pragma once
// A file's path as the file system knows it: its bytes. Every path the program takes in (an entry, a folder walk, a
// chosen folder, a bookmark, a watched folder's event) is one, and stays one to every exit (a write, a reveal, a
// stored record), so that a name that is not valid UTF-8 (made on another system, or by a program that wrote
// Latin-1) names its own file and never the file its text spells.
//
// Rules a reader would get wrong:
// - Nothing converts a path to text or back by itself. Text is made in two places only: text(), for a person to
//   read (a label, a log line; a name that is not valid UTF-8 shows U+FFFD there, which is another file's name),
//   and engineText(), for the engine, whose interface carries text paths only: it may be asked of a path that
//   isText() alone (a path that is not is staged under a text name first). Stored text (JSON) takes storedForm(),
//   which is no text made of the path but a lossless spelling of its bytes. A path is made from text only where text
//   is all there is (fromText: a path written in a test).
// - Paths compare, sort and hash by their bytes: "caf\xE9" and "caf\uFFFD" are two paths.
// - The lexical helpers never look at the disk; cleaned() is QDir::cleanPath's rule on the bytes, which drops ".."
//   with the component before it: only for paths whose ".." the program made itself, never for a path taken in
//   (resolvedPath() in native_path.h reads those as the kernel does).

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QUrl>

#include <compare>
#include <string>

namespace zendrel::app {

class FilePath {
 public:
  FilePath() = default;
  explicit FilePath(QByteArray bytes) : m_bytes(std::move(bytes)) {}

  // The bytes a text path stands for on this system (its UTF-8).
  [[nodiscard]] static FilePath fromText(const QString& text);
  // The path of a local file URL, byte for byte; empty for a URL that is not a local file.
  [[nodiscard]] static FilePath fromUrl(const QUrl& url);
  // A path the engine named (its text, as the engine was given it).
  [[nodiscard]] static FilePath fromEngine(const std::string& path) {
    return FilePath(QByteArray::fromStdString(path));
  }

  [[nodiscard]] const QByteArray& bytes() const { return m_bytes; }
  // For system calls: NUL-terminated.
  [[nodiscard]] const char* data() const { return m_bytes.constData(); }
  [[nodiscard]] bool isEmpty() const { return m_bytes.isEmpty(); }
  [[nodiscard]] bool isAbsolute() const { return m_bytes.startsWith('/'); }
  // Whether the path is valid UTF-8, every component of it: only such a path may be handed to the engine.
  [[nodiscard]] bool isText() const;
  // For a person to read (see the banner).
  [[nodiscard]] QString text() const;
  // For the engine; the path must be isText().
  [[nodiscard]] std::string engineText() const;
  // The file URL that keeps every byte (percent-encoded where the name is not text); text paths get the usual form.
  [[nodiscard]] QUrl url() const;
  // How an absolute path is stored in text (preferences, keys): the path itself when it is text, as paths were always
  // stored; otherwise its file URI, which keeps every byte and which no absolute path can be taken for.
  [[nodiscard]] QString storedForm() const;
  // The path a stored text stands for (either form); empty for anything else.
  [[nodiscard]] static FilePath fromStoredForm(const QString& stored);

  // The folder part (before the last "/"; "/" for a file at the root) and the name after it.
  [[nodiscard]] FilePath folder() const;
  [[nodiscard]] QByteArray name() const;
  // The name's stem and extension, by file_names.h's rule.
  [[nodiscard]] QByteArray stem() const;
  [[nodiscard]] QByteArray extension() const;
  // `name` inside this folder.
  [[nodiscard]] FilePath child(const QByteArray& name) const;
  // `name` in this path's folder.
  [[nodiscard]] FilePath sibling(const QByteArray& name) const { return folder().child(name); }
  // "." and ".." removed and doubled slashes folded, lexically (see the banner).
  [[nodiscard]] FilePath cleaned() const;
  // Whether this path is `folder` or lies below it ("/a/photos2" is not below "/a/photos").
  [[nodiscard]] bool isWithin(const FilePath& folder) const;

  friend bool operator==(const FilePath&, const FilePath&) = default;
  friend std::strong_ordering operator<=>(const FilePath& a, const FilePath& b) {
    const int order = a.m_bytes.compare(b.m_bytes);
    return order < 0   ? std::strong_ordering::less
           : order > 0 ? std::strong_ordering::greater
                       : std::strong_ordering::equal;
  }

 private:
  QByteArray m_bytes;
};

[[nodiscard]] inline size_t qHash(const FilePath& path, size_t seed = 0) { return qHash(path.bytes(), seed); }

using FilePaths = QList<FilePath>;

}  // namespace zendrel::app

Q_DECLARE_METATYPE(zendrel::app::FilePath)
