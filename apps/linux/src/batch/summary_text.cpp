#include "batch/summary_text.h"

#include <QCoreApplication>

#include "batch/row_text.h"
#include "platform/format/text_format.h"

namespace zendrel::app {

namespace {

bool grew(const SummaryFigures& figures) {
  return sizeGrew(static_cast<double>(figures.before), static_cast<double>(figures.after));
}

}  // namespace

QString summaryCaption(const SummaryFigures& figures) {
  return grew(figures) ? QCoreApplication::translate("Zendrel", "Total change")
                       : QCoreApplication::translate("Zendrel", "Total saved");
}

QString summaryPercentText(const SummaryFigures& figures) {
  if (grew(figures)) return QStringLiteral("+%1%").arg(figures.grownPercent);
  return QStringLiteral("\u2212%1%").arg(figures.displayedPercent);
}

QString summaryDeltaText(const SummaryFigures& figures) {
  if (grew(figures)) return QStringLiteral("+") + byteText(figures.after - figures.before);
  return byteText(figures.after < figures.before ? figures.before - figures.after : 0);
}

QString summaryCountText(const SummaryFigures& figures) {
  //: Finished rows of all rows, e.g. "3 of 10 done".
  return QCoreApplication::translate("Zendrel", "%1 of %2 done").arg(figures.doneCount).arg(figures.rowCount);
}

QString summaryClearHelp(const SummaryFigures& figures) {
  return figures.isRunning ? QCoreApplication::translate("Zendrel", "Available when the batch finishes")
                           : QCoreApplication::translate("Zendrel", "Clear the list");
}

QString summaryRevealHelp(const SummaryFigures& figures) {
  if (figures.revealFolderCount < 2) return QCoreApplication::translate("Zendrel", "Show in File Manager");
  return QCoreApplication::translate("Zendrel", "Results are in several folders — use Reveal on each row.");
}

QString summarySpokenText(const SummaryFigures& figures) {
  const QString delta = summaryDeltaText(figures);
  const QString done = QString::number(figures.doneCount);
  const QString rows = QString::number(figures.rowCount);
  if (grew(figures)) {
    // "grew" says the direction: the bytes are spoken without the sign the bar shows.
    //: Spoken summary of a list that grew: percent, bytes grown, finished rows, all rows.
    return QCoreApplication::translate("Zendrel", "Total grew %1 percent, %2. %3 of %4 done.")
        .arg(QString::number(figures.grownPercent), byteText(figures.after - figures.before), done, rows);
  }
  //: Spoken summary: percent saved, bytes saved, finished rows, all rows.
  return QCoreApplication::translate("Zendrel", "Total saved %1 percent, %2. %3 of %4 done.")
      .arg(QString::number(figures.totalPercent), delta, done, rows);
}

}  // namespace zendrel::app
