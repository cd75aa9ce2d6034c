#include "shell/logo_icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QVariant>

#include "vell_palette.h"

namespace zendrel::app {

QPixmap logoMarkPixmap(int size, const QColor& fill, const QColor& facet) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(size / 24.0, size / 24.0);

  const QPolygonF body({{7, 4.5}, {17, 4.5}, {20.5, 9}, {12, 20.5}, {3.5, 9}});
  painter.setPen(Qt::NoPen);
  painter.setBrush(fill);
  painter.drawPolygon(body);

  if (facet.alpha() > 0) {
    // One device pixel wide at every size, as the mark's facet width is.
    QPen pen(facet, 24.0 / size);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(pen);
    painter.drawLine(QPointF(3.5, 9), QPointF(20.5, 9));
    painter.drawLine(QPointF(9.5, 9), QPointF(12, 20.5));
    painter.drawLine(QPointF(14.5, 9), QPointF(12, 20.5));
  }
  return pixmap;
}

QIcon logoMarkIcon(const QColor& fill, const QColor& facet) {
  QIcon icon;
  for (const int size : {16, 22, 24, 32, 48, 64}) icon.addPixmap(logoMarkPixmap(size, fill, facet));
  return icon;
}

QIcon trayMarkIcon() { return logoMarkIcon(VellPalette::light()->property("accent").value<QColor>()); }

QIcon programIcon() { return QIcon(QStringLiteral(":/qt/qml/Zendrel/images/org.zendrel.Zendrel.svg")); }

}  // namespace zendrel::app
