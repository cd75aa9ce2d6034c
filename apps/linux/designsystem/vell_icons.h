#pragma once
// The one icon set of the program: stroked SVG outlines on a 24-unit grid in icons/<name>.svg of this module, named
// like the symbols the screens ask for ("checkmark", "xmark.circle.fill"). Every feature draws its symbols with
// VellIcon from this set; a symbol a screen needs is a file added here, never a folder of the feature's own. An
// icon is outlines stroked in the text colour plus, for the ".fill" symbols, solid shapes whose even-odd holes let
// the background show through (the cross of "xmark.circle.fill"): a path with a fill other than "none" is a shape.

#include <QtQml/qqmlregistration.h>
#include <QHash>
#include <QObject>
#include <QString>

class VellIcons : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  explicit VellIcons(QObject* parent = nullptr) : QObject(parent) {}

  // The joined path data of the icon's stroked outlines; empty for an unknown name.
  Q_INVOKABLE QString strokeData(const QString& name);
  // The joined path data of the icon's filled shapes (drawn with the even-odd rule); empty when it has none.
  Q_INVOKABLE QString fillData(const QString& name);
  // Whether the set has a symbol of that name.
  [[nodiscard]] static bool has(const QString& name);

 private:
  struct Paths {
    QString stroke;
    QString fill;
  };
  const Paths& load(const QString& name);

  QHash<QString, Paths> m_cache;
};
