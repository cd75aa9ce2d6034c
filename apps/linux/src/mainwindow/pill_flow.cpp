/*
 * Breaks pills into centred rows and applies the result to the visible children of a Qt Quick
 * item. pillRows() alone decides the breaks; measuring and placing both call it with the same
 * sizes and spacing, so for an equal width they agree on the rows. updatePolish() collects the
 * children's implicit sizes, publishes the implicit size, then positions and sizes each child.
 */
#include "mainwindow/pill_flow.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace zendrel::app {

std::vector<PillRow> pillRows(std::span<const QSizeF> ideals, qreal spacing, std::optional<qreal> maxWidth) {
  const qreal limit = maxWidth.value_or(std::numeric_limits<qreal>::infinity());
  std::vector<PillRow> rows;
  PillRow row;
  for (size_t i = 0; i < ideals.size(); ++i) {
    const qreal width = ideals[i].width();
    if (row.indices.empty()) {
      row.width = width;
    } else if (row.width + spacing + width > limit) {
      rows.push_back(std::move(row));
      // Moving the row out leaves its width and height as they were, so a fresh row is needed to
      // start both from zero.
      row = PillRow{};
      row.width = width;
    } else {
      row.width += spacing + width;
    }
    row.indices.push_back(static_cast<int>(i));
    row.height = std::max(row.height, ideals[i].height());
  }
  if (!row.indices.empty()) rows.push_back(std::move(row));
  return rows;
}

QSizeF pillSizeThatFits(std::span<const QSizeF> ideals, qreal spacing, std::optional<qreal> maxWidth) {
  const std::vector<PillRow> rows = pillRows(ideals, spacing, maxWidth);
  qreal width = 0;
  qreal height = 0;
  for (const PillRow& row : rows) {
    width = std::max(width, row.width);
    height += row.height;
  }
  // Three rows have two gaps. The check matters because size() is unsigned and 0 - 1 would wrap to
  // a huge number.
  if (!rows.empty()) height += spacing * static_cast<qreal>(rows.size() - 1);
  return {width, height};
}

std::vector<QPointF> pillPlace(std::span<const QSizeF> ideals, qreal spacing, const QRectF& bounds) {
  std::vector<QPointF> origins(ideals.size());
  qreal y = bounds.top();
  for (const PillRow& row : pillRows(ideals, spacing, bounds.width())) {
    qreal x = bounds.left() + (bounds.width() - row.width) / 2;
    for (const int index : row.indices) {
      const QSizeF& ideal = ideals[static_cast<size_t>(index)];
      origins[static_cast<size_t>(index)] = {x, y + (row.height - ideal.height()) / 2};
      x += ideal.width() + spacing;
    }
    y += row.height + spacing;
  }
  return origins;
}

}  // namespace zendrel::app

void PillFlow::updatePolish() {
  QList<QQuickItem*> children;
  for (QQuickItem* child : childItems()) {
    // A Repeater is itself a child item and would otherwise take a place among the pills; hidden
    // children take no room either.
    if (child->isVisible() && !child->inherits("QQuickRepeater")) children << child;
  }
  std::vector<QSizeF> ideals;
  ideals.reserve(static_cast<size_t>(children.size()));
  for (const QQuickItem* child : children) ideals.emplace_back(child->implicitWidth(), child->implicitHeight());

  // The width goes first: without an explicit width, setting the implicit one changes width(),
  // which the wrapped height on the next line depends on.
  setImplicitWidth(zendrel::app::pillSizeThatFits(ideals, spacing(), std::nullopt).width());
  setImplicitHeight(zendrel::app::pillSizeThatFits(ideals, spacing(), width()).height());

  const std::vector<QPointF> origins = zendrel::app::pillPlace(ideals, spacing(), QRectF(0, 0, width(), height()));
  for (size_t i = 0; i < origins.size(); ++i) {
    QQuickItem* child = children[static_cast<qsizetype>(i)];
    child->setPosition(origins[i]);
    child->setSize(ideals[i]);
  }
}
