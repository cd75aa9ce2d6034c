#pragma once

#include <QEasingCurve>

namespace zendrel::design {

// The switch's spring (response 0.25 s, damping fraction 0.72) as an easing curve over switchSpringMs: an
// under-damped step response that overshoots slightly and has settled to within 0.1% by the end.
inline constexpr int switchSpringMs = 400;
qreal switchSpringProgress(qreal progress);
QEasingCurve switchSpringCurve();

}  // namespace zendrel::design
