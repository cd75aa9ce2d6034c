#pragma once
// The short caption under a finished row, made from the winner text of the engine or of the platform route
// ("libjpeg-turbo:q82" -> "Quality 82", "convert:webp" -> "Converted to WebP", "pngopt" -> "Lossless").
// Any text gives a caption, possibly empty; nothing here throws. Comparisons are exact and case-sensitive;
// callers that show a row trim the winner with trimmed() first (spaces and tabs only, for the caption and the
// tool's tooltip alike).

#include <QCoreApplication>
#include <QString>

#include <optional>

namespace zendrel::app {

class WinnerDescription {
  Q_DECLARE_TR_FUNCTIONS(WinnerDescription)

 public:
  // The winner without spaces and tabs at either end (other white space stays).
  [[nodiscard]] static QString trimmed(const QString& winner);
  // Empty for "", "original" and "cancelled".
  [[nodiscard]] static QString describe(const QString& winner);
  // After trimming spaces and tabs: begins with "convert:" or contains "→".
  [[nodiscard]] static bool isConversion(const QString& winner);
  // The display name of a format word ("jpg" -> "JPEG", "heif" -> "HEIC"); any other word upper-cased.
  [[nodiscard]] static QString formatName(const QString& text);
  // The quality of a winner whose last ":"-piece is "q" and a whole number from 0 to 100 (one sign allowed).
  [[nodiscard]] static std::optional<int> quality(const QString& winner);

 private:
  [[nodiscard]] static QString converted(const QString& target);
};

}  // namespace zendrel::app
