#include "shell/dozidu_updates.h"

#include <QSignalSpy>
#include <QTest>

#include <atomic>
#include <thread>

#include <gtest/gtest.h>

#include "fakes/log_capture.h"
#include "shell/app_menus.h"
#include "shell/app_notifications.h"
#include "shell/shell_test_support_test.h"
#include "test_support/sync_points.h"

namespace zendrel::app {
namespace {

// An updater whose flag the test flips from a thread of its own, as a real one reports from its own queue.
class FakeUpdater final : public UpdaterBackend {
 public:
  std::atomic<bool> canCheck{false};
  bool automatic = true;
  int checks = 0;
  std::function<void()> changed;

  bool canCheckForUpdates() const override { return canCheck; }
  bool automaticallyChecksForUpdates() const override { return automatic; }
  void setAutomaticallyChecksForUpdates(bool on) override { automatic = on; }
  void checkForUpdates() override { ++checks; }
  void observeCanCheck(std::function<void()> observer) override { changed = std::move(observer); }

  void reportFromAnotherThread(bool value) {
    std::thread([this, value] {
      canCheck = value;
      changed();
    }).join();
  }
};

bool hasUpdateItem(const std::vector<MenuCommand>& items) {
  return std::any_of(items.begin(), items.end(),
                     [](const MenuCommand& item) { return item.id == QLatin1String("checkForUpdates"); });
}

TEST(DoziduUpdates, WithoutAKeyNothingStartsAndOneInfoLineSaysWhy) {
  int factoryCalls = 0;
  testing::LogCapture log;
  DoziduUpdates updates(QString(), [&factoryCalls](const QString&) {
    ++factoryCalls;
    return std::unique_ptr<UpdaterBackend>(new FakeUpdater);
  });
  DoziduLaunch::didStart({}, updates);
  updates.start();

  EXPECT_EQ(factoryCalls, 0);
  EXPECT_FALSE(updates.hasController());
  EXPECT_FALSE(updates.canCheck());
  EXPECT_FALSE(updates.automaticallyChecks());
  EXPECT_EQ(log.texts(QStringLiteral("org.zendrel.Zendrel.updates"), QtInfoMsg).size(), 1);

  // No update item anywhere.
  testing::RecordingShell shell;
  AppNotifications notifications{nullptr};
  AppMenus menus(shell, notifications, updates);
  for (const MenuSection& section : menus.menuBar()) EXPECT_FALSE(hasUpdateItem(section.items));
  EXPECT_FALSE(hasUpdateItem(menus.trayMenu()));
}

TEST(DoziduUpdates, TheLaunchHookPublishesTheServiceEvenWithoutUpdates) {
  bool published = false;
  DoziduUpdates updates(QString(), nullptr);
  DoziduLaunch::didStart([&published] { published = true; }, updates);
  EXPECT_TRUE(published);
}

TEST(DoziduUpdates, WithAKeyTheUpdaterStartsOnceAndItsFlagReachesTheMenus) {
  FakeUpdater* updater = nullptr;
  int factoryCalls = 0;
  DoziduUpdates updates(QStringLiteral("a-public-key"), [&](const QString& key) {
    ++factoryCalls;
    EXPECT_EQ(key, QStringLiteral("a-public-key"));
    auto made = std::make_unique<FakeUpdater>();
    updater = made.get();
    return std::unique_ptr<UpdaterBackend>(std::move(made));
  });
  testing::RecordingShell shell;
  AppNotifications notifications{nullptr};
  AppMenus menus(shell, notifications, updates);
  QSignalSpy menusChanged(&menus, &AppMenus::menusChanged);

  updates.start();
  updates.start();
  ASSERT_EQ(factoryCalls, 1);
  ASSERT_TRUE(updater);
  EXPECT_TRUE(updates.hasController());
  EXPECT_GE(menusChanged.count(), 1);
  EXPECT_TRUE(hasUpdateItem(menus.trayMenu()));
  EXPECT_TRUE(hasUpdateItem(menus.menuBar().back().items));

  // The flag arrives from another thread and is applied on this one, after the event loop turns.
  updater->reportFromAnotherThread(true);
  EXPECT_FALSE(updates.canCheck());
  EXPECT_TRUE(QTest::qWaitFor([&] { return updates.canCheck(); }, zendrel_test::kPatienceMs));
  EXPECT_TRUE(menus.menuBar().back().items.back().enabled);

  menus.trigger(QStringLiteral("checkForUpdates"));
  EXPECT_EQ(updater->checks, 1);

  updater->reportFromAnotherThread(false);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !updates.canCheck(); }, zendrel_test::kPatienceMs));
  EXPECT_FALSE(menus.menuBar().back().items.back().enabled);
  menus.trigger(QStringLiteral("checkForUpdates"));
  EXPECT_EQ(updater->checks, 1);

  // The automatic switch is the updater's own.
  EXPECT_TRUE(updates.automaticallyChecks());
  updates.setAutomaticallyChecks(false);
  EXPECT_FALSE(updater->automatic);
}

}  // namespace
}  // namespace zendrel::app
