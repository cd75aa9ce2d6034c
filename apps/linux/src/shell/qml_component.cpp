/*
 * Checks isError() before creating anything, and turns both a broken component and a failed
 * creation into logged warnings and a null result.
 */
#include "shell/qml_component.h"

#include <QQmlComponent>
#include <QQmlError>

namespace zendrel::app {

QObject* createWithProperties(QQmlComponent& component, const QVariantMap& properties) {
  QObject* object = component.isError() ? nullptr : component.createWithInitialProperties(properties);
  if (!object)
    for (const QQmlError& error : component.errors()) qWarning("%s", qPrintable(error.toString()));
  return object;
}

}  // namespace zendrel::app
