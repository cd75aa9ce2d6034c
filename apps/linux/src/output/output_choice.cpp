/*
 * Converts the output choice to and from its stored text and turns a resolved output into the
 * engine's mode. Keeping a copy is the fallback on the way out, while unknown text on the way in
 * is reported as nullopt.
 */
#include "output/output_choice.h"

#include "platform/files/file_names.h"

namespace zendrel::app {

QString outputChoiceText(OutputChoice choice) {
  switch (choice) {
    case OutputChoice::KeepCopy: return QStringLiteral("keepCopy");
    case OutputChoice::Overwrite: return QStringLiteral("overwrite");
    case OutputChoice::Folder: return QStringLiteral("folder");
  }
  return QStringLiteral("keepCopy");
}

std::optional<OutputChoice> outputChoiceFromText(const QString& text) {
  if (text == QLatin1String("keepCopy")) return OutputChoice::KeepCopy;
  if (text == QLatin1String("overwrite")) return OutputChoice::Overwrite;
  if (text == QLatin1String("folder")) return OutputChoice::Folder;
  return std::nullopt;
}

zendrel::OutputMode ResolvedOutput::outputMode() const {
  switch (choice) {
    case OutputChoice::Overwrite: return zendrel::OutputMode::inPlace();
    case OutputChoice::Folder:
      // The folder's bytes travel in the mode; the engine is handed a mode with a folder only when that is text.
      if (folder) return zendrel::OutputMode::intoFolder(folder->bytes().toStdString());
      // A folder choice without a path leaves the switch here and ends as a copy beside the
      // source, so a missing folder does not lead to replaced originals.
      break;
    case OutputChoice::KeepCopy: break;
  }
  return keepCopyMode();
}

zendrel::OutputMode keepCopyMode() { return zendrel::OutputMode::copyWithSuffix(kCopySuffix.toStdString()); }

}  // namespace zendrel::app
