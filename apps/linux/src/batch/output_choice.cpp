/*
 * Maps an output choice to its stored text and back. Both functions spell the texts out
 * separately, so a new choice needs a line in each: a text known only to outputChoiceText() would
 * read back as nullopt.
 */
#include "batch/output_choice.h"

namespace zendrel::app {

QString outputChoiceText(OutputChoice choice) {
  switch (choice) {
    case OutputChoice::KeepCopy:
      return QStringLiteral("keepCopy");
    case OutputChoice::Overwrite:
      return QStringLiteral("overwrite");
    case OutputChoice::Folder:
      return QStringLiteral("folder");
  }
  return QStringLiteral("keepCopy");
}

std::optional<OutputChoice> outputChoiceFromText(const QString& text) {
  if (text == QLatin1String("keepCopy")) return OutputChoice::KeepCopy;
  if (text == QLatin1String("overwrite")) return OutputChoice::Overwrite;
  if (text == QLatin1String("folder")) return OutputChoice::Folder;
  return std::nullopt;
}

}  // namespace zendrel::app
