// The termination signals in this process: each arrives as `received` on this thread, a signal ignored at start
// stays ignored, a second object stays inert, and the earlier dispositions come back with the object's end.
#include "platform/signals/termination_signals.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>

namespace zendrel::app {
namespace {

using Handler = void (*)(int);

Handler dispositionOf(int signalNumber) {
  struct sigaction current {};
  ::sigaction(signalNumber, nullptr, &current);
  return current.sa_handler;
}

TEST(TerminationSignals, EachSignalArrivesOnTheOwnersThreadAndTheOldHandlersComeBack) {
  for (const int signalNumber : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(signalNumber);
    const Handler before = dispositionOf(signalNumber);
    {
      TerminationSignals termination;
      ASSERT_TRUE(termination.isActive());
      QSignalSpy received(&termination, &TerminationSignals::received);
      ASSERT_EQ(::raise(signalNumber), 0);  // the test lives on: the handler took it
      ASSERT_TRUE(QTest::qWaitFor([&] { return received.count() == 1; }, 2000));
      EXPECT_EQ(received.front().front().toInt(), signalNumber);
      // Used once, the handler gave way to the default action: a second signal would end the program.
      EXPECT_EQ(dispositionOf(signalNumber), SIG_DFL);
    }
    EXPECT_EQ(dispositionOf(signalNumber), before);
  }
}

TEST(TerminationSignals, ASignalIgnoredAtStartStaysIgnoredAndOneObjectHandlesThem) {
  const Handler before = ::signal(SIGHUP, SIG_IGN);
  {
    TerminationSignals termination;
    ASSERT_TRUE(termination.isActive());
    EXPECT_EQ(dispositionOf(SIGHUP), SIG_IGN);
    EXPECT_NE(dispositionOf(SIGTERM), SIG_DFL);
    TerminationSignals second;
    EXPECT_FALSE(second.isActive());
    QSignalSpy received(&termination, &TerminationSignals::received);
    ASSERT_EQ(::raise(SIGHUP), 0);
    QTest::qWait(100);
    EXPECT_EQ(received.count(), 0);
  }
  EXPECT_EQ(dispositionOf(SIGHUP), SIG_IGN);
  ::signal(SIGHUP, before);
}

}  // namespace
}  // namespace zendrel::app
