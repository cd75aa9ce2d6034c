#pragma once
// The desktop around the program: showing files in the file manager, opening links, starting the program anew.
//
// Revealing asks the file manager over D-Bus (org.freedesktop.FileManager1.ShowItems with file URIs) and does not
// wait for it: the answer comes back on the event loop. When there is no session bus, no file manager that
// implements the interface, or the call fails, each distinct folder of the files is opened instead (the desktop's
// default handler for folders). Nothing here blocks the caller.

#include <QDBusConnection>
#include <QObject>
#include <QStringList>
#include <QUrl>

#include <functional>

namespace zendrel::app {

class DesktopServices : public QObject {
  Q_OBJECT

 public:
  using Opener = std::function<bool(const QUrl&)>;

  // On the session bus, opening folders with QDesktopServices.
  explicit DesktopServices(QObject* parent = nullptr);
  DesktopServices(QDBusConnection bus, Opener folderOpener, QObject* parent = nullptr);

  // Shows and selects the files (absolute paths); an empty list does nothing.
  void reveal(const QStringList& paths);
  // Opens a link with the desktop's handler for it.
  bool openUrl(const QUrl& url);
  // Starts this program again as a new process with no arguments; false when it could not be started.
  static bool startNewInstance();

  // The file URIs of the paths, in order.
  [[nodiscard]] static QStringList fileUris(const QStringList& paths);
  // The folders of the paths, each once, in the order of their first file.
  [[nodiscard]] static QStringList foldersOf(const QStringList& paths);

 signals:
  // After each reveal: whether the file manager showed the files (false: the folders were opened instead).
  void revealFinished(bool shownByFileManager);

 private:
  void openFolders(const QStringList& paths);

  QDBusConnection m_bus;
  Opener m_openFolder;
};

}  // namespace zendrel::app
