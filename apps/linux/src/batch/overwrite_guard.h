#pragma once
// The question before a batch replaces the images in place. It is asked only for in-place batches, only while
// "zr.pref.general.warnOverwriteOriginals" is not false, and not again once the user has accepted it during the
// life of the main window's model (the caller keeps that flag). "Don't ask again" counts only together with
// "Overwrite", and switches the warning off for good by storing false.
//
// The text tells whether a Trash copy of each original will be made ("zr.pref.general.backupOriginalsToTrash", on
// unless stored false). Main thread only; the answer arrives later, and never when `context` is gone by then.

#include <QCoreApplication>
#include <QObject>

#include <functional>

#include "mirror_types.h"
#include "seams/prompter.h"

namespace zendrel::app {

class PreferencesStore;

class OverwriteGuard {
  Q_DECLARE_TR_FUNCTIONS(OverwriteGuard)

 public:
  OverwriteGuard(PreferencesStore& preferences, Prompter& prompter);

  // `done(true)` goes on. When the user accepts, `accepted` runs first (the caller notes the session's warning).
  void confirm(const zendrel::OutputMode& output, bool warnedThisSession, QObject* context,
               std::function<void()> accepted, std::function<void(bool)> done);

  [[nodiscard]] static Alert overwriteAlert(bool backupToTrash);

 private:
  PreferencesStore& m_preferences;
  Prompter& m_prompter;
};

}  // namespace zendrel::app
