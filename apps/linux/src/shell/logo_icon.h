#pragma once
// The logo mark drawn with QPainter, for places that take a QIcon and not a QML item: the tray icon. The geometry
// is the design system's GemMark (a gem on a 24-unit grid); the program icon file (icons/org.zendrel.Zendrel.svg)
// draws the same mark.

#include <QColor>
#include <QIcon>
#include <QPixmap>

namespace zendrel::app {

// The mark's body in `fill`, its facet lines in `facet` (a transparent facet leaves the body whole), at the
// usual icon sizes.
QIcon logoMarkIcon(const QColor& fill, const QColor& facet = Qt::transparent);
QPixmap logoMarkPixmap(int size, const QColor& fill, const QColor& facet = Qt::transparent);

// The program icon (the mark on its accent tile), from the resources.
QIcon programIcon();

}  // namespace zendrel::app
