/*
 * Clamps and rounds the doubles QML passes to whole byte counts, then has the shared text
 * functions word them.
 */
#include "batch/text_format_singleton.h"

#include <cmath>

#include "platform/format/text_format.h"

namespace zendrel::app {

quint64 TextFormat::byteCount(double value) {
  if (!(value > 0)) return 0;  // also NaN
  const double rounded = std::round(value);
  // Converting a double beyond the range of quint64 is undefined, so this check must come before
  // the cast.
  if (rounded >= 18446744073709551616.0) return 18446744073709551615ULL;  // 2^64 and beyond
  return static_cast<quint64>(rounded);
}

QString TextFormat::bytes(double count) const { return byteText(byteCount(count)); }

QString TextFormat::percent(double before, double after) const {
  return percentText(byteCount(before), byteCount(after));
}

}  // namespace zendrel::app
