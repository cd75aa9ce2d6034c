#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include "shell/about_info.h"
#include "shell/app_services.h"
#include "vell_appearance.h"

namespace zendrel::app {
namespace {

QQuickItem* findVisualChild(QQuickItem* item, const char* name) {
  if (item->objectName() == QLatin1String(name)) return item;
  for (QQuickItem* child : item->childItems()) {
    if (QQuickItem* found = findVisualChild(child, name)) return found;
  }
  return nullptr;
}

// Renders the sheet to build/apps/linux/about-*.png for a look, and checks what a user relies on.
TEST(AboutView, ShowsTheVersionFoldsItsCreditsAndClosesOnEscapeFoldedAgain) {
  VellAppearance::instance()->setChoice(QStringLiteral("light"));
  QQmlApplicationEngine engine;
  addQmlImports(engine);
  QQuickWindow window;
  window.resize(520, 760);
  window.setColor(Qt::gray);
  window.show();
  window.requestActivate();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

  QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt/qml/Zendrel/AboutView.qml")));
  std::unique_ptr<QObject> sheet(component.createWithInitialProperties(
      {{QStringLiteral("parent"), QVariant::fromValue(window.contentItem())}}));
  ASSERT_TRUE(sheet) << component.errorString().toStdString();
  QMetaObject::invokeMethod(sheet.get(), "open");
  ASSERT_TRUE(QTest::qWaitFor([&] { return sheet->property("opened").toBool(); }, 2000));

  QQuickItem* version = findVisualChild(window.contentItem(), "version");
  ASSERT_TRUE(version);
  EXPECT_EQ(version->property("text").toString(), AboutInfo().versionText());
  QQuickItem* credits = findVisualChild(window.contentItem(), "credits");
  ASSERT_TRUE(credits);
  EXPECT_FALSE(credits->isVisible());
  QTest::qWait(200);
  window.grabWindow().save(QStringLiteral(ZENDREL_APP_BINARY_DIR "/about-folded.png"));

  sheet->setProperty("showCredits", true);
  QTest::qWait(300);
  EXPECT_TRUE(credits->isVisible());
  window.grabWindow().save(QStringLiteral(ZENDREL_APP_BINARY_DIR "/about-credits.png"));

  QTest::keyClick(&window, Qt::Key_Escape);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !sheet->property("visible").toBool(); }, 2000));
  QMetaObject::invokeMethod(sheet.get(), "open");
  EXPECT_FALSE(sheet->property("showCredits").toBool());
  VellAppearance::instance()->setChoice(QStringLiteral("system"));
}

}  // namespace
}  // namespace zendrel::app
