#pragma once
// Fakes of the dialog and desktop seams: each records what it was asked and answers as the test scripted, on the
// next turn of the event loop (never inside the call), as the real ones do. Each counts the answers it has
// delivered: a test that expects nothing to follow an answer waits for that count, not for a while.

#include <QPointer>
#include <QTimer>

#include <deque>
#include <utility>
#include <vector>

#include "seams/pickers.h"
#include "seams/prompter.h"
#include "seams/workspace.h"

namespace zendrel::app::testing {

class FakePrompter final : public Prompter {
 public:
  std::vector<Alert> asked;
  // Answers in order; when none is left, the default (first) button.
  std::deque<AlertAnswer> answers;
  // When set, questions stay open until answerHeld() (a user who takes their time).
  bool holdAnswers = false;
  // Answers delivered (to a context still alive, or to none).
  int answered = 0;

  void ask(const Alert& alert, QObject* context, std::function<void(AlertAnswer)> done) override {
    asked.push_back(alert);
    AlertAnswer answer{0, false};
    if (!answers.empty()) {
      answer = answers.front();
      answers.pop_front();
    }
    if (holdAnswers) {
      m_held.push_back({QPointer<QObject>(context), std::move(done), answer});
      return;
    }
    QTimer::singleShot(0, context, [this, done = std::move(done), answer] {
      ++answered;
      done(answer);
    });
  }

  // Answers every question held so far, in the order asked (not those whose context is gone).
  void answerHeld() {
    auto held = std::exchange(m_held, {});
    for (Held& question : held) {
      if (!question.context) continue;
      ++answered;
      question.done(question.answer);
    }
  }

 private:
  struct Held {
    QPointer<QObject> context;
    std::function<void(AlertAnswer)> done;
    AlertAnswer answer;
  };
  std::vector<Held> m_held;
};

class FakePickers final : public Pickers {
 public:
  std::deque<QList<FilePath>> imageAnswers;
  std::deque<std::optional<FilePath>> folderAnswers;
  std::vector<FolderRequest> folderRequests;
  int openImagesCalls = 0;
  // Answers delivered, of both kinds.
  int answered = 0;

  void openImages(QObject* context, std::function<void(QList<FilePath>)> done) override {
    ++openImagesCalls;
    QList<FilePath> answer;
    if (!imageAnswers.empty()) {
      answer = imageAnswers.front();
      imageAnswers.pop_front();
    }
    QTimer::singleShot(0, context, [this, done = std::move(done), answer] {
      ++answered;
      done(answer);
    });
  }

  void chooseFolder(const FolderRequest& request, QObject* context,
                    std::function<void(std::optional<FilePath>)> done) override {
    folderRequests.push_back(request);
    std::optional<FilePath> answer;
    if (!folderAnswers.empty()) {
      answer = folderAnswers.front();
      folderAnswers.pop_front();
    }
    QTimer::singleShot(0, context, [this, done = std::move(done), answer] {
      ++answered;
      done(answer);
    });
  }
};

class FakeWorkspace final : public Workspace {
 public:
  std::vector<QList<FilePath>> revealed;
  // What a reveal answers: whether anything showed the files.
  bool revealSucceeds = true;
  // Reveals answered.
  int revealsAnswered = 0;
  std::vector<QUrl> opened;
  // What opening a link answers: whether a browser or mail program took it.
  bool openSucceeds = true;
  int beeps = 0;
  int relaunches = 0;
  bool relaunchSucceeds = true;
  bool reduceMotionValue = false;

  void reveal(const QList<FilePath>& paths, std::function<void(bool)> done) override {
    revealed.push_back(paths);
    QTimer::singleShot(0, &m_alive, [this, done = std::move(done), answer = revealSucceeds] {
      ++revealsAnswered;
      if (done) done(answer);
    });
  }
  void beep() override { ++beeps; }
  bool openUrl(const QUrl& url) override {
    opened.push_back(url);
    return openSucceeds;
  }
  bool relaunch() override {
    ++relaunches;
    return relaunchSucceeds;
  }
  bool reduceMotion() const override { return reduceMotionValue; }

 private:
  // Answers still on their way when the fake goes are dropped with it.
  QObject m_alive;
};

}  // namespace zendrel::app::testing
