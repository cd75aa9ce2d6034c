// The main view over a real MainViewModel and a FakeEngine: files dragged onto the window show the overlay, and
// dropping them makes rows that run to their results; a screen reader's Cancel on a row stops a file still waiting
// and does nothing to a finished one; a drag without files is refused; the conversion request
// opens the conversion sheet, which Escape closes and Return confirms; the sheets the window hands in open on request.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QDir>
#include <QDragEnterEvent>
#include <QFile>
#include <QMimeData>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <memory>

#include "batch/main_view_model.h"
#include "fakes/batch_kit.h"
#include "fakes/fake_engine.h"
#include "fakes/fake_seams.h"
#include "fakes/scoped_env.h"
#include "output/output_settings.h"
#include "platform/bookmarks/bookmark_store.h"
#include "platform/files/own_writes.h"
#include "platform/preferences/preferences_store.h"
#include "seams/running_jobs.h"
#include "shell/app_services.h"
#include "test_support/sync_points.h"

namespace zendrel::app {
namespace {

class MainViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    qml = std::make_unique<QQmlApplicationEngine>();
    addQmlImports(*qml);
    zendrel::qml::provide(*qml, *settings);
    QQmlComponent component(qml.get(), QUrl(QStringLiteral("qrc:/qt/qml/Zendrel/MainView.qml")));
    ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
    // The window hands in the About sheet (and, here, no savings history).
    aboutSheet = std::make_unique<QQmlComponent>(qml.get(), QUrl(QStringLiteral("qrc:/qt/qml/Zendrel/AboutView.qml")));
    ASSERT_TRUE(aboutSheet->isReady()) << aboutSheet->errorString().toStdString();
    view.reset(qobject_cast<QQuickItem*>(component.createWithInitialProperties(
        {{QStringLiteral("model"), QVariant::fromValue(model.get())},
         {QStringLiteral("aboutSheet"), QVariant::fromValue(aboutSheet.get())}})));
    ASSERT_TRUE(view) << component.errorString().toStdString();
    window = std::make_unique<QQuickWindow>();
    view->setParentItem(window->contentItem());
    window->resize(880, 600);
    view->setSize(QSizeF(880, 600));
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), zendrel_test::kPatienceMs));
  }

  void TearDown() override {
    engine.release();
    kit.cancelAndWait();
    testing::drain();
    view.reset();
    window.reset();
    aboutSheet.reset();
    qml.reset();
    model.reset();
  }

  QUrl file(const QString& name, int size = 2000) {
    QFile out(dir.filePath(name));
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(QByteArray(size, 'x'));
    return QUrl::fromLocalFile(out.fileName());
  }

  // Sends a drag over the middle of the window; true when the window accepted it.
  bool dragEnter(const QList<QUrl>& urls) {
    mime.setUrls(urls);
    QDragEnterEvent enter(center(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window.get(), &enter);
    QDragMoveEvent move(center(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window.get(), &move);
    return move.isAccepted();
  }

  void drop() {
    QDropEvent dropEvent(QPointF(center()), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window.get(), &dropEvent);
  }

  void leave() {
    QDragLeaveEvent leaveEvent;
    QCoreApplication::sendEvent(window.get(), &leaveEvent);
  }

  QPoint center() const { return QPoint(440, 300); }

  QQuickItem* find(const char* name) const { return view->findChild<QQuickItem*>(QLatin1String(name)); }

  QTemporaryDir dir;
  testing::ScopedEnv configHome{"XDG_CONFIG_HOME", QFile::encodeName(dir.filePath(QStringLiteral("config")))};
  testing::ScopedEnv dataHome{"XDG_DATA_HOME", QFile::encodeName(dir.filePath(QStringLiteral("data")))};
  testing::FakeEngine engine;
  testing::BatchKit kit{engine, testing::BatchKitOptions{dir.path()}};
  testing::FakePrompter& prompter = kit.prompter;
  testing::FakePickers& pickers = kit.pickers;
  testing::FakeWorkspace& workspace = kit.workspace;
  RunningJobs& jobs = kit.running;
  std::unique_ptr<PreferencesStore>& preferences = kit.preferences;
  std::unique_ptr<OutputSettings>& settings = kit.settings;
  std::unique_ptr<MainViewModel>& model = kit.model;
  std::unique_ptr<QQmlApplicationEngine> qml;
  std::unique_ptr<QQmlComponent> aboutSheet;
  std::unique_ptr<QQuickWindow> window;
  std::unique_ptr<QQuickItem> view;
  QMimeData mime;
};

TEST_F(MainViewTest, DroppedFilesBecomeRowsThatFinish) {
  const QList<QUrl> urls{file(QStringLiteral("a.png")), file(QStringLiteral("b.jpg"), 4000)};
  ASSERT_TRUE(dragEnter(urls));
  EXPECT_TRUE(model->isDragging());
  EXPECT_EQ(model->dragCount(), 2);
  QQuickItem* overlay = find("dragOverlay");
  ASSERT_TRUE(overlay);
  EXPECT_TRUE(QTest::qWaitFor([&] { return overlay->opacity() == 1.0; }, zendrel_test::kPatienceMs));
  EXPECT_EQ(find("dropTitle")->property("text").toString(), QStringLiteral("Drop 2 images to compress"));

  drop();
  EXPECT_FALSE(model->isDragging());
  // The overlay is gone at once; the dropped items are walked off the UI thread and the rows follow.
  EXPECT_EQ(overlay->opacity(), 0.0);
  EXPECT_FALSE(overlay->isVisible());
  EXPECT_TRUE(model->rows().isEmpty());
  ASSERT_TRUE(QTest::qWaitFor([&] { return model->rows().size() == 2; }, zendrel_test::kPatienceMs));
  EXPECT_EQ(model->view(), MainViewModel::AppView::Results);
  ASSERT_TRUE(QTest::qWaitFor([&] { return find("resultsList") != nullptr; }, zendrel_test::kPatienceMs));
  EXPECT_TRUE(
      QTest::qWaitFor([&] { return find("resultsList")->property("count").toInt() == 2; }, zendrel_test::kPatienceMs));
  // The FakeEngine halves every file: both rows finish done, and the list shows them so.
  ASSERT_TRUE(QTest::qWaitFor([&] { return model->allDone() && !model->isRunning(); }, zendrel_test::kPatienceMs));
  EXPECT_EQ(model->doneCount(), 2);
  EXPECT_EQ(model->totalBytesBefore(), 6000u);
  EXPECT_EQ(model->totalBytesAfter(), 3000u);
  EXPECT_TRUE(QTest::qWaitFor([&] { return find("doneCount") != nullptr; }, zendrel_test::kPatienceMs));
  EXPECT_EQ(find("doneCount")->property("text").toString(), QStringLiteral("2 of 2 done"));
}

TEST_F(MainViewTest, AScreenReadersCancelStopsAWaitingFileAndLeavesAFinishedOne) {
  engine.holdBatches = true;
  ASSERT_TRUE(dragEnter({file(QStringLiteral("a.png")), file(QStringLiteral("b.png"))}));
  drop();
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return model->isRunning() && model->rows().size() == 2; }, zendrel_test::kPatienceMs));
  ASSERT_TRUE(QTest::qWaitFor([&] { return find("resultsList") && find("resultsList")->property("count") == 2; },
                              zendrel_test::kPatienceMs));
  // A row as assistive technology reaches it: the accessible element of its item in the list.
  const auto row = [this](int index) -> QAccessibleInterface* {
    QQuickItem* item = nullptr;
    QMetaObject::invokeMethod(find("resultsList"), "itemAtIndex", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, index));
    return item ? QAccessible::queryAccessibleInterface(item) : nullptr;
  };
  ASSERT_TRUE(row(0) && row(0)->actionInterface());
  EXPECT_EQ(row(0)->text(QAccessible::Name), QStringLiteral("a.png, queued"));
  EXPECT_EQ(row(0)->actionInterface()->localizedActionName(QStringLiteral("Cancel")), QStringLiteral("Cancel"));

  row(0)->actionInterface()->doAction(QStringLiteral("Cancel"));
  EXPECT_EQ(model->rows().at(0).status, FileStatus::Cancelled);
  EXPECT_EQ(model->rows().at(1).status, FileStatus::Queued);
  EXPECT_TRUE(model->isRunning());
  EXPECT_EQ(row(0)->text(QAccessible::Name), QStringLiteral("a.png, cancelled"));

  engine.release();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !model->isRunning(); }, zendrel_test::kPatienceMs));
  ASSERT_EQ(model->rows().at(1).status, FileStatus::Done);
  row(1)->actionInterface()->doAction(QStringLiteral("Cancel"));
  EXPECT_EQ(model->rows().at(1).status, FileStatus::Done);
  EXPECT_EQ(model->rows().at(0).status, FileStatus::Cancelled);
}

TEST_F(MainViewTest, ADragWithoutFilesIsRefused) {
  EXPECT_FALSE(dragEnter({QUrl(QStringLiteral("https://example.org/a.png"))}));
  EXPECT_FALSE(model->isDragging());
  drop();
  EXPECT_TRUE(model->rows().isEmpty());
  EXPECT_EQ(model->view(), MainViewModel::AppView::Empty);
}

TEST_F(MainViewTest, LeavingOrDroppingNothingUsableLeavesTheWindowEmpty) {
  ASSERT_TRUE(dragEnter({file(QStringLiteral("a.png"))}));
  leave();
  EXPECT_FALSE(model->isDragging());
  EXPECT_EQ(model->dragCount(), 1);  // kept until the next drag

  const QUrl missing = QUrl::fromLocalFile(dir.filePath(QStringLiteral("gone.png")));
  ASSERT_TRUE(dragEnter({missing}));
  drop();
  ASSERT_TRUE(testing::waitForQuiet(jobs, model.get()));  // past the walk of the dropped items
  EXPECT_FALSE(model->isDragging());
  EXPECT_TRUE(model->rows().isEmpty());
  EXPECT_EQ(model->view(), MainViewModel::AppView::Empty);
  EXPECT_TRUE(find("emptyTitle"));
}

// The empty state's logo breathes only while someone can see it: each step redraws the window, so an inactive
// window draws nothing at all.
TEST_F(MainViewTest, TheEmptyStateBreathesOnlyWhileItsWindowIsActive) {
  QObject* breathing = view->findChild<QObject*>(QStringLiteral("breathing"));
  ASSERT_TRUE(breathing);
  window->requestActivate();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get(), zendrel_test::kPatienceMs));
  EXPECT_TRUE(breathing->property("running").toBool());

  QWindow other;
  other.resize(100, 100);
  other.show();
  other.requestActivate();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other, zendrel_test::kPatienceMs));
  EXPECT_FALSE(breathing->property("running").toBool());

  window->requestActivate();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get(), zendrel_test::kPatienceMs));
  EXPECT_TRUE(breathing->property("running").toBool());
}

TEST_F(MainViewTest, ConvertRequestOpensTheSheetEscapeClosesReturnConverts) {
  ASSERT_TRUE(dragEnter({file(QStringLiteral("a.png"))}));
  drop();
  ASSERT_TRUE(QTest::qWaitFor([&] { return model->allDone(); }, zendrel_test::kPatienceMs));
  QObject* sheet = view->findChild<QObject*>(QStringLiteral("convertSheet"));
  ASSERT_TRUE(sheet);

  view->setProperty("showConvert", true);
  ASSERT_TRUE(QTest::qWaitFor([&] { return sheet->property("opened").toBool(); }, zendrel_test::kPatienceMs));
  QTest::keyClick(window.get(), Qt::Key_Escape);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !sheet->property("visible").toBool(); }, zendrel_test::kPatienceMs));
  EXPECT_FALSE(view->property("showConvert").toBool());
  EXPECT_EQ(engine.jobs.size(), 1u);

  view->setProperty("showConvert", true);
  ASSERT_TRUE(QTest::qWaitFor([&] { return sheet->property("opened").toBool(); }, zendrel_test::kPatienceMs));
  QTest::keyClick(window.get(), Qt::Key_Return);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !sheet->property("visible").toBool(); }, zendrel_test::kPatienceMs));
  // The conversion to WebP runs as a batch of its own.
  EXPECT_TRUE(QTest::qWaitFor(
      [&] {
        std::lock_guard lock(engine.mutex());
        return engine.jobs.size() == 2u;
      },
      zendrel_test::kPatienceMs));
}

// The conversion sheet presented from the window tells where the files will really go: beside the originals while
// the output folder is gone, in the folder once it is back, following it while the sheet is open.
TEST_F(MainViewTest, TheConversionSheetFollowsTheOutputFolderWhileShown) {
  ASSERT_TRUE(dragEnter({file(QStringLiteral("a.png"))}));
  drop();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !model->rows().isEmpty() && model->allDone(); }, zendrel_test::kPatienceMs));
  const QString exports = dir.filePath(QStringLiteral("Exports"));
  ASSERT_TRUE(QDir().mkpath(exports));
  pickers.folderAnswers.push_back(FilePath::fromText(exports));
  settings->select(OutputChoice::Folder);
  ASSERT_TRUE(QTest::qWaitFor([&] { return settings->folderPath() == FilePath::fromText(exports); },
                              zendrel_test::kPatienceMs));
  model->setOutputText(QStringLiteral("folder"));
  ASSERT_TRUE(QDir(exports).removeRecursively());

  QObject* sheet = view->findChild<QObject*>(QStringLiteral("convertSheet"));
  ASSERT_TRUE(sheet);
  view->setProperty("showConvert", true);
  ASSERT_TRUE(QTest::qWaitFor([&] { return sheet->property("opened").toBool(); }, zendrel_test::kPatienceMs));
  auto* content = sheet->property("content").value<QQuickItem*>();
  ASSERT_TRUE(content);
  auto* destination = content->findChild<QQuickItem*>(QStringLiteral("destination"));
  auto* reason = content->findChild<QQuickItem*>(QStringLiteral("folderReason"));
  ASSERT_TRUE(destination && reason);
  const auto text = [](QQuickItem* item) { return item->property("text").toString(); };
  EXPECT_EQ(text(destination), QStringLiteral("Saved next to each original"));
  EXPECT_EQ(text(reason), QStringLiteral("The output folder “Exports” isn’t available."));

  ASSERT_TRUE(QDir().mkpath(exports));
  EXPECT_TRUE(QTest::qWaitFor([&] { return text(destination) == QStringLiteral("Saved in “Exports”"); },
                              zendrel_test::kPatienceMs))
      << text(destination).toStdString();
  EXPECT_FALSE(reason->isVisible());

  ASSERT_TRUE(QDir(exports).removeRecursively());
  EXPECT_TRUE(QTest::qWaitFor([&] { return text(destination) == QStringLiteral("Saved next to each original"); },
                              zendrel_test::kPatienceMs));
  QTest::keyClick(window.get(), Qt::Key_Escape);
}

TEST_F(MainViewTest, AboutRequestOpensTheAboutSheetUntilEscape) {
  QObject* about = view->findChild<QObject*>(QStringLiteral("aboutSheet"));
  ASSERT_TRUE(about);
  view->setProperty("showAbout", true);
  ASSERT_TRUE(QTest::qWaitFor([&] { return about->property("opened").toBool(); }, zendrel_test::kPatienceMs));
  EXPECT_TRUE(view->property("showAbout").toBool());
  QTest::keyClick(window.get(), Qt::Key_Escape);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !about->property("visible").toBool(); }, zendrel_test::kPatienceMs));
  EXPECT_FALSE(view->property("showAbout").toBool());
}

// A sheet the window did not hand in has nothing to show: asked for, it stays closed (no empty popup dims the window
// and takes its keys).
TEST_F(MainViewTest, ASheetNotHandedInStaysClosed) {
  QObject* history = view->findChild<QObject*>(QStringLiteral("savingsHistorySheet"));
  ASSERT_TRUE(history);
  view->setProperty("showSavingsHistory", true);
  // A sheet opens inside the change of its flag (it is visible at once, its opening runs on from there).
  EXPECT_FALSE(history->property("visible").toBool());
}

TEST_F(MainViewTest, ChipAndPopoverReadTheOutputSettings) {
  auto* chipLine = view->findChild<QQuickItem*>(QStringLiteral("chipLine"));
  ASSERT_TRUE(chipLine);
  EXPECT_EQ(chipLine->property("parts").toStringList(),
            QStringList({QStringLiteral("Copy -min"), QStringLiteral("no GPS"), QStringLiteral("dates")}));

  preferences->setBool(QStringLiteral("zr.pref.general.backupOriginalsToTrash"), false);
  model->setShowOutputPanel(true);
  QObject* popover = view->findChild<QObject*>(QStringLiteral("outputPopover"));
  ASSERT_TRUE(popover);
  ASSERT_TRUE(QTest::qWaitFor([&] { return popover->property("opened").toBool(); }, zendrel_test::kPatienceMs));
  auto* overwrite =
      popover->property("contentItem").value<QQuickItem*>()->findChild<QQuickItem*>(QStringLiteral("overwriteRow"));
  ASSERT_TRUE(overwrite);
  EXPECT_EQ(overwrite->property("detail").toString(), QStringLiteral("No copy is kept"));

  // Choosing "Keep everything" stores it and the chip follows at once.
  settings->setMetadataText(QStringLiteral("keep_all"));
  EXPECT_EQ(chipLine->property("parts").toStringList().value(1), QStringLiteral("all metadata"));
  QTest::keyClick(window.get(), Qt::Key_Escape);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !model->showOutputPanel(); }, zendrel_test::kPatienceMs));
}

}  // namespace
}  // namespace zendrel::app
