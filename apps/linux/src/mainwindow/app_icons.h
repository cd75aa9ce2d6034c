#pragma once
// The application's own symbols (icons/*.svg of the main window, named like the symbols the screens ask for), with
// the design system's set behind them for the names it already has. An icon is outlines stroked in the text colour
// plus, for the ".fill" symbols, solid shapes whose even-odd holes let the background show through (the cross of
// "xmark.circle.fill"). AppIcon draws both parts in one colour.

#include <QtQml/qqmlregistration.h>

#include <QHash>
#include <QObject>
#include <QString>

class AppIcons : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  explicit AppIcons(QObject* parent = nullptr) : QObject(parent) {}

  // The joined path data of the icon's stroked outlines; empty for an unknown name.
  Q_INVOKABLE QString strokeData(const QString& name);
  // The joined path data of the icon's filled shapes (drawn with the even-odd rule); empty when it has none.
  Q_INVOKABLE QString fillData(const QString& name);

 private:
  struct Paths {
    QString stroke;
    QString fill;
  };
  const Paths& load(const QString& name);

  QHash<QString, Paths> m_cache;
};
