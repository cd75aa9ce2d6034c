#include "watch/watch_detail.h"

#include <QCoreApplication>

#include "batch/job_recipe.h"
#include "platform/format/text_format.h"

namespace zendrel::app {

QString watchDetailText(const zendrel::FileResult& result) {
  const JobOutcome outcome = JobRecipe::outcome(result);
  if (outcome == JobOutcome::failed)
    //: An activity line of a watched folder; the argument is the engine's error text.
    return QCoreApplication::translate("Zendrel", "Error: %1").arg(QString::fromStdString(*result.error));
  if (outcome == JobOutcome::wrote) {
    // Rounded, so a tiny saving reads "−0%": the sign says the file did get smaller.
    return QStringLiteral("\u2212%1% \u00B7 %2 \u2192 %3")
        .arg(savedPercent(result.bytesBefore, result.bytesAfter))
        .arg(byteText(result.bytesBefore), byteText(result.bytesAfter));
  }
  return QCoreApplication::translate("Zendrel", "Already optimal");
}

}  // namespace zendrel::app
