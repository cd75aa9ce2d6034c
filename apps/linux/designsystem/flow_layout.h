#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <optional>
#include <span>
#include <vector>

namespace zendrel::design {

// Left-to-right wrapping rows, like words on a line: a child starts a new row when it would pass the right edge,
// unless it is the first of its row (so no row is ever empty and a too-wide child overhangs alone).

// The size the children need within maxWidth (no width: one row). With a width the answer is that width; without
// one it is the final x, which includes the spacing after the last child.
QSizeF flowSizeThatFits(std::span<const QSizeF> ideals, qreal spacing, std::optional<qreal> maxWidth);

// The top-left corner of each child when placed inside bounds; each child keeps its ideal size.
std::vector<QPointF> flowPlace(std::span<const QSizeF> ideals, qreal spacing, const QRectF& bounds);

}  // namespace zendrel::design
