#include "shell/app_delegate.h"

#include <QCoreApplication>

#include "platform/logging/log.h"

namespace zendrel::app {

AppDelegate::AppDelegate(Hooks hooks, QObject* parent) : QObject(parent), m_hooks(std::move(hooks)) {
  m_dockOpenFlush.setSingleShot(true);
  m_dockOpenFlush.setTimerType(Qt::PreciseTimer);
  m_dockOpenFlush.setInterval(kGatherMs);
  connect(&m_dockOpenFlush, &QTimer::timeout, this, &AppDelegate::flushDockOpenBuffer);
}

QString AppDelegate::noImagesText() {
  return QCoreApplication::translate("Zendrel", "No images found to compress.");
}

void AppDelegate::applicationDidFinishLaunching() {
  if (m_hooks.applyStoredAppearance) m_hooks.applyStoredAppearance();
  if (m_hooks.migratePreferences) m_hooks.migratePreferences();
  if (m_hooks.launchHook) m_hooks.launchHook();
}

void AppDelegate::openUrls(const QList<QUrl>& urls) {
  qCInfo(zrIngest, "dock/open recibe %lld URL(s); buffer previo %lld", static_cast<long long>(urls.size()),
         static_cast<long long>(m_dockOpenBuffer.size()));
  m_dockOpenBuffer.append(urls);
  // start() on a running timer restarts it: the hand-on comes 0.3 s after the last open.
  m_dockOpenFlush.start();
}

void AppDelegate::flushDockOpenBuffer() {
  const QList<QUrl> taken = std::exchange(m_dockOpenBuffer, {});
  const QList<QUrl> images = m_hooks.expand ? m_hooks.expand(taken) : taken;
  qCInfo(zrIngest, "dock/open vacía buffer: %lld URL(s) → %lld imagen(es)", static_cast<long long>(taken.size()),
         static_cast<long long>(images.size()));
  if (images.isEmpty()) return;
  if (m_hooks.bringMainWindowForward) m_hooks.bringMainWindowForward();
  if (m_hooks.handOn) m_hooks.handOn(images, false);
}

void AppDelegate::reopen() {
  if (m_hooks.reopen) m_hooks.reopen();
}

std::optional<QString> AppDelegate::servicesRequest(const QList<QUrl>& files, bool overwriteInPlace) {
  const QList<QUrl> images = m_hooks.expand ? m_hooks.expand(files) : files;
  if (images.isEmpty()) return noImagesText();
  // The caller gets its answer first; the batch is handed on from the event loop.
  QTimer::singleShot(0, this, [this, images, overwriteInPlace] {
    if (m_hooks.handOn) m_hooks.handOn(images, overwriteInPlace);
  });
  return std::nullopt;
}

}  // namespace zendrel::app
