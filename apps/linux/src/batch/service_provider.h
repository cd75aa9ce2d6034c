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
// - Duplicates are recognised by the lexically cleaned path ("." and ".." removed, links not resolved); the first
//   occurrence wins and keeps its URL as written. Nothing is sorted across the given URLs; inside a folder the
//   entries come in byte order of their names, depth first.
// - A name that is not valid UTF-8 cannot be carried in a QString path: its URL carries its bytes instead
//   (platform/files/native_path.h), so it is found and kept like any other, never turned into U+FFFD.
// - Each file's size travels with it, as the walk saw it: the rows of a request are listed from it, so the UI thread
//   never looks at a file to list it.

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QUrl>

#include <atomic>
#include <functional>

namespace zendrel::app {

class RunningJobs;

// One accepted file and its size in bytes when the expansion found it (0 for anything but a regular file).
struct ImageFile {
  QUrl url;
  quint64 bytes = 0;
};

// The image files of one request, as the expansion found them: local, existing, accepted, each once, in order.
class ImageFiles {
 public:
  ImageFiles() = default;

  [[nodiscard]] const QList<ImageFile>& files() const { return m_files; }
  [[nodiscard]] QList<QUrl> urls() const;
  [[nodiscard]] bool isEmpty() const { return m_files.isEmpty(); }
  [[nodiscard]] qsizetype size() const { return m_files.size(); }

 private:
  friend class ServiceProvider;
  explicit ImageFiles(QList<ImageFile> files) : m_files(std::move(files)) {}
  QList<ImageFile> m_files;
};

class ServiceProvider {
 public:
  // The expanded, de-duplicated list of accepted image files, in the order of `urls` with each folder's files in
  // place of the folder. Items that do not exist and URLs that are not local files are dropped. Blocks while it
  // walks folders; callable from any thread. Once `stop` is set the walk goes into no further folder.
  [[nodiscard]] static ImageFiles expand(const QList<QUrl>& urls, const std::atomic<bool>* stop = nullptr);
  // expand() on the runner; `done` gets the files on the UI thread, unless `receiver` is gone by then. Cancelling
  // the task (Quit) stops the walk, and `done` is never called.
  static void expandLater(RunningJobs& jobs, const QList<QUrl>& urls, QObject* receiver,
                          std::function<void(ImageFiles)> done);
  // The accepted files inside one folder (see above), with their sizes; nothing when it cannot be read.
  [[nodiscard]] static QList<ImageFile> expandFolder(const QUrl& folder, const std::atomic<bool>* stop = nullptr);

  static constexpr int kMaxFolderDepth = 8;
};

}  // namespace zendrel::app
