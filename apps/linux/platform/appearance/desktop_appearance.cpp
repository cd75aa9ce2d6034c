#include "desktop_appearance.h"

#include <QDBusError>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QMetaType>

namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString settingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString appearanceNamespace = QStringLiteral("org.freedesktop.appearance");
const QString colorSchemeKey = QStringLiteral("color-scheme");
const QString interfaceNamespace = QStringLiteral("org.gnome.desktop.interface");
const QString animationsKey = QStringLiteral("enable-animations");
constexpr int readTimeoutMs = 500;

// The portal's Read answers a variant inside a variant; unwrap however many there are.
QVariant unwrap(QVariant value) {
  while (value.metaType() == QMetaType::fromType<QDBusVariant>()) value = value.value<QDBusVariant>().variant();
  return value;
}

}  // namespace

DesktopAppearance::DesktopAppearance(QDBusConnection bus, QObject* parent) : QObject(parent), m_bus(std::move(bus)) {}

DesktopAppearance::Scheme DesktopAppearance::schemeFromPortal(const QVariant& value) {
  const QVariant plain = unwrap(value);
  bool ok = false;
  const uint scheme = plain.toUInt(&ok);
  if (!ok || (plain.metaType() != QMetaType::fromType<uint>() && plain.metaType() != QMetaType::fromType<int>()))
    return Scheme::Unknown;
  switch (scheme) {
    case 1: return Scheme::Dark;
    case 2: return Scheme::Light;
    default: return Scheme::Unknown;
  }
}

std::optional<bool> DesktopAppearance::reduceMotionFromPortal(const QVariant& value) {
  const QVariant plain = unwrap(value);
  if (plain.metaType() != QMetaType::fromType<bool>()) return std::nullopt;
  return !plain.toBool();
}

bool DesktopAppearance::start() {
  if (!m_bus.isConnected()) return false;
  // Qt D-Bus finds the change slot's argument types by name, which only a registered type has.
  qRegisterMetaType<QDBusVariant>();
  // Subscribed before the first read, so a change between the two is not missed.
  const bool following = m_bus.connect(portalService, portalPath, settingsInterface, QStringLiteral("SettingChanged"),
                                       this, SLOT(onSettingChanged(QString, QString, QDBusVariant)));
  if (!following) {
    qWarning("The desktop's appearance changes cannot be followed: %s", qUtf8Printable(m_bus.lastError().message()));
  }
  if (const auto scheme = read(appearanceNamespace, colorSchemeKey))
    apply(appearanceNamespace, colorSchemeKey, *scheme);
  if (const auto animations = read(interfaceNamespace, animationsKey))
    apply(interfaceNamespace, animationsKey, *animations);
  return following;
}

std::optional<QVariant> DesktopAppearance::read(const QString& nameSpace, const QString& key) const {
  QDBusMessage call =
      QDBusMessage::createMethodCall(portalService, portalPath, settingsInterface, QStringLiteral("Read"));
  call << nameSpace << key;
  const QDBusMessage reply = m_bus.call(call, QDBus::Block, readTimeoutMs);
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return std::nullopt;
  return reply.arguments().constFirst();
}

void DesktopAppearance::onSettingChanged(const QString& nameSpace, const QString& key, const QDBusVariant& value) {
  apply(nameSpace, key, value.variant());
}

void DesktopAppearance::apply(const QString& nameSpace, const QString& key, const QVariant& value) {
  if (nameSpace == appearanceNamespace && key == colorSchemeKey) {
    emit schemeChanged(schemeFromPortal(value));
  } else if (nameSpace == interfaceNamespace && key == animationsKey) {
    if (const auto reduce = reduceMotionFromPortal(value)) emit reduceMotionChanged(*reduce);
  }
}
