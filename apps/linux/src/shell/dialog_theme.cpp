/*
 * Probes the session bus for the portal's file chooser version and, on a good answer, holds the
 * portal theme's name in the environment for one object's lifetime. The constructor sets the
 * variable, m_portal remembers that it did, and the destructor clears it only then. The object
 * must therefore still be alive while the application object is made.
 */
#include "shell/dialog_theme.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QString>

namespace zendrel::app {

namespace {

const char* const kThemeVariable = "QT_QPA_PLATFORMTHEME";
const QString kProbeConnection = QStringLiteral("zendrel-portal-probe");

}  // namespace

bool portalFileChooserAnswers(const QDBusConnection& bus, std::chrono::milliseconds timeout) {
  if (!bus.isConnected()) return false;
  QDBusMessage get = QDBusMessage::createMethodCall(
      QStringLiteral("org.freedesktop.portal.Desktop"), QStringLiteral("/org/freedesktop/portal/desktop"),
      QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
  get << QStringLiteral("org.freedesktop.portal.FileChooser") << QStringLiteral("version");
  const QDBusMessage reply = bus.call(get, QDBus::Block, static_cast<int>(timeout.count()));
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return false;
  // Get wraps the property in a D-Bus variant; any other reply type yields an invalid value, which
  // fails the number test below.
  const QVariant value = reply.arguments().constFirst().value<QDBusVariant>().variant();
  bool isNumber = false;
  const uint version = value.toUInt(&isNumber);
  // Version 3 brought the choice of folders; an older chooser would offer files where a folder is asked for.
  return isNumber && version >= 3;
}

DialogThemeChoice::DialogThemeChoice(std::chrono::milliseconds portalWait) {
  if (!qEnvironmentVariableIsEmpty(kThemeVariable)) return;
  {
    const QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, kProbeConnection);
    m_portal = portalFileChooserAnswers(bus, portalWait);
  }
  // The block above has ended, so no local handle still holds the probe connection.
  QDBusConnection::disconnectFromBus(kProbeConnection);
  if (m_portal) qputenv(kThemeVariable, kPortalTheme);
}

DialogThemeChoice::~DialogThemeChoice() {
  // The constructor wrote only over an empty or unset variable, so no user value is lost here.
  if (m_portal) qunsetenv(kThemeVariable);
}

}  // namespace zendrel::app
