// The savings history sheet rendered offscreen in both palettes, with a year of savings and with none (written as
// PNGs for review); the bars are drawn in the savings colours and the cards on the control colour.
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include "fakes/view_fixtures.h"
#include "history/savings_history_model.h"
#include "shell/app_services.h"
#include "vell_palette.h"

namespace zendrel::app {
namespace {

using testing::visibleNamed;
using testing::waitLaidOut;
using testing::yearOfSavings;

// Shows the same overview twice, side by side, so one render covers both palettes. Each half is
// 560 wide, which is where the window width of 1120 in render() comes from, and the object names
// let the tests find each half.
const char* const kHarness = R"(
import QtQuick
import Zendrel
import Zendrel.DesignSystem

Row {
    id: root
    property var overview
    spacing: 0
    Item {
        objectName: "light"
        VellTheme.palette: VellAppearance.light
        width: 560
        height: lightSheet.height
        SavingsHistoryView { id: lightSheet; model: SavingsHistoryModel { overview: root.overview } }
    }
    Item {
        objectName: "dark"
        VellTheme.palette: VellAppearance.dark
        width: 560
        height: darkSheet.height
        SavingsHistoryView { id: darkSheet; model: SavingsHistoryModel { overview: root.overview } }
    }
}
)";

// Keeps the engine, the window and the grabbed image as members, so the items that render()
// returns stay usable for the rest of the test.
class SavingsHistoryViewTest : public ::testing::Test {
 protected:
  // Returns null after a recorded failure when the QML does not load, so callers have to assert
  // the result before using it.
  QQuickItem* render(const QVariantMap& overview, const QString& pngName) {
    m_engine = std::make_unique<QQmlApplicationEngine>();
    addQmlImports(*m_engine);
    QQmlComponent component(m_engine.get());
    component.setData(kHarness, QUrl(QStringLiteral("qrc:/savings_history_harness.qml")));
    // Set as an initial property so that the bindings in both halves see the overview from their
    // first evaluation.
    QObject* object = component.createWithInitialProperties({{"overview", overview}});
    EXPECT_TRUE(object) << component.errorString().toStdString();
    if (!object) return nullptr;
    auto* root = qobject_cast<QQuickItem*>(object);
    m_window = std::make_unique<QQuickWindow>();
    root->setParentItem(m_window->contentItem());
    m_window->resize(1120, static_cast<int>(root->implicitHeight()));
    m_window->show();
    EXPECT_TRUE(waitLaidOut(m_window.get()));
    // The sheets' final height is known only after a first layout at the implicit height. The
    // window then takes that height and is laid out again, or the grab could cut off the bottom.
    m_window->resize(1120, static_cast<int>(root->height()));
    EXPECT_TRUE(waitLaidOut(m_window.get()));
    m_image = m_window->grabWindow();
    m_image.save(QStringLiteral(ZENDREL_APP_BINARY_DIR "/") + pngName);
    return root;
  }

  // Reads the grabbed image, not the live scene, so changes made after render() do not show. Scene
  // coordinates are used as pixel positions directly, which holds while one scene unit is one
  // image pixel.
  QColor pixel(QQuickItem* item, qreal x, qreal y) const {
    const QPointF scene = item->mapToScene(QPointF(x, y));
    return m_image.pixelColor(static_cast<int>(scene.x()), static_cast<int>(scene.y()));
  }

  // Declared before the window, so the window is destroyed first and the engine behind its items
  // last.
  std::unique_ptr<QQmlApplicationEngine> m_engine;
  std::unique_ptr<QQuickWindow> m_window;
  QImage m_image;
};

::testing::AssertionResult near(const QColor& actual, const QColor& expected) {
  // Each channel may differ by 12 of 255, which leaves room for gradients and blending near the
  // sampled point. Alpha is not compared.
  if (std::abs(actual.red() - expected.red()) <= 12 && std::abs(actual.green() - expected.green()) <= 12 &&
      std::abs(actual.blue() - expected.blue()) <= 12)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << actual.name().toStdString() << " is not " << expected.name().toStdString();
}

TEST_F(SavingsHistoryViewTest, BarsAndCardsInBothPalettes) {
  QQuickItem* root = render(yearOfSavings(), "savings_history_sheet.png");
  ASSERT_TRUE(root);
  for (const char* name : {"light", "dark"}) {
    SCOPED_TRACE(name);
    QQuickItem* side = visibleNamed(root, name).front();
    auto* palette = visibleNamed(side, "savingsHistorySheet").front()->property("p").value<VellPalette*>();
    ASSERT_TRUE(palette);
    const QList<QQuickItem*> bars = visibleNamed(side, "bar");
    ASSERT_EQ(bars.size(), 12);
    QQuickItem* tallest = bars[9];
    // A bar runs from the savings colour at its foot to gold at its top. Both samples sit 2 pixels
    // inside the bar, clear of edges blended with the background.
    EXPECT_TRUE(near(pixel(tallest, tallest->width() / 2, tallest->height() - 2),
                     palette->property("savings").value<QColor>()));
    EXPECT_TRUE(near(pixel(tallest, tallest->width() / 2, 2), palette->property("gold").value<QColor>()));
    const QList<QQuickItem*> cards = visibleNamed(side, "card");
    ASSERT_EQ(cards.size(), 3);
    // Close to the left edge at half height, where the card's own colour is expected and not its
    // text.
    EXPECT_TRUE(near(pixel(cards[0], 6, cards[0]->height() / 2), palette->property("control").value<QColor>()));
    // Cards line up although their contents differ, such as the "Since" caption that the first one
    // lacks.
    EXPECT_EQ(cards[0]->height(), cards[2]->height());
    // The chart's unit follows its largest month while each card picks its own, so MB here and GB
    // in the total below belong together.
    EXPECT_EQ(visibleNamed(side, "unitLabel").front()->property("text").toString(), "MB");
    EXPECT_EQ(visibleNamed(cards[2], "amount").front()->property("text").toString(), "1.73 GB");
  }
}

// An empty map stands for no savings: the text takes the place of the bars, and with nothing to
// clear the button is disabled.
TEST_F(SavingsHistoryViewTest, NoHistory) {
  QQuickItem* root = render({}, "savings_history_sheet_empty.png");
  ASSERT_TRUE(root);
  for (const char* name : {"light", "dark"}) {
    SCOPED_TRACE(name);
    QQuickItem* side = visibleNamed(root, name).front();
    EXPECT_EQ(visibleNamed(side, "emptyText").size(), 1);
    EXPECT_TRUE(visibleNamed(side, "bar").isEmpty());
    EXPECT_FALSE(visibleNamed(side, "clearButton").front()->isEnabled());
  }
}

}  // namespace
}  // namespace zendrel::app
