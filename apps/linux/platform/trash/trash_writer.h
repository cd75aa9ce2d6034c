#pragma once
// Puts a copy of a file into the freedesktop Trash, so that the file manager's "Restore" brings the copy back to
// the original's place. The original itself is never moved or changed: the batch backs an image up before it
// replaces it.
//
// Which trash: the home trash ($XDG_DATA_HOME/Trash) when the file lives on the home trash's file system, else the
// trash at the top of the file's own mount: $top/.Trash/$uid when $top/.Trash is a real folder (not a symbolic
// link) with the sticky bit, else $top/.Trash-$uid. A file is never copied into a trash of another file system.
//
// Order of writing, so that a record never names a partial or missing file, whenever the process dies:
// 1. the copy is made under a hidden staging name in the trash's own folder, beside files/ and info/
//    (".zendrel-staging-<pid>-<random>"), and synced; file managers list files/ and info/ only, so a copy cut short
//    there is never counted or shown;
// 2. info/<name>.trashinfo is created (O_EXCL, which also claims the name), written and synced;
// 3. the staged copy is renamed to files/<name> (the same file system), never over an existing entry.
// A death before 2 leaves only a staged copy that nobody lists; a death between 2 and 3 leaves a record without its
// file, which lists nothing that could be restored. Both kinds of debris are removed by a later write into the same
// trash once they are no longer fresh (the staged copy only when the process named in it is gone): another program
// may be between its own steps 2 and 3 right now. Earlier versions staged inside files/; their leftovers there are
// swept by the same rule.
//
// Paths are the file system's bytes (native_path.h): a name that is not valid UTF-8 is copied, named in the trash
// and recorded like any other. <name> is the original's name, made unique with a number ("photo.2.png") when taken.
// Path= is the original's path (absolute in the home trash, relative to $top in a mount's trash), percent-encoded
// byte by byte except for unreserved characters and "/"; DeletionDate= is local time as YYYY-MM-DDThh:mm:ss. Any
// failure removes what was written for that file.

#include <QByteArray>
#include <QHash>
#include <QString>

#include <chrono>
#include <memory>
#include <mutex>
#include <optional>

namespace zendrel::app {

class TrashWriter {
 public:
  struct Location {
    QByteArray trashDir;  // holds files/ and info/
    QByteArray topDir;    // the mount's top folder for a mount's trash; empty for the home trash
  };

  struct Result {
    bool ok = false;
    QByteArray trashedPath;  // files/<name>
    QByteArray infoPath;     // info/<name>.trashinfo
    QString error;
  };

  // How old debris must be before a write removes it. A live writer's record is followed by its file within
  // moments, and a staged copy changes with every chunk copied, so ten minutes only ever matches the leftovers of a
  // process that died (clocks of network file servers included).
  static constexpr std::chrono::seconds kDebrisAge{600};
  // A trash is looked through for debris at most this often, not at every file of a batch.
  static constexpr std::chrono::seconds kSweepInterval{60};
  // What every staging name starts with.
  static constexpr char kStagingPrefix[] = ".zendrel-staging-";

  // The home trash of the user: $XDG_DATA_HOME/Trash when XDG_DATA_HOME is absolute, else
  // <home>/.local/share/Trash.
  TrashWriter();
  // A home trash of the caller's choosing (tests), and the age from which debris is removed.
  explicit TrashWriter(QString homeTrash, std::chrono::seconds debrisAge = kDebrisAge);

  [[nodiscard]] const QString& homeTrash() const { return m_homeTrash; }
  [[nodiscard]] static QString defaultHomeTrash();

  // Copies the regular file at `path` (the file system's bytes) into its trash. Synchronous; callable from any
  // thread, on copies too.
  [[nodiscard]] Result trashCopy(const QByteArray& path) const;
  [[nodiscard]] Result trashCopy(const QString& path) const;
  // Takes an entry made by trashCopy back out: the copy first, then its record, so that the trash never holds a
  // file without its record. Any thread.
  static void withdraw(const Result& entry);

  // The trash for `path`, created as needed; nullopt (with a reason) when there is none that may be written.
  [[nodiscard]] std::optional<Location> locationFor(const QByteArray& path, QString* error = nullptr) const;
  // The trash at the top folder `topDir` of a mount, by the rules above, created as needed.
  [[nodiscard]] static std::optional<Location> volumeTrash(const QByteArray& topDir, QString* error = nullptr);

  // "Path=" encoding of a path given in the file system's bytes.
  [[nodiscard]] static QByteArray encodePath(const QByteArray& path);

 private:
  // Removes the debris of earlier deaths from the trash at `trashDir` (see the order of writing above).
  void sweepDebris(const QByteArray& trashDir) const;

  // When each trash was last looked through; shared by the copies of a writer (a batch's backup takes one).
  struct Sweeps {
    std::mutex lock;
    QHash<QByteArray, std::chrono::steady_clock::time_point> at;
  };

  QString m_homeTrash;
  std::chrono::seconds m_debrisAge;
  std::shared_ptr<Sweeps> m_sweeps = std::make_shared<Sweeps>();
};

}  // namespace zendrel::app
