// The palette in force for a subtree and how the application-wide appearance picks one.
#include "vell_theme.h"
#include "shell/app_services.h"
#include "vell_appearance.h"
#include "vell_palette.h"

#include <QGuiApplication>
#include <QPalette>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Gives each test a fresh appearance with a known start: light chosen and no desktop scheme
// reported, so the result does not depend on the desktop the tests run on.
class AppearanceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    appearance()->setChoice(QStringLiteral("light"));
    appearance()->setDesktopScheme(VellAppearance::DesktopScheme::Unknown);
  }
  // The application palette is process-wide; a dark one left behind would change what later tests
  // resolve under "system".
  void TearDown() override { QGuiApplication::setPalette(QPalette()); }
  VellAppearance* appearance() { return &m_appearance; }

  VellAppearance m_appearance{nullptr};
};

// Plays the three sources of the scheme against each other and checks that darkScheme and the
// palette pointer agree on the winner.
TEST_F(AppearanceTest, StoredChoiceThenDesktopThenPaletteLightness) {
  using Scheme = VellAppearance::DesktopScheme;
  QPalette darkApplication;
  // Only the window colour is darkened; at 30 of 255 its lightness is about 0.12.
  darkApplication.setColor(QPalette::Window, QColor(30, 30, 30));
  struct Case {
    const char* choice;
    Scheme desktop;
    bool darkApplicationPalette;
    bool expectDark;
  };
  // In the first four cases the winning source disagrees with the application palette, and in the
  // first two with the desktop as well, so a wrong order of precedence shows. With the desktop
  // Unknown the application palette decides, which needs the default palette to be light for the
  // cases that expect false.
  const Case cases[] = {
      {"dark", Scheme::Light, false, true},    {"light", Scheme::Dark, true, false},
      {"system", Scheme::Dark, false, true},   {"system", Scheme::Light, true, false},
      {"system", Scheme::Unknown, true, true}, {"system", Scheme::Unknown, false, false},
      {"Dark", Scheme::Unknown, false, false},  // not a stored value: follows the system
      {"", Scheme::Dark, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.choice) + " desktop " + std::to_string(static_cast<int>(c.desktop)) +
                 (c.darkApplicationPalette ? " dark palette" : " light palette"));
    // Each case sets all three sources, so nothing carries over from the case before.
    QGuiApplication::setPalette(c.darkApplicationPalette ? darkApplication : QPalette());
    appearance()->setDesktopScheme(c.desktop);
    appearance()->setChoice(QString::fromLatin1(c.choice));
    EXPECT_EQ(appearance()->isDarkScheme(), c.expectDark);
    EXPECT_EQ(appearance()->palette(), c.expectDark ? VellPalette::dark() : VellPalette::light());
  }
}

TEST_F(AppearanceTest, PalettesAreDistinctAndShareTheFixedTokens) {
  VellPalette* light = VellPalette::light();
  VellPalette* dark = VellPalette::dark();
  EXPECT_EQ(light, VellPalette::light());  // built once
  EXPECT_NE(light->bg(), dark->bg());
  EXPECT_EQ(light->accentText(), QColor(Qt::white));
  EXPECT_EQ(dark->accentText(), QColor(Qt::white));
  EXPECT_EQ(light->property("goodDot"), dark->property("goodDot"));
  // All 26 tokens are valid colours in both palettes.
  for (VellPalette* palette : {light, dark}) {
    const QMetaObject* meta = palette->metaObject();
    int tokens = 0;
    // Starting at propertyOffset skips the properties inherited from QObject, such as objectName,
    // which is not a colour and would spoil the count.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
      SCOPED_TRACE(meta->property(i).name());
      EXPECT_TRUE(meta->property(i).read(palette).value<QColor>().isValid());
      ++tokens;
    }
    // A token added to or removed from VellPalette needs this number changed with it.
    EXPECT_EQ(tokens, 26);
  }
}

// Adds a QML engine that follows the fixture's appearance. The engine is a member of the derived
// class, so it is destroyed before m_appearance in the base, and the appearance outlives the
// engine it was provided to.
class ThemeTest : public AppearanceTest {
 protected:
  void SetUp() override {
    AppearanceTest::SetUp();
    engine = std::make_unique<QQmlApplicationEngine>();
    zendrel::app::addQmlImports(*engine);
    // Has to happen before a component is created, since the first use of the singleton or of a
    // theme looks up the engine's appearance.
    zendrel::qml::provide(*engine, m_appearance);
  }

  // Builds an object tree from QML text and hands it to the caller. A QML error is reported with
  // the component's message and gives null, so tests assert the result before using it.
  std::unique_ptr<QObject> create(const char* qml) {
    QQmlComponent component(engine.get());
    component.setData(qml, QUrl());
    std::unique_ptr<QObject> object(component.create());
    EXPECT_TRUE(object) << component.errorString().toStdString();
    return object;
  }

  // Reads the property `p` of the descendant with that objectName. findChild follows QObject
  // parents, not visual ones, so an item is still found under `root` after setParentItem has moved
  // it elsewhere. It does not match `root` itself.
  static VellPalette* paletteOf(QObject* root, const char* name) {
    auto* item = root->findChild<QObject*>(QString::fromLatin1(name));
    EXPECT_TRUE(item) << name;
    return item ? qobject_cast<VellPalette*>(item->property("p").value<QObject*>()) : nullptr;
  }

  std::unique_ptr<QQmlApplicationEngine> engine;
};

// Two themes install a palette here: the root, through `chosen`, and "pinned", fixed to light.
// "middle" installs none, so "leaf" has to look past it to the root. At the start "leaf" and
// "other" read dark and "underPinned" reads light.
const char* const nestedTree = R"(
import QtQuick
import Zendrel.DesignSystem
Item {
    id: root
    property VellPalette chosen: VellAppearance.dark
    property alias other: other
    VellTheme.palette: chosen
    Item {
        objectName: "middle"
        Item {
            objectName: "leaf"
            property VellPalette p: VellTheme.palette
        }
        Item {
            objectName: "pinned"
            VellTheme.palette: VellAppearance.light
            Item { objectName: "underPinned"; property VellPalette p: VellTheme.palette }
        }
    }
    Item { id: other; objectName: "other"; property VellPalette p: VellTheme.palette }
}
)";

// Each engine's controls follow the appearance provided to that engine; an engine given none follows a default one
// of its own, never another engine's.
TEST_F(ThemeTest, EachEngineFollowsItsOwnAppearance) {
  const char* plain =
      "import QtQuick\nimport Zendrel.DesignSystem\n"
      "Item { objectName: \"leaf\"; property VellPalette p: VellTheme.palette }";
  // This engine gets the imports but no appearance, unlike the fixture's engine.
  QQmlApplicationEngine bare;
  zendrel::app::addQmlImports(bare);
  QQmlComponent bareComponent(&bare);
  bareComponent.setData(plain, QUrl());
  std::unique_ptr<QObject> alone(bareComponent.create());
  ASSERT_TRUE(alone);
  auto root = create(plain);
  ASSERT_TRUE(root);
  VellAppearance* own = VellAppearance::of(alone.get());
  ASSERT_TRUE(own);
  EXPECT_NE(own, appearance());
  EXPECT_EQ(VellAppearance::of(root.get()), appearance());

  // Opposite choices, so an engine that followed the other's appearance would show the wrong
  // palette.
  own->setChoice(QStringLiteral("light"));
  appearance()->setChoice(QStringLiteral("dark"));
  EXPECT_EQ(alone->property("p").value<VellPalette*>(), VellPalette::light());
  EXPECT_EQ(root->property("p").value<VellPalette*>(), VellPalette::dark());
}

TEST_F(ThemeTest, ASubtreeReadsTheNearestInstalledPalette) {
  auto root = create(nestedTree);
  ASSERT_TRUE(root);
  EXPECT_EQ(paletteOf(root.get(), "leaf"), VellPalette::dark());
  EXPECT_EQ(paletteOf(root.get(), "underPinned"), VellPalette::light());

  // Writing `chosen` re-evaluates the root's VellTheme.palette binding, and the new palette is
  // pushed down to "leaf". "underPinned" stays light because the theme above it has its own
  // palette.
  root->setProperty("chosen", QVariant::fromValue(static_cast<QObject*>(VellPalette::light())));
  EXPECT_EQ(paletteOf(root.get(), "leaf"), VellPalette::light());
  root->setProperty("chosen", QVariant::fromValue(static_cast<QObject*>(VellPalette::dark())));
  EXPECT_EQ(paletteOf(root.get(), "leaf"), VellPalette::dark());
  EXPECT_EQ(paletteOf(root.get(), "underPinned"), VellPalette::light());
}

TEST_F(ThemeTest, OutsideEveryThemeTheAppearancePaletteApplies) {
  auto root = create(nestedTree);
  ASSERT_TRUE(root);
  auto* other = root->findChild<QQuickItem*>(QStringLiteral("other"));
  ASSERT_TRUE(other);
  EXPECT_EQ(paletteOf(root.get(), "other"), VellPalette::dark());

  // Moved out of the themed tree, the item follows the application's appearance, and its changes.
  QQuickItem detached;
  // `detached` has neither a theme nor a window, so the walk up finds nothing and the theme falls
  // back to the appearance, light since SetUp.
  other->setParentItem(&detached);
  EXPECT_EQ(paletteOf(root.get(), "other"), VellPalette::light());
  appearance()->setChoice(QStringLiteral("dark"));
  EXPECT_EQ(paletteOf(root.get(), "other"), VellPalette::dark());
  appearance()->setChoice(QStringLiteral("light"));
  EXPECT_EQ(paletteOf(root.get(), "other"), VellPalette::light());

  // Under the root again, the item reads the installed dark palette although the appearance is
  // light.
  other->setParentItem(qobject_cast<QQuickItem*>(root.get()));
  EXPECT_EQ(paletteOf(root.get(), "other"), VellPalette::dark());
  other->setParentItem(nullptr);
}

TEST_F(ThemeTest, MovingAPlainAncestorReResolvesThePalette) {
  auto root = create(nestedTree);
  ASSERT_TRUE(root);
  auto* middle = root->findChild<QQuickItem*>(QStringLiteral("middle"));
  ASSERT_TRUE(middle);
  EXPECT_EQ(paletteOf(root.get(), "leaf"), VellPalette::dark());

  // The leaf's own parent never changes; an item without a palette of its own two levels up moves.
  QQuickItem themedElsewhere;
  // Passing true creates the theme, since this item comes from C++ and no QML has attached one.
  auto* theme = qobject_cast<VellTheme*>(qmlAttachedPropertiesObject<VellTheme>(&themedElsewhere, true));
  ASSERT_TRUE(theme);
  theme->setPalette(VellPalette::light());
  // "leaf" watches the parent of each plain item up to the nearest theme, "middle" included, so
  // this move makes it resolve again.
  middle->setParentItem(&themedElsewhere);
  EXPECT_EQ(paletteOf(root.get(), "leaf"), VellPalette::light());
  EXPECT_EQ(paletteOf(root.get(), "underPinned"), VellPalette::light());
  theme->setPalette(VellPalette::dark());
  EXPECT_EQ(paletteOf(root.get(), "leaf"), VellPalette::dark());
  EXPECT_EQ(paletteOf(root.get(), "underPinned"), VellPalette::light());  // its own installed palette stays
  middle->setParentItem(qobject_cast<QQuickItem*>(root.get()));
  // "leaf" was dark under the other parent and the root is dark too, so only this switch to light
  // proves that it follows the root again.
  root->setProperty("chosen", QVariant::fromValue(static_cast<QObject*>(VellPalette::light())));
  EXPECT_EQ(paletteOf(root.get(), "leaf"), VellPalette::light());
}

// The walk from "deep" ends at the window's content item, which has no parent item, and goes on to
// the theme of the window itself.
TEST_F(ThemeTest, AWindowInstallsThePaletteForItsContent) {
  auto window = create(R"(
import QtQuick
import QtQuick.Window
import Zendrel.DesignSystem
Window {
    VellTheme.palette: VellAppearance.dark
    Item { Item { objectName: "deep"; property VellPalette p: VellTheme.palette } }
}
)");
  ASSERT_TRUE(window);
  EXPECT_EQ(paletteOf(window.get(), "deep"), VellPalette::dark());
}

// Qt's own controls in a window (menu bar, menus, scroll bars, dialogs) read the window's `palette`: it takes the
// window's theme, and follows it from light to dark.
TEST_F(ThemeTest, AWindowGivesQtsControlsItsColours) {
  // The `p` binding is what gives the window a theme; without a read of VellTheme.palette nothing
  // would write to the window's own palette.
  auto window = create(R"(
import QtQuick
import QtQuick.Controls
import Zendrel.DesignSystem
ApplicationWindow {
    readonly property VellPalette p: VellTheme.palette
    ScrollBar { objectName: "bar" }
}
)");
  ASSERT_TRUE(window);
  auto* bar = window->findChild<QObject*>(QStringLiteral("bar"));
  ASSERT_TRUE(bar);
  // Reads from the scroll bar rather than the window, so the check covers the way the colours take
  // down to a control. The palette object is fetched anew on each call.
  const auto colour = [&](const char* role) {
    return bar->property("palette").value<QObject*>()->property(role).value<QColor>();
  };
  // Light is already in force from SetUp, so the first pass checks the colours given when the
  // theme was made and the second checks a change at run time.
  for (VellPalette* palette : {VellPalette::light(), VellPalette::dark()}) {
    appearance()->setChoice(palette == VellPalette::dark() ? QStringLiteral("dark") : QStringLiteral("light"));
    SCOPED_TRACE(appearance()->choice().toStdString());
    EXPECT_EQ(colour("window"), palette->property("toolbar").value<QColor>());
    EXPECT_EQ(colour("windowText"), palette->property("text").value<QColor>());
    EXPECT_EQ(colour("base"), palette->bg());
    EXPECT_EQ(colour("highlight"), palette->property("accent").value<QColor>());
    // The disabled shade is checked on the QPalette itself, not through the window.
    const QPalette controls = palette->controlsPalette();
    EXPECT_EQ(controls.color(QPalette::Disabled, QPalette::Text), palette->property("faint").value<QColor>());
  }
  // Dark is in force after the loop: its toolbar colour #241F18 has a lightness of (36 + 24) / 2 /
  // 255, about 0.12.
  EXPECT_LT(colour("window").lightnessF(), 0.5);
}

// With no palette installed anywhere above, a design-system control takes the appearance's palette
// and follows its changes. The test reads the switch's own `p` property.
TEST_F(ThemeTest, ControlsFollowTheAppearanceWhenNothingIsInstalled) {
  auto root = create(R"(
import QtQuick
import Zendrel.DesignSystem
Item { VellSwitch { objectName: "switch" } }
)");
  ASSERT_TRUE(root);
  EXPECT_EQ(paletteOf(root.get(), "switch"), VellPalette::light());
  appearance()->setChoice(QStringLiteral("dark"));
  EXPECT_EQ(paletteOf(root.get(), "switch"), VellPalette::dark());
}

}  // namespace
