#include "platform/signals/termination_signals.h"

#include <QSocketNotifier>
#include <QtGlobal>

#include <fcntl.h>
#include <unistd.h>
#include <atomic>
#include <cerrno>

namespace zendrel::app {

namespace {

constexpr int kSignals[3] = {SIGTERM, SIGINT, SIGHUP};

// The write end of the one pipe; -1 while no object is active.
std::atomic<int> g_writeFd{-1};
// Signals received since the active object was made, and which of kSignals it handles (one ignored at start is not).
std::atomic<int> g_received{0};
std::atomic<bool> g_handled[3]{};
static_assert(std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free,
              "used inside a signal handler");

void onSignal(int signalNumber) {
  const int saved = errno;
  if (g_received.fetch_add(1) + 1 >= 2) {
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    for (int i = 0; i < 3; ++i)
      if (g_handled[i].load()) ::sigaction(kSignals[i], &fallback, nullptr);
  }
  const unsigned char byte = static_cast<unsigned char>(signalNumber);
  // A full pipe already holds a signal that Quit will act on: losing this one changes nothing.
  const ssize_t written = ::write(g_writeFd.load(), &byte, 1);
  static_cast<void>(written);
  errno = saved;
}

}  // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent) {
  int fds[2] = {-1, -1};
  if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) {
    qWarning("signals: no pipe for the termination signals (errno %d); they end the program at once", errno);
    return;
  }
  int expected = -1;
  if (!g_writeFd.compare_exchange_strong(expected, fds[1])) {
    qWarning("signals: the termination signals are already handled in this process");
    ::close(fds[0]);
    ::close(fds[1]);
    return;
  }
  m_readFd = fds[0];
  m_writeFd = fds[1];
  m_notifier = std::make_unique<QSocketNotifier>(m_readFd, QSocketNotifier::Read);
  connect(m_notifier.get(), &QSocketNotifier::activated, this, &TerminationSignals::drain);

  g_received.store(0);
  struct sigaction action {};
  action.sa_handler = &onSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int i = 0; i < 3; ++i) {
    struct sigaction current {};
    if (::sigaction(kSignals[i], nullptr, &current) != 0 || current.sa_handler == SIG_IGN) continue;
    g_handled[i].store(true);
    m_installed[i] = ::sigaction(kSignals[i], &action, &m_previous[i]) == 0;
    g_handled[i].store(m_installed[i]);
  }
  m_active = true;
}

TerminationSignals::~TerminationSignals() {
  if (!m_active) return;
  for (int i = 0; i < 3; ++i) {
    g_handled[i].store(false);
    if (m_installed[i]) ::sigaction(kSignals[i], &m_previous[i], nullptr);
  }
  g_writeFd.store(-1);
  m_notifier.reset();
  ::close(m_readFd);
  ::close(m_writeFd);
}

std::function<bool()> TerminationSignals::toldTwice() const {
  // A signal before this call was the first telling; without one, this call's caller was.
  return [signalledBefore = g_received.load() > 0] { return g_received.load() >= (signalledBefore ? 2 : 1); };
}

void TerminationSignals::drain() {
  unsigned char bytes[16];
  for (;;) {
    const ssize_t got = ::read(m_readFd, bytes, sizeof bytes);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return;
    for (ssize_t i = 0; i < got; ++i) emit received(bytes[i]);
  }
}

}  // namespace zendrel::app
