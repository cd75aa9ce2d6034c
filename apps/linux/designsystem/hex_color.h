#pragma once

#include <QColor>
#include <QStringView>

#include <cstdint>

namespace zendrel::design {

// The number a colour text stands for: surrounding punctuation and spaces are dropped, an optional 0x prefix is
// accepted, reading stops at the first character that is not a hex digit, and a number too large for 64 bits
// saturates to all bits set. A text without any digit reads as 0.
std::uint64_t hexColorValue(QStringView text);

// An sRGB colour from the low 24 bits of hexColorValue(text) (red, green, blue) and the given opacity. Never fails:
// unreadable text gives black at that opacity.
QColor colorFromHex(QStringView text, qreal opacity = 1.0);

}  // namespace zendrel::design
