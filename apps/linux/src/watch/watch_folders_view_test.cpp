// The watch folders pane on a real manager, rendered offscreen in both palettes (written as a PNG for review): its
// cards show the manager's states, its controls call the manager, and with no folders it shows its empty state.
#include <QImage>

#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <cerrno>

#include "fakes/view_fixtures.h"
#include "shell/app_services.h"
#include "test_support/sync_points.h"
#include "vell_palette.h"
#include "watch/watch_fixture_test.h"

namespace zendrel::app::testing {
namespace {

// Two panes side by side, 560 wide each, fill the 1120 by 560 window that render makes. Both inner
// items are named "pane", so a lookup has to start from the "light" or "dark" item to get the
// right one.
const char* const kHarness = R"(
import QtQuick
import Zendrel
import Zendrel.DesignSystem

Row {
    Item {
        objectName: "light"
        VellTheme.palette: VellAppearance.light
        width: 560
        height: 560
        WatchFoldersView { objectName: "pane"; anchors.fill: parent }
    }
    Item {
        objectName: "dark"
        VellTheme.palette: VellAppearance.dark
        width: 560
        height: 560
        WatchFoldersView { objectName: "pane"; anchors.fill: parent }
    }
}
)";

class WatchFoldersViewTest : public WatchFixture {
 protected:
  // Shows the harness on the current manager, waits for its layout and keeps a picture of it. The
  // manager must exist before the call, since it is dereferenced here. The picture is taken once:
  // later changes show in the live items' properties but not in m_image.
  QQuickItem* render(const char* pngName) {
    m_engine = std::make_unique<QQmlApplicationEngine>();
    addQmlImports(*m_engine);
    zendrel::qml::provide(*m_engine, *manager);
    QQmlComponent component(m_engine.get());
    component.setData(kHarness, QUrl(QStringLiteral("qrc:/watch_folders_harness.qml")));
    QObject* object = component.create();
    // EXPECT and a plain return are used because googletest's ASSERT macros need a function that
    // returns void.
    EXPECT_TRUE(object) << component.errorString().toStdString();
    if (!object) return nullptr;
    auto* root = qobject_cast<QQuickItem*>(object);
    m_window = std::make_unique<QQuickWindow>();
    // The created item belongs to no window until it is placed under the content item; only then
    // is it laid out and drawn there.
    root->setParentItem(m_window->contentItem());
    m_window->resize(1120, 560);
    m_window->show();
    EXPECT_TRUE(waitLaidOut(m_window.get()));
    m_image = m_window->grabWindow();
    m_image.save(QStringLiteral(ZENDREL_APP_BINARY_DIR "/") + pngName);
    return root;
  }

  // The window goes first, then the engine whose items it shows; the fixture's own teardown runs
  // last, when neither is left.
  void TearDown() override {
    m_window.reset();
    m_engine.reset();
    WatchFixture::TearDown();
  }

  // Gives the first visible match or null, so a name that occurs in both palettes needs a root
  // inside one of them.
  static QQuickItem* one(QQuickItem* root, const QString& name) {
    const QList<QQuickItem*> found = visibleNamed(root, name);
    return found.isEmpty() ? nullptr : found.front();
  }

  // Clicks the middle of the item, in window coordinates. A failed assertion leaves only this
  // helper; the calling test runs on.
  void click(QQuickItem* item) {
    ASSERT_TRUE(item);
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, centre.toPoint());
  }

  // Reads the picture kept by render, not the live window. Scene coordinates serve directly as
  // pixel positions, which holds while one scene unit is one image pixel.
  QColor pixelAt(QQuickItem* item) const {
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    return m_image.pixelColor(static_cast<int>(centre.x()), static_cast<int>(centre.y()));
  }

  std::unique_ptr<QQmlApplicationEngine> m_engine;
  std::unique_ptr<QQuickWindow> m_window;
  QImage m_image;
};

// Allows a difference of 8 in each channel: red 200 against 208 passes, against 209 it does not.
bool near(const QColor& a, const QColor& b) {
  return std::abs(a.red() - b.red()) <= 8 && std::abs(a.green() - b.green()) <= 8 && std::abs(a.blue() - b.blue()) <= 8;
}

TEST_F(WatchFoldersViewTest, CardsShowEachFoldersStateAndActivity) {
  // The outcome depends on the file name alone. The good result goes from 2.4 MB to 1.5 MB, a
  // saving of 0.9 / 2.4 = 37.5%, which the card is expected to show as 38%.
  engine.script = [](const std::string& p) {
    if (p.ends_with("broken.png")) return zendrel::FileResult(p, 10, 10, "", std::string("could not decode"));
    return zendrel::FileResult(p, 2'400'000, 1'500'000, "pngopt", std::nullopt);
  };
  WatchFolderManager& m = makeManager();
  const QString deep = path("Client work/2024/Campaign assets with a very long folder name/exports/final");
  for (const QString& dir : {path("Screenshots"), path("Broken"), path("Paused"), deep})
    ASSERT_TRUE(QDir().mkpath(dir));
  // The order of these calls matters: the cards are later matched by index as Screenshots, Broken,
  // Paused and the deep folder.
  const QUuid shots = watch(path("Screenshots"));
  const QUuid broken = watch(path("Broken"));
  const QUuid paused = watch(path("Paused"), WatchOutputMode::overwrite);
  const QUuid busy = watch(deep);
  m.setProfile(busy, "Web light");
  writeFile(path("Screenshots/Screen Shot 2024-05-02 at 10.41.13.png"), "png");
  writeFile(path("Broken/broken.png"), "png");
  // One success in the history and one activity on the broken folder show that both files have
  // been handled.
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return historyCount() == 1 && !m.activity(broken).isEmpty(); }, zendrel_test::kPatienceMs));
  settleJobs();  // both jobs' ends, which leave one folder watching and the other in error
  m.setEnabled(paused, false);
  // Held only now, after the first two jobs are done, so that just the last file stays in progress
  // while the pane is rendered and checked.
  engine.holdBatches = true;
  writeFile(deep + "/hero.jpg", "jpeg");
  ASSERT_TRUE(QTest::qWaitFor([&] { return m.processingCount() == 1; }, zendrel_test::kPatienceMs));

  QQuickItem* root = render("watch_folders_pane.png");
  ASSERT_TRUE(root);
  for (const char* paletteName : {"light", "dark"}) {
    SCOPED_TRACE(paletteName);
    QQuickItem* pane = one(root, paletteName);
    ASSERT_TRUE(pane);
    const QList<QQuickItem*> cards = visibleNamed(pane, "folderCard");
    ASSERT_EQ(cards.size(), 4);
    EXPECT_TRUE(visibleNamed(pane, "emptyState").isEmpty());

    // One card's expected look; colour is the name of a palette property, not a colour value, so
    // the same table serves both palettes.
    struct Expected {
      QString label;
      const char* colour;
      QString activity;
    };
    const std::vector<Expected> expected = {
        {"Watching", "goodDot",
         QString::fromUtf8("Screen Shot 2024-05-02 at 10.41.13.png \u00B7 \u221238% \u00B7 2.4 MB \u2192 1.5 MB")},
        {"Error", "error", "broken.png \u00B7 Error: could not decode"},
        {"Paused", "faint", ""},
        {QString::fromUtf8("Processing\u2026"), "accent", ""},
    };
    // The colours come from the palette the pane itself uses, so each half of the picture is
    // compared with its own theme.
    const auto* themePalette = one(pane, "pane")->property("p").value<VellPalette*>();
    ASSERT_TRUE(themePalette);
    for (int i = 0; i < 4; ++i) {
      SCOPED_TRACE(i);
      QQuickItem* card = cards[i];
      EXPECT_EQ(visibleNamed(card, "stateLabel").front()->property("text").toString(), expected[i].label);
      const QColor dot = themePalette->property(expected[i].colour).value<QColor>();
      EXPECT_TRUE(near(pixelAt(visibleNamed(card, "statusDot").front()), dot)) << expected[i].colour;
      const QList<QQuickItem*> activity = visibleNamed(card, "activityText");
      // Without activity the text item must not be visible at all; an empty but visible one would
      // fail.
      if (expected[i].activity.isEmpty()) {
        EXPECT_TRUE(activity.isEmpty());
      } else {
        ASSERT_EQ(activity.size(), 1);
        EXPECT_EQ(activity.front()->property("text").toString(), expected[i].activity);
      }
    }
    // The long path stays on one line, cut in the middle.
    QQuickItem* longPath = visibleNamed(cards[3], "folderPath").front();
    EXPECT_EQ(longPath->property("lineCount").toInt(), 1);
    EXPECT_TRUE(longPath->property("truncated").toBool());
    EXPECT_EQ(visibleNamed(cards[3], "pickerText").front()->property("text").toString(), "Web light");
    // The second picker on a card shows the output mode; the first, checked on the line above,
    // shows the profile.
    EXPECT_EQ(visibleNamed(cards[2], "pickerText")[1]->property("text").toString(), "Overwrite originals");
  }
  // Let go only after both palettes are checked: the labels are read from live items, and the
  // fourth card could otherwise leave its processing state midway.
  engine.release();

  // The switch and the remove button call the manager; the cards follow.
  QQuickItem* light = one(root, "light");
  // The first card is Screenshots, which was enabled, so one click turns it off and its state
  // becomes idle.
  click(visibleNamed(visibleNamed(light, "folderCard")[0], "enabledSwitch").front());
  EXPECT_FALSE(m.folders()[0].isEnabled);
  EXPECT_EQ(m.state(shots), WatchFolderState::idle());
  // Card 1 is the broken folder. The manager's list is checked straight after the click, while the
  // cards get time to follow through the event loop.
  click(visibleNamed(visibleNamed(light, "folderCard")[1], "removeButton").front());
  EXPECT_EQ(m.folders().size(), 3);
  EXPECT_TRUE(
      QTest::qWaitFor([&] { return visibleNamed(light, "folderCard").size() == 3; }, zendrel_test::kPatienceMs));
  // The label is read live, so it reflects the switch click although the picture from render still
  // shows the earlier state.
  EXPECT_EQ(visibleNamed(visibleNamed(light, "folderCard")[0], "stateLabel").front()->property("text").toString(),
            "Paused");
}

TEST_F(WatchFoldersViewTest, AFolderThatIsNotWatchedSaysWhyOnItsCard) {
  WatchFolderManager& m = makeManager();
  ASSERT_TRUE(QDir().mkpath(path("Downloads")));
  const QUuid id = watch(path("Downloads"));
  // ENOSPC is what inotify reports when the user's limit of watches is used up. Passing it to the
  // manager directly gives the same failure without exhausting the real limit.
  m.handleWatchFailure(id, ENOSPC);

  QQuickItem* root = render("watch_folders_not_watched.png");
  ASSERT_TRUE(root);
  QQuickItem* pane = one(root, "light");
  const QList<QQuickItem*> cards = visibleNamed(pane, "folderCard");
  ASSERT_EQ(cards.size(), 1);
  EXPECT_EQ(visibleNamed(cards[0], "stateLabel").front()->property("text").toString(), "Not watched");
  const auto* themePalette = one(pane, "pane")->property("p").value<VellPalette*>();
  ASSERT_TRUE(themePalette);
  EXPECT_TRUE(
      near(pixelAt(visibleNamed(cards[0], "statusDot").front()), themePalette->property("error").value<QColor>()));
  // The state label says only that the folder is not watched; the reason has its own item, which
  // must appear exactly once.
  const QList<QQuickItem*> detail = visibleNamed(cards[0], "stateDetail");
  ASSERT_EQ(detail.size(), 1);
  EXPECT_EQ(detail.front()->property("text").toString(),
            "The system's limit of watched folders is reached (fs.inotify.max_user_watches).");
}

TEST_F(WatchFoldersViewTest, WithoutFoldersThePaneShowsItsEmptyState) {
  // Called for its effect alone: render needs a manager, even one with no folders.
  makeManager();
  QQuickItem* root = render("watch_folders_pane_empty.png");
  ASSERT_TRUE(root);
  for (const char* paletteName : {"light", "dark"}) {
    SCOPED_TRACE(paletteName);
    QQuickItem* pane = one(root, paletteName);
    EXPECT_EQ(visibleNamed(pane, "emptyState").size(), 1);
    EXPECT_TRUE(visibleNamed(pane, "folderCard").isEmpty());
    EXPECT_EQ(visibleNamed(pane, "addFolderButton").size(), 1);
  }
  // The first answer stands for a dialog closed without a choice, the second for a chosen folder.
  // this-> is needed because the local item named root hides the fixture's member.
  pickers.folderAnswers = {std::nullopt, FilePath::fromText(this->root)};
  click(visibleNamed(one(root, "light"), "addFolderButton").front());
  // Waiting for the answer gives the next check its meaning: before it arrives the list would be
  // empty anyway.
  ASSERT_TRUE(QTest::qWaitFor([&] { return pickers.answered == 1; }, zendrel_test::kPatienceMs));
  EXPECT_TRUE(manager->folders().isEmpty());
  click(visibleNamed(one(root, "light"), "addFolderButton").front());
  ASSERT_TRUE(QTest::qWaitFor([&] { return manager->folders().size() == 1; }, zendrel_test::kPatienceMs));
  // The click was in the light pane, but both panes show the same manager, so the dark one must
  // gain the card as well.
  EXPECT_TRUE(QTest::qWaitFor([&] { return visibleNamed(one(root, "dark"), "folderCard").size() == 1; },
                              zendrel_test::kPatienceMs));
  EXPECT_TRUE(visibleNamed(one(root, "dark"), "emptyState").isEmpty());
}

}  // namespace
}  // namespace zendrel::app::testing
