/*
 * Checks the step arithmetic on integers, at range bounds, outside the range and at the limits of
 * the type, and then through the object that QML calls.
 */
#include "step_rule.h"

#include <gtest/gtest.h>

#include <limits>

namespace zendrel::design {
namespace {

TEST(StepRule, AStepThatDoesNotDivideTheRangeStopsAtTheBound) {
  // 1...10 step 4 at 9: plus gives 10, minus then gives 6.
  const std::int64_t up = stepUp(9, 10, 4);
  EXPECT_EQ(up, 10);
  EXPECT_EQ(stepDown(up, 1, 4), 6);
}

TEST(StepRule, AppliesOnlyTheBoundOnTheSideOfTheMove) {
  // One value is stepped both ways. From -3, down gives -7, raised to 1, and up gives 1 unclamped;
  // from -30, up stays at -26 because the lower bound is not applied.
  struct Case {
    const char* what;
    std::int64_t value, expectedDown, expectedUp;
  };
  // Range 1...10, step 4.
  const Case cases[] = {
      {"at the upper bound", 10, 6, 10}, {"at the lower bound", 1, 1, 5},      {"above the range", 15, 11, 10},
      {"below the range", -3, 1, 1},     {"far below the range", -30, 1, -26},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(stepDown(c.value, 1, 4), c.expectedDown);
    EXPECT_EQ(stepUp(c.value, 10, 4), c.expectedUp);
  }
}

TEST(StepRule, SaturatesInsteadOfOverflowing) {
  constexpr auto max = std::numeric_limits<std::int64_t>::max();
  constexpr auto min = std::numeric_limits<std::int64_t>::min();
  // The sum would pass the largest integer, so it must saturate before the bound is compared.
  EXPECT_EQ(stepUp(max - 1, max, 10), max);
  EXPECT_EQ(stepDown(min + 1, min, 10), min);
}

TEST(StepRule, QmlNumbersAreTreatedAsWholeNumbers) {
  VellStepRule rule;
  EXPECT_EQ(rule.up(9, 10, 4), 10);
  EXPECT_EQ(rule.down(10, 1, 4), 6);
  // 2.7 is truncated to 2 before the step, so the result is 3 and not 3.7.
  EXPECT_EQ(rule.up(2.7, 100, 1), 3);
}

}  // namespace
}  // namespace zendrel::design
