#pragma once
// The one alert that tells the user their settings file was damaged: the program runs on default settings (the
// language, the overwrite warning, the watched folders), and the damaged file was kept under another name. Shown
// once, after the main window is up; the next start finds a sound file and says nothing.

#include <QString>

#include "seams/prompter.h"

class QObject;

namespace zendrel::app {

[[nodiscard]] Alert damagedPreferencesAlert(const QString& keptAs);

// Asks `prompter` with that alert when `keptAs` (the name the damaged file was kept as) is not empty.
void noticeDamagedPreferences(Prompter& prompter, const QString& keptAs, QObject* context);

}  // namespace zendrel::app
