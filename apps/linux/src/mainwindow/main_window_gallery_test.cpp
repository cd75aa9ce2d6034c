// Renders the main window's content in both palettes (empty; rows in every state; the drag overlay; the output
// popover; the conversion sheet) over stand-in models, writes each as main-window-<palette>-<state>.png for review,
// and checks key colours on the rendered pixels.
#include <gtest/gtest.h>

#include "fakes/view_fixtures.h"

#include <QImage>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <memory>

#include "batch/file_item_list_model.h"
#include "batch/summary_text.h"
#include "platform/format/text_format.h"
#include "shell/app_services.h"
#include "vell_appearance.h"
#include "vell_palette.h"

namespace {

using zendrel::app::testing::near;

const QString kGallery = QStringLiteral(ZENDREL_APP_SOURCE_DIR "/src/mainwindow/testing/MainWindowGallery.qml");

using zendrel::app::FileItem;
using zendrel::app::FileItemListModel;
using zendrel::app::FileStatus;

// A row's roles as the list model publishes them (the stand-in numbers its rows itself), so the stand-in shows
// the texts the program would.
QVariantMap row(const QString& name, FileStatus status, quint64 before, quint64 after, const QString& winner = {},
                std::optional<QString> error = std::nullopt) {
  FileItem item = FileItem::make(QUrl::fromLocalFile(QStringLiteral("/nowhere/") + name), 0);
  item.status = status;
  item.bytesBefore = before;
  item.bytesAfter = after;
  item.winner = winner;
  item.errorMessage = std::move(error);
  FileItemListModel rows;
  rows.append(item);
  QVariantMap fields;
  const QHash<int, QByteArray> roles = rows.roleNames();
  for (auto it = roles.cbegin(); it != roles.cend(); ++it)
    fields.insert(QString::fromLatin1(it.value()), rows.data(rows.index(0), it.key()));
  // A list model in QML holds plain values: the colours go in as their names.
  for (const char* tint : {"tintFirst", "tintSecond"})
    fields[QLatin1String(tint)] = fields.value(QLatin1String(tint)).value<QColor>().name();
  fields.remove(QStringLiteral("rowId"));
  fields.remove(QStringLiteral("url"));
  return fields;
}

class MainWindowGalleryTest : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    palette = QString::fromLatin1(GetParam());
    engine = std::make_unique<QQmlApplicationEngine>();
    zendrel::app::addQmlImports(*engine);
    VellAppearance::create(engine.get(), engine.get())->setChoice(palette);
    QQmlComponent component(engine.get(), QUrl::fromLocalFile(kGallery));
    root = qobject_cast<QQuickItem*>(component.create());
    ASSERT_TRUE(root) << component.errorString().toStdString();
    window = std::make_unique<QQuickWindow>();
    root->setParentItem(window->contentItem());
    window->resize(880, 600);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    model = root->property("model").value<QObject*>();
    settings = root->property("settings").value<QObject*>();
    view = root->property("view").value<QQuickItem*>();
  }

  void TearDown() override {
    delete root;
    window.reset();
    engine.reset();
  }

  VellPalette* tokens() const { return palette == QLatin1String("dark") ? VellPalette::dark() : VellPalette::light(); }

  QImage grab(const QString& state) {
    QTest::qWait(80);  // layouts and flows settle over a few polish passes
    QImage image = window->grabWindow();
    image.save(QStringLiteral(ZENDREL_APP_BINARY_DIR "/main-window-%1-%2.png").arg(palette, state));
    return image;
  }

  QQuickItem* find(const QString& name) const {
    auto* item = root->findChild<QQuickItem*>(name);
    EXPECT_TRUE(item) << name.toStdString();
    return item;
  }

  QColor pixelOf(const QImage& image, const QQuickItem* item, qreal x, qreal y) const {
    const QPointF scene = item->mapToScene(QPointF(x, y));
    return image.pixelColor(static_cast<int>(scene.x()), static_cast<int>(scene.y()));
  }

  void addRow(const QVariantMap& fields) {
    ASSERT_TRUE(QMetaObject::invokeMethod(model, "addRow", Q_ARG(QVariant, fields)));
  }

  QString palette;
  std::unique_ptr<QQmlApplicationEngine> engine;
  std::unique_ptr<QQuickWindow> window;
  QQuickItem* root = nullptr;
  QObject* model = nullptr;
  QObject* settings = nullptr;
  QQuickItem* view = nullptr;
};

TEST_P(MainWindowGalleryTest, EmptyState) {
  const QImage image = grab(QStringLiteral("empty"));
  QQuickItem* toolbar = find(QStringLiteral("toolbar"));
  ASSERT_TRUE(toolbar);
  EXPECT_TRUE(near(pixelOf(image, toolbar, 4, 4), tokens()->property("toolbar").value<QColor>(), 4));
  // Inside the dashed zone, away from its content: the drop-zone wash over the background.
  QQuickItem* page = find(QStringLiteral("page"));
  const QColor bg = tokens()->bg();
  const QColor wash = tokens()->property("dropBg").value<QColor>();
  const QColor expected =
      QColor::fromRgbF(static_cast<float>(wash.redF() * wash.alphaF() + bg.redF() * (1 - wash.alphaF())),
                       static_cast<float>(wash.greenF() * wash.alphaF() + bg.greenF() * (1 - wash.alphaF())),
                       static_cast<float>(wash.blueF() * wash.alphaF() + bg.blueF() * (1 - wash.alphaF())));
  EXPECT_TRUE(near(pixelOf(image, page, 40, 40), expected, 4));
  EXPECT_TRUE(near(pixelOf(image, page, 8, 8), bg, 4));  // the free margin around the zone
}

TEST_P(MainWindowGalleryTest, RowsInEveryState) {
  addRow(row(QStringLiteral("holiday-beach-sunset.jpg"), FileStatus::Queued, 2'400'000, 0));
  addRow(row(QStringLiteral("logo@2x.png"), FileStatus::Compressing, 86'000, 0));
  addRow(row(QStringLiteral("poster.png"), FileStatus::Done, 1'000'000, 370'000, QStringLiteral("pngopt:o4")));
  addRow(row(QStringLiteral("banner.webp"), FileStatus::Done, 1000, 556, QStringLiteral("libwebp:lossy:q80")));
  addRow(row(QStringLiteral("diagram.tiff"), FileStatus::Done, 100'000, 250'000, QStringLiteral("convert:png")));
  addRow(row(QStringLiteral("icon.svg"), FileStatus::Skipped, 2'000, 2'000, QStringLiteral("original")));
  addRow(row(QStringLiteral("broken.heic"), FileStatus::Error, 5'000, 0, {},
             QStringLiteral("could not read: No such file or directory (os error 2), the file was moved away")));
  addRow(row(QStringLiteral("scan.raw"), FileStatus::Cancelled, 30'000'000, 0));
  addRow(row(QStringLiteral("صورة-العطلة-الصيفية.jpg"), FileStatus::Queued, 0, 0));
  addRow(row(QStringLiteral("写真_夏休み_海辺の夕焼け.png"), FileStatus::Done, 500, 500));
  addRow(row(QString(251, QLatin1Char('n')) + QStringLiteral(".png"), FileStatus::Queued, 12'000, 0));
  model->setProperty("isRunning", true);
  model->setProperty("totalBytesBefore", 1'101'000.0);
  model->setProperty("totalBytesAfter", 620'556.0);
  model->setProperty("totalPercent", 44);
  model->setProperty("displayedPercent", 44);
  model->setProperty("doneCount", 6);
  model->setProperty("revealFolderCount", 1);
  const zendrel::app::SummaryFigures totals{.before = 1'101'000,
                                            .after = 620'556,
                                            .totalPercent = 44,
                                            .displayedPercent = 44,
                                            .doneCount = 6,
                                            .rowCount = 11,
                                            .revealFolderCount = 1,
                                            .isRunning = true};
  model->setProperty("totalBytesBeforeText", zendrel::app::byteText(1'101'000));
  model->setProperty("totalBytesAfterText", zendrel::app::byteText(620'556));
  model->setProperty("summaryCaption", zendrel::app::summaryCaption(totals));
  model->setProperty("summaryPercentText", zendrel::app::summaryPercentText(totals));
  model->setProperty("summaryDeltaText", zendrel::app::summaryDeltaText(totals));
  model->setProperty("summaryCountText", zendrel::app::summaryCountText(totals));
  model->setProperty("summaryClearHelp", zendrel::app::summaryClearHelp(totals));
  model->setProperty("outputNotice",
                     QStringLiteral("The output folder isn’t available. Saving a copy next to each original instead."));
  model->setProperty("selection", QStringList{QStringLiteral("r2")});
  const QImage image = grab(QStringLiteral("rows"));
  auto* list = find(QStringLiteral("resultsList"));
  ASSERT_TRUE(list);
  EXPECT_EQ(list->property("count").toInt(), 11);
  // The done row that saved 63% shows its percentage in the savings colour.
  const QColor savings = tokens()->property("savings").value<QColor>();
  QQuickItem* poster = nullptr;
  QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, poster), Q_ARG(int, 2));
  ASSERT_TRUE(poster);
  auto* percent = poster->findChild<QQuickItem*>(QStringLiteral("percent"));
  ASSERT_TRUE(percent);
  EXPECT_EQ(percent->property("color").value<QColor>(), savings);
  // Right-to-left, CJK and 255-byte names at the end of the list.
  QMetaObject::invokeMethod(list, "positionViewAtEnd");
  grab(QStringLiteral("rows-end"));
}

TEST_P(MainWindowGalleryTest, DragOverlay) {
  model->setProperty("dragCount", 3);
  model->setProperty("isDragging", true);
  QTest::qWait(250);  // the fade
  const QImage image = grab(QStringLiteral("drag"));
  QQuickItem* overlay = find(QStringLiteral("dragOverlay"));
  ASSERT_TRUE(overlay);
  // The accent frame 10 in from the overlay's edge, at its middle.
  EXPECT_TRUE(
      near(pixelOf(image, overlay, 11, overlay->height() / 2), tokens()->property("accent").value<QColor>(), 30));
}

TEST_P(MainWindowGalleryTest, OutputPopover) {
  settings->setProperty("folderDisplayPath", QStringLiteral("~/Pictures/Exports"));
  settings->setProperty("folderUrl", QUrl::fromLocalFile(QStringLiteral("/home/ann/Pictures/Exports")));
  model->setProperty("showOutputPanel", true);
  grab(QStringLiteral("popover"));
  auto* popover = root->findChild<QObject*>(QStringLiteral("outputPopover"));
  ASSERT_TRUE(popover);
  EXPECT_TRUE(popover->property("visible").toBool());
}

TEST_P(MainWindowGalleryTest, ConversionSheet) {
  addRow(row(QStringLiteral("poster.png"), FileStatus::Done, 1'000'000, 370'000));
  addRow(row(QStringLiteral("holiday.jpg"), FileStatus::Done, 1'000'000, 370'000));
  view->setProperty("showConvert", true);
  grab(QStringLiteral("convert"));
  auto* sheet = root->findChild<QObject*>(QStringLiteral("convertSheet"));
  ASSERT_TRUE(sheet);
  EXPECT_TRUE(sheet->property("visible").toBool());
}

TEST_P(MainWindowGalleryTest, RowContextMenu) {
  for (int i = 0; i < 4; ++i) addRow(row(QStringLiteral("photo-%1.png").arg(i), FileStatus::Done, 1'000'000, 600'000));
  model->setProperty("selection", QStringList{QStringLiteral("r1"), QStringLiteral("r2")});
  QTest::qWait(50);
  auto* list = find(QStringLiteral("resultsList"));
  ASSERT_TRUE(list);
  QQuickItem* second = nullptr;
  QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, second), Q_ARG(int, 2));
  ASSERT_TRUE(second);
  QTest::mouseClick(window.get(), Qt::RightButton, Qt::NoModifier, second->mapToScene(QPointF(300, 20)).toPoint());
  auto* menu = root->findChild<QObject*>(QStringLiteral("rowMenu"));
  ASSERT_TRUE(menu);
  ASSERT_TRUE(QTest::qWaitFor([&] { return menu->property("opened").toBool(); }, 2000));
  EXPECT_EQ(menu->property("ids").toStringList(), QStringList({QStringLiteral("r1"), QStringLiteral("r2")}));
  grab(QStringLiteral("menu"));
}

INSTANTIATE_TEST_SUITE_P(Palettes, MainWindowGalleryTest, ::testing::Values("light", "dark"));

}  // namespace
