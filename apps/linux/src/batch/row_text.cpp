#include "batch/row_text.h"

#include <QCoreApplication>

#include "batch/winner_description.h"
#include "platform/format/text_format.h"

namespace zendrel::app {

namespace {

bool rowGrew(const FileItem& item) {
  return sizeGrew(static_cast<double>(item.bytesBefore), static_cast<double>(item.bytesAfter));
}

}  // namespace

bool sizeGrew(double bytesBefore, double bytesAfter) { return bytesBefore > 0 && bytesBefore < bytesAfter; }

QString rowCaption(const FileItem& item) {
  return WinnerDescription::describe(WinnerDescription::trimmed(item.winner));
}

QString rowToolText(const FileItem& item) {
  switch (item.status) {
    case FileStatus::Done: return rowCaption(item);
    case FileStatus::Skipped:
      //: Tool line of a file that could not be made smaller.
      return QCoreApplication::translate("Zendrel", "already minimal");
    default: return {};
  }
}

QString rowToolHelp(const FileItem& item) {
  const QString trimmed = WinnerDescription::trimmed(item.winner);
  if (trimmed.isEmpty() || trimmed == QLatin1String("original")) return {};
  //: Tooltip naming the encoder that produced the result, e.g. "Tool: libwebp:lossless".
  return QCoreApplication::translate("Zendrel", "Tool: %1").arg(trimmed);
}

QString rowPercentText(const FileItem& item) {
  if (rowGrew(item)) return QStringLiteral("+%1%").arg(item.percentGrown());
  return QStringLiteral("\u2212%1%").arg(item.percentSaved());
}

QString rowPercentTone(const FileItem& item) {
  if (rowGrew(item)) return QStringLiteral("subtext");
  return item.percentSaved() >= 45 ? QStringLiteral("savings") : QStringLiteral("goodDot");
}

QString rowErrorText(const FileItem& item) {
  const QString message = item.errorMessage.value_or(QString());
  //: Shown in place of a failed file's error message when it has none.
  return message.isEmpty() ? QCoreApplication::translate("Zendrel", "Error") : message;
}

QString rowSpokenText(const FileItem& item) {
  const QString& name = item.displayName;
  switch (item.status) {
    case FileStatus::Queued:
      //: Spoken row; %1 is the file name.
      return QCoreApplication::translate("Zendrel", "%1, queued").arg(name);
    case FileStatus::Compressing: return QCoreApplication::translate("Zendrel", "%1, compressing").arg(name);
    case FileStatus::Done: {
      const QString format = uiFormatLabel(item.uiFormat);
      const QString before = byteText(item.bytesBefore);
      const QString after = byteText(item.bytesAfter);
      if (rowGrew(item)) {
        //: Spoken row of a file that grew: name, format, size before, size after, percent, tool caption.
        return QCoreApplication::translate("Zendrel", "%1, %2, from %3 to %4, %5 percent larger, %6")
            .arg(name, format, before, after, QString::number(item.percentGrown()), rowCaption(item));
      }
      //: Spoken row of a finished file: name, format, size before, size after, percent saved, tool caption.
      return QCoreApplication::translate("Zendrel", "%1, %2, from %3 to %4, saved %5 percent, %6")
          .arg(name, format, before, after, QString::number(item.percentSaved()), rowCaption(item));
    }
    case FileStatus::Skipped: return QCoreApplication::translate("Zendrel", "%1, already optimal").arg(name);
    case FileStatus::Error: {
      const QString message = item.errorMessage.value_or(QString());
      //: Spoken in place of the error message of a failed file that has none.
      const QString said = message.isEmpty() ? QCoreApplication::translate("Zendrel", "unknown") : message;
      //: Spoken row of a failed file; %2 is the error message.
      return QCoreApplication::translate("Zendrel", "%1, error: %2").arg(name, said);
    }
    case FileStatus::Cancelled: return QCoreApplication::translate("Zendrel", "%1, cancelled").arg(name);
  }
  return name;
}

}  // namespace zendrel::app
