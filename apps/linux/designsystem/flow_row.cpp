/*
 * Keeps a wrapped row of Quick items up to date. Changes to children, spacing or size call polish,
 * which only schedules updatePolish before the next frame, so several changes lead to one layout
 * pass. That pass measures the visible children, publishes the implicit size and then positions
 * them.
 */
#include "flow_row.h"

#include "flow_layout.h"

#include <vector>

using zendrel::design::flowPlace;
using zendrel::design::flowSizeThatFits;

FlowRow::FlowRow(QQuickItem* parent) : QQuickItem(parent) { setFlag(ItemHasContents, false); }

void FlowRow::setSpacing(qreal spacing) {
  // Stopping on an equal value avoids a needless signal and layout, and lets mutual bindings
  // settle.
  if (spacing == m_spacing) return;
  m_spacing = spacing;
  emit spacingChanged();
  polish();
}

QList<QQuickItem*> FlowRow::laidOutChildren() const {
  QList<QQuickItem*> children;
  const auto all = childItems();
  for (QQuickItem* child : all) {
    // A Repeater is an item of its own; the items it creates are the children that count.
    if (child->isVisible() && !child->inherits("QQuickRepeater")) children << child;
  }
  return children;
}

void FlowRow::watchChild(QQuickItem* child) {
  connect(child, &QQuickItem::implicitWidthChanged, this, &QQuickItem::polish);
  connect(child, &QQuickItem::implicitHeightChanged, this, &QQuickItem::polish);
  connect(child, &QQuickItem::visibleChanged, this, &QQuickItem::polish);
}

void FlowRow::itemChange(ItemChange change, const ItemChangeData& data) {
  if (change == ItemChildAddedChange) {
    watchChild(data.item);
    polish();
  } else if (change == ItemChildRemovedChange) {
    // Without this, a child moved to another parent would go on triggering layouts here.
    disconnect(data.item, nullptr, this, nullptr);
    polish();
  }
  QQuickItem::itemChange(change, data);
}

void FlowRow::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
  QQuickItem::geometryChange(newGeometry, oldGeometry);
  // Children are placed relative to this item, so a mere move needs no new layout.
  if (newGeometry.size() != oldGeometry.size()) polish();
}

void FlowRow::componentComplete() {
  QQuickItem::componentComplete();
  polish();
}

void FlowRow::updatePolish() {
  const QList<QQuickItem*> children = laidOutChildren();
  std::vector<QSizeF> ideals;
  ideals.reserve(static_cast<size_t>(children.size()));
  for (const QQuickItem* child : children) ideals.emplace_back(child->implicitWidth(), child->implicitHeight());

  // The one-row width includes a trailing spacing, so at this width all children fit in a single
  // row. The order matters: the height below depends on width(), which this call may change.
  setImplicitWidth(flowSizeThatFits(ideals, m_spacing, std::nullopt).width());
  // Setting the implicit width may have given us our width (when nobody else sets it): measure against it now.
  setImplicitHeight(flowSizeThatFits(ideals, m_spacing, width()).height());

  const std::vector<QPointF> origins = flowPlace(ideals, m_spacing, QRectF(0, 0, width(), height()));
  // flowPlace returns one origin per ideal, in order, so the same index is valid in all three
  // lists.
  for (size_t i = 0; i < origins.size(); ++i) {
    QQuickItem* child = children[static_cast<qsizetype>(i)];
    child->setPosition(origins[i]);
    child->setSize(ideals[i]);
  }
}
