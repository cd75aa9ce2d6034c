#pragma once
// Objects made from QML components with initial properties, the one way the shell makes its windows and alerts.

#include <QVariantMap>

class QObject;
class QQmlComponent;

namespace zendrel::app {

// The object `component` makes with `properties`, or none, with the component's errors logged. Qt 6.4 crashes giving
// initial properties to a component that did not compile, so that is looked at first.
[[nodiscard]] QObject* createWithProperties(QQmlComponent& component, const QVariantMap& properties);

}  // namespace zendrel::app
