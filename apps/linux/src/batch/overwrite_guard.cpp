/*
 * Asks for consent before in-place output and hands the verdict to a callback. confirm() either
 * answers at once or passes the alert built by overwriteAlert() to the prompter; the answer
 * handler then updates the shared flag and the stored preference before it calls `done`.
 */
#include "batch/overwrite_guard.h"
#include <QCoreApplication>

#include <QPointer>

#include "output/preference_keys.h"
#include "platform/preferences/preferences_store.h"

namespace zendrel::app {

OverwriteGuard::OverwriteGuard(PreferencesStore& preferences, Prompter& prompter)
    : m_preferences(preferences), m_prompter(prompter) {}

Alert OverwriteGuard::overwriteAlert(bool backupToTrash) {
  Alert alert;
  alert.title = QCoreApplication::translate("Zendrel", "Overwrite the original images?");
  alert.message =
      backupToTrash
          ? QCoreApplication::translate(
                "Zendrel",
                "The originals will be replaced in place. Zendrel will first try to move a copy of each original to "
                "the Trash; if any copy cannot be made, you will be told before anything is overwritten.")
          : QCoreApplication::translate(
                "Zendrel",
                "The originals will be replaced in place — no copy of the previous image is kept. To keep the "
                "originals, switch the output mode to “Keep a copy (-min)”.");
  alert.buttons = {QCoreApplication::translate("Zendrel", "Overwrite"),
                   QCoreApplication::translate("Zendrel", "Cancel")};
  alert.cancelButton = 1;
  alert.style = Alert::Style::Warning;
  alert.showsSuppression = true;
  alert.suppressionText = QCoreApplication::translate("Zendrel", "Don’t ask again");
  return alert;
}

void OverwriteGuard::confirm(const zendrel::OutputMode& output, QObject* context, std::function<void(bool)> done) {
  // Any one of these skips the question, and `done` then runs before confirm() returns: callers
  // must cope with an immediate answer as well as a late one.
  if (output.kind() != zendrel::OutputMode::Case::inPlace || !storedWarnOverwriteOriginals(m_preferences) ||
      *m_warned) {
    done(true);
    return;
  }
  const bool backup = storedBackupOriginalsToTrash(m_preferences);
  // The handler captures no `this`. The QPointer turns null when the store is destroyed first, so
  // a late answer skips the write.
  QPointer<PreferencesStore> preferences(&m_preferences);
  m_prompter.ask(overwriteAlert(backup), context,
                 [preferences, warned = m_warned, done = std::move(done)](AlertAnswer answer) {
                   // Index 0 is "Overwrite" in the button list of overwriteAlert(); reordering
                   // that list means changing this test and cancelButton too.
                   const bool goOn = answer.button == 0;
                   if (goOn) *warned = true;
                   if (goOn && answer.suppressed && preferences)
                     preferences->setBool(PrefKey::warnOverwriteOriginals, false);
                   done(goOn);
                 });
}

}  // namespace zendrel::app
