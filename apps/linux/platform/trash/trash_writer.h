#pragma once
// Puts a copy of a file into the freedesktop Trash, so that the file manager's "Restore" brings the copy back to
// the original's place. The original itself is never moved or changed: the batch backs an image up before it
// replaces it.
//
// Which trash: the home trash ($XDG_DATA_HOME/Trash) when the file lives on the home trash's file system, else the
// trash at the top of the file's own mount: $top/.Trash/$uid when $top/.Trash is a real folder (not a symbolic
// link) with the sticky bit, else $top/.Trash-$uid. A file is never copied into a trash of another file system.
//
// Order of writing, so that a trash never holds a file without its record: info/<name>.trashinfo is created first
// (O_EXCL, which also claims the name), then the copy goes to files/<name>. <name> is the original's name, made
// unique with a number ("photo.2.png") when taken. Path= is the original's path (absolute in the home trash,
// relative to $top in a mount's trash), percent-encoded except for unreserved characters and "/"; DeletionDate=
// is local time as YYYY-MM-DDThh:mm:ss. Any failure removes what was written for that file.

#include <QString>

#include <optional>

namespace zendrel::app {

class TrashWriter {
 public:
  struct Location {
    QString trashDir;  // holds files/ and info/
    QString topDir;    // the mount's top folder for a mount's trash; empty for the home trash
  };

  struct Result {
    bool ok = false;
    QString trashedPath;  // files/<name>
    QString infoPath;     // info/<name>.trashinfo
    QString error;
  };

  // The home trash of the user: $XDG_DATA_HOME/Trash when XDG_DATA_HOME is absolute, else
  // <home>/.local/share/Trash.
  TrashWriter();
  // A home trash of the caller's choosing (tests).
  explicit TrashWriter(QString homeTrash);

  [[nodiscard]] const QString& homeTrash() const { return m_homeTrash; }
  [[nodiscard]] static QString defaultHomeTrash();

  // Copies the regular file at `path` into its trash. Synchronous; callable from any thread.
  [[nodiscard]] Result trashCopy(const QString& path) const;

  // The trash for `path`, created as needed; nullopt (with a reason) when there is none that may be written.
  [[nodiscard]] std::optional<Location> locationFor(const QString& path, QString* error = nullptr) const;
  // The trash at the top folder `topDir` of a mount, by the rules above, created as needed.
  [[nodiscard]] static std::optional<Location> volumeTrash(const QString& topDir, QString* error = nullptr);

  // "Path=" encoding of a path given in the file system's bytes.
  [[nodiscard]] static QByteArray encodePath(const QByteArray& path);

 private:
  QString m_homeTrash;
};

}  // namespace zendrel::app
