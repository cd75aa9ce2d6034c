#pragma once
// SIGTERM, SIGINT and SIGHUP as a Qt signal on the thread that made the object, so that the program can end the
// way Quit ends it (running batches cancelled and waited for) instead of dying mid-write.
//
// Rules a reader might get wrong:
// - A signal handler may do almost nothing: ours writes the signal's number into a pipe (the self-pipe trick), and a
//   socket notifier reads it on the owner's thread. Nothing else happens in the handler.
// - A second signal while Quit waits for its jobs ends the wait at once (the quit asks toldTwice()), so the
//   program still records what finished and withdraws its unused Trash copies on the way out, as a user pressing
//   Ctrl+C twice expects. The second signal puts the default actions back: a third ends the program outright.
// - A signal the program was started with ignored (nohup, a background job of a script) stays ignored.
// - One object per process (the handlers share one pipe); a second is refused with a warning and stays inert.
//   Destroying the object puts the earlier dispositions back.

#include <QObject>

#include <csignal>
#include <functional>
#include <memory>

class QSocketNotifier;

namespace zendrel::app {

class TerminationSignals : public QObject {
  Q_OBJECT

 public:
  explicit TerminationSignals(QObject* parent = nullptr);
  ~TerminationSignals() override;

  TerminationSignals(const TerminationSignals&) = delete;
  TerminationSignals& operator=(const TerminationSignals&) = delete;

  // Whether the handlers are in place (false for a second object, or when no pipe could be made).
  [[nodiscard]] bool isActive() const { return m_active; }
  // True, from any thread, once the program has been told twice to end: by two signals, or by one after this call
  // when none came before it (the first telling was then a Quit of the user's). The handler counts the signals
  // itself: the Qt signal needs an event loop, and a quit waiting for its jobs runs none.
  [[nodiscard]] std::function<bool()> toldTwice() const;

 signals:
  // Delivered on the owner's thread, once per signal received.
  void received(int signalNumber);

 private:
  void drain();

  bool m_active = false;
  int m_readFd = -1;
  int m_writeFd = -1;
  std::unique_ptr<QSocketNotifier> m_notifier;
  struct sigaction m_previous[3]{};
  bool m_installed[3]{};
};

}  // namespace zendrel::app
