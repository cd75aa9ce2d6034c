#pragma once
// The byte and percentage texts every view shows. Sizes are decimal (1 KB = 1000 bytes): below 1,000,000 bytes in
// whole KB, below 10^9 in MB with one decimal, above in GB with two; trailing zeros of the fraction are dropped,
// 0 is "0 KB" and any other count below 1 KB is "1 KB" (a file is never shown as empty). Percentages are rounded
// with halves away from zero, computed in double from the unsigned counts; a saving carries the minus sign U+2212.
//
// The rule a reader would get wrong: the number and the unit come from two places. The number is written by the
// locale (its digit grouping and decimal separator), the unit and where it stands by the installed catalogue, so
// a French interface reads "149 Ko" and a Russian one "1,7 МБ". No caller writes a unit of its own.

#include <QLocale>
#include <QString>

namespace zendrel::app {

enum class ByteUnit { Kilobytes, Megabytes, Gigabytes };

// The unit's abbreviation in the installed language: "KB" in English, "Ko" in French, "КБ" in Russian.
[[nodiscard]] QString byteUnitText(ByteUnit unit);

// In the default locale (digit grouping and decimal separator follow it).
[[nodiscard]] QString byteText(quint64 bytes);
[[nodiscard]] QString byteText(quint64 bytes, const QLocale& locale);

// "−12%" when smaller, "+3%" when larger, "0%" when equal, before is 0, or the change rounds to 0.
[[nodiscard]] QString percentText(quint64 before, quint64 after);

// round((before - after) / before × 100); 0 when before is 0, after is 0, or after is not below before.
[[nodiscard]] int savedPercent(quint64 before, quint64 after);
// round((after - before) / before × 100); 0 when before is 0 or after is not above before.
[[nodiscard]] int grownPercent(quint64 before, quint64 after);
// round(part / whole × 100) with halves away from zero; 0 when whole is 0.
[[nodiscard]] int roundedPercent(quint64 part, quint64 whole);

}  // namespace zendrel::app
