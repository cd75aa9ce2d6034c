#pragma once
// The desktop around the program: showing files in the file manager, opening links, starting the program anew.
//
// Revealing asks the file manager over D-Bus (org.freedesktop.FileManager1.ShowItems with file URIs) and does not
// wait for it: the answer comes back on the event loop. When there is no session bus, no file manager that
// implements the interface, or the call fails, each distinct folder of the files is opened instead (the desktop's
// default handler for folders). When no folder could be opened either, the reveal failed, and the caller is told so
// (a reveal that shows nothing must not pass for one that worked). Nothing here blocks the caller.

#include <QDBusConnection>
#include <QObject>
#include <QStringList>
#include <QUrl>

#include <functional>

#include "platform/files/file_path.h"

namespace zendrel::app {

class DesktopServices : public QObject {
  Q_OBJECT

 public:
  using Opener = std::function<bool(const QUrl&)>;

  enum class RevealOutcome { ShownByFileManager, FoldersOpened, Failed };

  // On the session bus, opening folders with QDesktopServices.
  explicit DesktopServices(QObject* parent = nullptr);
  DesktopServices(QDBusConnection bus, Opener folderOpener, QObject* parent = nullptr);

  // Shows and selects the files (absolute paths, by their bytes: the URIs keep every byte of a name); `done` hears
  // how, later, on this thread (not when this object is gone first). An empty list does nothing and is not answered.
  void reveal(const QList<FilePath>& paths, std::function<void(RevealOutcome)> done = {});
  // Opens a link with the desktop's handler for it; false when none was found (Qt then only writes a warning) or the
  // address is invalid. A handler that starts and then finds nothing to open with (xdg-open without a browser) has
  // taken the link as far as this can know.
  bool openUrl(const QUrl& url);
  // Starts this program again as a new process with no arguments; false when it could not be started.
  static bool startNewInstance();

  // The file URIs of the paths, in order.
  [[nodiscard]] static QStringList fileUris(const QList<FilePath>& paths);
  // The folders of the paths, each once, in the order of their first file.
  [[nodiscard]] static QList<FilePath> foldersOf(const QList<FilePath>& paths);

 private:
  [[nodiscard]] RevealOutcome openFolders(const QList<FilePath>& paths);

  QDBusConnection m_bus;
  Opener m_openFolder;
};

}  // namespace zendrel::app
