/*
 * Drives the real About sheet in a window through one continuous story: folded, unfolded by a
 * click, folded again by property, then asked to close. Each stage starts from the state the one
 * before left, and the folded height measured early is the yardstick for the later ones. Waits
 * poll a condition up to a time limit, so the animations may take as long as they need within it.
 */
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "fakes/view_fixtures.h"
#include "shell/about_info.h"
#include "shell/app_services.h"
#include "test_support/sync_points.h"
#include "vell_appearance.h"

namespace zendrel::app {
namespace {

// Depth-first search that tests the item itself before its children and returns the first match,
// or null when no name fits. It walks childItems(), the visual tree, which can differ from the
// QObject ownership tree that findChild() searches.
QQuickItem* findVisualChild(QQuickItem* item, const char* name) {
  if (item->objectName() == QLatin1String(name)) return item;
  for (QQuickItem* child : item->childItems()) {
    if (QQuickItem* found = findVisualChild(child, name)) return found;
  }
  return nullptr;
}

// Renders the sheet to build/apps/linux/about-*.png for a look, and checks what a user relies on.
TEST(AboutView, ShowsTheVersionFoldsItsCreditsAndAsksToCloseFromItsButton) {
  QQmlApplicationEngine engine;
  addQmlImports(engine);
  VellAppearance::create(&engine, &engine)->setChoice(QStringLiteral("light"));
  QQuickWindow window;
  window.resize(520, 800);
  window.setColor(Qt::gray);
  window.show();

  QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt/qml/Zendrel/AboutView.qml")));
  // The visual parent is passed as an initial property, so it is already set while the sheet's
  // bindings are first evaluated. The pointer is declared after the window and the engine, so the
  // sheet is destroyed before both.
  std::unique_ptr<QObject> made(
      component.createWithInitialProperties({{QStringLiteral("parent"), QVariant::fromValue(window.contentItem())}}));
  auto* sheet = qobject_cast<QQuickItem*>(made.get());
  ASSERT_TRUE(sheet) << component.errorString().toStdString();
  sheet->setSize(QSizeF(sheet->implicitWidth(), sheet->implicitHeight()));
  sheet->setPosition(QPointF(48, 20));
  EXPECT_EQ(sheet->implicitWidth(), 424);

  QQuickItem* version = findVisualChild(sheet, "version");
  ASSERT_TRUE(version);
  // Compared with the computed line instead of a literal, so the check holds for whatever version
  // is built.
  EXPECT_EQ(version->property("text").toString(), AboutInfo().versionText());
  EXPECT_TRUE(version->property("selectByMouse").toBool());
  QQuickItem* credits = findVisualChild(sheet, "credits");
  ASSERT_TRUE(credits);
  EXPECT_FALSE(credits->isVisible());
  ASSERT_TRUE(testing::waitLaidOut(&window));
  // Taken after the layout has settled; both the unfolding and the folding are measured against
  // it.
  const qreal foldedHeight = sheet->implicitHeight();
  window.grabWindow().save(QStringLiteral(ZENDREL_APP_BINARY_DIR "/about-folded.png"));

  QQuickItem* fold = findVisualChild(sheet, "foldButton");
  ASSERT_TRUE(fold);
  // mouseClick() takes window coordinates, hence the mapping; the point is the middle of the
  // button's width, 5 pixels below its top.
  QTest::mouseClick(&window, Qt::LeftButton, {}, fold->mapToScene(QPointF(fold->width() / 2, 5)).toPoint());
  EXPECT_TRUE(credits->isVisible());
  EXPECT_GT(sheet->implicitHeight(), foldedHeight);
  // The explicit height set earlier does not follow the implicit one, so it is raised by hand to
  // fit the unfolded credits in the picture.
  sheet->setHeight(sheet->implicitHeight());
  // The credits fade in.
  ASSERT_TRUE(QTest::qWaitFor([&] { return credits->opacity() == 1; }, zendrel_test::kPatienceMs));
  ASSERT_TRUE(testing::waitLaidOut(&window));
  window.grabWindow().save(QStringLiteral(ZENDREL_APP_BINARY_DIR "/about-credits.png"));

  // Folded again, they fade out before they go (no event has run yet: the fade has not begun), then the sheet is as
  // short as before.
  sheet->setProperty("showCredits", false);
  EXPECT_TRUE(credits->isVisible());
  EXPECT_TRUE(QTest::qWaitFor([&] { return !credits->isVisible(); }, zendrel_test::kPatienceMs));
  EXPECT_EQ(credits->opacity(), 0);
  EXPECT_TRUE(QTest::qWaitFor([&] { return sheet->implicitHeight() == foldedHeight; }, zendrel_test::kPatienceMs))
      << sheet->implicitHeight() << " " << foldedHeight;

  // The spy must exist before the click, as it records only what is emitted afterwards. The string
  // form of the signal is needed because the sheet is known here only as a QQuickItem.
  QSignalSpy dismissed(sheet, SIGNAL(dismissRequested()));
  QQuickItem* close = findVisualChild(sheet, "closeButton");
  ASSERT_TRUE(close);
  QTest::mouseClick(&window, Qt::LeftButton, {}, close->mapToScene(QPointF(12, 12)).toPoint());
  EXPECT_EQ(dismissed.count(), 1);
}

}  // namespace
}  // namespace zendrel::app
