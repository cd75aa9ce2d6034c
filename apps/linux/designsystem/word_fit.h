#pragma once
// The font a wrapped text is drawn in so that its lines break between words only. A word wider than the line would
// be broken inside ("społecznościow / e") or run past it, so the text is drawn smaller, by half points, until its
// widest word fits; no smaller than a floor, below which the word stays too wide (and the layout test says so).
//
// Rule a reader would get wrong: Qt Quick's Text draws a size in points to the nearest half point, and its own
// fontSizeMode fits in whole points and shrinks any text that wraps at all, down to its minimum. So the steps here
// are half points from the size Text would draw, and only the widest piece between two break opportunities
// decides: a long name that wraps between its words keeps its size.

#include <QFont>
#include <QString>

namespace zendrel::design {

// Whether every line of `text` laid out at `width` with word wrapping (as Text lays it out) fits that width.
bool wordsFit(const QString& text, const QFont& font, qreal width);

// `base` when the words of `text` fit `width`; else `base` at the largest smaller size, in half points, where they
// do, down to `minimumScale` of base's size (the smallest such step when even that is too large). A font sized in
// pixels, or a width not yet known (0), gives `base`.
QFont fontFittingWords(const QString& text, const QFont& base, qreal width, qreal minimumScale);

}  // namespace zendrel::design
