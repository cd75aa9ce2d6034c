/*
 * Shows files through the desktop's file manager and falls back to opening their folders. reveal()
 * sends the request and returns; the answer arrives on the event loop and either reports success
 * or leads to openFolders(), which tries the opener given at construction on each distinct folder.
 * openUrl() and startNewInstance() stand apart and use none of that state.
 */
#include "platform/desktop/desktop_services.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDesktopServices>
#include <QProcess>

namespace zendrel::app {

DesktopServices::DesktopServices(QObject* parent)
    : DesktopServices(
          QDBusConnection::sessionBus(), [](const QUrl& url) { return QDesktopServices::openUrl(url); }, parent) {}

DesktopServices::DesktopServices(QDBusConnection bus, Opener folderOpener, QObject* parent)
    : QObject(parent), m_bus(std::move(bus)), m_openFolder(std::move(folderOpener)) {}

QStringList DesktopServices::fileUris(const QList<FilePath>& paths) {
  QStringList uris;
  uris.reserve(paths.size());
  for (const FilePath& path : paths) uris.append(path.url().toString(QUrl::FullyEncoded));
  return uris;
}

QList<FilePath> DesktopServices::foldersOf(const QList<FilePath>& paths) {
  QList<FilePath> folders;
  for (const FilePath& path : paths) {
    const FilePath folder = path.folder();
    if (!folders.contains(folder)) folders.append(folder);
  }
  return folders;
}

DesktopServices::RevealOutcome DesktopServices::openFolders(const QList<FilePath>& paths) {
  bool opened = false;
  // The opener stands left of ||, so each folder is tried even after one has opened; the other way
  // round, the first success would skip the rest.
  for (const FilePath& folder : foldersOf(paths)) opened = m_openFolder(folder.url()) || opened;
  return opened ? RevealOutcome::FoldersOpened : RevealOutcome::Failed;
}

void DesktopServices::reveal(const QList<FilePath>& paths, std::function<void(RevealOutcome)> done) {
  if (paths.isEmpty()) return;
  // Calling an empty std::function throws, so a missing callback is replaced here, once for both
  // paths below.
  if (!done) done = [](RevealOutcome) {};
  if (!m_bus.isConnected()) {
    // Answered on the next turn of the event loop, as the bus would answer.
    QMetaObject::invokeMethod(
        this, [this, paths, done = std::move(done)] { done(openFolders(paths)); }, Qt::QueuedConnection);
    return;
  }
  QDBusMessage call = QDBusMessage::createMethodCall(
      QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
      QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
  // ShowItems takes a startup id after the URIs; it is sent empty, because a call without it would
  // not match the signature.
  call << fileUris(paths) << QString();
  // Under the bus's own timeout: a file manager that a busy machine starts late still shows the files, and the
  // folders are not opened beside it.
  auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this,
          [this, paths, done = std::move(done)](QDBusPendingCallWatcher* finished) {
            // The watcher would otherwise live as long as its parent, one more for each reveal.
            // Deleting it at once would destroy the sender inside its own signal.
            finished->deleteLater();
            done(finished->isError() ? openFolders(paths) : RevealOutcome::ShownByFileManager);
          });
}

bool DesktopServices::openUrl(const QUrl& url) { return url.isValid() && QDesktopServices::openUrl(url); }

bool DesktopServices::startNewInstance() {
  return QProcess::startDetached(QCoreApplication::applicationFilePath(), {});
}

}  // namespace zendrel::app
