#include "word_fit.h"

#include <QGuiApplication>
#include <QTextLayout>
#include <QTextOption>

#include <gtest/gtest.h>

#include <cmath>

namespace zendrel::design {
namespace {

// The width of `text` on one line, as Text measures it.
qreal oneLine(const QString& text, const QFont& font) {
  QTextLayout layout(text, font);
  QTextOption option;
  option.setUseDesignMetrics(true);
  layout.setTextOption(option);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  line.setLineWidth(1e6);
  layout.endLayout();
  return line.naturalTextWidth();
}

QFont sized(qreal points) {
  QFont font = QGuiApplication::font();
  font.setPointSizeF(points);
  return font;
}

const QString kName = QStringLiteral("Media społecznościowe");
const QString kLongWord = QStringLiteral("społecznościowe");

TEST(WordFit, TextWhoseWordsFitKeepsItsSizeHoweverManyLinesItTakes) {
  const QFont base = sized(9.5);
  const qreal word = oneLine(kLongWord, base);
  ASSERT_GT(oneLine(kName, base), word + 10) << "the name must need two lines";
  for (const qreal width : {word + 0.5, word + 20, oneLine(kName, base) + 1}) {
    SCOPED_TRACE(width);
    EXPECT_TRUE(wordsFit(kName, base, width));
    EXPECT_EQ(fontFittingWords(kName, base, width, 0.85), base);
  }
}

TEST(WordFit, WordTooWideMakesTheTextSmallerByHalfPointsUntilItFits) {
  const QFont base = sized(9.5);
  const qreal width = oneLine(kLongWord, base) - 1;
  EXPECT_FALSE(wordsFit(kName, base, width));
  const QFont fitted = fontFittingWords(kName, base, width, 0.8);
  EXPECT_LT(fitted.pointSizeF(), 9.5);
  EXPECT_DOUBLE_EQ(std::fmod(fitted.pointSizeF(), 0.5), 0.0) << "Text draws half points";
  EXPECT_TRUE(wordsFit(kName, fitted, width));
  EXPECT_FALSE(wordsFit(kName, sized(fitted.pointSizeF() + 0.5), width)) << "the largest size that fits";
  // Everything else of the font stays.
  QFont bold = base;
  bold.setWeight(QFont::DemiBold);
  EXPECT_EQ(fontFittingWords(kName, bold, width, 0.8).weight(), QFont::DemiBold);
}

TEST(WordFit, SizeBetweenHalfPointsIsJudgedAtTheSizeTextDraws) {
  // 8.625 points is drawn at 8.5: a word too wide at 8.625 but not at 8.5 fits as drawn, and keeps the size.
  const QFont base = sized(8.625);
  const qreal asGiven = oneLine(kLongWord, base);
  const qreal asDrawn = oneLine(kLongWord, sized(8.5));
  ASSERT_LT(asDrawn, asGiven);
  const qreal width = (asGiven + asDrawn) / 2;
  ASSERT_FALSE(wordsFit(kLongWord, base, width));
  EXPECT_EQ(fontFittingWords(kLongWord, base, width, 0.85), base);
}

TEST(WordFit, NeverSmallerThanTheFloor) {
  const QFont base = sized(10);
  const QFont fitted = fontFittingWords(kName, base, 20, 0.86);
  EXPECT_DOUBLE_EQ(fitted.pointSizeF(), 9.0) << "the smallest half point at or above 8.6";
  EXPECT_FALSE(wordsFit(kName, fitted, 20));
  // A floor above the next step leaves the size as it is.
  EXPECT_EQ(fontFittingWords(kName, base, 20, 0.99), base);
}

TEST(WordFit, NothingToFitYet) {
  const QFont base = sized(9.5);
  EXPECT_EQ(fontFittingWords(kName, base, 0, 0.85), base) << "a width not laid out yet";
  QFont pixels = QGuiApplication::font();
  pixels.setPixelSize(13);
  EXPECT_EQ(fontFittingWords(kName, pixels, 30, 0.85), pixels);
  EXPECT_EQ(fontFittingWords(QString(), base, 30, 0.85), base);
}

TEST(WordFit, ScriptsWithoutSpacesBreakBetweenCharacters) {
  // Any two Han characters may be parted: a narrow column wraps them and keeps the size.
  const QString han = QStringLiteral("默认无损支持现代格式");
  const QFont base = sized(9.5);
  const qreal width = oneLine(han.left(3), base) + 1;
  EXPECT_TRUE(wordsFit(han, base, width));
  EXPECT_EQ(fontFittingWords(han, base, width, 0.85), base);
  // Line breaks in the text are kept.
  EXPECT_TRUE(wordsFit(QStringLiteral("Media\nspołecznościowe"), base, oneLine(kLongWord, base) + 1));
}

}  // namespace
}  // namespace zendrel::design
