#pragma once
// The application's own symbols (the icons/*.svg of its features, beside the design system's set): stroked outlines
// on a 24-unit grid, looked up by the symbol's name ("trash", "clock.arrow.circlepath"). SymbolIcon draws one in
// any colour, like VellIcon does for the design system's symbols.

#include <QHash>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace zendrel::app {

class SymbolIcons : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  explicit SymbolIcons(QObject* parent = nullptr) : QObject(parent) {}

  // The joined path data of the symbol's outlines; an empty text for an unknown name.
  Q_INVOKABLE QString pathData(const QString& name);

 private:
  QHash<QString, QString> m_cache;
};

}  // namespace zendrel::app
