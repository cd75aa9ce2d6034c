#pragma once
// Turns the file URLs of any intake (a drop, the open panel, the command line, the Services interface) into the
// list of image files the application accepts: an ImageFiles, which only this expansion makes, so that the router,
// the main window's model and the batch run take it as it is and never filter a list again. Every intake expands
// once, at its edge, off the UI thread (a dropped home folder stats every file in it).
//
// Rules a reader might get wrong:
// - A file given directly is accepted by its extension alone (hidden or not, regular file or not); a folder's
//   contents are filtered harder: only regular files with an accepted extension, never hidden entries, never the
//   contents of hidden folders, never symbolic links (so link loops cannot trap the walk), at most 8 levels deep
//   (a file inside seven nested subfolders is found, one level deeper is not).
// - A given path is read as the kernel reads it (native_path.h's resolvedPath()): a ".." after a linked folder leads
//   to the parent of the link's target, never lexically back to the folder that holds the link; a path ending in
//   "/" names a folder, and names nothing when a file is there. Files keep the path so resolved (no ".", "..", or
//   doubled slash is left), and duplicates are recognised by it (links before the last ".." resolved, others not):
//   the first occurrence wins. Nothing is sorted across the given paths; inside a folder the entries come in byte
//   order of their names, depth first.
// - Paths are the file system's bytes (file_path.h): a name that is not valid UTF-8, in any component, is found and
//   kept like any other, never turned into U+FFFD.
// - Each file's size travels with it, as the walk saw it: the rows of a request are listed from it, so the UI thread
//   never looks at a file to list it.

#include <QList>
#include <QObject>
#include <QSet>

#include "platform/files/file_path.h"

#include <atomic>
#include <functional>

namespace zendrel::app {

class RunningJobs;

// One accepted file and its size in bytes when the expansion found it (0 for anything but a regular file).
struct ImageFile {
  FilePath path;
  quint64 bytes = 0;
};

// The image files of one request, as the expansion found them: local, existing, accepted, each once, in order.
class ImageFiles {
 public:
  ImageFiles() = default;

  [[nodiscard]] const QList<ImageFile>& files() const { return m_files; }
  [[nodiscard]] QList<FilePath> paths() const;
  [[nodiscard]] bool isEmpty() const { return m_files.isEmpty(); }
  [[nodiscard]] qsizetype size() const { return m_files.size(); }

 private:
  friend class ServiceProvider;
  explicit ImageFiles(QList<ImageFile> files) : m_files(std::move(files)) {}
  QList<ImageFile> m_files;
};

class ServiceProvider {
 public:
  // The expanded, de-duplicated list of accepted image files, in the order of `paths` with each folder's files in
  // place of the folder. Paths that name nothing (and relative ones) are dropped. Blocks while it walks folders;
  // callable from any thread. Once `stop` is set the walk goes into no further folder.
  [[nodiscard]] static ImageFiles expand(const QList<FilePath>& paths, const std::atomic<bool>* stop = nullptr);
  // expand() on the runner; `done` gets the files on the UI thread, unless `receiver` is gone by then. Cancelling
  // the task (Quit) stops the walk, and `done` is never called.
  static void expandLater(RunningJobs& jobs, const QList<FilePath>& paths, QObject* receiver,
                          std::function<void(ImageFiles)> done);
  // The accepted files inside one folder (see above), with their sizes; nothing when it cannot be read.
  [[nodiscard]] static QList<ImageFile> expandFolder(const FilePath& folder, const std::atomic<bool>* stop = nullptr);

  static constexpr int kMaxFolderDepth = 8;
};

}  // namespace zendrel::app
