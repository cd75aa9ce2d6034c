#include "seams/grouped_delivery.h"

#include <QCoreApplication>
#include <QEvent>
#include <QThread>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

namespace zendrel::app {
namespace {

using namespace std::chrono_literals;

// Counts the events the delivery object receives through the event queue.
class EventCount : public QObject {
 public:
  explicit EventCount(QObject& watched) { watched.installEventFilter(this); }
  int posted = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::MetaCall) ++posted;
    return false;
  }
};

void processUntil(const std::function<bool()>& done) {
  for (int turn = 0; turn < 100'000 && !done(); ++turn) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QThread::msleep(1);
  }
}

TEST(GroupedDelivery, ResultsOfManyWorkersArriveInPostedOrderThroughOneEvent) {
  GroupedDelivery delivery;
  EventCount events(delivery);
  constexpr int kWorkers = 4;
  constexpr int kEach = 5000;
  std::vector<std::pair<int, int>> arrived;  // (worker, sequence), on the UI thread only
  std::vector<std::thread> workers;
  for (int w = 0; w < kWorkers; ++w)
    workers.emplace_back([&delivery, &arrived, w] {
      for (int i = 0; i < kEach; ++i) delivery.post([&arrived, w, i] { arrived.emplace_back(w, i); });
    });
  for (std::thread& worker : workers) worker.join();
  EXPECT_TRUE(arrived.empty()) << "nothing runs before the UI thread turns";

  processUntil([&] { return arrived.size() == kWorkers * kEach; });
  ASSERT_EQ(arrived.size(), static_cast<std::size_t>(kWorkers * kEach));
  std::vector<int> next(kWorkers, 0);
  for (const auto& [worker, sequence] : arrived) EXPECT_EQ(sequence, next[worker]++);
  // 20,000 results from four threads: one event, one group (or a few, when a slow machine needs more than half a
  // frame for them), never an event per result.
  EXPECT_EQ(events.posted, delivery.groups());
  EXPECT_LE(delivery.groups(), 20);
}

TEST(GroupedDelivery, GroupsComeAtMostOncePerIntervalAndWaitingCallsGoWithTheObject) {
  auto held = std::make_shared<int>(0);
  int ran = 0;
  {
    GroupedDelivery delivery(std::chrono::hours(1));
    delivery.post([&ran] { ++ran; });
    QCoreApplication::processEvents();
    EXPECT_EQ(ran, 1) << "the first call after a quiet interval runs at once";
    delivery.post([&ran, held] { ++ran; });
    for (int turn = 0; turn < 20; ++turn) QCoreApplication::processEvents();
    EXPECT_EQ(ran, 1) << "the next group waits for the interval";
    EXPECT_EQ(delivery.groups(), 1);
    EXPECT_EQ(held.use_count(), 2);
  }
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(held.use_count(), 1) << "the waiting call was destroyed unrun";
}

TEST(GroupedDelivery, DeliveringAtOnceBringsAWaitingGroupForwardAndEndsThePacing) {
  GroupedDelivery delivery(std::chrono::hours(1));
  int ran = 0;
  delivery.post([&ran] { ++ran; });
  QCoreApplication::processEvents();
  delivery.post([&ran] { ++ran; });
  QCoreApplication::processEvents();
  ASSERT_EQ(ran, 1);
  delivery.deliverAtOnce();
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(ran, 2);
  // As quitting does: results posted by a thread, then only what is posted gets delivered.
  std::thread([&delivery, &ran] {
    for (int i = 0; i < 3; ++i) delivery.post([&ran] { ++ran; });
  }).join();
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(ran, 5);
}

TEST(GroupedDelivery, WhatIsWaitingRunsInsideTheCallForAProgramThatIsLeaving) {
  GroupedDelivery delivery(std::chrono::hours(1));
  int ran = 0;
  delivery.post([&ran] { ++ran; });
  QCoreApplication::processEvents();
  // Held back by the pacing.
  for (int i = 0; i < 1000; ++i) delivery.post([&ran] { ++ran; });
  QCoreApplication::processEvents();
  ASSERT_EQ(ran, 1);
  delivery.deliverWaiting();
  EXPECT_EQ(ran, 1001) << "no event loop turns on the way out";
}

// A backlog is worked off half a frame at a time: other events get their turn between the groups, the calls keep
// their order, and a call posted during a group comes after the ones the group left.
TEST(GroupedDelivery, ABacklogLeavesRoomForOtherEvents) {
  GroupedDelivery delivery;
  int starting = 0;
  int ended = 0;
  QObject::connect(&delivery, &GroupedDelivery::groupStarting, [&] { ++starting; });
  QObject::connect(&delivery, &GroupedDelivery::groupEnded, [&] { ++ended; });
  std::vector<QString> calls;
  int keyPressAt = -1;
  QObject other;
  const auto slow = [&calls](const QString& name) {
    return [&calls, name] {
      std::this_thread::sleep_for(10ms);  // more than half a frame: the group stops after it
      calls.push_back(name);
    };
  };
  std::thread([&] {
    delivery.post([&] {
      calls.push_back("b");
      // Something else the window has to do, asked for while the backlog is worked off.
      QMetaObject::invokeMethod(
          &other, [&] { keyPressAt = static_cast<int>(calls.size()); }, Qt::QueuedConnection);
      delivery.post([&calls] { calls.push_back("posted during the group"); });
    });
    delivery.post(slow("s1"));
    delivery.post(slow("s2"));
  }).join();
  processUntil([&] { return calls.size() == 4; });
  EXPECT_EQ(calls, (std::vector<QString>{"b", "s1", "s2", "posted during the group"}));
  EXPECT_GE(keyPressAt, 1) << "after the call that asked for it";
  EXPECT_LE(keyPressAt, 2) << "before the backlog's last call";
  EXPECT_GE(delivery.groups(), 2);
  EXPECT_EQ(starting, delivery.groups());
  EXPECT_EQ(ended, delivery.groups());
}

}  // namespace
}  // namespace zendrel::app
