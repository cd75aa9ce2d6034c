#pragma once
// The pill rows of the empty state. A row breaks where the design system's FlowRow breaks (a pill joins its row
// unless it would pass the right edge, and a pill wider than the whole width stands alone on its row rather than
// leaving an empty row before it); each row is then centred across the width and each pill centred vertically in
// its row. Unlike FlowRow, the measured width is the widest row's, not the width offered.

#include <QtQml/qqmlregistration.h>

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <optional>
#include <span>
#include <vector>

#include "flow_row.h"

namespace zendrel::app {

struct PillRow {
  std::vector<int> indices;
  qreal width = 0;   // the pills' widths plus one spacing between neighbours
  qreal height = 0;  // the tallest pill
};

// No width: everything on one row.
std::vector<PillRow> pillRows(std::span<const QSizeF> ideals, qreal spacing, std::optional<qreal> maxWidth);
QSizeF pillSizeThatFits(std::span<const QSizeF> ideals, qreal spacing, std::optional<qreal> maxWidth);
// The top-left corner of each pill placed inside bounds at its ideal size.
std::vector<QPointF> pillPlace(std::span<const QSizeF> ideals, qreal spacing, const QRectF& bounds);

}  // namespace zendrel::app

// Implicit width: the one-row width; implicit height: the wrapped height at the actual width.
class PillFlow : public FlowRow {
  Q_OBJECT
  QML_ELEMENT

 public:
  explicit PillFlow(QQuickItem* parent = nullptr) : FlowRow(parent) {}

 protected:
  void updatePolish() override;
};
