/*
 * Turns the engine's winner string into a short translated caption. The tests in describe run from
 * specific to general and the first match decides, so their order is part of the result:
 * conversions come first, then exact tool names, then prefixes and the quality suffix, and last a
 * general caption. The helpers work on the string alone and keep no state.
 */
#include "batch/winner_description.h"
#include <QCoreApplication>

#include <QStringList>

#include <array>

#include "seams/engine_formats.h"

namespace zendrel::app {

namespace {

const QString kArrow = QStringLiteral("\u2192");
const QString kConvertPrefix = QStringLiteral("convert:");

bool isLosslessTool(const QString& winner) {
  static const std::array<QLatin1String, 9> tools = {
      QLatin1String("pngopt"),          QLatin1String("jpegtran:optimize"), QLatin1String("libwebp:lossless"),
      QLatin1String("tiff:deflate"),    QLatin1String("gif:reencode"),      QLatin1String("gif:min-palette"),
      QLatin1String("gif:inter-frame"), QLatin1String("ico:reencode"),      QLatin1String("svgnorm"),
  };
  for (const QLatin1String& tool : tools)
    if (winner == tool) return true;
  return false;
}

}  // namespace

QString WinnerDescription::describe(const QString& winner) {
  // An empty result means there is nothing to caption: the file was not changed.
  if (winner.isEmpty() || winner == QLatin1String("original") || winner == QLatin1String("cancelled")) return {};
  const qsizetype arrow = winner.lastIndexOf(kArrow);
  if (arrow >= 0) return converted(winner.mid(arrow + kArrow.size()));
  if (winner.startsWith(kConvertPrefix)) return converted(winner.mid(kConvertPrefix.size()));
  if (isLosslessTool(winner)) return QCoreApplication::translate("Zendrel", "Lossless");
  if (winner == QLatin1String("jpegtran:progressive"))
    return QCoreApplication::translate("Zendrel", "Lossless \u00b7 progressive");
  // Tested before the quality, so a quantizer result ending in ":q80" still reads as fewer colors.
  if (winner.startsWith(QLatin1String("quantizer+"))) return QCoreApplication::translate("Zendrel", "Fewer colors");
  if (winner == QLatin1String("resized")) return QCoreApplication::translate("Zendrel", "Resized");
  if (const std::optional<int> q = quality(winner)) {
    //: The caption of a file re-encoded at a lossy quality, for example "Quality 82".
    return QCoreApplication::translate("Zendrel", "Quality %1").arg(*q);
  }
  // Reached only when no quality could be read: "ImageIO:q80" has already become "Quality 80".
  if (winner.startsWith(QLatin1String("ImageIO:")) || winner.startsWith(QLatin1String("CoreImage:")))
    return QCoreApplication::translate("Zendrel", "Re-encoded");
  return QCoreApplication::translate("Zendrel", "Optimized");
}

// Strips spaces and tabs only; line breaks stay, unlike with QString::trimmed.
QString WinnerDescription::trimmed(const QString& winner) {
  qsizetype begin = 0;
  qsizetype end = winner.size();
  auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
  while (begin < end && blank(winner.at(begin))) ++begin;
  while (end > begin && blank(winner.at(end - 1))) --end;
  return winner.mid(begin, end - begin);
}

bool WinnerDescription::isConversion(const QString& winner) {
  const QString text = trimmed(winner);
  return text.startsWith(kConvertPrefix) || text.contains(kArrow);
}

QString WinnerDescription::formatName(const QString& text) {
  // "raw" and "img" upper-cased are their display names too.
  const std::optional<zendrel::Format> format = formatNamed(text);
  return format ? formatDisplay(*format) : text.toUpper();
}

// Reads the last non-empty piece between colons: "jpeg:q82" and "jpeg:q82:" both give 82, while
// "q82:jpeg" gives none.
std::optional<int> WinnerDescription::quality(const QString& winner) {
  const QStringList pieces = winner.split(QLatin1Char(':'), Qt::SkipEmptyParts);
  if (pieces.isEmpty()) return std::nullopt;
  const QString& last = pieces.last();
  if (!last.startsWith(QLatin1Char('q'))) return std::nullopt;
  QStringView number = QStringView(last).mid(1);
  bool negative = false;
  if (!number.isEmpty() && (number.front() == QLatin1Char('+') || number.front() == QLatin1Char('-'))) {
    // The sign is taken off before the digits are read, so "q-0" gives 0 and "q-5" falls out of
    // range.
    negative = number.front() == QLatin1Char('-');
    number = number.mid(1);
  }
  if (number.isEmpty()) return std::nullopt;
  // Any length of digits reads; only the range decides. The value saturates above 100 so it cannot overflow.
  int value = 0;
  for (const QChar c : number) {
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
    // For "12345" the value goes 1, 12, 123 and then stays, which is enough to reject it. The loop
    // still runs on, so a later non-digit is noticed. The value cannot exceed 1009.
    if (value <= 100) value = value * 10 + (c.unicode() - u'0');
  }
  if (negative) value = -value;
  if (value < 0 || value > 100) return std::nullopt;
  return value;
}

QString WinnerDescription::converted(const QString& target) {
  // The text after an arrow can carry the prefix again, so it is removed here as well. Only the
  // first piece names the format: "convert:webp:q80" leaves "webp".
  QString rest = target.startsWith(kConvertPrefix) ? target.mid(kConvertPrefix.size()) : target;
  const QStringList pieces = rest.split(QLatin1Char(':'), Qt::SkipEmptyParts);
  if (!pieces.isEmpty()) rest = pieces.first();
  //: The caption of a converted file, for example "Converted to WebP".
  return QCoreApplication::translate("Zendrel", "Converted to %1").arg(formatName(rest));
}

}  // namespace zendrel::app
