#include "shell/app_delegate.h"

#include <QTest>

#include <gtest/gtest.h>

#include "fakes/log_capture.h"

namespace zendrel::app {
namespace {

struct DelegateFixture {
  std::vector<QList<QUrl>> handedOn;
  std::vector<bool> inPlace;
  int raised = 0;
  std::vector<QString> order;
  AppDelegate delegate{makeHooks()};

  AppDelegate::Hooks makeHooks() {
    AppDelegate::Hooks hooks;
    // Only .png counts as an image here.
    hooks.expand = [](const QList<QUrl>& urls) {
      QList<QUrl> images;
      for (const QUrl& url : urls) {
        if (url.path().endsWith(QLatin1String(".png")) && !images.contains(url)) images.append(url);
      }
      return images;
    };
    hooks.handOn = [this](const QList<QUrl>& urls, bool overwrite) {
      handedOn.push_back(urls);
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

QUrl file(const char* name) { return QUrl::fromLocalFile(QStringLiteral("/photos/") + QLatin1String(name)); }

TEST(AppDelegate, OpensCloseTogetherAreGatheredIntoOneHandOnInArrivalOrder) {
  testing::LogCapture log;
  const auto ingest = [&log] { return log.texts(QStringLiteral("org.zendrel.Zendrel.ingest"), QtInfoMsg); };
  DelegateFixture fixture;
  fixture.delegate.openUrls({file("a.png")});
  QTest::qWait(100);
  fixture.delegate.openUrls({file("b.png")});
  QTest::qWait(100);
  fixture.delegate.openUrls({file("c.png")});
  // Each open restarted the 0.3 s wait: nothing has gone yet.
  EXPECT_TRUE(fixture.handedOn.empty());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !fixture.handedOn.empty(); }, 3000));
  QTest::qWait(400);

  ASSERT_EQ(fixture.handedOn.size(), 1u);
  EXPECT_EQ(fixture.handedOn[0], QList<QUrl>({file("a.png"), file("b.png"), file("c.png")}));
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
  fixture.delegate.openUrls({file("notes.txt")});
  ASSERT_TRUE(QTest::qWaitFor([&] { return ingest().size() == 2; }, 3000));
  EXPECT_EQ(ingest().at(1), QStringLiteral("dock/open vacía buffer: 1 URL(s) → 0 imagen(es)"));
  EXPECT_EQ(fixture.raised, 0);
  EXPECT_TRUE(fixture.handedOn.empty());
}

TEST(AppDelegate, AServicesRequestAnswersBeforeTheBatchIsHandedOn) {
  DelegateFixture fixture;
  const auto nothing = fixture.delegate.servicesRequest({file("notes.txt"), file("readme")}, false);
  ASSERT_TRUE(nothing.has_value());
  EXPECT_EQ(*nothing, QStringLiteral("No images found to compress."));

  const auto accepted = fixture.delegate.servicesRequest({file("a.png"), file("a.png"), file("x.txt")}, true);
  EXPECT_FALSE(accepted.has_value());
  EXPECT_TRUE(fixture.handedOn.empty());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !fixture.handedOn.empty(); }, 2000));
  EXPECT_EQ(fixture.handedOn[0], QList<QUrl>({file("a.png")}));
  EXPECT_TRUE(fixture.inPlace[0]);
  // A service request neither gathers nor raises by itself: the model brings its window forward.
  EXPECT_EQ(fixture.raised, 0);
}

}  // namespace
}  // namespace zendrel::app
