#pragma once
// The logo mark drawn with QPainter, for places that take a QIcon and not a QML item: the tray icon. The geometry
// is the design system's GemMark (a gem on a 24-unit grid); the program icon file (images/org.zendrel.Zendrel.svg)
// draws the same mark.

#include <QColor>
#include <QIcon>
#include <QPixmap>

namespace zendrel::app {

// The mark's body in `fill`, its facet lines in `facet` (a transparent facet leaves the body whole), at the
// usual icon sizes.
QIcon logoMarkIcon(const QColor& fill, const QColor& facet = Qt::transparent);
QPixmap logoMarkPixmap(int size, const QColor& fill, const QColor& facet = Qt::transparent);

// The tray's mark. The desktop's panel may be light or dark and the program is not told which, so the mark is
// drawn in the light palette's accent, which stands out from white and from black panels alike (a contrast of at
// least 3:1 against either), instead of in a text colour that vanishes on one of them.
QIcon trayMarkIcon();

// The program icon (the mark on its accent tile), from the resources.
QIcon programIcon();

}  // namespace zendrel::app
