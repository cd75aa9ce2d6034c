#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

#include <optional>

#include "vell_appearance.h"

class QDBusVariant;

// Feeds the desktop's colour scheme and animation setting into VellAppearance, read from the settings portal
// (org.freedesktop.portal.Settings) on the session bus and kept current through its SettingChanged signal. Without
// a session bus or a portal nothing is set, and the appearance falls back to the application palette's lightness.
class DesktopAppearance : public QObject {
  Q_OBJECT

 public:
  explicit DesktopAppearance(VellAppearance* appearance, QObject* parent = nullptr);

  // Reads the current values once (bounded wait) and subscribes to changes.
  void start();

  // The portal's "color-scheme" value (1 dark, 2 light, 0 or anything else no preference), possibly wrapped in
  // D-Bus variants.
  static VellAppearance::DesktopScheme schemeFromPortal(const QVariant& value);
  // "enable-animations" of the desktop interface settings: reduce motion when animations are off; nullopt when
  // the value is not a boolean.
  static std::optional<bool> reduceMotionFromPortal(const QVariant& value);

 private slots:
  void onSettingChanged(const QString& nameSpace, const QString& key, const QDBusVariant& value);

 private:
  void apply(const QString& nameSpace, const QString& key, const QVariant& value);
  std::optional<QVariant> read(const QString& nameSpace, const QString& key) const;

  VellAppearance* m_appearance;
};
