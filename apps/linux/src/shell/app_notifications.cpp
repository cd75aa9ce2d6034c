/*
 * Defines construction and destruction; Qt's moc generates the signal bodies.
 */
#include "shell/app_notifications.h"

namespace zendrel::app {

AppNotifications::AppNotifications(QObject* parent) : QObject(parent) {}

AppNotifications::~AppNotifications() = default;

}  // namespace zendrel::app
