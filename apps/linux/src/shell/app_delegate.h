#pragma once
// The program's answers to the desktop: the launch sequence, files opened with the program (a second `zendrel
// FILES`, the desktop's Open, the file manager's "Open With"), activation, and requests of the compression service.
//
// Opened files are gathered until 0.3 s pass without another open (a restartable timer), then expanded and handed
// on in one batch in arrival order; each arrival and each hand-on writes its line to the "ingest" log. Requests are
// expanded off the UI thread (the expand hook answers later); everything else runs on the UI thread.
//
// A request that names anything no local file can be (platform/files/file_entry.h) is refused whole, with the
// entries in its error, and nothing of it is acted on: a caller told "done" must never find that part of what it
// named was left out, and an in-place request must never replace some files and then fail.

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <optional>

#include "batch/service_provider.h"
#include "platform/dbus/application_object.h"
#include "platform/files/file_entry.h"

namespace zendrel::app {

class AppDelegate : public QObject {
  Q_OBJECT

 public:
  struct Hooks {
    // Folders into the image files inside, unsupported files dropped, duplicates removed; off the UI thread, the
    // files arriving through the callback on the UI thread.
    std::function<void(const QList<FilePath>&, std::function<void(const ImageFiles&)>)> expand;
    // Gives expanded files to the main window's model (or parks them until one registers).
    std::function<void(const ImageFiles&, bool overwriteInPlace)> handOn;
    // Raises the main window, making one when none is open.
    std::function<void()> bringMainWindowForward;
    // Activation: raises the program's windows, opening the main window when none is visible.
    std::function<void()> reopen;
    // The steps of the launch sequence, in order: stored appearance, preference migration, then the launch hook
    // (compression service and updates).
    std::function<void()> applyStoredAppearance;
    std::function<void()> migratePreferences;
    std::function<void()> launchHook;
  };

  static constexpr int kGatherMs = 300;

  explicit AppDelegate(Hooks hooks, QObject* parent = nullptr);

  void applicationDidFinishLaunching();

  // Files opened with the program: gathered, then handed on.
  void openFiles(const QList<FilePath>& paths);
  // Files opened over the bus: the error the call fails with when an entry was refused (nothing is opened then),
  // else nullopt and the files are gathered.
  std::optional<dbus::BusError> open(const files::LocalFiles& files);
  // The desktop activated the program (launcher click, a second `zendrel` without files).
  void reopen();
  // A compression-service request: refused at once when an entry was; else expands the files, answers `reply`
  // with NoImages when nothing usable is left (else nullopt), then hands them on from the event loop. Answers
  // before the files are processed.
  void servicesRequest(const files::LocalFiles& files, bool overwriteInPlace,
                       std::function<void(const std::optional<dbus::BusError>&)> reply);

  [[nodiscard]] int pendingOpens() const { return static_cast<int>(m_dockOpenBuffer.size()); }

  static QString noImagesText();
  // The error of a request naming `entries`, which are no local files.
  static QString notAFileText(const QStringList& entries);
  // The error a request with refused entries fails with.
  static dbus::BusError refusal(const QStringList& entries);

 private:
  void flushDockOpenBuffer();
  // The expand hook, answered only while this object lives.
  void expand(const QList<FilePath>& paths, std::function<void(const ImageFiles&)> done);

  Hooks m_hooks;
  QList<FilePath> m_dockOpenBuffer;
  QTimer m_dockOpenFlush;
};

}  // namespace zendrel::app
