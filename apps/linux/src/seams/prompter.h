#pragma once
// Questions to the user: an alert with a title, an informative text, buttons (the first is the default: it opens
// focused and takes Return; the cancel button takes Escape, and so does the only button of an alert that has one) and
// an optional suppression checkbox. The answer comes
// back later on the UI thread, never inside ask(): callers hold their model weakly and do nothing when it is gone.
// The production prompter shows the alert as a sheet of the host window (or a window of its own when none is open);
// tests use FakePrompter, which records questions and answers them as scripted.

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

namespace zendrel::app {

struct Alert {
  enum class Style { Informational, Warning, Critical };

  QString title;
  QString message;
  QStringList buttons;    // in order; the first is the default button
  int cancelButton = -1;  // index of the button that Escape presses; -1 for none (a lone button takes it anyway)
  Style style = Style::Informational;
  bool showsSuppression = false;
  QString suppressionText;  // empty: the standard "Do not show this message again"
};

struct AlertAnswer {
  int button = -1;  // index into Alert::buttons; -1 when the alert was dismissed without a button
  bool suppressed = false;
};

class Prompter {
 public:
  virtual ~Prompter() = default;
  // `context` bounds the answer's lifetime: when it is destroyed first, `done` is never called.
  virtual void ask(const Alert& alert, QObject* context, std::function<void(AlertAnswer)> done) = 0;
};

}  // namespace zendrel::app
