#pragma once
// The question before a batch replaces the images in place. It is asked only for in-place batches, only while
// "zr.pref.general.warnOverwriteOriginals" is not false, and not again once the user has accepted it during the
// guard's life (the window keeps one guard for its batches). "Don't ask again" counts only together with
// "Overwrite", and switches the warning off for good by storing false.
//
// The text tells whether a Trash copy of each original will be made ("zr.pref.general.backupOriginalsToTrash", on
// unless stored false). Main thread only; the answer arrives later, and never when `context` is gone by then.

#include <QCoreApplication>
#include <QObject>

#include <functional>
#include <memory>

#include "mirror_types.h"
#include "seams/prompter.h"

namespace zendrel::app {

class PreferencesStore;

class OverwriteGuard {
  Q_DECLARE_TR_FUNCTIONS(OverwriteGuard)

 public:
  OverwriteGuard(PreferencesStore& preferences, Prompter& prompter);

  // `done(true)` goes on.
  void confirm(const zendrel::OutputMode& output, QObject* context, std::function<void(bool)> done);
  // The user accepted the question while this guard lived.
  [[nodiscard]] bool warnedThisSession() const { return *m_warned; }

  [[nodiscard]] static Alert overwriteAlert(bool backupToTrash);

 private:
  PreferencesStore& m_preferences;
  Prompter& m_prompter;
  // Shared with the answers still to come, which may outlive the guard.
  std::shared_ptr<bool> m_warned = std::make_shared<bool>(false);
};

}  // namespace zendrel::app
