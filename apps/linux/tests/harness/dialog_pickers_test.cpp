// The production pickers, with Qt's own dialog as every session without a desktop chooser gets it (offscreen has
// none): several files at once, a Shift-click range included; a folder request's message, prompt and folder rule;
// answers dropped when the caller is gone. Here rather than beside the pickers because the dialogs need a
// QApplication, which only this test executable has.

#include <QAbstractItemView>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QListView>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <memory>

#include "fakes/temp_tree.h"
#include "harness/assembled_app.h"
#include "platform/files/file_names.h"
#include "shell/dialog_pickers.h"
#include "test_support/sync_points.h"
#include "vell_appearance.h"
#include "vell_palette.h"

namespace zendrel::app::testing {
namespace {

using zendrel::app::testing::writeFile;

QStringList rowNames(QListView* list) {
  QStringList names;
  QAbstractItemModel* model = list->model();
  for (int row = 0; row < model->rowCount(list->rootIndex()); ++row) {
    names.append(model->index(row, 0, list->rootIndex()).data().toString());
  }
  return names;
}

QModelIndex indexOf(QListView* list, const QString& name) {
  QAbstractItemModel* model = list->model();
  const QModelIndex root = list->rootIndex();
  for (int row = 0; row < model->rowCount(root); ++row) {
    const QModelIndex index = model->index(row, 0, root);
    if (index.data().toString() == name) return index;
  }
  return {};
}

void clickRow(QListView* list, const QString& name, Qt::KeyboardModifiers modifiers) {
  const QModelIndex index = indexOf(list, name);
  ASSERT_TRUE(index.isValid()) << name.toStdString();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, list->visualRect(index).center());
}

// The open panel offers what the intake takes in: the accepted extensions in both cases, camera RAW files not.
TEST(DialogPickersFilter, OffersTheAcceptedExtensionsInBothCases) {
  const QString filter = DialogPickers::imageNameFilter();
  for (const char* pattern : {"*.jpe", "*.JPE", "*.heif", "*.HEIF", "*.tiff", "*.ICO"})
    EXPECT_TRUE(filter.contains(QLatin1String(pattern) + QLatin1Char(' ')) ||
                filter.endsWith(QLatin1String(pattern) + QLatin1Char(')')))
        << pattern;
  EXPECT_FALSE(filter.contains(QLatin1String("*.dng"), Qt::CaseInsensitive));
  EXPECT_EQ(filter.count(QLatin1String("*.")), 2 * acceptedExtensions().size());
}

TEST(DialogPickers, AShiftClickChoosesEveryFileOfTheRangeAndCtrlAddsOne) {
  QTemporaryDir folder;
  for (const char* name : {"a.png", "b.jpg", "c.webp", "d.gif", "notes.txt"}) writeFile(folder.filePath(name));
  VellAppearance appearance(nullptr);
  DialogPickers pickers([] { return nullptr; }, appearance);
  QObject context;
  std::optional<QList<FilePath>> answer;
  pickers.openImages(&context, [&](QList<FilePath> files) { answer = files; });

  QFileDialog* dialog = AssembledApp::waitForFileDialog();
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->labelText(QFileDialog::Accept), QStringLiteral("Compress"));
  dialog->setDirectory(folder.path());
  auto* list = dialog->findChild<QListView*>(QStringLiteral("listView"));
  ASSERT_TRUE(list);
  // The directory is read and sorted on another thread; the filter leaves the text file out.
  const QStringList images{"a.png", "b.jpg", "c.webp", "d.gif"};
  ASSERT_TRUE(QTest::qWaitFor([&] { return rowNames(list) == images; }, zendrel_test::kPatienceMs))
      << rowNames(list).join(' ').toStdString();

  clickRow(list, QStringLiteral("a.png"), Qt::NoModifier);
  clickRow(list, QStringLiteral("c.webp"), Qt::ShiftModifier);
  clickRow(list, QStringLiteral("d.gif"), Qt::ControlModifier);
  QMetaObject::invokeMethod(dialog, "accept");
  ASSERT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, zendrel_test::kPatienceMs));
  QStringList names;
  for (const FilePath& path : *answer) names.append(QFile::decodeName(path.name()));
  names.sort();
  EXPECT_EQ(names, QStringList({"a.png", "b.jpg", "c.webp", "d.gif"}));
}

TEST(DialogPickers, AFolderRequestShowsItsMessagePromptAndFolderAndAnswersTheChosenFolder) {
  QTemporaryDir folder;
  QDir(folder.path()).mkdir(QStringLiteral("inner"));
  VellAppearance appearance(nullptr);
  DialogPickers pickers([] { return nullptr; }, appearance);
  QObject context;
  std::optional<std::optional<FilePath>> answer;
  FolderRequest request;
  request.message = QStringLiteral("Choose a folder to watch for new images");
  request.prompt = QStringLiteral("Watch");
  request.startFolder = FilePath::fromText(folder.path());
  request.canCreateFolders = false;
  pickers.chooseFolder(request, &context, [&](std::optional<FilePath> chosen) { answer = chosen; });

  QFileDialog* dialog = AssembledApp::waitForFileDialog();
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->windowTitle(), request.message);
  EXPECT_EQ(dialog->labelText(QFileDialog::Accept), request.prompt);
  EXPECT_EQ(dialog->fileMode(), QFileDialog::Directory);
  EXPECT_TRUE(dialog->testOption(QFileDialog::ReadOnly));
  EXPECT_EQ(QDir(dialog->directory()).canonicalPath(), QDir(folder.path()).canonicalPath());
  dialog->selectFile(folder.filePath(QStringLiteral("inner")));
  QMetaObject::invokeMethod(dialog, "accept");
  ASSERT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, zendrel_test::kPatienceMs));
  ASSERT_TRUE(answer->has_value());
  EXPECT_EQ(QDir((*answer)->text()).canonicalPath(), QDir(folder.filePath(QStringLiteral("inner"))).canonicalPath());

  // Cancelled: no folder.
  answer.reset();
  pickers.chooseFolder(FolderRequest{}, &context, [&](std::optional<FilePath> chosen) { answer = chosen; });
  ASSERT_TRUE(AssembledApp::waitForFileDialog());
  EXPECT_TRUE(AssembledApp::cancelFileDialogs());
  ASSERT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, zendrel_test::kPatienceMs));
  EXPECT_FALSE(answer->has_value());
}

// Qt's own dialog lists a folder "caf\xE9" as "caf\uFFFD", and hands that text over: the folder it stood for is the
// answer, by its bytes. Beside a real "caf\uFFFD" the choice cannot be told apart, and is refused, never taken for
// the other folder; the dialog stays open.
TEST(DialogPickers, AFolderWhoseNameIsNotTextIsChosenByItsBytes) {
  QTemporaryDir folder;
  const FilePath base = FilePath::fromText(QDir(folder.path()).canonicalPath());
  const FilePath latin1 = base.child("caf\xe9");
  ASSERT_EQ(::mkdir(latin1.data(), 0700), 0);
  VellAppearance appearance(nullptr);
  DialogPickers pickers([] { return nullptr; }, appearance);
  QObject context;
  std::optional<std::optional<FilePath>> answer;
  FolderRequest request;
  request.startFolder = base;
  pickers.chooseFolder(request, &context, [&](std::optional<FilePath> chosen) { answer = chosen; });
  QFileDialog* dialog = AssembledApp::waitForFileDialog();
  ASSERT_TRUE(dialog);
  dialog->selectFile(latin1.text());
  QMetaObject::invokeMethod(dialog, "accept");
  ASSERT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, zendrel_test::kPatienceMs));
  EXPECT_EQ(*answer, std::optional(latin1));

  const FilePath twin = base.child("caf\xef\xbf\xbd");
  ASSERT_EQ(::mkdir(twin.data(), 0700), 0);
  answer.reset();
  pickers.chooseFolder(request, &context, [&](std::optional<FilePath> chosen) { answer = chosen; });
  dialog = AssembledApp::waitForFileDialog();
  ASSERT_TRUE(dialog);
  dialog->selectFile(twin.text());
  QMetaObject::invokeMethod(dialog, "accept");
  QMessageBox* warning = nullptr;
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        warning = dialog->findChild<QMessageBox*>(QStringLiteral("unusableChoices"));
        return warning && warning->isVisible();
      },
      zendrel_test::kPatienceMs));
  EXPECT_TRUE(warning->informativeText().contains(QStringLiteral("folder chooser")))
      << warning->informativeText().toStdString();
  EXPECT_FALSE(answer.has_value()) << "taken for one of the two";
  warning->close();
  EXPECT_TRUE(AssembledApp::cancelFileDialogs());
  ASSERT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, zendrel_test::kPatienceMs));
  EXPECT_FALSE(answer->has_value());
  ::rmdir(latin1.data());
}

TEST(DialogPickers, TheDialogGoesUnansweredWithItsCaller) {
  VellAppearance appearance(nullptr);
  DialogPickers pickers([] { return nullptr; }, appearance);
  auto context = std::make_unique<QObject>();
  bool answered = false;
  pickers.openImages(context.get(), [&](QList<FilePath>) { answered = true; });
  ASSERT_TRUE(AssembledApp::waitForFileDialog());
  context.reset();
  EXPECT_TRUE(QTest::qWaitFor([] { return AssembledApp::waitForFileDialog(0) == nullptr; }, zendrel_test::kPatienceMs));
  QCoreApplication::sendPostedEvents();  // an answer on its way would have come
  EXPECT_FALSE(answered);
}

// A dark window never opens a bright dialog: Qt's own dialog draws with the program's palette of the moment.
TEST(DialogPickers, QtsOwnDialogTakesTheProgramsPalette) {
  VellAppearance programAppearance(nullptr);
  DialogPickers pickers([] { return nullptr; }, programAppearance);
  QObject context;
  VellAppearance* appearance = &programAppearance;
  for (const auto& [choice, expected] :
       {std::pair{"dark", VellPalette::dark()}, std::pair{"light", VellPalette::light()}}) {
    SCOPED_TRACE(choice);
    appearance->setChoice(QString::fromLatin1(choice));
    pickers.openImages(&context, [](QList<FilePath>) {});
    QFileDialog* dialog = AssembledApp::waitForFileDialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->palette().color(QPalette::Window), expected->bg());
    EXPECT_EQ(dialog->palette().color(QPalette::Text), expected->property("text").value<QColor>());
    EXPECT_EQ(dialog->palette().color(QPalette::Highlight), expected->property("accent").value<QColor>());
    EXPECT_TRUE(AssembledApp::cancelFileDialogs());
  }
}

}  // namespace
}  // namespace zendrel::app::testing
