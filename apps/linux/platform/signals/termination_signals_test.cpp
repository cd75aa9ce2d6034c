// The termination signals in this process: each arrives as `received` on this thread and counts towards toldTwice()
// without an event loop, a second signal gives the default actions back (a third ends the program), a signal ignored
// at start stays ignored, a second object stays inert, and the earlier dispositions come back with the object's end.
#include "platform/signals/termination_signals.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>

#include "test_support/sync_points.h"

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
      // A Quit of the user's, then a signal: told twice.
      const std::function<bool()> afterQuit = termination.toldTwice();
      EXPECT_FALSE(afterQuit());
      ASSERT_EQ(::raise(signalNumber), 0);  // the test lives on: the handler took it
      EXPECT_TRUE(afterQuit()) << "seen before any event is processed";
      ASSERT_TRUE(QTest::qWaitFor([&] { return received.count() == 1; }, zendrel_test::kPatienceMs));
      EXPECT_EQ(received.front().front().toInt(), signalNumber);
      // A second signal is still ours (it cuts a quit's wait short); after it the default action is back.
      EXPECT_NE(dispositionOf(signalNumber), SIG_DFL);
      // A signal was the first telling: only a second one counts.
      const std::function<bool()> afterSignal = termination.toldTwice();
      EXPECT_FALSE(afterSignal());
      ASSERT_EQ(::raise(signalNumber), 0);
      EXPECT_TRUE(afterSignal());
      ASSERT_TRUE(QTest::qWaitFor([&] { return received.count() == 2; }, zendrel_test::kPatienceMs));
      for (const int each : {SIGTERM, SIGINT, SIGHUP}) EXPECT_EQ(dispositionOf(each), SIG_DFL) << each;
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
    // A signal the object handles, after it, comes alone: the ignored one never reached the pipe before it.
    ASSERT_EQ(::raise(SIGTERM), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return received.count() >= 1; }, zendrel_test::kPatienceMs));
    EXPECT_EQ(received.count(), 1);
    EXPECT_EQ(received.front().front().toInt(), SIGTERM);
    // Two signals give the default actions back only to the signals the object handles.
    ASSERT_EQ(::raise(SIGTERM), 0);
    EXPECT_EQ(dispositionOf(SIGTERM), SIG_DFL);
    EXPECT_EQ(dispositionOf(SIGHUP), SIG_IGN);
  }
  EXPECT_EQ(dispositionOf(SIGHUP), SIG_IGN);
  ::signal(SIGHUP, before);
}

}  // namespace
}  // namespace zendrel::app
