#include "shell/app_notifications.h"

#include <QCoreApplication>
#include <QJSEngine>
#include <QPointer>

namespace zendrel::app {

namespace {
QPointer<AppNotifications>& current() {
  static QPointer<AppNotifications> notifications;
  return notifications;
}
}  // namespace

AppNotifications::AppNotifications(QObject* parent) : QObject(parent) {
  if (!current()) current() = this;
}

AppNotifications::~AppNotifications() = default;

AppNotifications* AppNotifications::instance() { return current(); }

AppNotifications* AppNotificationsSingleton::create(QQmlEngine*, QJSEngine*) {
  AppNotifications* notifications = current();
  // Views made without a composition root (tests of single views) still get a receiver that reaches nothing.
  if (!notifications) notifications = new AppNotifications(QCoreApplication::instance());
  QJSEngine::setObjectOwnership(notifications, QJSEngine::CppOwnership);
  return notifications;
}

}  // namespace zendrel::app
