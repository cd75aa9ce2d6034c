/*
 * Pins down the wrapping rule by checking measured sizes and placed corners against hand-computed
 * values, including empty input, exact fits, overhang and shifted bounds.
 */
#include "flow_layout.h"

#include <gtest/gtest.h>

#include <vector>

namespace zendrel::design {
namespace {

TEST(FlowLayout, EmptyHasNoHeightAndTheProposedWidth) {
  EXPECT_EQ(flowSizeThatFits({}, 8, 100.0), QSizeF(100, 0));
  EXPECT_EQ(flowSizeThatFits({}, 8, std::nullopt), QSizeF(0, 0));
  EXPECT_TRUE(flowPlace({}, 8, QRectF(0, 0, 100, 0)).empty());
}

TEST(FlowLayout, WrapsWhenTheNextChildWouldPassTheRightEdge) {
  const std::vector<QSizeF> children{{40, 20}, {40, 30}, {40, 10}};
  // The second child ends at 88 and the third would end at 96 + 40 = 136, so it wraps to y = 30 +
  // 8, below the taller of the first two.
  EXPECT_EQ(flowSizeThatFits(children, 8, 100.0), QSizeF(100, 30 + 8 + 10));
  EXPECT_EQ(flowPlace(children, 8, QRectF(0, 0, 100, 48)), (std::vector<QPointF>{{0, 0}, {48, 0}, {0, 38}}));
}

TEST(FlowLayout, WithoutAWidthAllChildrenShareOneRowPlusATrailingSpacing) {
  const std::vector<QSizeF> children{{40, 20}, {40, 30}, {40, 10}};
  EXPECT_EQ(flowSizeThatFits(children, 8, std::nullopt), QSizeF(3 * 40 + 3 * 8, 30));
}

TEST(FlowLayout, AChildEndingExactlyOnTheEdgeStaysInTheRow) {
  const std::vector<QSizeF> children{{46, 10}, {46, 10}, {1, 10}};
  // The second child ends at 54 + 46 = 100, which is allowed; the third would end at 109.
  EXPECT_EQ(flowPlace(children, 8, QRectF(0, 0, 100, 100)), (std::vector<QPointF>{{0, 0}, {54, 0}, {0, 18}}));
}

TEST(FlowLayout, ATooWideChildStandsAloneAndOverhangs) {
  const std::vector<QSizeF> children{{150, 20}, {30, 10}, {30, 10}};
  EXPECT_EQ(flowPlace(children, 8, QRectF(0, 0, 100, 100)), (std::vector<QPointF>{{0, 0}, {0, 28}, {38, 28}}));
  EXPECT_EQ(flowSizeThatFits(children, 8, 100.0), QSizeF(100, 20 + 8 + 10));
}

TEST(FlowLayout, ZeroWidthPutsEveryChildOnItsOwnRow) {
  const std::vector<QSizeF> children{{10, 5}, {10, 6}, {10, 7}};
  // Each y adds the previous row's height and the spacing: 0, then 5 + 2 = 7, then 7 + 6 + 2 = 15.
  EXPECT_EQ(flowPlace(children, 2, QRectF(0, 0, 0, 0)), (std::vector<QPointF>{{0, 0}, {0, 7}, {0, 15}}));
  EXPECT_EQ(flowSizeThatFits(children, 2, 0.0), QSizeF(0, 5 + 2 + 6 + 2 + 7));
}

TEST(FlowLayout, PlacesRelativeToTheBoundsOrigin) {
  const std::vector<QSizeF> children{{40, 20}, {40, 30}, {40, 10}};
  // The right edge is 110, not 100, and the second row starts at 5 + 30 + 8 = 43.
  EXPECT_EQ(flowPlace(children, 8, QRectF(10, 5, 100, 48)), (std::vector<QPointF>{{10, 5}, {58, 5}, {10, 43}}));
}

}  // namespace
}  // namespace zendrel::design
