/*
 * Turns the totals of a list into the texts and the byte count of its summary bar. Caption,
 * percentage, byte count, prefix and spoken sentence each ask grew() for the direction, so they
 * cannot disagree about growth or saving. No state is kept: the caller passes the totals and the
 * percentages already worked out, and the same input gives the same text in a given language.
 */
#include <QCoreApplication>
#include "mainwindow/summary_text.h"

#include "mainwindow/file_row_text.h"

bool SummaryText::grew(double totalBefore, double totalAfter) const {
  return zendrel::app::rowGrew(totalBefore, totalAfter);
}

QString SummaryText::caption(double totalBefore, double totalAfter) const {
  return grew(totalBefore, totalAfter) ? QCoreApplication::translate("Zendrel", "Total change") : QCoreApplication::translate("Zendrel", "Total saved");
}

QString SummaryText::percentText(double totalBefore, double totalAfter, int grownPercent, int displayedPercent) const {
  // Only the %1 is a place marker; the last % stays as it is, so 12 becomes "+12%".
  if (grew(totalBefore, totalAfter)) return QStringLiteral("+%1%").arg(grownPercent);
  return QStringLiteral("\u2212%1%").arg(displayedPercent);
}

double SummaryText::bytesDelta(double totalBefore, double totalAfter) const {
  if (grew(totalBefore, totalAfter)) return totalAfter - totalBefore;
  // The result is not negative: 1000 to 700 gives 300, and equal totals give 0.
  return totalAfter < totalBefore ? totalBefore - totalAfter : 0;
}

QString SummaryText::bytesPrefix(double totalBefore, double totalAfter) const {
  return grew(totalBefore, totalAfter) ? QStringLiteral("+") : QString();
}

QString SummaryText::countText(int doneCount, int rowCount) const {
  //: Finished rows of all rows, e.g. "3 of 10 done".
  return QCoreApplication::translate("Zendrel", "%1 of %2 done").arg(doneCount).arg(rowCount);
}

QString SummaryText::clearHelp(bool isRunning) const {
  return isRunning ? QCoreApplication::translate("Zendrel", "Available when the batch finishes") : QCoreApplication::translate("Zendrel", "Clear the list");
}

QString SummaryText::revealHelp(int revealFolderCount) const {
  // No folder and one folder share this text; from two on, a single reveal could not show every
  // result.
  if (revealFolderCount < 2) return QCoreApplication::translate("Zendrel", "Show in File Manager");
  return QCoreApplication::translate("Zendrel", "Results are in several folders — use Reveal on each row.");
}

QString SummaryText::spokenText(double totalBefore, double totalAfter, int totalPercent, int grownPercent,
                                const QString& deltaText, int doneCount, int rowCount) const {
  // The four values go in with one arg() call, which replaces the markers in a single pass. A
  // percent sign and digit inside deltaText would therefore not be taken for a marker, as could
  // happen with chained calls.
  if (grew(totalBefore, totalAfter)) {
    //: Spoken summary of a list that grew: percent, bytes grown, finished rows, all rows.
    return QCoreApplication::translate("Zendrel", "Total grew %1 percent, %2. %3 of %4 done.")
        .arg(QString::number(grownPercent), deltaText, QString::number(doneCount), QString::number(rowCount));
  }
  //: Spoken summary: percent saved, bytes saved, finished rows, all rows.
  return QCoreApplication::translate("Zendrel", "Total saved %1 percent, %2. %3 of %4 done.")
      .arg(QString::number(totalPercent), deltaText, QString::number(doneCount), QString::number(rowCount));
}
