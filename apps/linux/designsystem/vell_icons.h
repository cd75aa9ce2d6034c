#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// The design system's icon set: stroked SVG outlines on a 24-unit grid, named like the symbols the screens ask
// for ("checkmark", "minus", "plus"). VellIcon draws the outline in any colour and weight.
class VellIcons : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  explicit VellIcons(QObject* parent = nullptr) : QObject(parent) {}

  // The joined path data of the icon's outlines, or an empty text for an unknown name.
  Q_INVOKABLE QString pathData(const QString& name);

 private:
  QHash<QString, QString> m_cache;
};
