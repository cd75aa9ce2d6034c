#include "shell/app_delegate.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "batch/service_provider.h"
#include "fakes/log_capture.h"
#include "test_support/sync_points.h"

namespace zendrel::app {
namespace {

// Real files in a folder of the test's own: the hand-on gets what the expansion makes of them.
QTemporaryDir& photos() {
  static QTemporaryDir dir;
  return dir;
}

FilePath file(const char* name) {
  const QString path = photos().filePath(QLatin1String(name));
  QFile out(path);
  EXPECT_TRUE(out.open(QIODevice::WriteOnly));
  return FilePath::fromText(path);
}

struct DelegateFixture {
  std::vector<QList<FilePath>> handedOn;
  std::vector<bool> inPlace;
  int raised = 0;
  std::vector<QString> order;
  AppDelegate delegate{makeHooks()};

  AppDelegate::Hooks makeHooks() {
    AppDelegate::Hooks hooks;
    // The expansion answers later, as the program's does after its walk off the UI thread.
    hooks.expand = [](const QList<FilePath>& paths, std::function<void(const ImageFiles&)> done) {
      QTimer::singleShot(0, [paths, done = std::move(done)] { done(ServiceProvider::expand(paths)); });
    };
    hooks.handOn = [this](const ImageFiles& files, bool overwrite) {
      handedOn.push_back(files.paths());
      inPlace.push_back(overwrite);
      order.emplace_back(QStringLiteral("handOn"));
    };
    hooks.bringMainWindowForward = [this] {
      ++raised;
      order.emplace_back(QStringLiteral("raise"));
    };
    return hooks;
  }
};

TEST(AppDelegate, OpensCloseTogetherAreGatheredIntoOneHandOnInArrivalOrder) {
  testing::LogCapture log;
  const auto ingest = [&log] { return log.texts(QStringLiteral("org.zendrel.Zendrel.ingest"), QtInfoMsg); };
  DelegateFixture fixture;
  // The opens come 0.1 s apart (the pauses handle no event, so no wait can end in them).
  fixture.delegate.openFiles({file("a.png")});
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  fixture.delegate.openFiles({file("b.png")});
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  fixture.delegate.openFiles({file("c.png")});
  QElapsedTimer sinceLastOpen;
  sinceLastOpen.start();
  EXPECT_TRUE(fixture.handedOn.empty());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !fixture.handedOn.empty(); }, zendrel_test::kPatienceMs));
  // Each open restarted the 0.3 s wait: the batch went a whole wait after the last open, although the first came
  // 0.2 s before it. Nothing is left to go after it.
  EXPECT_GE(sinceLastOpen.elapsed(), AppDelegate::kGatherMs);
  EXPECT_EQ(fixture.delegate.pendingOpens(), 0);

  ASSERT_EQ(fixture.handedOn.size(), 1u);
  EXPECT_EQ(fixture.handedOn[0], QList<FilePath>({file("a.png"), file("b.png"), file("c.png")}));
  EXPECT_FALSE(fixture.inPlace[0]);
  EXPECT_EQ(fixture.order, std::vector<QString>({"raise", "handOn"}));
  EXPECT_EQ(ingest(), QStringList({
                          "dock/open recibe 1 URL(s); buffer previo 0",
                          "dock/open recibe 1 URL(s); buffer previo 1",
                          "dock/open recibe 1 URL(s); buffer previo 2",
                          "dock/open vacía buffer: 3 URL(s) → 3 imagen(es)",
                      }));
  EXPECT_EQ(fixture.delegate.pendingOpens(), 0);
}

TEST(AppDelegate, AHandOnWithNoImageLeftRaisesNothing) {
  testing::LogCapture log;
  const auto ingest = [&log] { return log.texts(QStringLiteral("org.zendrel.Zendrel.ingest"), QtInfoMsg); };
  DelegateFixture fixture;
  fixture.delegate.openFiles({file("notes.txt")});
  ASSERT_TRUE(QTest::qWaitFor([&] { return ingest().size() == 2; }, zendrel_test::kPatienceMs));
  EXPECT_EQ(ingest().at(1), QStringLiteral("dock/open vacía buffer: 1 URL(s) → 0 imagen(es)"));
  EXPECT_EQ(fixture.raised, 0);
  EXPECT_TRUE(fixture.handedOn.empty());
}

TEST(AppDelegate, AServicesRequestAnswersBeforeTheBatchIsHandedOn) {
  DelegateFixture fixture;
  std::vector<std::optional<dbus::BusError>> answers;
  const auto answer = [&answers](const std::optional<dbus::BusError>& error) { answers.push_back(error); };
  fixture.delegate.servicesRequest({{file("notes.txt"), file("readme")}, {}}, false, answer);
  EXPECT_TRUE(answers.empty()) << "answered once the walk is over";
  ASSERT_TRUE(QTest::qWaitFor([&] { return answers.size() == 1; }, zendrel_test::kPatienceMs));
  ASSERT_TRUE(answers[0].has_value());
  EXPECT_EQ(answers[0]->name, QStringLiteral("org.zendrel.Zendrel.Error.NoImages"));
  EXPECT_EQ(answers[0]->message, QStringLiteral("No images found to compress."));

  fixture.delegate.servicesRequest({{file("a.png"), file("a.png"), file("x.txt")}, {}}, true, answer);
  ASSERT_TRUE(QTest::qWaitFor([&] { return answers.size() == 2; }, zendrel_test::kPatienceMs));
  EXPECT_FALSE(answers[1].has_value());
  EXPECT_TRUE(fixture.handedOn.empty());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !fixture.handedOn.empty(); }, zendrel_test::kPatienceMs));
  EXPECT_EQ(fixture.handedOn[0], QList<FilePath>({file("a.png")}));
  EXPECT_TRUE(fixture.inPlace[0]);
  // A service request neither gathers nor raises by itself: the model brings its window forward.
  EXPECT_EQ(fixture.raised, 0);
}

// A request that names anything no local file can be is refused whole, at once, with what it named: nothing of it
// is opened or compressed, also not the files it named rightly.
TEST(AppDelegate, ARequestWithAnEntryThatIsNoLocalFileIsRefusedWholeAndActsOnNothing) {
  DelegateFixture fixture;
  const files::LocalFiles entries{{file("a.png")},
                                  {QStringLiteral("file://server/pics/b.png"), QStringLiteral("relative.png")}};
  std::optional<std::optional<dbus::BusError>> answer;
  fixture.delegate.servicesRequest(entries, true,
                                   [&answer](const std::optional<dbus::BusError>& error) { answer = error; });
  ASSERT_TRUE(answer.has_value()) << "answered at once";
  ASSERT_TRUE(answer->has_value());
  EXPECT_EQ((*answer)->name, QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs"));
  EXPECT_EQ((*answer)->message, QStringLiteral("Not a file on this computer: file://server/pics/b.png\n"
                                               "Not a file on this computer: relative.png"));

  const std::optional<dbus::BusError> opened = fixture.delegate.open(entries);
  ASSERT_TRUE(opened.has_value());
  EXPECT_EQ(opened->message, (*answer)->message);
  EXPECT_EQ(fixture.delegate.pendingOpens(), 0);
  EXPECT_TRUE(fixture.handedOn.empty());
  EXPECT_EQ(fixture.raised, 0);

  // A later open is gathered and handed on alone: the refused request added nothing to it and raised nothing.
  EXPECT_FALSE(fixture.delegate.open({{file("a.png")}, {}}).has_value());
  EXPECT_EQ(fixture.delegate.pendingOpens(), 1);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !fixture.handedOn.empty(); }, zendrel_test::kPatienceMs));
  EXPECT_EQ(fixture.handedOn, std::vector<QList<FilePath>>{QList<FilePath>{file("a.png")}});
  EXPECT_EQ(fixture.raised, 1);
}

}  // namespace
}  // namespace zendrel::app
