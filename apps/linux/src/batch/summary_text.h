#pragma once
// The texts of the summary bar under the results, which the main window's model publishes, from the list's totals
// (sums over finished rows). The list "grew" when it had bytes before and has more after; then the bar shows the
// growth with "+", otherwise the saving with the minus sign U+2212 (also "−0%" for a list with nothing finished).

#include <QString>
#include <QtGlobal>

namespace zendrel::app {

struct SummaryFigures {
  quint64 before = 0;
  quint64 after = 0;
  int totalPercent = 0;
  int grownPercent = 0;
  // The saving as the bar shows it while it counts up to totalPercent.
  int displayedPercent = 0;
  int doneCount = 0;
  int rowCount = 0;
  int revealFolderCount = 0;
  bool isRunning = false;
};

// "Total change" when the list grew, else "Total saved".
[[nodiscard]] QString summaryCaption(const SummaryFigures& figures);
// "+150%" from the grown percent, else "−40%" from the displayed percent.
[[nodiscard]] QString summaryPercentText(const SummaryFigures& figures);
// The bytes beside the percentage: "+" and the growth, else the bytes saved (0 when none).
[[nodiscard]] QString summaryDeltaText(const SummaryFigures& figures);
[[nodiscard]] QString summaryCountText(const SummaryFigures& figures);
[[nodiscard]] QString summaryClearHelp(const SummaryFigures& figures);
[[nodiscard]] QString summaryRevealHelp(const SummaryFigures& figures);
// The sentence a screen reader speaks for the bar.
[[nodiscard]] QString summarySpokenText(const SummaryFigures& figures);

}  // namespace zendrel::app
