/*
 * Turns launch, open, activation and service requests into calls of the hooks given at
 * construction. Opened files go through a buffer and a restartable timer before they are expanded,
 * while a service request is expanded directly and answers its caller. Both paths meet in expand()
 * and end in the handOn hook.
 */
#include "shell/app_delegate.h"

#include <QCoreApplication>
#include <QPointer>

#include "platform/dbus/bus_names.h"
#include "platform/logging/log.h"

namespace zendrel::app {

AppDelegate::AppDelegate(Hooks hooks, QObject* parent) : QObject(parent), m_hooks(std::move(hooks)) {
  m_dockOpenFlush.setSingleShot(true);
  // A coarse timer may fire up to 5% early, here 15 ms of 300; a precise one keeps the full wait
  // after the last open.
  m_dockOpenFlush.setTimerType(Qt::PreciseTimer);
  m_dockOpenFlush.setInterval(kGatherMs);
  connect(&m_dockOpenFlush, &QTimer::timeout, this, &AppDelegate::flushDockOpenBuffer);
}

QString AppDelegate::noImagesText() { return QCoreApplication::translate("Zendrel", "No images found to compress."); }

QString AppDelegate::notAFileText(const QStringList& entries) {
  QStringList lines;
  for (const QString& entry : entries)
    //: A request named something that is no file of this computer: a web address, a file of another machine, a
    //: malformed file address. %1 is what it named, as given.
    lines << QCoreApplication::translate("Zendrel", "Not a file on this computer: %1").arg(entry);
  return lines.join(QLatin1Char('\n'));
}

dbus::BusError AppDelegate::refusal(const QStringList& entries) {
  return dbus::BusError{QString(dbus::kInvalidArgsError), notAFileText(entries)};
}

void AppDelegate::applicationDidFinishLaunching() {
  // Each hook may be left empty and its step is then skipped; the order of the others stays the
  // same.
  if (m_hooks.applyStoredAppearance) m_hooks.applyStoredAppearance();
  if (m_hooks.migratePreferences) m_hooks.migratePreferences();
  if (m_hooks.launchHook) m_hooks.launchHook();
}

void AppDelegate::openFiles(const QList<FilePath>& paths) {
  qCInfo(zrIngest, "dock/open recibe %lld URL(s); buffer previo %lld", static_cast<long long>(paths.size()),
         static_cast<long long>(m_dockOpenBuffer.size()));
  m_dockOpenBuffer.append(paths);
  // start() on a running timer restarts it: the hand-on comes 0.3 s after the last open.
  m_dockOpenFlush.start();
}

void AppDelegate::flushDockOpenBuffer() {
  // The buffer is emptied before the expansion starts, so files opened while it runs form the next
  // batch and are not handed on twice.
  const QList<FilePath> taken = std::exchange(m_dockOpenBuffer, {});
  expand(taken, [this, count = taken.size()](const ImageFiles& images) {
    qCInfo(zrIngest, "dock/open vacía buffer: %lld URL(s) → %lld imagen(es)", static_cast<long long>(count),
           static_cast<long long>(images.size()));
    // Without an image the window is not raised either: opening a lone text file leaves only the
    // log line.
    if (images.isEmpty()) return;
    if (m_hooks.bringMainWindowForward) m_hooks.bringMainWindowForward();
    if (m_hooks.handOn) m_hooks.handOn(images, false);
  });
}

void AppDelegate::expand(const QList<FilePath>& paths, std::function<void(const ImageFiles&)> done) {
  // With no expand hook the answer comes at once, inside this call, and is empty; a service
  // request then ends with the NoImages error.
  if (!m_hooks.expand) {
    done(ImageFiles());
    return;
  }
  // The hook may answer after this object is gone. The guard then drops the result, which is what
  // lets the callbacks passed as done capture a bare this.
  QPointer<AppDelegate> self(this);
  m_hooks.expand(paths, [self, done = std::move(done)](const ImageFiles& images) {
    if (self) done(images);
  });
}

std::optional<dbus::BusError> AppDelegate::open(const files::LocalFiles& files) {
  // Checked before anything is buffered: one refused entry among ten keeps the other nine out too.
  if (!files.refused.isEmpty()) return refusal(files.refused);
  openFiles(files.paths);
  return std::nullopt;
}

void AppDelegate::reopen() {
  if (m_hooks.reopen) m_hooks.reopen();
}

void AppDelegate::servicesRequest(const files::LocalFiles& files, bool overwriteInPlace,
                                  std::function<void(const std::optional<dbus::BusError>&)> reply) {
  if (!files.refused.isEmpty()) {
    reply(refusal(files.refused));
    return;
  }
  expand(files.paths, [this, overwriteInPlace, reply = std::move(reply)](const ImageFiles& images) {
    if (images.isEmpty()) {
      reply(dbus::BusError{QString(dbus::kNoImagesError), noImagesText()});
      return;
    }
    // The caller gets its answer first; the batch is handed on from the event loop.
    reply(std::nullopt);
    // With this as the context object, Qt discards the pending call if the delegate is destroyed
    // first.
    QTimer::singleShot(0, this, [this, images, overwriteInPlace] {
      if (m_hooks.handOn) m_hooks.handOn(images, overwriteInPlace);
    });
  });
}

}  // namespace zendrel::app
