#include "shell/app_delegate.h"

#include <QCoreApplication>
#include <QPointer>

#include "platform/logging/log.h"

namespace zendrel::app {

AppDelegate::AppDelegate(Hooks hooks, QObject* parent) : QObject(parent), m_hooks(std::move(hooks)) {
  m_dockOpenFlush.setSingleShot(true);
  m_dockOpenFlush.setTimerType(Qt::PreciseTimer);
  m_dockOpenFlush.setInterval(kGatherMs);
  connect(&m_dockOpenFlush, &QTimer::timeout, this, &AppDelegate::flushDockOpenBuffer);
}

QString AppDelegate::noImagesText() { return QCoreApplication::translate("Zendrel", "No images found to compress."); }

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
  expand(taken, [this, count = taken.size()](const ImageFiles& images) {
    qCInfo(zrIngest, "dock/open vacía buffer: %lld URL(s) → %lld imagen(es)", static_cast<long long>(count),
           static_cast<long long>(images.size()));
    if (images.isEmpty()) return;
    if (m_hooks.bringMainWindowForward) m_hooks.bringMainWindowForward();
    if (m_hooks.handOn) m_hooks.handOn(images, false);
  });
}

void AppDelegate::expand(const QList<QUrl>& urls, std::function<void(const ImageFiles&)> done) {
  if (!m_hooks.expand) {
    done(ImageFiles());
    return;
  }
  QPointer<AppDelegate> self(this);
  m_hooks.expand(urls, [self, done = std::move(done)](const ImageFiles& images) {
    if (self) done(images);
  });
}

void AppDelegate::reopen() {
  if (m_hooks.reopen) m_hooks.reopen();
}

void AppDelegate::servicesRequest(const QList<QUrl>& files, bool overwriteInPlace,
                                  std::function<void(const std::optional<QString>&)> reply) {
  expand(files, [this, overwriteInPlace, reply = std::move(reply)](const ImageFiles& images) {
    if (images.isEmpty()) {
      reply(noImagesText());
      return;
    }
    // The caller gets its answer first; the batch is handed on from the event loop.
    reply(std::nullopt);
    QTimer::singleShot(0, this, [this, images, overwriteInPlace] {
      if (m_hooks.handOn) m_hooks.handOn(images, overwriteInPlace);
    });
  });
}

}  // namespace zendrel::app
