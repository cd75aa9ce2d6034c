#include <QCoreApplication>
#include "mainwindow/file_row_text.h"

#include "batch/winner_description.h"

namespace zendrel::app {

bool rowGrew(double bytesBefore, double bytesAfter) { return bytesBefore > 0 && bytesBefore < bytesAfter; }

}  // namespace zendrel::app

using zendrel::app::RowStatus;

QString FileRowText::toolText(int status, const QString& caption) const {
  switch (static_cast<RowStatus>(status)) {
    case RowStatus::Done:
      return caption;
    case RowStatus::Skipped:
      //: Tool line of a file that could not be made smaller.
      return QCoreApplication::translate("Zendrel", "already minimal");
    default:
      return {};
  }
}

QString FileRowText::toolHelp(const QString& winner) const {
  const QString trimmed = zendrel::app::WinnerDescription::trimmed(winner);
  if (trimmed.isEmpty() || trimmed == QLatin1String("original")) return {};
  //: Tooltip naming the encoder that produced the result, e.g. "Tool: libwebp:lossless".
  return QCoreApplication::translate("Zendrel", "Tool: %1").arg(trimmed);
}

bool FileRowText::grew(double bytesBefore, double bytesAfter) const {
  return zendrel::app::rowGrew(bytesBefore, bytesAfter);
}

QString FileRowText::percentText(double bytesBefore, double bytesAfter, int percentSaved, int percentGrown) const {
  if (zendrel::app::rowGrew(bytesBefore, bytesAfter)) return QStringLiteral("+%1%").arg(percentGrown);
  return QStringLiteral("\u2212%1%").arg(percentSaved);
}

QString FileRowText::percentToken(double bytesBefore, double bytesAfter, int percentSaved) const {
  if (zendrel::app::rowGrew(bytesBefore, bytesAfter)) return QStringLiteral("subtext");
  return percentSaved >= 45 ? QStringLiteral("savings") : QStringLiteral("goodDot");
}

QString FileRowText::errorText(const QString& errorMessage) const {
  //: Shown in place of a failed file's error message when it has none.
  return errorMessage.isEmpty() ? QCoreApplication::translate("Zendrel", "Error") : errorMessage;
}

QString FileRowText::cancelName(const QString& displayName) const {
  //: Spoken name of a row's cancel button; %1 is the file name.
  return QCoreApplication::translate("Zendrel", "Cancel %1").arg(displayName);
}

QString FileRowText::unknownError() const {
  //: Spoken in place of the error message of a failed file that has none.
  return QCoreApplication::translate("Zendrel", "unknown");
}

QString FileRowText::spokenText(int status, const QString& displayName, const QString& formatLabel,
                                const QString& bytesBeforeText, const QString& bytesAfterText, double bytesBefore,
                                double bytesAfter, int percentSaved, int percentGrown, const QString& caption,
                                const QString& errorMessage) const {
  switch (static_cast<RowStatus>(status)) {
    case RowStatus::Queued:
      //: Spoken row; %1 is the file name.
      return QCoreApplication::translate("Zendrel", "%1, queued").arg(displayName);
    case RowStatus::Compressing:
      return QCoreApplication::translate("Zendrel", "%1, compressing").arg(displayName);
    case RowStatus::Done:
      if (zendrel::app::rowGrew(bytesBefore, bytesAfter)) {
        //: Spoken row of a file that grew: name, format, size before, size after, percent, tool caption.
        return QCoreApplication::translate("Zendrel", "%1, %2, from %3 to %4, %5 percent larger, %6")
            .arg(displayName, formatLabel, bytesBeforeText, bytesAfterText, QString::number(percentGrown), caption);
      }
      //: Spoken row of a finished file: name, format, size before, size after, percent saved, tool caption.
      return QCoreApplication::translate("Zendrel", "%1, %2, from %3 to %4, saved %5 percent, %6")
          .arg(displayName, formatLabel, bytesBeforeText, bytesAfterText, QString::number(percentSaved), caption);
    case RowStatus::Skipped:
      return QCoreApplication::translate("Zendrel", "%1, already optimal").arg(displayName);
    case RowStatus::Error:
      //: Spoken row of a failed file; %2 is the error message.
      return QCoreApplication::translate("Zendrel", "%1, error: %2").arg(displayName, errorMessage.isEmpty() ? unknownError() : errorMessage);
    case RowStatus::Cancelled:
      return QCoreApplication::translate("Zendrel", "%1, cancelled").arg(displayName);
  }
  return displayName;
}
