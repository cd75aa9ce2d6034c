// The settings window's content and the profile manager rendered offscreen in both palettes (PNGs in the build
// folder for review), and the settings model behind them.
#include "settings/settings_view_model.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

#include "fakes/fake_engine.h"
#include "fakes/fake_seams.h"
#include "fakes/view_fixtures.h"
#include "output/preference_keys.h"
#include "platform/bookmarks/bookmark_store.h"
#include "platform/preferences/preferences_store.h"
#include "shell/app_services.h"
#include "test_support/sync_points.h"
#include "vell_appearance.h"
#include "vell_palette.h"

namespace zendrel::app {
namespace {

// Builds the real settings model over fake engine, pickers and workspace, and loads the QML views
// against it. A test calls show once, then finds items by object name, clicks them, and checks the
// store, the model or the rendered pixels.
class SettingsTest : public ::testing::Test {
 protected:
  // Each object takes references to the ones made before it. The appearance, output settings and
  // model are provided to the QML engine here because the views look them up as soon as show
  // creates them.
  void SetUp() override {
    m_preferences = std::make_unique<PreferencesStore>(m_dir.filePath("preferences.json"));
    m_bookmarks = std::make_unique<BookmarkStore>(*m_preferences);
    m_output = std::make_unique<OutputSettings>(*m_preferences, *m_bookmarks, m_pickers);
    m_model = std::make_unique<SettingsViewModel>(*m_preferences, m_engine, m_workspace, *m_output, m_appearance);
    addQmlImports(m_qml);
    zendrel::qml::provide(m_qml, m_appearance);
    zendrel::qml::provide(m_qml, *m_output);
    zendrel::qml::provide(m_qml, *m_model);
  }

  // The view goes first and then its window, while the model and the QML engine that its bindings
  // use are still alive.
  void TearDown() override {
    m_root.reset();
    m_window.reset();
  }

  // Shows a view of the module in a window of its implicit size.
  QQuickItem* show(const QString& file, const QVariantMap& properties = {}) {
    QQmlComponent component(&m_qml, QUrl(QStringLiteral("qrc:/qt/qml/Zendrel/") + file));
    // Initial properties are set before the component completes, so a view can rely on them from
    // its first binding, as ProfilesView does with its model.
    QObject* object = component.createWithInitialProperties(properties);
    EXPECT_TRUE(object) << component.errorString().toStdString();
    auto* item = qobject_cast<QQuickItem*>(object);
    // A load error or a root that is no item gives null, which the caller has to check before
    // going on.
    if (!item) return nullptr;
    m_window = std::make_unique<QQuickWindow>();
    m_root.reset(item);
    // Sets only the visual parent; m_root remains the owner.
    item->setParentItem(m_window->contentItem());
    m_window->resize(static_cast<int>(item->implicitWidth()), static_cast<int>(item->implicitHeight()));
    // Nothing anchors the item to the window, so it gets the same size explicitly.
    item->setSize(QSizeF(item->implicitWidth(), item->implicitHeight()));
    m_window->show();
    // Until the window is exposed it may not render, so grabs and clicks have to wait for this.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(m_window.get(), zendrel_test::kPatienceMs));
    return item;
  }

  QImage grab(const QString& name) {
    // Waits for pending layout, so that a property changed just before, such as the selected tab,
    // is visible in the image.
    EXPECT_TRUE(testing::waitLaidOut(m_window.get()));
    QImage image = m_window->grabWindow();
    image.save(QStringLiteral(ZENDREL_APP_BINARY_DIR "/") + name + QStringLiteral(".png"));
    return image;
  }

  // Searches the visual tree too: items a Repeater made are not QObject children of their container.
  static QQuickItem* find(QQuickItem* item, const QString& name) {
    // Depth first, starting with the item itself: the first match in child order wins, and null
    // means that no item below has the name.
    if (item->objectName() == name) return item;
    for (QQuickItem* below : item->childItems()) {
      if (QQuickItem* found = find(below, name)) return found;
    }
    return nullptr;
  }

  // Searches the shown view only. A missing name fails the test here with that name, but null is
  // still returned.
  QQuickItem* child(const QString& name) const {
    QQuickItem* found = find(m_root.get(), name);
    EXPECT_TRUE(found) << name.toStdString();
    return found;
  }

  // A negative x, as in the default, means the centre: an item of 80 by 24 is clicked at (40, 12).
  // The point is given in the item's own coordinates and mapped, because mouseClick expects window
  // coordinates.
  void click(QQuickItem* item, QPointF at = {-1, -1}) {
    ASSERT_TRUE(item);
    if (at.x() < 0) at = QPointF(item->width() / 2, item->height() / 2);
    QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, item->mapToScene(at).toPoint());
  }

  // Members are destroyed in reverse order, so the QML engine goes before the model, and the model
  // before the output settings, bookmarks and preferences it refers to.
  QTemporaryDir m_dir;
  testing::FakeEngine m_engine;
  testing::FakePickers m_pickers;
  testing::FakeWorkspace m_workspace;
  VellAppearance m_appearance{nullptr};
  std::unique_ptr<PreferencesStore> m_preferences;
  std::unique_ptr<BookmarkStore> m_bookmarks;
  std::unique_ptr<OutputSettings> m_output;
  std::unique_ptr<SettingsViewModel> m_model;
  QQmlEngine m_qml;
  std::unique_ptr<QQuickWindow> m_window;
  std::unique_ptr<QQuickItem> m_root;
};

TEST_F(SettingsTest, EveryTabRendersInBothPalettes) {
  QQuickItem* view = show(QStringLiteral("PreferencesView.qml"));
  ASSERT_TRUE(view);
  EXPECT_EQ(view->width(), 600);
  EXPECT_EQ(view->height(), 500);
  // The position is the tab's selection index; the names serve only the failure trace and the
  // image files.
  const char* tabs[] = {"general", "originals", "integration", "watch", "advanced"};
  for (const char* scheme : {"light", "dark"}) {
    m_appearance.setChoice(QString::fromLatin1(scheme));
    // Fetched after the scheme is set, so the expected colours below are those of the scheme under
    // test.
    const VellPalette* palette = m_appearance.palette();
    for (int i = 0; i < 5; ++i) {
      SCOPED_TRACE(std::string(scheme) + " " + tabs[i]);
      view->setProperty("selection", i);
      const QImage image = grab(QStringLiteral("settings_%1_%2").arg(QLatin1String(tabs[i]), QLatin1String(scheme)));
      // A point at the left edge, 300 of 500 pixels down, must show the page background, and one
      // in the top corner the toolbar. Expected colours come from the palette, so a changed shade
      // does not break the test.
      EXPECT_EQ(image.pixelColor(4, 300), palette->property("bg").value<QColor>());
      EXPECT_EQ(image.pixelColor(4, 4), palette->property("toolbar").value<QColor>());
    }
  }
}

TEST_F(SettingsTest, ThemeAndCollisionChoicesAreStoredAndApplied) {
  QQuickItem* view = show(QStringLiteral("PreferencesView.qml"));
  ASSERT_TRUE(view);
  QQuickItem* theme = child("themePicker");
  ASSERT_TRUE(theme);
  click(theme, QPointF(theme->width() - 10, theme->height() / 2));  // "Dark", the last segment
  // One click has to reach the applied appearance, the store and the picker's own selection.
  EXPECT_EQ(m_appearance.choice(), "dark");
  EXPECT_EQ(m_preferences->stringValue(PrefKey::appearance), "dark");
  EXPECT_EQ(theme->property("selection").toString(), "dark");

  view->setProperty("selection", 1);
  // The Originals tab was only just selected, and its items need their final positions before a
  // click can hit them.
  ASSERT_TRUE(testing::waitLaidOut(m_window.get()));
  click(child("collision.keep_both"));
  EXPECT_EQ(m_preferences->stringValue(PrefKey::ifExists), "keep_both");
  click(child("warnSwitch"));
  // Nothing was stored before, so a single click giving false also shows that the warning is on by
  // default.
  EXPECT_EQ(m_preferences->boolValue(PrefKey::warnOverwriteOriginals), false);
}

TEST_F(SettingsTest, TheModelReadsStoredKeysTolerantly) {
  m_preferences->setString(PrefKey::appearance, "Dark");
  m_preferences->setString(PrefKey::language, "pt_BR");
  m_preferences->setString(PrefKey::ifExists, "Keep_both");
  // Set after SetUp made the model, so the migration has already run and the collision choice
  // below stays "ask".
  m_preferences->setBool(PrefKey::legacyAskBeforeOverwrite, false);
  EXPECT_EQ(m_model->appearance(), "system");
  EXPECT_EQ(m_model->language(), "system");
  EXPECT_EQ(m_model->languageLabel(), "System default");
  EXPECT_EQ(m_model->ifExists(), "ask");
  EXPECT_EQ(m_model->defaultProfileName(), "Lossless");
  EXPECT_EQ(m_preferences->stringValue(PrefKey::ifExists), "Keep_both") << "kept until the user chooses";

  // The older switch is migrated when the settings model is made.
  PreferencesStore fresh(m_dir.filePath("other.json"));
  fresh.setBool(PrefKey::legacyAskBeforeOverwrite, false);
  // A second model over its own store, where the older switch is present from the start: false
  // becomes "replace" and the old key is removed.
  SettingsViewModel model(fresh, m_engine, m_workspace, *m_output, m_appearance);
  EXPECT_EQ(model.ifExists(), "replace");
  EXPECT_FALSE(fresh.contains(PrefKey::legacyAskBeforeOverwrite));

  m_model->setLanguage("zh");
  EXPECT_EQ(m_preferences->stringValue(PrefKey::language), "zh");
  // The choice is kept as "zh" while the codes get "zh-Hans".
  EXPECT_EQ(m_preferences->stringListValue(PrefKey::appleLanguages), QStringList{"zh-Hans"});
  // An unknown language must leave the earlier choice untouched.
  m_model->setLanguage("klingon");
  EXPECT_EQ(m_preferences->stringValue(PrefKey::language), "zh");
  m_model->setDefaultProfileName("Web light");
  EXPECT_EQ(m_model->defaultProfileDisplayName(), "Web light");
}

TEST_F(SettingsTest, TheThreadBudgetCountsTheCpusThisProcessMayUse) {
  // The count depends on the machine running the test, so the expected texts and limits are built
  // from it.
  const int cpus = SettingsViewModel::processorCount();
  ASSERT_GE(cpus, 1);
  EXPECT_EQ(m_model->threadBudgetText(), "Auto");
  EXPECT_EQ(m_model->threadSubtitle(), QStringLiteral("Automatic — uses all %1 logical cores").arg(cpus));
  m_model->setThreadBudget(1);
  EXPECT_EQ(m_model->threadSubtitle(), "Limit the batch to 1 thread");
  m_model->setThreadBudget(2);
  EXPECT_EQ(m_model->threadSubtitle(), "Limit the batch to 2 threads");
  EXPECT_EQ(m_model->threadBudgetText(), "2");
  m_model->setThreadBudget(-3);  // an edited file: the engine decides, so it reads as automatic
  EXPECT_EQ(m_model->threadBudgetText(), "Auto");

  QQuickItem* view = show(QStringLiteral("PreferencesView.qml"));
  ASSERT_TRUE(view);
  view->setProperty("selection", 4);
  ASSERT_TRUE(testing::waitLaidOut(m_window.get()));
  // Starts at the upper limit, after the view is open, so one more step up must change nothing.
  m_model->setThreadBudget(cpus);
  click(child("increase"));
  EXPECT_EQ(m_model->threadBudget(), cpus) << "stops at the CPU count";
  // One step down from a single thread leads to 0, which is shown as automatic.
  m_model->setThreadBudget(1);
  click(child("decrease"));
  EXPECT_EQ(m_model->threadBudget(), 0);
  EXPECT_EQ(child("budgetText")->property("text").toString(), "Auto");
}

TEST_F(SettingsTest, TheLanguageChoiceOffersARelaunch) {
  QQuickItem* view = show(QStringLiteral("PreferencesView.qml"));
  ASSERT_TRUE(view);
  QQuickItem* banner = child("relaunchBanner");
  EXPECT_FALSE(banner->isVisible());
  // Calls the menu's "chosen" directly, so no popup has to be opened and hit. The argument goes as
  // a QVariant because invokeMethod needs the exact parameter type.
  QMetaObject::invokeMethod(child("languageMenu"), "chosen", Q_ARG(QVariant, QStringLiteral("system")));
  EXPECT_TRUE(banner->isVisible()) << "also for the language already in use";
  // The system choice stores no codes, so the key must be absent.
  EXPECT_FALSE(m_preferences->contains(PrefKey::appleLanguages));
  EXPECT_TRUE(m_model->relaunch());
  EXPECT_EQ(m_workspace.relaunches, 1);
}

TEST_F(SettingsTest, EditProfilesOpensAFreshManagerThatDoneCloses) {
  QQuickItem* view = show(QStringLiteral("PreferencesView.qml"));
  ASSERT_TRUE(view);
  // The sheet is a top-level window of its own, outside the item tree that child searches. It is
  // looked up afresh at each call, and a hidden one counts as closed.
  const auto sheet = [] {
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
      if (window->objectName() == QLatin1String("profilesSheet") && window->isVisible())
        return qobject_cast<QQuickWindow*>(window);
    }
    // The cast gives both returns the same type, which the lambda's deduced return type requires.
    return static_cast<QQuickWindow*>(nullptr);
  };
  EXPECT_FALSE(sheet());
  click(child("editProfiles"));
  QQuickWindow* window = sheet();
  ASSERT_TRUE(window);
  EXPECT_EQ(window->size(), QSize(700, 520));
  EXPECT_EQ(window->transientParent(), m_window.get());
  QQuickItem* done = find(window->contentItem(), QStringLiteral("doneButton"));
  ASSERT_TRUE(done);
  // Clicks directly, because the click helper sends its events to the settings window.
  QTest::mouseClick(window, Qt::LeftButton, {}, done->mapToScene(QPointF(5, 5)).toPoint());
  // Closing may take some turns of the event loop, so the check waits for it.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !sheet(); }, zendrel_test::kPatienceMs));
  EXPECT_FALSE(view->property("showProfiles").toBool());
  EXPECT_EQ(view->property("selection").toInt(), 0) << "the General tab again";
}

TEST_F(SettingsTest, TheProfileManagerRendersInBothPalettes) {
  // Stored before the model is made, since the model shows the profiles as they are at that
  // moment.
  m_engine.storedProfiles = {m_engine.defaultProfile("Mine")};
  ProfilesViewModel* profiles = m_model->createProfilesModel();
  QQuickItem* view = show(QStringLiteral("ProfilesView.qml"), {{"model", QVariant::fromValue(profiles)}});
  ASSERT_TRUE(view);
  // Gives the model an owner on the C++ side: it now dies with the view and cannot be collected
  // while the test still uses the pointer.
  profiles->setParent(view);
  for (const char* scheme : {"light", "dark"}) {
    SCOPED_TRACE(scheme);
    m_appearance.setChoice(QString::fromLatin1(scheme));
    const VellPalette* palette = m_appearance.palette();
    profiles->selectDraft(profiles->drafts().at(0).id.toString(QUuid::WithoutBraces));
    QImage image = grab(QStringLiteral("profiles_preset_%1").arg(QLatin1String(scheme)));
    EXPECT_EQ(image.pixelColor(100, 500), palette->property("sidebar").value<QColor>());
    EXPECT_FALSE(child("deleteButton")->isVisible()) << "a preset is selected";
    // Draft 3 is the stored "Mine", which follows the presets, so unlike draft 0 it can be
    // deleted.
    profiles->selectDraft(profiles->drafts().at(3).id.toString(QUuid::WithoutBraces));
    grab(QStringLiteral("profiles_custom_%1").arg(QLatin1String(scheme)));
    EXPECT_TRUE(child("deleteButton")->isVisible());
  }
  click(child("newProfileButton"));
  // A new profile is not stored yet, so the button offers to cancel it; Done then stores it as the
  // second one, after "Mine".
  EXPECT_EQ(profiles->deleteButtonTitle(), "Cancel");
  click(child("doneButton"));
  ASSERT_EQ(m_engine.storedProfiles.size(), 2u);
  EXPECT_EQ(m_engine.storedProfiles[1].name, "New profile");
}

}  // namespace
}  // namespace zendrel::app
