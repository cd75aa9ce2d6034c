// Renders the design gallery offscreen, writes it as a PNG for review, and checks the palettes' key colours on the
// rendered pixels.
#include "shell/app_services.h"

#include "fakes/view_fixtures.h"

#include <QImage>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using zendrel::app::testing::near;

QColor over(const QColor& top, const QColor& bottom) {
  const double a = top.alphaF();
  return QColor::fromRgbF(static_cast<float>(top.redF() * a + bottom.redF() * (1 - a)),
                          static_cast<float>(top.greenF() * a + bottom.greenF() * (1 - a)),
                          static_cast<float>(top.blueF() * a + bottom.blueF() * (1 - a)));
}

class GalleryTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    engine = new QQmlApplicationEngine;
    zendrel::app::addQmlImports(*engine);
    QQmlComponent component(engine, QUrl::fromLocalFile(QStringLiteral(ZENDREL_GALLERY_QML)));
    QObject* object = component.create();
    ASSERT_TRUE(object) << component.errorString().toStdString();
    root = qobject_cast<QQuickItem*>(object);
    ASSERT_TRUE(root);
    window = new QQuickWindow;
    root->setParentItem(window->contentItem());
    window->resize(static_cast<int>(root->implicitWidth()), static_cast<int>(root->implicitHeight()));
    window->show();
    // Layouts and the flow rows settle over a few polish passes; the window then takes the final size.
    ASSERT_TRUE(zendrel::app::testing::waitLaidOut(window));
    window->resize(static_cast<int>(root->width()), static_cast<int>(root->height()));
    ASSERT_TRUE(zendrel::app::testing::waitLaidOut(window));
    image = window->grabWindow();
    image.save(QStringLiteral(ZENDREL_GALLERY_PNG));
  }

  static void TearDownTestSuite() {
    delete window;
    delete engine;
  }

  static QQuickItem* item(const QString& name) {
    auto* found = root->findChild<QQuickItem*>(name);
    EXPECT_TRUE(found) << name.toStdString();
    return found;
  }

  // The rendered colour at (x, y) of the item's own coordinates.
  static QColor pixel(const QString& name, qreal x, qreal y) {
    QQuickItem* target = item(name);
    if (!target) return {};
    const QPointF scene = target->mapToScene(QPointF(x, y));
    return image.pixelColor(static_cast<int>(scene.x()), static_cast<int>(scene.y()));
  }

  static QColor token(const QString& palette, const char* name) {
    return item(palette + QStringLiteral(".panel"))->property("p").value<QObject*>()->property(name).value<QColor>();
  }

  static inline QQmlApplicationEngine* engine = nullptr;
  static inline QQuickWindow* window = nullptr;
  static inline QQuickItem* root = nullptr;
  static inline QImage image;
};

TEST_F(GalleryTest, RendersBothPalettesWithTheirKeyColours) {
  ASSERT_FALSE(image.isNull());
  for (const QString& palette : {QStringLiteral("light"), QStringLiteral("dark")}) {
    SCOPED_TRACE(palette.toStdString());
    const QColor bg = token(palette, "bg");
    const QColor control = token(palette, "control");
    EXPECT_TRUE(near(pixel(palette + ".panel", 4, 4), bg));
    // Faces sampled inside the padding, away from the label.
    QQuickItem* primary = item(palette + ".primary");
    EXPECT_TRUE(near(pixel(palette + ".primary", 5, primary->height() / 2), token(palette, "accent")));
    QQuickItem* neutral = item(palette + ".control");
    EXPECT_TRUE(near(pixel(palette + ".control", 5, neutral->height() / 2), control));
    QQuickItem* badge = item(palette + ".badge");
    EXPECT_TRUE(near(pixel(palette + ".badge", 2, badge->height() / 2), token(palette, "badgeBg")));
    // An on switch is accent at its leading end (the knob sits at the trailing end); an off switch is track at
    // its trailing end.
    EXPECT_TRUE(near(pixel(palette + ".switchOn", 6, 11.5), token(palette, "accent")));
    EXPECT_TRUE(near(pixel(palette + ".switchOn", 26.5, 11.5), Qt::white));
    EXPECT_TRUE(near(pixel(palette + ".switchOff", 32, 11.5), token(palette, "track")));
    EXPECT_TRUE(near(pixel(palette + ".switchOff", 11.5, 11.5), Qt::white));
    // The segmented track shows at its 2 px rim; the selected first segment's tile just inside it.
    QQuickItem* segmented = item(palette + ".segmented");
    EXPECT_TRUE(near(pixel(palette + ".segmented", segmented->width() - 1.5, segmented->height() / 2),
                     token(palette, "track")));
    EXPECT_TRUE(near(pixel(palette + ".segmented", 5, segmented->height() / 2), control));
    // Check box filled with the accent; selected radio row washed with proBg over the background.
    QQuickItem* check = item(palette + ".checkOn");
    EXPECT_TRUE(near(pixel(palette + ".checkOn", 2.5, check->height() / 2), token(palette, "accent")));
    QQuickItem* radio = item(palette + ".radioOn");
    EXPECT_TRUE(near(pixel(palette + ".radioOn", 4, radio->height() / 2), over(token(palette, "proBg"), bg)));
    EXPECT_TRUE(near(pixel(palette + ".radioOff", 4, item(palette + ".radioOff")->height() / 2), bg));
    // Selected ring: accent ring around a white centre.
    EXPECT_TRUE(near(pixel(palette + ".radioOn", 10 + 8, radio->height() / 2), Qt::white));
    EXPECT_TRUE(near(pixel(palette + ".radioOn", 10 + 2, radio->height() / 2), token(palette, "accent")));
  }
}

TEST_F(GalleryTest, GemMarkScalesFromTheTopLeftCorner) {
  for (const QString& palette : {QStringLiteral("light"), QStringLiteral("dark")}) {
    SCOPED_TRACE(palette.toStdString());
    const QString gem = palette + ".gem";  // 48 x 48: two pixels per grid unit
    const QColor fill = token(palette, "accent");
    const QColor bg = token(palette, "bg");
    EXPECT_TRUE(near(pixel(gem, 12 * 2, 15 * 2), fill));  // between the facet lines, below the girdle
    EXPECT_TRUE(near(pixel(gem, 6 * 2, 7.5 * 2), fill));  // upper left of the body
    EXPECT_TRUE(near(pixel(gem, 12 * 2, 9 * 2), token(palette, "accentText"), 40));  // on the girdle line
    EXPECT_TRUE(near(pixel(gem, 2 * 2, 2 * 2), bg));                                 // outside the top-left shoulder
    EXPECT_TRUE(near(pixel(gem, 12 * 2, 22.5 * 2), bg));                             // below the point
    EXPECT_TRUE(near(pixel(gem, 4 * 2, 14 * 2), bg));                                // left of the lower edge
  }
}

TEST_F(GalleryTest, FlowRowWrapsTheBadgesWithinItsWidth) {
  for (const QString& palette : {QStringLiteral("light"), QStringLiteral("dark")}) {
    SCOPED_TRACE(palette.toStdString());
    QQuickItem* flow = item(palette + ".flow");
    ASSERT_TRUE(flow);
    QList<QQuickItem*> badges;
    for (QQuickItem* child : flow->childItems()) {
      if (!child->inherits("QQuickRepeater")) badges << child;
    }
    ASSERT_EQ(badges.size(), 12);
    qreal rows = 1;
    for (int i = 0; i < badges.size(); ++i) {
      const QQuickItem* badge = badges[i];
      EXPECT_LE(badge->x() + badge->width(), flow->width() + 0.001);
      if (i > 0 && badge->x() == 0) ++rows;
      if (i > 0 && badge->x() > 0) {
        EXPECT_EQ(badge->y(), badges[i - 1]->y());
      }
    }
    EXPECT_GE(rows, 2);
    EXPECT_DOUBLE_EQ(flow->height(), badges.last()->y() + badges.last()->height());
  }
}

}  // namespace
