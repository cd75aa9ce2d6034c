#pragma once
// The texts and tone of one results row, which the list model publishes as roles. A row "grew" when its source had
// bytes and the result is larger; otherwise it shows its saving, even at 0 bytes before ("−0%"). Every placeholder
// is filled in one pass, so a file name containing "%1" stays as it is.

#include <QString>

#include "batch/file_item.h"

namespace zendrel::app {

// Whether a size (a row's or the list's total) grew: it had bytes before and has more after.
[[nodiscard]] bool sizeGrew(double bytesBefore, double bytesAfter);

// The caption of the row's winner ("Quality 82"), trimmed before describing; empty for none.
[[nodiscard]] QString rowCaption(const FileItem& item);
// The grey line under the name: the winner's caption when done, "already minimal" when skipped, else nothing.
[[nodiscard]] QString rowToolText(const FileItem& item);
// "Tool: " and the raw winner (trimmed); nothing for an empty winner or "original".
[[nodiscard]] QString rowToolHelp(const FileItem& item);
// "+150%" when the file grew, else "−63%" (minus sign U+2212).
[[nodiscard]] QString rowPercentText(const FileItem& item);
// The palette token of that text: "subtext" when grown, "savings" from 45% saved, else "goodDot".
[[nodiscard]] QString rowPercentTone(const FileItem& item);
// The error message as the route gave it (the engine's own text, or the platform codecs' translated one), or
// "Error" when the failure came without one.
[[nodiscard]] QString rowErrorText(const FileItem& item);
// The sentence a screen reader speaks for the row.
[[nodiscard]] QString rowSpokenText(const FileItem& item);

}  // namespace zendrel::app
