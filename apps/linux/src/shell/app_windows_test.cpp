/*
 * Checks the centring arithmetic and identifier matching with plain values, and the window lookups
 * with real QWindow objects. The lookup tests depend on creation order, since the first suitable
 * window wins, and on the fixture destroying its windows after each test so that the next one
 * starts with none.
 */
#include "shell/app_windows.h"

#include <QGuiApplication>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>

namespace zendrel::app {
namespace {

// Screen coordinates grow downwards: top is the visible area's smallest y.
TEST(AppWindowsCentre, CentresOverTheHostInsideTheVisibleArea) {
  // The edges are left 0, top 30, right 1440 and bottom 870.
  const QRectF visible(0, 30, 1440, 840);  // a panel above, nothing below
  // For the host near the right edge, the centre is x = 1600, so a width of 400 gives 1400,
  // clamped to 1440 - 400 = 1040. For the window taller than the area, y = -100 first drops to 870
  // - 1000 = -130, then the top edge lifts it to 30.
  const struct {
    const char* name;
    QRectF host;
    QSizeF size;
    std::optional<QRectF> visible;
    QPointF origin;
  } cases[] = {
      {"plain centre", {200, 200, 800, 600}, {600, 500}, visible, {300, 250}},
      {"host near the left edge", {-350, 300, 800, 600}, {400, 300}, visible, {0, 450}},
      {"host near the right edge", {1200, 300, 800, 600}, {400, 300}, visible, {1040, 450}},
      {"host above the top", {300, -400, 800, 600}, {400, 300}, visible, {500, 30}},
      {"host below the bottom", {300, 700, 800, 600}, {400, 300}, visible, {500, 570}},
      {"wider than the area: flush right, past the left", {0, 100, 800, 600}, {1600, 300}, visible, {-160, 250}},
      {"taller than the area: flush top, past the bottom", {0, 100, 800, 600}, {400, 1000}, visible, {200, 30}},
      {"no screen: as computed", {-350, -400, 800, 600}, {400, 300}, std::nullopt, {-150, -250}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(AppWindows::centeredOrigin(c.host, c.size, c.visible), c.origin);
  }
}

TEST(AppWindowsLookup, SettingsIdentifiersMatchInAnyCase) {
  for (const char* id : {"settings", "Settings", "SETTINGS", "appSettingsWindow"})
    EXPECT_TRUE(AppWindows::isSettingsIdentifier(id)) << id;
  // "setting" lacks the last letter and "set tings" is split: the whole word must appear unbroken.
  for (const char* id : {"", "main", "setting", "set tings"}) EXPECT_FALSE(AppWindows::isSettingsIdentifier(id)) << id;
}

class AppWindowsTest : public ::testing::Test {
 protected:
  QWindow& window(const char* name, bool show = true) {
    // Each window is allocated on its own, so the returned reference stays valid when the vector
    // grows.
    auto& w = *m_windows.emplace_back(std::make_unique<QWindow>());
    w.setObjectName(QString::fromLatin1(name));
    w.resize(400, 300);
    if (show) w.show();
    return w;
  }
  std::vector<std::unique_ptr<QWindow>> m_windows;
};

TEST_F(AppWindowsTest, TheMainWindowIsNeverTheSettingsWindowNorAMinimisedOne) {
  EXPECT_EQ(AppWindows::main(), nullptr);
  EXPECT_EQ(AppWindows::settings(), nullptr);
  // Created before the main window, so main() has to pass over it rather than just take the first.
  QWindow& settings = window("settings");
  QWindow& main = window("main");
  EXPECT_EQ(AppWindows::main(), &main);
  EXPECT_EQ(AppWindows::settings(), &settings);

  main.setWindowStates(Qt::WindowMinimized);
  EXPECT_EQ(AppWindows::main(), nullptr) << "alerts then run on their own";
  EXPECT_EQ(AppWindows::settings(), &settings);

  QWindow& unnamed = window("");
  EXPECT_EQ(AppWindows::main(), &unnamed);
  settings.hide();
  EXPECT_EQ(AppWindows::settings(), &settings) << "found shown or not";
}

TEST_F(AppWindowsTest, DialogsAndHiddenWindowsDoNotHostAlerts) {
  QWindow& dialog = window("", false);
  // Set before the first show, so this window is visible and only its type rules it out; the next
  // one has the right type but is never shown.
  dialog.setFlags(Qt::Dialog);
  dialog.show();
  window("closed", false);
  EXPECT_EQ(AppWindows::main(), nullptr);
}

TEST_F(AppWindowsTest, ActivatingBringsBackTheFirstNormalWindow) {
  AppWindows::activateMainWindow();  // no windows: nothing happens
  QWindow& settings = window("settings");
  QWindow& main = window("main", false);
  AppWindows::activateMainWindow();
  EXPECT_FALSE(main.isVisible()) << "the settings window comes first and counts here";
  // With the settings window minimised, the search moves on to the hidden main window and shows
  // it.
  settings.setWindowStates(Qt::WindowMinimized);
  AppWindows::activateMainWindow();
  EXPECT_TRUE(main.isVisible());
}

}  // namespace
}  // namespace zendrel::app
