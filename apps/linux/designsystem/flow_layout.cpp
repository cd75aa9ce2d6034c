/*
 * Measures and places wrapped rows with the same walk over the children. The wrapping test appears
 * in both functions and must change in both, or the measured height stops matching the placement.
 */
#include "flow_layout.h"

#include <algorithm>
#include <limits>

namespace zendrel::design {

QSizeF flowSizeThatFits(std::span<const QSizeF> ideals, qreal spacing, std::optional<qreal> maxWidth) {
  const qreal limit = maxWidth.value_or(std::numeric_limits<qreal>::infinity());
  qreal x = 0;
  qreal y = 0;
  qreal rowHeight = 0;
  for (const QSizeF& ideal : ideals) {
    // Here x already includes the spacing before this child. With widths 46 and 46, spacing 8 and
    // limit 100, 54 + 46 is not above 100, so both share a row.
    if (x > 0 && x + ideal.width() > limit) {
      y += rowHeight + spacing;
      x = 0;
      rowHeight = 0;
    }
    x += ideal.width() + spacing;
    rowHeight = std::max(rowHeight, ideal.height());
  }
  return {maxWidth ? *maxWidth : x, y + rowHeight};
}

std::vector<QPointF> flowPlace(std::span<const QSizeF> ideals, qreal spacing, const QRectF& bounds) {
  std::vector<QPointF> origins;
  origins.reserve(ideals.size());
  qreal x = bounds.left();
  qreal y = bounds.top();
  qreal rowHeight = 0;
  for (const QSizeF& ideal : ideals) {
    if (x > bounds.left() && x + ideal.width() > bounds.right()) {
      x = bounds.left();
      y += rowHeight + spacing;
      rowHeight = 0;
    }
    origins.emplace_back(x, y);
    x += ideal.width() + spacing;
    rowHeight = std::max(rowHeight, ideal.height());
  }
  return origins;
}

}  // namespace zendrel::design
