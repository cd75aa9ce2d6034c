#pragma once
// The production Prompter: the program's own alert (AlertDialog.qml) in the overlay of the host window, or in a
// small window of its own when no window is open (activated, so the keys reach it at once). The answer arrives when
// the user presses a button (or Return or Escape), never inside ask(); when the caller's context is destroyed first,
// the alert goes away unanswered.

#include <QPointer>

#include <functional>

#include "seams/prompter.h"

class QQmlEngine;
class QQuickWindow;

namespace zendrel::app {

class QmlPrompter final : public Prompter {
 public:
  // `hostWindow` gives the window an alert belongs to, or null when none is open.
  QmlPrompter(QQmlEngine& engine, std::function<QQuickWindow*()> hostWindow);

  void ask(const Alert& alert, QObject* context, std::function<void(AlertAnswer)> done) override;

 private:
  QQmlEngine& m_engine;
  std::function<QQuickWindow*()> m_hostWindow;
};

}  // namespace zendrel::app
