/*
 * Evaluates the step response of an under-damped spring and hands it to Qt as a custom easing
 * function.
 */
#include "spring_easing.h"

#include <cmath>
#include <numbers>

namespace zendrel::design {

qreal switchSpringProgress(qreal progress) {
  // Both ends are pinned because at progress 1 the formula is still slightly off 1, which would
  // leave the animation short of its target.
  if (progress <= 0) return 0;
  if (progress >= 1) return 1;
  constexpr qreal response = 0.25;
  constexpr qreal dampingFraction = 0.72;
  const qreal omega = 2 * std::numbers::pi / response;
  const qreal decay = dampingFraction * omega;
  const qreal dampedOmega = omega * std::sqrt(1 - dampingFraction * dampingFraction);
  const qreal t = progress * switchSpringMs / 1000.0;
  return 1 - std::exp(-decay * t) * (std::cos(dampedOmega * t) + decay / dampedOmega * std::sin(dampedOmega * t));
}

QEasingCurve switchSpringCurve() {
  QEasingCurve curve;
  curve.setCustomType(&switchSpringProgress);
  return curve;
}

}  // namespace zendrel::design
