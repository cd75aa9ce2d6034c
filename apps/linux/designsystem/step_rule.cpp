/*
 * Moves a whole number by one step, then clamps it to the bound in the direction of travel. The
 * QML methods turn their doubles into 64-bit integers, call these functions and convert the result
 * back.
 */
#include "step_rule.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zendrel::design {
namespace {

std::int64_t saturatingAdd(std::int64_t a, std::int64_t b) {
  std::int64_t result = 0;
  // Signed overflow would be undefined behaviour, so the builtin reports it; a sum can only
  // overflow towards the sign of b.
  if (__builtin_add_overflow(a, b, &result))
    return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
  return result;
}

std::int64_t saturatingSub(std::int64_t a, std::int64_t b) {
  std::int64_t result = 0;
  // Subtracting a positive b can only overflow downwards, hence the limits swapped against the
  // addition.
  if (__builtin_sub_overflow(a, b, &result))
    return b > 0 ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
  return result;
}

// QML numbers are doubles; the stepper works on whole numbers.
std::int64_t toInteger(double value) {
  // Clamping would let NaN through to the cast, which is undefined for it.
  if (std::isnan(value)) return 0;
  // Just below 2^63 (about 9.22e18), so the clamped value fits the cast, infinities included.
  constexpr double limit = 9.2e18;
  return static_cast<std::int64_t>(std::clamp(std::trunc(value), -limit, limit));
}

}  // namespace

std::int64_t stepDown(std::int64_t value, std::int64_t lower, std::int64_t step) {
  return std::max(lower, saturatingSub(value, step));
}

std::int64_t stepUp(std::int64_t value, std::int64_t upper, std::int64_t step) {
  return std::min(saturatingAdd(value, step), upper);
}

}  // namespace zendrel::design

double VellStepRule::down(double value, double lower, double step) const {
  using namespace zendrel::design;
  return static_cast<double>(stepDown(toInteger(value), toInteger(lower), toInteger(step)));
}

double VellStepRule::up(double value, double upper, double step) const {
  using namespace zendrel::design;
  return static_cast<double>(stepUp(toInteger(value), toInteger(upper), toInteger(step)));
}
