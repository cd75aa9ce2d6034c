/*
 * Turns loosely written hex text into a colour in two steps. hexColorValue() trims the text and
 * scans it into a 64-bit number, and colorFromHex() cuts the low three bytes out of that number.
 * No state is kept and no failure is reported, so unreadable text and a real zero look the same to
 * the caller.
 */
#include "hex_color.h"

#include <QChar>
#include <QList>

#include <algorithm>
#include <limits>

namespace zendrel::design {
namespace {

bool isLetterMarkOrDigit(char32_t c) { return QChar::isLetterOrNumber(c) || QChar::isMark(c); }

int hexDigit(char32_t c) {
  if (c >= '0' && c <= '9') return static_cast<int>(c - '0');
  if (c >= 'a' && c <= 'f') return static_cast<int>(c - 'a' + 10);
  if (c >= 'A' && c <= 'F') return static_cast<int>(c - 'A' + 10);
  return -1;
}

}  // namespace

std::uint64_t hexColorValue(QStringView text) {
  // Whole code points, because a surrogate half is no letter and the trim would drop it.
  const QList<uint> codePoints = text.toUcs4();
  qsizetype begin = 0;
  qsizetype end = codePoints.size();
  while (begin < end && !isLetterMarkOrDigit(codePoints[begin])) ++begin;
  while (end > begin && !isLetterMarkOrDigit(codePoints[end - 1])) --end;

  qsizetype i = begin;
  if (end - i >= 2 && codePoints[i] == '0' && (codePoints[i + 1] == 'x' || codePoints[i + 1] == 'X')) i += 2;

  constexpr std::uint64_t allBits = std::numeric_limits<std::uint64_t>::max();
  // "1" and sixteen zeros: after sixteen digits value is 2^60, above allBits >> 4, so the
  // seventeenth saturates it.
  std::uint64_t value = 0;
  for (; i < end; ++i) {
    const int digit = hexDigit(codePoints[i]);
    if (digit < 0) break;
    // Saturate like the platform scanner did and keep consuming digits.
    if (value > (allBits >> 4)) {
      value = allBits;
    } else if (value != allBits) {
      value = (value << 4) | static_cast<std::uint64_t>(digit);
    }
  }
  return value;
}

QColor colorFromHex(QStringView text, qreal opacity) {
  const std::uint64_t value = hexColorValue(text);
  const auto channel = [value](int shift) { return static_cast<qreal>((value >> shift) & 0xFF) / 255.0; };
  return QColor::fromRgbF(static_cast<float>(channel(16)), static_cast<float>(channel(8)),
                          static_cast<float>(channel(0)), static_cast<float>(std::clamp<qreal>(opacity, 0.0, 1.0)));
}

}  // namespace zendrel::design
