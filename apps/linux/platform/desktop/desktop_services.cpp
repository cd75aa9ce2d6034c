#include "platform/desktop/desktop_services.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>

namespace zendrel::app {

namespace {

constexpr int kFileManagerTimeoutMs = 5000;

}  // namespace

DesktopServices::DesktopServices(QObject* parent)
    : DesktopServices(QDBusConnection::sessionBus(), [](const QUrl& url) { return QDesktopServices::openUrl(url); },
                      parent) {}

DesktopServices::DesktopServices(QDBusConnection bus, Opener folderOpener, QObject* parent)
    : QObject(parent), m_bus(std::move(bus)), m_openFolder(std::move(folderOpener)) {}

QStringList DesktopServices::fileUris(const QStringList& paths) {
  QStringList uris;
  uris.reserve(paths.size());
  for (const QString& path : paths) uris.append(QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded));
  return uris;
}

QStringList DesktopServices::foldersOf(const QStringList& paths) {
  QStringList folders;
  for (const QString& path : paths) {
    const QString folder = QFileInfo(path).absolutePath();
    if (!folders.contains(folder)) folders.append(folder);
  }
  return folders;
}

void DesktopServices::openFolders(const QStringList& paths) {
  for (const QString& folder : foldersOf(paths)) m_openFolder(QUrl::fromLocalFile(folder));
  emit revealFinished(false);
}

void DesktopServices::reveal(const QStringList& paths) {
  if (paths.isEmpty()) return;
  if (!m_bus.isConnected()) {
    openFolders(paths);
    return;
  }
  QDBusMessage call = QDBusMessage::createMethodCall(
      QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
      QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
  call << fileUris(paths) << QString();
  auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, kFileManagerTimeoutMs), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, paths](QDBusPendingCallWatcher* finished) {
    finished->deleteLater();
    if (finished->isError()) {
      openFolders(paths);
      return;
    }
    emit revealFinished(true);
  });
}

bool DesktopServices::openUrl(const QUrl& url) { return url.isValid() && QDesktopServices::openUrl(url); }

bool DesktopServices::startNewInstance() {
  return QProcess::startDetached(QCoreApplication::applicationFilePath(), {});
}

}  // namespace zendrel::app
