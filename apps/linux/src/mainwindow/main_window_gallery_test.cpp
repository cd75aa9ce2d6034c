// Renders the main window's content in both palettes (empty; rows in every state; the drag overlay; the output
// popover; the conversion sheet) over the window's real models and a FakeEngine, writes each as
// main-window-<palette>-<state>.png for review, and checks key colours on the rendered pixels.
#include <gtest/gtest.h>

#include "fakes/view_fixtures.h"

#include <QFileInfo>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <map>
#include <memory>

#include "batch/file_item.h"
#include "fakes/main_window_models.h"
#include "fakes/qml_fixtures.h"
#include "shell/app_services.h"
#include "test_support/sync_points.h"
#include "vell_appearance.h"
#include "vell_palette.h"

namespace {

using zendrel::app::FileStatus;
using zendrel::app::testing::MainWindowModels;
using zendrel::app::testing::near;

const QString kGallery = QStringLiteral(ZENDREL_APP_SOURCE_DIR "/src/mainwindow/testing/MainWindowGallery.qml");

// Each test runs once per palette name. The QML file creates the models object, which is also the
// visual root of the content; model and view are borrowed from it and are valid only until
// TearDown deletes it.
class MainWindowGalleryTest : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    palette = QString::fromLatin1(GetParam());
    engine = std::make_unique<QQmlApplicationEngine>();
    zendrel::app::addQmlImports(*engine);
    zendrel::app::testing::registerQmlFixtures(*engine);
    // Chosen before the component is created, so the content is built in the palette under test.
    VellAppearance::create(engine.get(), engine.get())->setChoice(palette);
    QQmlComponent component(engine.get(), QUrl::fromLocalFile(kGallery));
    // create() gives the object to the caller, and the cast yields null both when creation failed
    // and when the root has another type.
    models = qobject_cast<MainWindowModels*>(component.create());
    ASSERT_TRUE(models) << component.errorString().toStdString();
    window = std::make_unique<QQuickWindow>();
    // This sets only the visual parent, not the owner, which is why TearDown deletes the object
    // itself.
    models->setParentItem(window->contentItem());
    window->resize(880, 600);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), zendrel_test::kPatienceMs));
    model = models->model();
    view = models->property("view").value<QQuickItem*>();
  }

  // The content goes first, while its window and the engine its bindings run in still exist. After
  // a failed SetUp the pointer is null and the delete does nothing.
  void TearDown() override {
    delete models;
    window.reset();
    engine.reset();
  }

  VellPalette* tokens() const { return palette == QLatin1String("dark") ? VellPalette::dark() : VellPalette::light(); }

  // Waits for the layout, then renders the window and saves the picture: palette "light" and state
  // "empty" give main-window-light-empty.png. The wait is an EXPECT because an ASSERT cannot be
  // used in a function that returns a value.
  QImage grab(const QString& state) {
    EXPECT_TRUE(zendrel::app::testing::waitLaidOut(window.get()));
    QImage image = window->grabWindow();
    image.save(QStringLiteral(ZENDREL_APP_BINARY_DIR "/main-window-%1-%2.png").arg(palette, state));
    return image;
  }

  // Looks the item up by object name below the root. A miss records a failure naming it and
  // returns null.
  QQuickItem* find(const QString& name) const {
    auto* item = models->findChild<QQuickItem*>(name);
    EXPECT_TRUE(item) << name.toStdString();
    return item;
  }

  // x and y are in the item's own coordinates. The scene position is used directly as an image
  // position, which holds while the window renders at one pixel per unit.
  QColor pixelOf(const QImage& image, const QQuickItem* item, qreal x, qreal y) const {
    const QPointF scene = item->mapToScene(QPointF(x, y));
    return image.pixelColor(static_cast<int>(scene.x()), static_cast<int>(scene.y()));
  }

  // The listed row of that file name.
  int rowNamed(const QString& name) const {
    const QList<zendrel::app::FileItem>& rows = model->rows();
    for (int i = 0; i < rows.size(); ++i)
      if (rows.at(i).displayName == name) return i;
    // The failure names the missing file, as the -1 returned here would not tell the caller which
    // one it was.
    ADD_FAILURE() << name.toStdString() << " is not listed";
    return -1;
  }

  QString palette;
  std::unique_ptr<QQmlApplicationEngine> engine;
  std::unique_ptr<QQuickWindow> window;
  MainWindowModels* models = nullptr;
  zendrel::app::MainViewModel* model = nullptr;
  QQuickItem* view = nullptr;
};

TEST_P(MainWindowGalleryTest, EmptyState) {
  const QImage image = grab(QStringLiteral("empty"));
  QQuickItem* toolbar = find(QStringLiteral("toolbar"));
  ASSERT_TRUE(toolbar);
  EXPECT_TRUE(near(pixelOf(image, toolbar, 4, 4), tokens()->property("toolbar").value<QColor>(), 4));
  // Inside the dashed zone, away from its content: the drop-zone wash over the background.
  QQuickItem* page = find(QStringLiteral("page"));
  // The expected colour is plain alpha blending per channel, wash * alpha + background * (1 -
  // alpha): a wash of 0.2 at alpha 0.1 over a background of 1.0 gives 0.02 + 0.9 = 0.92.
  const QColor bg = tokens()->bg();
  const QColor wash = tokens()->property("dropBg").value<QColor>();
  const QColor expected =
      QColor::fromRgbF(static_cast<float>(wash.redF() * wash.alphaF() + bg.redF() * (1 - wash.alphaF())),
                       static_cast<float>(wash.greenF() * wash.alphaF() + bg.greenF() * (1 - wash.alphaF())),
                       static_cast<float>(wash.blueF() * wash.alphaF() + bg.blueF() * (1 - wash.alphaF())));
  EXPECT_TRUE(near(pixelOf(image, page, 40, 40), expected, 4));
  EXPECT_TRUE(near(pixelOf(image, page, 8, 8), bg, 4));  // the free margin around the zone
}

// A finished batch (done, grown, skipped and failed rows, the folder notice) and a running one behind it.
TEST_P(MainWindowGalleryTest, RowsInEveryState) {
  // What the engine reports for one file; an error text makes it a failed one.
  struct Result {
    quint64 before;
    quint64 after;
    std::string winner;
    std::optional<std::string> error;
  };
  // Keyed by bare file name. The sizes pick the cases: poster.png saves 63%, banner.webp saves
  // 44.4% and so stays just under the 45% where the savings colour starts, and diagram.tiff grows
  // by 150%.
  const std::map<QString, Result> results{
      {QStringLiteral("poster.png"), {1'000'000, 370'000, "pngopt:o4", std::nullopt}},
      {QStringLiteral("banner.webp"), {1000, 556, "libwebp:lossy:q80", std::nullopt}},
      {QStringLiteral("diagram.tiff"), {100'000, 250'000, "convert:png", std::nullopt}},
      {QStringLiteral("icon.svg"), {2'000, 2'000, "original", std::nullopt}},
      {QStringLiteral("broken.gif"),
       {5'000, 0, "", "could not read: No such file or directory (os error 2), the file was moved away"}},
      {QStringLiteral("写真_夏休み_海辺の夕焼け.png"), {500, 500, "pngopt:o2", std::nullopt}}};
  {
    // The script is replaced under the engine's mutex, and the block releases the lock before any
    // file is taken in.
    std::lock_guard lock(models->engine().mutex());
    // The results are captured by copy because the engine keeps the script after this test body
    // has returned. A name outside the map gets an error result.
    models->engine().script = [results](const std::string& path) {
      const auto found = results.find(QFileInfo(QString::fromStdString(path)).fileName());
      if (found == results.end()) return zendrel::FileResult(path, 0, 0, "", "unexpected file");
      const Result& r = found->second;
      return zendrel::FileResult(path, r.before, r.after, r.winner, r.error);
    };
  }
  // The chosen folder went away: the batch saves next to the originals and says so.
  ASSERT_TRUE(models->chooseFolder(QStringLiteral("Exports")));
  ASSERT_TRUE(models->removeFolder(QStringLiteral("Exports")));
  QList<MainWindowModels::SizedFile> finished;
  for (const auto& [name, result] : results) finished << MainWindowModels::SizedFile{name, qint64(result.before)};
  ASSERT_TRUE(models->takeIn(finished));
  // The first batch must finish before batches are held, or its rows would not reach their final
  // states. The second batch is then held so that it is still running when the picture is taken.
  ASSERT_TRUE(models->finishBatches());
  models->setHoldBatches(true);
  // The last name is 251 letters plus ".png", 255 bytes in all, the longest file name common Linux
  // file systems accept.
  ASSERT_TRUE(models->takeIn({{QStringLiteral("holiday-beach-sunset.jpg"), 2'400'000},
                              {QStringLiteral("logo@2x.png"), 86'000},
                              {QStringLiteral("scan.png"), 30'000'000},
                              {QStringLiteral("صورة-العطلة-الصيفية.jpg"), 0},
                              {QString(251, QLatin1Char('n')) + QStringLiteral(".png"), 12'000}}));
  ASSERT_TRUE(zendrel::app::testing::waitUntil([&] { return model->isRunning(); }));
  // The status is written straight into the row, since the held engine does not move this file on
  // by itself.
  models->updateRow(rowNamed(QStringLiteral("logo@2x.png")),
                    {{QStringLiteral("status"), int(FileStatus::Compressing)}});
  model->cancelRow(models->rowIds().at(rowNamed(QStringLiteral("scan.png"))));
  const int poster = rowNamed(QStringLiteral("poster.png"));
  model->setSelection({models->rowIds().at(poster)});
  // The picture waits until the shown percentage has caught up with the real one, so it does not
  // catch a value in between.
  ASSERT_TRUE(zendrel::app::testing::waitUntil([&] { return model->displayedPercent() == model->totalPercent(); }));
  ASSERT_FALSE(model->outputNotice().isEmpty());
  const QImage image = grab(QStringLiteral("rows"));
  auto* list = find(QStringLiteral("resultsList"));
  ASSERT_TRUE(list);
  // Six rows from the finished batch and five from the held one.
  EXPECT_EQ(list->property("count").toInt(), 11);
  // The done row that saved 63% shows its percentage in the savings colour.
  const QColor savings = tokens()->property("savings").value<QColor>();
  QQuickItem* posterRow = nullptr;
  // A list view returns null for a row whose item it has not created, so the row must be in or
  // near the visible part. The call comes before the list is scrolled to its end.
  QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, posterRow), Q_ARG(int, poster));
  ASSERT_TRUE(posterRow);
  auto* percent = posterRow->findChild<QQuickItem*>(QStringLiteral("percent"));
  ASSERT_TRUE(percent);
  // 1'000'000 to 370'000 bytes saves 63%, above the 45% limit. The colour is read from the item,
  // as the smoothed edges of text blend with the background in the pixels.
  EXPECT_EQ(percent->property("color").value<QColor>(), savings);
  // Right-to-left, CJK and 255-byte names at the end of the list.
  QMetaObject::invokeMethod(list, "positionViewAtEnd");
  grab(QStringLiteral("rows-end"));
}

// Sets the drag state on the model directly; no drag event is sent, so this covers only how the
// overlay looks.
TEST_P(MainWindowGalleryTest, DragOverlay) {
  model->setProperty("dragCount", 3);
  model->setProperty("isDragging", true);
  QQuickItem* overlay = find(QStringLiteral("dragOverlay"));
  ASSERT_TRUE(overlay);
  ASSERT_TRUE(QTest::qWaitFor([&] { return overlay->opacity() == 1; }, zendrel_test::kPatienceMs));  // the fade
  const QImage image = grab(QStringLiteral("drag"));
  // The accent frame 10 in from the overlay's edge, at its middle.
  EXPECT_TRUE(
      near(pixelOf(image, overlay, 11, overlay->height() / 2), tokens()->property("accent").value<QColor>(), 30));
}

TEST_P(MainWindowGalleryTest, OutputPopover) {
  ASSERT_TRUE(models->chooseFolder(QStringLiteral("Pictures/Exports")));
  model->setShowOutputPanel(true);
  // Saved before the checks below, so there is a picture to look at even when they fail.
  grab(QStringLiteral("popover"));
  auto* popover = models->findChild<QObject*>(QStringLiteral("outputPopover"));
  ASSERT_TRUE(popover);
  EXPECT_TRUE(popover->property("visible").toBool());
}

// Rows are taken in and finished first, so the sheet opens over a completed batch.
TEST_P(MainWindowGalleryTest, ConversionSheet) {
  ASSERT_TRUE(models->takeIn({{QStringLiteral("poster.png"), 1'000'000}, {QStringLiteral("holiday.jpg"), 1'000'000}}));
  ASSERT_TRUE(models->finishBatches());
  view->setProperty("showConvert", true);
  grab(QStringLiteral("convert"));
  auto* sheet = models->findChild<QObject*>(QStringLiteral("convertSheet"));
  ASSERT_TRUE(sheet);
  EXPECT_TRUE(sheet->property("visible").toBool());
}

// A right click on a row inside a selection of two must offer the menu for both rows.
TEST_P(MainWindowGalleryTest, RowContextMenu) {
  QList<MainWindowModels::SizedFile> photos;
  for (int i = 0; i < 4; ++i) photos << MainWindowModels::SizedFile{QStringLiteral("photo-%1.png").arg(i), 1'000'000};
  ASSERT_TRUE(models->takeIn(photos));
  ASSERT_TRUE(models->finishBatches());
  const QStringList ids = models->rowIds();
  model->setSelection({ids.at(1), ids.at(2)});
  // The row's position is used for the click below, so the layout has to be settled first.
  ASSERT_TRUE(zendrel::app::testing::waitLaidOut(window.get()));
  auto* list = find(QStringLiteral("resultsList"));
  ASSERT_TRUE(list);
  QQuickItem* second = nullptr;
  QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, second), Q_ARG(int, 2));
  ASSERT_TRUE(second);
  // Index 2 is one of the two selected rows, 1 and 2. The point inside the row is mapped to the
  // scene because the click is sent to the window.
  QTest::mouseClick(window.get(), Qt::RightButton, Qt::NoModifier, second->mapToScene(QPointF(300, 20)).toPoint());
  auto* menu = models->findChild<QObject*>(QStringLiteral("rowMenu"));
  ASSERT_TRUE(menu);
  // A popup's opened turns true only after its opening transition has ended, while visible is true
  // from the start.
  ASSERT_TRUE(QTest::qWaitFor([&] { return menu->property("opened").toBool(); }, zendrel_test::kPatienceMs));
  // Both identifiers, in list order; a click on a row outside the selection would give that row
  // alone.
  EXPECT_EQ(menu->property("ids").toStringList(), QStringList({ids.at(1), ids.at(2)}));
  grab(QStringLiteral("menu"));
}

// The same text selects the appearance, the expected tokens and the picture's file name. tokens()
// takes every name but "dark" as light, so another palette needs a case there too.
INSTANTIATE_TEST_SUITE_P(Palettes, MainWindowGalleryTest, ::testing::Values("light", "dark"));

}  // namespace
