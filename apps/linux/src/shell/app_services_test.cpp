/*
 * Loads the main window into a QML engine over a fake engine service, then checks its name, title,
 * visibility and background colour.
 */
#include "shell/app_services.h"

#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include <gtest/gtest.h>

#include "fakes/fake_engine.h"
#include "vell_appearance.h"
#include "vell_palette.h"

namespace {

TEST(MainWindow, OpensTitledAndFollowsTheAppearance) {
  VellAppearance* appearance = VellAppearance::instance();
  appearance->setChoice(QStringLiteral("light"));
  zendrel::app::AppServices services;
  services.engine = std::make_unique<zendrel::app::testing::FakeEngine>();
  QQmlApplicationEngine engine;
  ASSERT_TRUE(zendrel::app::loadMainWindow(engine, services));
  // Also guards constFirst() below, which needs a non-empty list.
  ASSERT_EQ(engine.rootObjects().size(), 1);
  auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
  ASSERT_TRUE(window);
  EXPECT_EQ(window->objectName(), QStringLiteral("main"));
  EXPECT_EQ(window->title(), QStringLiteral("Zendrel"));
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->color(), VellPalette::light()->bg());

  // The window is not reloaded, so the open one has to change its colour by itself.
  appearance->setChoice(QStringLiteral("dark"));
  EXPECT_EQ(window->color(), VellPalette::dark()->bg());
  // The appearance outlives this test, so it is not left on dark.
  appearance->setChoice(QStringLiteral("system"));
}

}  // namespace
