#pragma once

#include <QtQml/qqmlregistration.h>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>

#include "vell_palette.h"

class VellAppearance;

class QQuickItem;

// The palette in force for an item and everything below it, as an attached property:
//   Item { VellTheme.palette: VellAppearance.dark }   // installs the dark palette for this subtree
//   readonly property VellPalette p: VellTheme.palette   // what a control reads
// An item without its own palette takes the nearest ancestor's (items, then the window they are shown in); where
// no ancestor sets one it follows VellAppearance.palette, the palette of the effective colour scheme.
// The theme of a window also gives the window's own `palette` (which Qt Quick Controls read: the menu bar, menus,
// scroll bars, tooltips and the non-native dialogs in that window) the matching colours, so nothing in the window
// stays light in a dark window. A window has a theme once QML reads `VellTheme.palette` on it.
class VellTheme : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("VellTheme is an attached property")
  QML_ATTACHED(VellTheme)

  Q_PROPERTY(VellPalette* palette READ palette WRITE setPalette RESET resetPalette NOTIFY paletteChanged FINAL)

 public:
  explicit VellTheme(QObject* owner);
  static VellTheme* qmlAttachedProperties(QObject* owner);

  VellPalette* palette() const;
  void setPalette(VellPalette* palette);
  void resetPalette();

 signals:
  void paletteChanged();

 private:
  void inherit();
  VellTheme* findAncestorTheme();
  void setEffective(VellPalette* palette);
  void propagateToDescendants();
  static void propagateInto(QQuickItem* item);
  static VellTheme* existing(QObject* object);

  QPointer<VellAppearance> m_appearance;
  QPointer<VellPalette> m_explicit;
  QPointer<VellPalette> m_inherited;
  QPointer<VellPalette> m_effective;
  QList<QMetaObject::Connection> m_watches;
};
