// The program as it is assembled: the composition root of main.cpp with its real stores in a temporary home, the
// real engine and the real QML. Every window, sheet, popover, menu and dialog a user reaches opens and closes without
// a warning; the tray's "Watch Folders…" opens that tab; the savings history sheet shows what is stored; a dropped
// file runs to its finished row, and in place its backup reaches the trash only whole; the theme reaches the windows
// and the tray menu.

#include <QAction>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QQmlListReference>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <map>

#include "batch/file_item.h"
#include "fakes/private_bus.h"
#include "harness/assembled_app.h"
#include "platform/files/native_path.h"
#include "platform/imagecodec/platform_image_codec.h"
#include "shell/app_menus.h"
#include "shell/app_scenes.h"
#include "shell/app_services.h"
#include "shell/tray_icon.h"
#include "shell/zendrel_app.h"
#include "test_support/sync_points.h"
#include "vell_appearance.h"
#include "vell_palette.h"

namespace zendrel::app::testing {
namespace {

QString joined(const QStringList& lines) { return lines.join(QLatin1Char('\n')); }

// What a command of the menus or the tray opens: checked to be on screen, then closed again.
enum class Opens { FileDialog, Sheet, SettingsWindow, MainWindow };

struct Outcome {
  Opens opens;
  QString sheet;  // for Opens::Sheet
};

const std::map<QString, Outcome>& commandOutcomes() {
  static const std::map<QString, Outcome> outcomes{
      {QStringLiteral("open"), {Opens::FileDialog, {}}},
      {QStringLiteral("compressFiles"), {Opens::FileDialog, {}}},
      {QStringLiteral("convert"), {Opens::Sheet, QStringLiteral("convertSheet")}},
      {QStringLiteral("profiles"), {Opens::Sheet, QStringLiteral("profilesSheet")}},
      {QStringLiteral("about"), {Opens::Sheet, QStringLiteral("aboutSheet")}},
      {QStringLiteral("savingsHistory"), {Opens::Sheet, QStringLiteral("savingsHistorySheet")}},
      {QStringLiteral("settings"), {Opens::SettingsWindow, {}}},
      {QStringLiteral("watchFolders"), {Opens::SettingsWindow, {}}},
      {QStringLiteral("mainWindow"), {Opens::MainWindow, {}}},
      {QStringLiteral("openMain"), {Opens::MainWindow, {}}},
  };
  return outcomes;
}

bool closeSettingsWindow(AssembledApp& program) {
  QPointer<QQuickWindow> window = program.settingsWindow();
  if (!window) return false;
  window->close();
  return QTest::qWaitFor([&] { return window.isNull(); }, zendrel_test::kPatienceMs);
}

// Sends the command and checks that what it stands for opened, then closes it.
void expectOpensAndCloses(AssembledApp& program, const QString& id, const std::function<void()>& send) {
  SCOPED_TRACE(id.toStdString());
  const auto outcome = commandOutcomes().find(id);
  ASSERT_NE(outcome, commandOutcomes().end()) << "a command this test does not know: say what it opens";
  send();
  switch (outcome->second.opens) {
    case Opens::FileDialog: {
      QFileDialog* dialog = AssembledApp::waitForFileDialog();
      ASSERT_TRUE(dialog) << "no open panel appeared";
      EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFiles);
      EXPECT_TRUE(AssembledApp::cancelFileDialogs());
      break;
    }
    case Opens::Sheet: {
      QObject* sheet = AssembledApp::find(program.mainWindow(), outcome->second.sheet);
      ASSERT_TRUE(AssembledApp::waitOpened(sheet)) << "the sheet did not open";
      EXPECT_TRUE(sheet->property("content").value<QQuickItem*>());
      EXPECT_TRUE(AssembledApp::closePopup(sheet));
      break;
    }
    case Opens::SettingsWindow:
      ASSERT_TRUE(program.settingsWindow() && program.settingsWindow()->isVisible());
      EXPECT_TRUE(closeSettingsWindow(program));
      break;
    case Opens::MainWindow: ASSERT_TRUE(program.mainWindow() && program.mainWindow()->isVisible()); break;
  }
}

bool isMenu(const QObject* object) { return object->inherits("QQuickMenu"); }

bool isSubmenu(const QObject* menu) {
  for (const QObject* parent = menu->parent(); parent; parent = parent->parent()) {
    if (isMenu(parent)) return true;
  }
  return false;
}

// Opens and closes every menu (a Qt Quick Menu) under `root`; a submenu while its menu is open, as a user reaches it.
void openEveryMenu(QObject* root) {
  for (QObject* menu : root->findChildren<QObject*>()) {
    if (!isMenu(menu) || isSubmenu(menu)) continue;
    SCOPED_TRACE(menu->objectName().toStdString());
    QMetaObject::invokeMethod(menu, "open");
    EXPECT_TRUE(AssembledApp::waitOpened(menu));
    for (QObject* submenu : menu->findChildren<QObject*>()) {
      if (!isMenu(submenu)) continue;
      SCOPED_TRACE(submenu->objectName().toStdString());
      QMetaObject::invokeMethod(submenu, "open");
      EXPECT_TRUE(AssembledApp::waitOpened(submenu));
      EXPECT_TRUE(AssembledApp::closePopup(submenu));
    }
    EXPECT_TRUE(AssembledApp::closePopup(menu));
  }
}

void expectFolderChooser(QQuickItem* trigger, const QString& title, const QString& prompt) {
  ASSERT_TRUE(trigger);
  AssembledApp::click(trigger);
  QFileDialog* dialog = AssembledApp::waitForFileDialog();
  ASSERT_TRUE(dialog) << "no folder chooser appeared";
  EXPECT_EQ(dialog->fileMode(), QFileDialog::Directory);
  if (!title.isEmpty()) {
    EXPECT_EQ(dialog->windowTitle(), title);
  }
  EXPECT_EQ(dialog->labelText(QFileDialog::Accept), prompt);
  EXPECT_TRUE(AssembledApp::cancelFileDialogs());
}

TEST(AssembledProgram, EveryWindowSheetMenuAndDialogOpensAndClosesWithoutAWarning) {
  AssembledApp program;
  ASSERT_TRUE(program.started()) << joined(program.warnings()).toStdString();
  QQuickWindow* main = program.mainWindow();

  // The menu bar's menus, then every command in them and in the tray menu, sent as their items send them.
  QObject* bar = main->property("menuBar").value<QObject*>();
  ASSERT_TRUE(bar);
  const QQmlListReference menus(bar, "menus");
  ASSERT_EQ(menus.count(), 3);
  for (qsizetype i = 0; i < menus.count(); ++i) {
    QMetaObject::invokeMethod(menus.at(i), "open");
    EXPECT_TRUE(AssembledApp::waitOpened(menus.at(i)));
    EXPECT_TRUE(AssembledApp::closePopup(menus.at(i)));
  }
  for (const MenuSection& section : program.app().menus().menuBar()) {
    for (const MenuCommand& command : section.items) {
      if (command.separator || command.id == QLatin1String("quit")) continue;
      expectOpensAndCloses(program, command.id, [&] { program.trigger(command.id); });
    }
  }
  QMenu* tray = program.app().tray().menu();
  ASSERT_TRUE(tray);
  QList<QAction*> actions;
  for (QAction* action : tray->actions()) {
    if (!action->isSeparator()) actions.append(action);
  }
  QList<MenuCommand> commands;
  for (const MenuCommand& command : program.app().menus().trayMenu()) {
    if (!command.separator) commands.append(command);
  }
  ASSERT_EQ(actions.size(), commands.size());
  for (qsizetype i = 0; i < commands.size(); ++i) {
    const QString& id = commands[i].id;
    if (id == QLatin1String("quit") || id == QLatin1String("status")) continue;
    QAction* action = actions[i];
    expectOpensAndCloses(program, id, [action] { action->trigger(); });
  }

  // The toolbar: the profile menu, the output popover and its folder chooser, Convert, Add and Settings.
  QQuickItem* profileButton = AssembledApp::findItem(main, QStringLiteral("profileMenuButton"));
  AssembledApp::click(profileButton);
  QObject* profileMenu = AssembledApp::find(main, QStringLiteral("profileMenu"));
  EXPECT_TRUE(AssembledApp::waitOpened(profileMenu));
  EXPECT_TRUE(AssembledApp::closePopup(profileMenu));

  AssembledApp::click(AssembledApp::findItem(main, QStringLiteral("outputChip")));
  QObject* popover = AssembledApp::find(main, QStringLiteral("outputPopover"));
  ASSERT_TRUE(AssembledApp::waitOpened(popover));
  expectFolderChooser(AssembledApp::findItem(popover, QStringLiteral("folderRow")),
                      QStringLiteral("Choose the output folder"), QStringLiteral("Choose"));
  AssembledApp::closePopup(popover);

  const std::pair<const char*, const char*> toolbarButtons[] = {
      {"convertButton", "convert"}, {"addFilesButton", "open"}, {"settingsButton", "settings"}};
  for (const auto& [button, command] : toolbarButtons) {
    QQuickItem* item = AssembledApp::findItem(AssembledApp::find(main, QStringLiteral("toolbar")), button);
    ASSERT_TRUE(item) << button;
    expectOpensAndCloses(program, command, [item] { AssembledApp::click(item); });
  }

  // The empty state: its link and a click anywhere in the drop zone.
  for (const char* name : {"chooseFilesButton", "zoneClick"}) {
    QQuickItem* item = AssembledApp::findItem(main, name);
    ASSERT_TRUE(item) << name;
    expectOpensAndCloses(program, QStringLiteral("open"), [item] { AssembledApp::click(item); });
  }

  // The settings window: every tab and its menus, the General tab's folder chooser and profile manager, and the
  // Watch Folders pane's chooser, which shows its message.
  for (int tab = 0; tab < 5; ++tab) {
    SCOPED_TRACE(tab);
    ASSERT_TRUE(program.openSettingsTab(tab));
    QQuickWindow* settings = program.settingsWindow();
    openEveryMenu(settings);
    if (tab == 0) {
      expectFolderChooser(AssembledApp::findItem(settings, QStringLiteral("output.folder")),
                          QStringLiteral("Choose the output folder"), QStringLiteral("Choose"));
      AssembledApp::click(AssembledApp::findItem(settings, QStringLiteral("editProfiles")));
      QObject* sheet = AssembledApp::find(settings, QStringLiteral("profilesSheet"));
      EXPECT_TRUE(
          AssembledApp::waitOpened(sheet) ||
          QTest::qWaitFor([&] { return sheet && sheet->property("visible").toBool(); }, zendrel_test::kPatienceMs));
      if (sheet) AssembledApp::closePopup(sheet);
    }
    if (tab == 3) {
      expectFolderChooser(AssembledApp::findItem(settings, QStringLiteral("addFolderButton")),
                          QStringLiteral("Choose a folder to watch for new images"), QStringLiteral("Watch"));
    }
    EXPECT_TRUE(closeSettingsWindow(program));
  }

  EXPECT_TRUE(program.mainWindow()->isVisible());
  EXPECT_EQ(program.warnings(), QStringList()) << joined(program.warnings()).toStdString();
}

// The tray's "Watch Folders…" opens the settings window on its Watch Folders tab, also when the window is open on
// another tab; "Settings…" then leaves the tab as it is.
TEST(AssembledProgram, TheTraysWatchFoldersOpensSettingsOnThatTab) {
  AssembledApp program;
  ASSERT_TRUE(program.started());
  QAction* watchFolders = nullptr;
  for (QAction* action : program.app().tray().menu()->actions()) {
    if (action->text() == QStringLiteral("Watch Folders…")) watchFolders = action;
  }
  ASSERT_TRUE(watchFolders);
  const auto shownTab = [&program] {
    QQuickItem* pages = AssembledApp::findItem(program.settingsWindow(), QStringLiteral("pages"));
    return pages ? pages->property("currentIndex").toInt() : -1;
  };
  const auto addFolderShown = [&program] {
    QQuickItem* button = AssembledApp::findItem(program.settingsWindow(), QStringLiteral("addFolderButton"));
    return button && button->isVisible();
  };

  watchFolders->trigger();
  ASSERT_TRUE(program.settingsWindow() &&
              QTest::qWaitForWindowExposed(program.settingsWindow(), zendrel_test::kPatienceMs));
  EXPECT_EQ(shownTab(), 3);
  EXPECT_TRUE(QTest::qWaitFor(addFolderShown, zendrel_test::kPatienceMs));

  AssembledApp::click(AssembledApp::findItem(program.settingsWindow(), QStringLiteral("tab.1")));
  ASSERT_EQ(shownTab(), 1);
  program.trigger(QStringLiteral("settings"));
  EXPECT_EQ(shownTab(), 1);
  watchFolders->trigger();
  EXPECT_EQ(shownTab(), 3);
  EXPECT_EQ(program.warnings(), QStringList()) << joined(program.warnings()).toStdString();
}

// The Integration tab's button links the Nautilus scripts into the scripts folder of the user's data home, and the
// linked script starts this build's program: the tree the test runs from has its own scripts beside the program.
TEST(AssembledProgram, TheIntegrationTabPutsTheActionsInTheNautilusScriptsFolder) {
  AssembledApp program;
  ASSERT_TRUE(program.started());
  QQuickItem* tab = program.openSettingsTab(2);
  ASSERT_TRUE(tab);
  QQuickItem* add = AssembledApp::findItem(program.settingsWindow(), QStringLiteral("addToFileManagers"));
  ASSERT_TRUE(add);
  QTRY_VERIFY_WITH_TIMEOUT(add->isEnabled() && add->isVisible(), zendrel_test::kPatienceMs);
  QObject* nautilus = AssembledApp::find(program.settingsWindow(), QStringLiteral("nautilusScripts"));
  ASSERT_TRUE(nautilus);
  QObject* state = AssembledApp::find(nautilus, QStringLiteral("state"));
  ASSERT_TRUE(state);
  EXPECT_EQ(state->property("text").toString(), QStringLiteral("Not in place"));

  AssembledApp::click(add);
  const QString script = program.home().dataHome() + QStringLiteral("/nautilus/scripts/Compress with Zendrel");
  QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(script).isSymLink(), zendrel_test::kPatienceMs);
  QTRY_COMPARE_WITH_TIMEOUT(state->property("text").toString(), QStringLiteral("In place"), zendrel_test::kPatienceMs);
  EXPECT_TRUE(QFileInfo(script).isExecutable());
  QFile file(script);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(file.readAll().contains("\"" ZENDREL_APP_BINARY_DIR "/zendrel\" --compress -- \"$@\""));
  QObject* report = AssembledApp::find(program.settingsWindow(), QStringLiteral("fileManagerReport"));
  ASSERT_TRUE(report);
  EXPECT_TRUE(report->property("text").toString().contains(
      QStringLiteral("Nautilus scripts added to ~/.local/share/nautilus/scripts.")));
  EXPECT_TRUE(QFileInfo(program.home().dataHome() + QStringLiteral("/nautilus/scripts/Compress in Place with Zendrel"))
                  .isSymLink());
  QQuickItem* remove = AssembledApp::findItem(program.settingsWindow(), QStringLiteral("removeFromFileManagers"));
  ASSERT_TRUE(remove);
  EXPECT_TRUE(remove->isEnabled());
  EXPECT_EQ(program.warnings(), QStringList()) << joined(program.warnings()).toStdString();
}

QByteArray historyLine(qint64 at, int files, int before, int after) {
  return QStringLiteral(R"({"v":1,"t":%1,"f":"png","n":%2,"b":%3,"a":%4})")
      .arg(at)
      .arg(files)
      .arg(before)
      .arg(after)
      .toUtf8();
}

QStringList cardTexts(QQuickItem* content, const QString& name) {
  QStringList texts;
  for (QObject* card : AssembledApp::findAll(content, QStringLiteral("card"))) {
    texts.append(AssembledApp::find(card, name)->property("text").toString());
  }
  return texts;
}

QJsonObject storedPreferences(const AssembledApp& program) {
  QFile file(program.home().preferencesPath());
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QJsonDocument::fromJson(file.readAll()).object();
}

TEST(AssembledProgram, TheSavingsHistorySheetShowsTheStoredTotalsAndReachesTheStore) {
  // Twenty files of this month, each 6,000 bytes smaller: 120 KB in every card.
  AssembledOptions options;
  const qint64 now = QDateTime::currentSecsSinceEpoch();
  for (int i = 0; i < 20; ++i) options.historyLines.append(historyLine(now - i, 1, 10'000, 4'000));
  AssembledApp program(options);
  ASSERT_TRUE(program.started());
  const QString historyPath = program.home().appDataFolder() + QStringLiteral("/history.jsonl");

  QObject* sheet = program.openSheet(QStringLiteral("savingsHistory"), QStringLiteral("savingsHistorySheet"));
  ASSERT_TRUE(sheet);
  auto* content = sheet->property("content").value<QQuickItem*>();
  ASSERT_TRUE(content);
  EXPECT_EQ(cardTexts(content, QStringLiteral("amount")), QStringList({"120 KB", "120 KB", "120 KB"}));
  EXPECT_EQ(cardTexts(content, QStringLiteral("files")), QStringList({"20 file(s)", "20 file(s)", "20 file(s)"}));
  EXPECT_FALSE(AssembledApp::findItem(content, QStringLiteral("emptyText"))->isVisible());

  // The recording switch writes the stored preference.
  AssembledApp::click(AssembledApp::findItem(content, QStringLiteral("recordingCheck")));
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return storedPreferences(program).value(QStringLiteral("zr.pref.history.enabled")) == QJsonValue(false); },
      zendrel_test::kPatienceMs));

  // "Clear History…" asks, then removes the file; the sheet follows.
  QQuickItem* clear = AssembledApp::findItem(content, QStringLiteral("clearButton"));
  ASSERT_TRUE(clear && clear->isEnabled());
  AssembledApp::click(clear);
  QQuickItem* confirm = nullptr;
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        for (QObject* button : AssembledApp::findAll(program.mainWindow(), QStringLiteral("button0"))) {
          if (button->property("text").toString() == QLatin1String("Clear History"))
            confirm = qobject_cast<QQuickItem*>(button);
        }
        return confirm && confirm->isVisible();
      },
      zendrel_test::kPatienceMs));
  // The alert has opened: its default button holds the focus.
  ASSERT_TRUE(QTest::qWaitFor([&] { return confirm->hasFocus(); }, zendrel_test::kPatienceMs));
  AssembledApp::click(confirm);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !QFile::exists(historyPath); }, zendrel_test::kPatienceMs));
  EXPECT_TRUE(QTest::qWaitFor(
      [&] {
        return cardTexts(content, QStringLiteral("files")) == QStringList({"0 file(s)", "0 file(s)", "0 file(s)"});
      },
      zendrel_test::kPatienceMs));
  EXPECT_FALSE(clear->isEnabled());
  EXPECT_EQ(program.warnings(), QStringList()) << joined(program.warnings()).toStdString();
}

// Russian chosen in Settings on a desktop in another language (the tests' is C): the history's dates are Russian as
// well, not the desktop's English months inside Russian sentences.
TEST(AssembledProgram, TheChosenLanguageWritesTheHistorysDates) {
  AssembledOptions options;
  options.language = QStringLiteral("ru");
  const QDateTime first = QDateTime::currentDateTime().addDays(-40);
  options.historyLines.append(historyLine(first.toSecsSinceEpoch(), 1, 10'000, 4'000));
  AssembledApp program(options);
  ASSERT_TRUE(program.started());
  QObject* sheet = program.openSheet(QStringLiteral("savingsHistory"), QStringLiteral("savingsHistorySheet"));
  ASSERT_TRUE(sheet);
  auto* content = sheet->property("content").value<QQuickItem*>();
  ASSERT_TRUE(content);

  const QLocale russian(QLocale::Russian);
  // The all-time card's caption (the others have none).
  const QString caption = cardTexts(content, QStringLiteral("caption")).back();
  EXPECT_TRUE(caption.startsWith(QStringLiteral("С ") + russian.monthName(first.date().month())))
      << caption.toStdString();
  EXPECT_FALSE(caption.contains(QLocale::c().monthName(first.date().month()))) << caption.toStdString();
  const QList<QObject*> labels = AssembledApp::findAll(content, QStringLiteral("monthLabel"));
  ASSERT_EQ(labels.size(), 12);
  EXPECT_EQ(labels.back()->property("text").toString(),
            russian.standaloneMonthName(QDate::currentDate().month(), QLocale::ShortFormat));
  EXPECT_EQ(program.warnings(), QStringList()) << joined(program.warnings()).toStdString();
}

// A PNG that the engine makes smaller: a few flat colours written by Qt's default encoder.
QString writeCompressiblePng(const QString& path) {
  QImage image(96, 64, QImage::Format_RGB32);
  QPainter painter(&image);
  painter.fillRect(image.rect(), Qt::white);
  painter.fillRect(QRect(10, 10, 40, 30), QColor(200, 30, 30));
  painter.fillRect(QRect(40, 20, 50, 40), QColor(30, 60, 200));
  painter.end();
  EXPECT_TRUE(image.save(path, "PNG", 100));
  return path;
}

TEST(AssembledProgram, ADroppedFileRunsThroughTheEngineToItsFinishedRow) {
  AssembledApp program;
  ASSERT_TRUE(program.started());
  const QString folder = program.home().folder(QStringLiteral("pictures"));
  const QString original = writeCompressiblePng(folder + QStringLiteral("/flat.png"));
  const qint64 originalSize = QFileInfo(original).size();

  AssembledApp::dropFiles(program.mainWindow(), {QUrl::fromLocalFile(original)});
  ASSERT_TRUE(program.waitForFinishedRow()) << joined(program.warnings()).toStdString();

  // Keep a copy, the default: the original stays, a smaller copy beside it.
  const QString copy = folder + QStringLiteral("/flat-min.png");
  EXPECT_EQ(QFileInfo(original).size(), originalSize);
  ASSERT_TRUE(QFile::exists(copy));
  EXPECT_LT(QFileInfo(copy).size(), originalSize);
  EXPECT_FALSE(QImage(copy).isNull());

  // The results' menus (the row menu and its submenu) open and close like every other.
  openEveryMenu(program.mainWindow());

  // The summary bar's history button shows the file just recorded.
  QQuickItem* historyButton = AssembledApp::findItem(program.mainWindow(), QStringLiteral("savingsHistory"));
  ASSERT_TRUE(historyButton);
  AssembledApp::click(historyButton);
  QObject* sheet = AssembledApp::find(program.mainWindow(), QStringLiteral("savingsHistorySheet"));
  ASSERT_TRUE(AssembledApp::waitOpened(sheet));
  auto* content = sheet->property("content").value<QQuickItem*>();
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return cardTexts(content, QStringLiteral("files")).value(0) == QLatin1String("1 file(s)"); },
      zendrel_test::kPatienceMs));
  EXPECT_EQ(program.warnings(), QStringList()) << joined(program.warnings()).toStdString();
}

// Converts the listed files to `target` as a user does: the Convert sheet, its format, its button.
::testing::AssertionResult convertListed(AssembledApp& program, zendrel::Format target) {
  QObject* sheet = program.openSheet(QStringLiteral("convert"), QStringLiteral("convertSheet"));
  auto* content = sheet ? sheet->property("content").value<QQuickItem*>() : nullptr;
  if (!content) return ::testing::AssertionFailure() << "the Convert sheet did not open";
  content->setProperty("target", static_cast<int>(target));
  QQuickItem* convert = AssembledApp::findItem(content, QStringLiteral("convertButton"));
  if (!convert) return ::testing::AssertionFailure() << "the Convert sheet has no Convert button";
  AssembledApp::click(convert);
  return ::testing::AssertionSuccess();
}

// Convert › JPEG of a listed JPEG, with "Keep both" as the stored choice: the conversion is written beside the
// original under a free numbered name, and the original is left as it was.
TEST(AssembledProgram, AJpegConvertedToJpegIsWrittenUnderAFreeNumberedName) {
  AssembledOptions options;
  options.preferences.insert(QStringLiteral("zr.pref.output.ifExists"), QStringLiteral("keep_both"));
  AssembledApp program(options);
  ASSERT_TRUE(program.started());
  const QString folder = program.home().folder(QStringLiteral("pictures"));
  const QString original = folder + QStringLiteral("/j1.jpg");
  QImage image(64, 48, QImage::Format_RGB32);
  image.fill(qRgb(30, 140, 220));
  ASSERT_TRUE(image.save(original, "JPG", 98));
  QFile read(original);
  ASSERT_TRUE(read.open(QIODevice::ReadOnly));
  const QByteArray before = read.readAll();

  AssembledApp::dropFiles(program.mainWindow(), {QUrl::fromLocalFile(original)});
  ASSERT_TRUE(program.waitForFinishedRow()) << joined(program.warnings()).toStdString();
  ASSERT_TRUE(convertListed(program, zendrel::Format::jpeg));

  const QString numbered = folder + QStringLiteral("/j11.jpg");
  EXPECT_TRUE(QTest::qWaitFor([&] { return !QImage(numbered).isNull(); }, zendrel_test::kPatienceMs))
      << joined(program.warnings()).toStdString();
  EXPECT_EQ(QImage(numbered).size(), QSize(64, 48));
  QFile after(original);
  ASSERT_TRUE(after.open(QIODevice::ReadOnly));
  EXPECT_TRUE(after.readAll() == before) << "the original was changed";
  EXPECT_EQ(program.warnings(), QStringList()) << joined(program.warnings()).toStdString();
}

// Convert › HEIC of a listed HEIC that encoding again would not make smaller, with the collision choice "Ask": the
// question promises a numbered copy only of an image that gets smaller, "Keep both" then writes nothing, and the row
// says the image was not converted, and why.
TEST(AssembledProgram, AHeicConvertedToHeicThatWouldNotShrinkSaysSoAndWritesNothing) {
  AssembledOptions options;
  options.preferences.insert(QStringLiteral("zr.pref.output.ifExists"), QStringLiteral("ask"));
  AssembledApp program(options);
  ASSERT_TRUE(program.started());
  const QString folder = program.home().folder(QStringLiteral("pictures"));
  DecodedImage image;
  image.width = 64;
  image.height = 48;
  image.pixels.resize(image.rowBytes() * image.height);
  for (std::size_t at = 0; at < image.pixels.size(); ++at) image.pixels[at] = static_cast<std::uint8_t>(at * 7 % 251);
  // Encoded at a low quality: at the program's own quality it only grows.
  const std::optional<QByteArray> heic = PlatformImageCodec::encode(image, ImageEncoding::heic, 0.1, {});
  ASSERT_TRUE(heic);
  const QString original = folder + QStringLiteral("/shot.heic");
  QFile file(original);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(*heic) == heic->size());
  file.close();
  QObject* model = program.mainWindow()->property("model").value<QObject*>();
  ASSERT_TRUE(model);
  auto* rows = model->property("items").value<QAbstractItemModel*>();
  ASSERT_TRUE(rows);
  const auto role = [&](const char* name) { return rows->data(rows->index(0, 0), rows->roleNames().key(name)); };

  AssembledApp::dropFiles(program.mainWindow(), {QUrl::fromLocalFile(original)});
  ASSERT_TRUE(QTest::qWaitFor([&] { return model->property("allDone").toBool(); }, zendrel_test::kPatienceMs));
  ASSERT_EQ(role("status").toInt(), static_cast<int>(FileStatus::Skipped));
  ASSERT_TRUE(convertListed(program, zendrel::Format::heic));

  QQuickItem* alert = nullptr;
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        for (QObject* shown : AssembledApp::findAll(program.mainWindow(), QStringLiteral("alert")))
          if (auto* item = qobject_cast<QQuickItem*>(shown); item && item->isVisible()) alert = item;
        return alert != nullptr;
      },
      zendrel_test::kPatienceMs));
  const auto text = [&](const char* name) { return AssembledApp::findItem(alert, name)->property("text").toString(); };
  EXPECT_EQ(text("title"), QStringLiteral("Converting to the same format"));
  EXPECT_EQ(text("message"),
            QStringLiteral("1 image(s) already have this format, and a conversion never writes over its original. "
                           "“Keep both” encodes each again and saves it under a new numbered name only when that "
                           "makes it smaller; the others are not converted."));
  AssembledApp::click(AssembledApp::findItem(alert, QStringLiteral("button0")));  // Keep both

  EXPECT_TRUE(QTest::qWaitFor([&] { return role("status").toInt() == static_cast<int>(FileStatus::Error); },
                              zendrel_test::kPatienceMs));
  EXPECT_EQ(role("errorText").toString(),
            QStringLiteral("Not converted: the image is already HEIC, and encoding it again would not make it "
                           "smaller."));
  ASSERT_TRUE(QTest::qWaitFor([&] { return model->property("allDone").toBool(); }, zendrel_test::kPatienceMs));
  EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("shot.heic")});
  EXPECT_EQ(program.warnings(), QStringList()) << joined(program.warnings()).toStdString();
}

// A file's bytes by the name's own bytes (a name that is not valid UTF-8 has no QString form that finds it again).
QByteArray readNative(const QByteArray& path) {
  std::ifstream file(path.constData(), std::ios::binary);
  return file ? QByteArray::fromStdString(std::string(std::istreambuf_iterator<char>(file), {})) : QByteArray();
}

struct RemovedAtEnd {
  QList<QByteArray> paths;
  ~RemovedAtEnd() {
    for (const QByteArray& path : paths) ::unlink(path.constData());
  }
};

// The names created in a folder since `watch` began watching it (inotify keeps them queued until read).
QList<QByteArray> createdNativeNames(int watch) {
  QList<QByteArray> names;
  alignas(inotify_event) char buffer[64 * 1024];
  for (;;) {
    const ssize_t got = ::read(watch, buffer, sizeof buffer);
    if (got <= 0) break;
    for (ssize_t at = 0; at < got;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
      if (event->len > 0) names.append(QByteArray(event->name));
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
  }
  return names;
}

// In place, the original goes to the Trash before it is replaced, whatever the bytes of its name (one that is not
// valid UTF-8 is copied by those bytes, with nothing to ask). File managers count and list whatever is in the
// trash's files/: the copy is made elsewhere and only its finished form ever appears there, with its record.
TEST(AssembledProgram, AnInPlaceBackupAppearsInTheTrashOnlyWholeWhateverTheName) {
  for (const QByteArray& name : {QByteArray("flat.png"), QByteArray("caf\xe9.png")}) {
    SCOPED_TRACE(name.toPercentEncoding().toStdString());
    AssembledOptions options;
    options.preferences.insert(QStringLiteral("zr.pref.general.defaultOutput"), QStringLiteral("overwrite"));
    options.preferences.insert(QStringLiteral("zr.pref.general.warnOverwriteOriginals"), false);
    AssembledApp program(options);
    ASSERT_TRUE(program.started());
    const QByteArray trash = QFile::encodeName(program.home().dataHome() + QStringLiteral("/Trash"));
    ASSERT_TRUE(QDir().mkpath(QFile::decodeName(trash + "/files")));
    ASSERT_TRUE(QDir().mkpath(QFile::decodeName(trash + "/info")));
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(::inotify_add_watch(watch, (trash + "/files").constData(), IN_CREATE | IN_MOVED_TO), 0);

    const QString folder = program.home().folder(QStringLiteral("pictures"));
    const QByteArray original = QFile::encodeName(folder) + '/' + name;
    ASSERT_EQ(::rename(QFile::encodeName(writeCompressiblePng(folder + QStringLiteral("/written.png"))).constData(),
                       original.constData()),
              0);
    // The temporary home cannot remove a name it cannot spell: those files go by their bytes.
    const RemovedAtEnd written{{original, trash + "/files/" + name, trash + "/info/" + name + ".trashinfo"}};
    const QByteArray before = readNative(original);
    ASSERT_FALSE(before.isEmpty());
    AssembledApp::dropFiles(program.mainWindow(), {files::fileUrlOfNative(original)});
    ASSERT_TRUE(program.waitForFinishedRow()) << joined(program.warnings()).toStdString();

    EXPECT_LT(readNative(original).size(), before.size()) << "the original was not replaced";
    const QList<QByteArray> created = createdNativeNames(watch);
    ::close(watch);
    EXPECT_EQ(created, QList<QByteArray>{name}) << "something else passed through files/";
    EXPECT_TRUE(readNative(trash + "/files/" + name) == before);
    EXPECT_FALSE(readNative(trash + "/info/" + name + ".trashinfo").isEmpty());
    EXPECT_EQ(QDir(QFile::decodeName(trash)).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList({QStringLiteral("files"), QStringLiteral("info")}))
        << "staging left in the trash";
    EXPECT_EQ(program.warnings(), QStringList()) << joined(program.warnings()).toStdString();
  }
}

// Closed to the background (on a desktop the tray icon keeps the program running; here an open settings window does),
// the program has no main window and no model to take a request. A request on the bus, whichever way it comes, brings
// the window up, and its files run at once.
TEST(AssembledProgram, ARequestWhileTheMainWindowIsClosedBringsItUpAndRunsAtOnce) {
  PrivateBus bus;
  if (bus.address().isEmpty()) GTEST_SKIP() << "needs dbus-daemon";
  AssembledOptions options;
  options.busAddress = bus.address();
  AssembledApp program(options);
  ASSERT_TRUE(program.started());
  ASSERT_TRUE(program.openSettingsTab(0));
  QDBusConnection caller = QDBusConnection::connectToBus(bus.address(), QStringLiteral("assembled-caller"));
  ASSERT_TRUE(caller.isConnected());

  const auto call = [](const QString& path, const QString& interface, const QString& method) {
    return QDBusMessage::createMethodCall(QStringLiteral("org.zendrel.Zendrel"), path, interface, method);
  };
  struct Request {
    const char* name;
    std::function<QDBusMessage(const QString& file)> message;
  };
  const Request requests[] = {
      {"Services.Compress",
       [&](const QString& file) {
         return call(QStringLiteral("/ZendrelDozidu"), QStringLiteral("org.zendrel.Zendrel.Services"),
                     QStringLiteral("Compress"))
                << QStringList{file};
       }},
      {"Application.Open",
       [&](const QString& file) {
         return call(QStringLiteral("/org/zendrel/Zendrel"), QStringLiteral("org.freedesktop.Application"),
                     QStringLiteral("Open"))
                << QStringList{QUrl::fromLocalFile(file).toString()} << QVariantMap{};
       }},
      {"Application.ActivateAction compress",
       [&](const QString& file) {
         return call(QStringLiteral("/org/zendrel/Zendrel"), QStringLiteral("org.freedesktop.Application"),
                     QStringLiteral("ActivateAction"))
                << QStringLiteral("compress") << QVariantList{QVariant(QStringList{file})} << QVariantMap{};
       }},
  };
  const QString folder = program.home().folder(QStringLiteral("pictures"));
  int number = 0;
  for (const Request& request : requests) {
    SCOPED_TRACE(request.name);
    ++number;
    ASSERT_TRUE(program.mainWindow());
    program.mainWindow()->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return program.mainWindow() == nullptr; }, zendrel_test::kPatienceMs));

    const QString original = writeCompressiblePng(folder + QStringLiteral("/request%1.png").arg(number));
    const QDBusPendingCall answer = caller.asyncCall(request.message(original));
    ASSERT_TRUE(QTest::qWaitFor([&] { return answer.isFinished(); }, zendrel_test::kPatienceMs));
    ASSERT_FALSE(answer.isError()) << answer.error().message().toStdString();

    const QString copy = folder + QStringLiteral("/request%1-min.png").arg(number);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(copy); }, zendrel_test::kPatienceMs))
        << "the request waits for a window nobody opens";
    ASSERT_TRUE(program.mainWindow());
    EXPECT_TRUE(program.mainWindow()->isVisible());
    // The batch ends before the window is closed again.
    ASSERT_TRUE(program.waitForFinishedRow());
  }
  QDBusConnection::disconnectFromBus(QStringLiteral("assembled-caller"));
  EXPECT_EQ(program.warnings(), QStringList()) << joined(program.warnings()).toStdString();
}

// What the harness offers later tests that lay the program out in every language and both palettes: the stored
// choices reach the windows as a user's would.
TEST(AssembledProgram, TheChosenLanguageAndPaletteReachTheWindows) {
  AssembledOptions options;
  options.language = QStringLiteral("es");
  options.appearance = QStringLiteral("dark");
  AssembledApp program(options);
  ASSERT_TRUE(program.started());
  QObject* bar = program.mainWindow()->property("menuBar").value<QObject*>();
  ASSERT_TRUE(bar);
  const QQmlListReference menus(bar, "menus");
  ASSERT_GT(menus.count(), 0);
  EXPECT_EQ(menus.at(0)->property("title").toString(), QStringLiteral("&Archivo"));
  EXPECT_EQ(program.mainWindow()->color(), VellPalette::dark()->bg());

  // The tray menu, which Qt draws as a widget, takes the theme like every other menu, and follows a change of it.
  QMenu* tray = program.app().tray().menu();
  ASSERT_TRUE(tray);
  const auto menuColours = [](const QPalette& palette) {
    return std::pair{palette.color(QPalette::Window), palette.color(QPalette::WindowText)};
  };
  EXPECT_EQ(menuColours(tray->palette()), menuColours(VellPalette::dark()->controlsPalette()));
  program.app().services().appearance->setChoice(QStringLiteral("light"));
  EXPECT_EQ(menuColours(tray->palette()), menuColours(VellPalette::light()->controlsPalette()));
  EXPECT_EQ(program.mainWindow()->color(), VellPalette::light()->bg());
  EXPECT_EQ(program.warnings(), QStringList()) << joined(program.warnings()).toStdString();
}

}  // namespace
}  // namespace zendrel::app::testing
