#pragma once

#include <QDBusConnection>
#include <QDBusVariant>
#include <QHash>
#include <QObject>
#include <QString>
#include <QVariant>

#include <optional>
#include <utility>

class QDBusPendingCallWatcher;

// Reads the desktop's colour scheme and animation setting from the settings portal (org.freedesktop.portal.Settings)
// on the session bus and reports them, and every later change (its SettingChanged signal), as plain values; the
// shell hands them to the appearance. Without a session bus or a portal nothing is reported, and the appearance
// falls back to the application palette's lightness.
//
// The rules a reader would get wrong:
// - The portal is another process, and a busy desktop answers it late: the values are asked without blocking, under
//   the bus's own timeout, and each answer is applied when it arrives, however late. Until then the appearance
//   keeps its fallback.
// - A change that arrives before the answer to a read of the same setting is newer than that answer: the answer is
//   then dropped.
// - Qt D-Bus matches the change slot to the signal's signature by the names of the slot's argument types, and
//   refuses the subscription, silently, while one of them is not a registered type: start() registers them first.
class DesktopAppearance : public QObject {
  Q_OBJECT

 public:
  enum class Scheme { Unknown, Light, Dark };

  // `bus`: where the portal is asked; the session bus in the program.
  explicit DesktopAppearance(QDBusConnection bus = QDBusConnection::sessionBus(), QObject* parent = nullptr);

  // Subscribes to changes, then asks for the current values once; returns without waiting for the answers. Returns
  // whether changes will be followed (false without a bus, or when the bus refused the subscription).
  bool start();

  // The portal's "color-scheme" value (1 dark, 2 light, 0 or anything else no preference), possibly wrapped in
  // D-Bus variants.
  static Scheme schemeFromPortal(const QVariant& value);
  // "enable-animations" of the desktop interface settings: reduce motion when animations are off; nullopt when
  // the value is not a boolean.
  static std::optional<bool> reduceMotionFromPortal(const QVariant& value);

 signals:
  void schemeChanged(DesktopAppearance::Scheme scheme);
  void reduceMotionChanged(bool reduce);

 private slots:
  void onSettingChanged(const QString& nameSpace, const QString& key, const QDBusVariant& value);

 private:
  void apply(const QString& nameSpace, const QString& key, const QVariant& value);
  void askFor(const QString& nameSpace, const QString& key);
  void answered(QDBusPendingCallWatcher* call, const QString& nameSpace, const QString& key, quint64 changesBefore);

  QDBusConnection m_bus;
  // Changes heard per setting asked for: an answer is older than any change heard after its question went out.
  QHash<std::pair<QString, QString>, quint64> m_changes;
};
