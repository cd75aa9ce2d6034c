#include "shell/damaged_preferences_notice.h"

#include <QCoreApplication>
#include <QDir>

namespace zendrel::app {

Alert damagedPreferencesAlert(const QString& keptAs) {
  Alert alert;
  //: The title of the alert shown at start when the settings file could not be read.
  alert.title = QCoreApplication::translate("Zendrel", "Your settings could not be read");
  //: %1 is the full path of the damaged settings file, kept under a new name.
  alert.message = QCoreApplication::translate(
                      "Zendrel",
                      "The settings file was damaged, so Zendrel started with its default settings. The damaged "
                      "file was kept as “%1”.")
                      .arg(QDir::toNativeSeparators(keptAs));
  alert.buttons = {QCoreApplication::translate("Zendrel", "OK")};
  alert.cancelButton = 0;
  alert.style = Alert::Style::Warning;
  return alert;
}

void noticeDamagedPreferences(Prompter& prompter, const QString& keptAs, QObject* context) {
  if (keptAs.isEmpty()) return;
  prompter.ask(damagedPreferencesAlert(keptAs), context, [](AlertAnswer) {});
}

}  // namespace zendrel::app
