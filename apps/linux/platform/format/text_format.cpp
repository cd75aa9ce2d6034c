#include "platform/format/text_format.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace zendrel::app {

namespace {

// The number with `decimals` places, its trailing fraction zeros (and a bare separator) removed.
QString trimmedNumber(double value, int decimals, const QLocale& locale) {
  QString text = locale.toString(value, 'f', decimals);
  if (decimals == 0) return text;
  const QString point = locale.decimalPoint();
  const qsizetype at = text.lastIndexOf(point);
  if (at < 0) return text;
  const QString zero = locale.zeroDigit();
  qsizetype end = text.size();
  while (end > at + point.size() && text.mid(end - zero.size(), zero.size()) == zero) end -= zero.size();
  if (end == at + point.size()) end = at;
  return text.left(end);
}

// Rounds half away from zero at `decimals` places first, so the unit is chosen from the shown value's magnitude
// only through the thresholds below (999,999 bytes shows as "1,000 KB", not "1 MB").
double roundedTo(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  return std::round(value * scale) / scale;
}

QString withUnit(const QString& number, ByteUnit unit) {
  //: A size on screen and in spoken labels: %1 is the number (already in the user's digits), %2 its unit ("KB",
  //: "MB" or "GB" as translated). Write them as your language does, with a no-break space where a line must not
  //: part them.
  return QCoreApplication::translate("Zendrel", "%1 %2", "a size: number and unit").arg(number, byteUnitText(unit));
}

}  // namespace

QString byteUnitText(ByteUnit unit) {
  switch (unit) {
    case ByteUnit::Kilobytes:
      //: Abbreviation of kilobyte (1,000 bytes) in file sizes, as the user's desktop writes it (French "Ko").
      return QCoreApplication::translate("Zendrel", "KB");
    case ByteUnit::Megabytes:
      //: Abbreviation of megabyte (1,000,000 bytes) in file sizes, as the user's desktop writes it (French "Mo").
      return QCoreApplication::translate("Zendrel", "MB");
    case ByteUnit::Gigabytes:
      //: Abbreviation of gigabyte (10^9 bytes) in file sizes, as the user's desktop writes it (French "Go").
      return QCoreApplication::translate("Zendrel", "GB");
  }
  return {};
}

QString byteText(quint64 bytes) { return byteText(bytes, QLocale()); }

QString byteText(quint64 bytes, const QLocale& locale) {
  if (bytes == 0) return withUnit(locale.toString(0), ByteUnit::Kilobytes);
  const double value = static_cast<double>(bytes);
  if (bytes < 1'000'000ULL) {
    const double kb = std::max(1.0, roundedTo(value / 1e3, 0));
    return withUnit(trimmedNumber(kb, 0, locale), ByteUnit::Kilobytes);
  }
  if (bytes < 1'000'000'000ULL)
    return withUnit(trimmedNumber(roundedTo(value / 1e6, 1), 1, locale), ByteUnit::Megabytes);
  return withUnit(trimmedNumber(roundedTo(value / 1e9, 2), 2, locale), ByteUnit::Gigabytes);
}

int roundedPercent(quint64 part, quint64 whole) {
  if (whole == 0) return 0;
  return static_cast<int>(std::round(static_cast<double>(part) / static_cast<double>(whole) * 100.0));
}

int savedPercent(quint64 before, quint64 after) {
  if (before == 0 || after == 0 || after >= before) return 0;
  return roundedPercent(before - after, before);
}

int grownPercent(quint64 before, quint64 after) {
  if (before == 0 || after <= before) return 0;
  // Growth beyond int range cannot come from real files; clamp rather than overflow the conversion.
  const double percent = std::round(static_cast<double>(after - before) / static_cast<double>(before) * 100.0);
  return percent > 2e9 ? 2'000'000'000 : static_cast<int>(percent);
}

QString percentText(quint64 before, quint64 after) {
  if (before == 0) return QStringLiteral("0%");
  if (after < before) {
    const int saved = roundedPercent(before - after, before);
    if (saved != 0) return QStringLiteral("\u2212%1%").arg(saved);
  } else if (after > before) {
    const int grown = grownPercent(before, after);
    if (grown != 0) return QStringLiteral("+%1%").arg(grown);
  }
  return QStringLiteral("0%");
}

}  // namespace zendrel::app
