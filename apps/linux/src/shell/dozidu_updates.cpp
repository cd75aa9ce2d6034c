#include "shell/dozidu_updates.h"

#include <QCoreApplication>

#include "platform/logging/log.h"

namespace zendrel::app {

DoziduUpdates::DoziduUpdates(QString publicKey, UpdaterFactory factory, QObject* parent)
    : QObject(parent), m_publicKey(std::move(publicKey)), m_factory(std::move(factory)) {}

DoziduUpdates::~DoziduUpdates() = default;

QString DoziduUpdates::checkForUpdatesTitle() {
  //: Menu item that checks for a new version
  return QCoreApplication::translate("Vezeru", "Check for Updates…");
}

void DoziduUpdates::start() {
  if (m_started) return;
  m_started = true;
  if (m_publicKey.isEmpty()) {
    qCInfo(zrUpdates, "falta la clave pública de actualización; el actualizador no se inicia");
    return;
  }
  if (m_factory) m_backend = m_factory(m_publicKey);
  if (!m_backend) return;

  // The backend is ours and stops reporting before it is destroyed, so `this` outlives every report; a report
  // still queued when this object goes is dropped with it.
  UpdaterBackend* backend = m_backend.get();
  backend->observeCanCheck([this, backend] {
    // Read from the updater itself, on the reporting thread; write on the UI thread.
    const bool value = backend->canCheckForUpdates();
    QMetaObject::invokeMethod(
        this, [this, value] { setCanCheck(value); }, Qt::QueuedConnection);
  });
  emit controllerChanged();
  emit automaticallyChecksChanged();
}

bool DoziduUpdates::automaticallyChecks() const {
  return m_backend ? m_backend->automaticallyChecksForUpdates() : false;
}

void DoziduUpdates::setAutomaticallyChecks(bool on) {
  if (!m_backend) return;
  m_backend->setAutomaticallyChecksForUpdates(on);
  emit automaticallyChecksChanged();
}

void DoziduUpdates::checkForUpdates() {
  if (!m_backend) return;
  if (m_activate) m_activate();
  m_backend->checkForUpdates();
}

void DoziduUpdates::setCanCheck(bool value) {
  if (value == m_canCheck) return;
  m_canCheck = value;
  emit canCheckChanged();
}

void DoziduLaunch::didStart(const std::function<void()>& registerProvider, DoziduUpdates& updates) {
  if (registerProvider) registerProvider();
  updates.start();
}

}  // namespace zendrel::app
