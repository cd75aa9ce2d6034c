/*
 * Measures wrapped text with a trial layout that is never drawn, and steps the font size down
 * until no line is wider than the space given.
 */
#include "word_fit.h"

#include <QTextLayout>
#include <QTextOption>

#include <cmath>

namespace zendrel::design {

bool wordsFit(const QString& text, const QFont& font, qreal width) {
  QString laidOut = text;
  // QTextLayout breaks lines at the separator character, not at a newline.
  laidOut.replace(u'\n', QChar::LineSeparator);
  QTextLayout layout(laidOut, font);
  QTextOption option;
  option.setWrapMode(QTextOption::WordWrap);
  // As Text lays out with its default rendering: advances unhinted.
  option.setUseDesignMetrics(true);
  layout.setTextOption(option);
  bool fits = true;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    if (line.naturalTextWidth() > width) fits = false;
  }
  layout.endLayout();
  return fits;
}

QFont fontFittingWords(const QString& text, const QFont& base, qreal width, qreal minimumScale) {
  if (width <= 0 || base.pointSizeF() <= 0) return base;
  QFont font = base;
  const qreal drawn = std::round(base.pointSizeF() * 2) / 2;
  font.setPointSizeF(drawn);
  // The trial uses the rounded size, but the caller gets its own font back: 8.625 is tried at 8.5
  // and returned as 8.625.
  if (wordsFit(text, font, width)) return base;
  QFont smaller = base;
  // With base 9.5 and scale 0.8 the floor is 7.6, so 9, 8.5 and 8 are tried.
  for (qreal size = drawn - 0.5; size >= base.pointSizeF() * minimumScale; size -= 0.5) {
    smaller.setPointSizeF(size);
    if (wordsFit(text, smaller, width)) break;
  }
  return smaller;
}

}  // namespace zendrel::design
