/*
 * Asks the settings portal over D-Bus for two desktop settings and follows their changes, turning
 * both into signals. start() subscribes and then sends one asynchronous read per setting. Answers
 * come back through answered() and changes through onSettingChanged(), and both end in apply(),
 * which picks the signal by namespace and key. m_changes links the two paths: it counts the
 * changes heard for each setting, so that an answer overtaken by a change can be recognised.
 */
#include "desktop_appearance.h"

#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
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
  // toUInt() also converts text, so the string "1" would pass for dark without this check of the
  // type.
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
  // Subscribed before the first question, so a change between the two is not missed.
  const bool following = m_bus.connect(portalService, portalPath, settingsInterface, QStringLiteral("SettingChanged"),
                                       this, SLOT(onSettingChanged(QString, QString, QDBusVariant)));
  if (!following) {
    qWarning("The desktop's appearance changes cannot be followed: %s", qUtf8Printable(m_bus.lastError().message()));
  }
  // The reads go out even when the subscription was refused: the current values can still arrive,
  // and the return value speaks only of later changes.
  askFor(appearanceNamespace, colorSchemeKey);
  askFor(interfaceNamespace, animationsKey);
  return following;
}

void DesktopAppearance::askFor(const QString& nameSpace, const QString& key) {
  QDBusMessage read =
      QDBusMessage::createMethodCall(portalService, portalPath, settingsInterface, QStringLiteral("Read"));
  read << nameSpace << key;
  // A repeated question keeps the count reached so far. Starting again from 0 could make an older
  // read, still under way, match once more.
  if (!m_changes.contains({nameSpace, key})) m_changes.insert({nameSpace, key}, 0);
  const quint64 changesBefore = m_changes.value({nameSpace, key});
  auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(read), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this,
          [this, nameSpace, key, changesBefore](QDBusPendingCallWatcher* call) {
            answered(call, nameSpace, key, changesBefore);
          });
}

void DesktopAppearance::answered(QDBusPendingCallWatcher* call, const QString& nameSpace, const QString& key,
                                 quint64 changesBefore) {
  // The watcher is still emitting finished at this point, so it is deleted later, from the event
  // loop.
  call->deleteLater();
  // A question sent at count 0 carries that 0; one change raises the count to 1, and the answer no
  // longer matches.
  if (m_changes.value({nameSpace, key}) != changesBefore) return;
  const QDBusMessage reply = call->reply();
  // An error reply, such as a timeout or no portal on the bus, ends here without a signal.
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return;
  apply(nameSpace, key, reply.arguments().constFirst());
}

void DesktopAppearance::onSettingChanged(const QString& nameSpace, const QString& key, const QDBusVariant& value) {
  // Only settings already asked for are counted, so signals about other settings do not make the
  // table grow.
  if (const auto asked = m_changes.find({nameSpace, key}); asked != m_changes.end()) ++*asked;
  apply(nameSpace, key, value.variant());
}

void DesktopAppearance::apply(const QString& nameSpace, const QString& key, const QVariant& value) {
  if (nameSpace == appearanceNamespace && key == colorSchemeKey) {
    emit schemeChanged(schemeFromPortal(value));
  } else if (nameSpace == interfaceNamespace && key == animationsKey) {
    // A value that is not a boolean emits nothing, whereas an unusable scheme is still reported,
    // as Unknown.
    if (const auto reduce = reduceMotionFromPortal(value)) emit reduceMotionChanged(*reduce);
  }
}
