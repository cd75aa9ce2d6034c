#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

#include <optional>

class QDBusVariant;

// Reads the desktop's colour scheme and animation setting from the settings portal (org.freedesktop.portal.Settings)
// on the session bus and reports them, and every later change (its SettingChanged signal), as plain values; the
// shell hands them to the appearance. Without a session bus or a portal nothing is reported, and the appearance
// falls back to the application palette's lightness.
class DesktopAppearance : public QObject {
  Q_OBJECT

 public:
  enum class Scheme { Unknown, Light, Dark };

  explicit DesktopAppearance(QObject* parent = nullptr);

  // Reads the current values once (bounded wait) and subscribes to changes.
  void start();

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
  std::optional<QVariant> read(const QString& nameSpace, const QString& key) const;
};
