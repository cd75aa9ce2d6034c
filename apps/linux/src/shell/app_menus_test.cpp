/*
 * Checks the menu data of AppMenus and what trigger(id) does, with no window or QML engine
 * involved. The fixture joins the menus to a shell that records its calls and lets the
 * notification signals write into the same record, so one list shows shell calls and window
 * requests in the order they happened. The menu tests compare lists of items, the trigger test
 * compares that record, and the last test feeds titles straight to the two static text functions.
 */
#include "shell/app_menus.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include "shell/app_notifications.h"
#include "shell/dozidu_updates.h"
#include "shell/shell_test_support_test.h"

namespace zendrel::app {
namespace {

using testing::RecordingShell;

// The menus keep references to the three objects declared above them. Members are built from top
// to bottom and destroyed in reverse, so `menus` must stay last.
struct MenusFixture {
  RecordingShell shell;
  AppNotifications notifications{nullptr};
  DoziduUpdates updates{QString(), nullptr};
  AppMenus menus{shell, notifications, updates};

  // The lambdas capture the fixture's address, so a fixture must stay where it was built.
  MenusFixture() {
    // Each request is noted where it happens, so a test sees whether the window came forward first.
    QObject::connect(&notifications, &AppNotifications::open, [this] { shell.note(QStringLiteral("post open")); });
    QObject::connect(&notifications, &AppNotifications::convert,
                     [this] { shell.note(QStringLiteral("post convert")); });
    QObject::connect(&notifications, &AppNotifications::profiles,
                     [this] { shell.note(QStringLiteral("post profiles")); });
    QObject::connect(&notifications, &AppNotifications::about, [this] { shell.note(QStringLiteral("post about")); });
    QObject::connect(&notifications, &AppNotifications::savingsHistory,
                     [this] { shell.note(QStringLiteral("post savingsHistory")); });
  }
};

// Flattens the bar into texts such as "&File|open|Open…|Ctrl+O" and compares them as one list, so
// a missing, added or reordered item fails, as does one in the wrong menu.
TEST(AppMenus, TheMenuBarListsEveryCommandWithItsCtrlShortcut) {
  MenusFixture fixture;
  struct Row {
    const char* menu;
    const char* id;
    const char* title;
    const char* shortcut;
  };
  const Row expected[] = {
      {"&File", "open", "Open…", "Ctrl+O"},
      {"&File", "convert", "Convert…", "Ctrl+K"},
      {"&File", "profiles", "Edit Profiles…", "Ctrl+Shift+P"},
      {"&File", "settings", "Settings…", "Ctrl+,"},
      {"&File", "quit", "Quit Zendrel", "Ctrl+Q"},
      {"&Window", "mainWindow", "Zendrel Window", "Ctrl+0"},
      {"&Window", "savingsHistory", "Savings History", ""},
      {"&Help", "about", "About Zendrel", ""},
  };
  std::vector<std::string> actualTexts;
  for (const MenuSection& section : fixture.menus.menuBar()) {
    for (const MenuCommand& command : section.items) {
      // Separators are left out here; the test of the QML data checks the place of the first one.
      if (command.separator) continue;
      actualTexts.push_back(section.title.toStdString() + "|" + command.id.toStdString() + "|" +
                            command.title.toStdString() + "|" + command.shortcut.toStdString());
    }
  }
  std::vector<std::string> expectedTexts;
  for (const Row& row : expected) {
    expectedTexts.push_back(std::string(row.menu) + "|" + row.id + "|" + row.title + "|" + row.shortcut);
  }
  EXPECT_EQ(actualTexts, expectedTexts);
}

// The recorded calls must match in order as well as in content. For "about" the window has to come
// forward before the post: the main window is the receiver of these requests, and one sent before
// a window exists is lost.
TEST(AppMenus, EachCommandRaisesTheWindowOnlyWhereItShouldAndThenPosts) {
  struct Case {
    const char* id;
    std::vector<QString> calls;
  };
  const QString raise = QStringLiteral("bringMainWindowForward");
  const Case cases[] = {
      {"open", {QStringLiteral("post open")}},
      {"convert", {QStringLiteral("post convert")}},
      {"profiles", {QStringLiteral("post profiles")}},
      {"about", {raise, QStringLiteral("post about")}},
      {"savingsHistory", {raise, QStringLiteral("post savingsHistory")}},
      {"mainWindow", {raise}},
      {"settings", {QStringLiteral("openSettings")}},
      {"quit", {QStringLiteral("quit")}},
      // The tray's own commands.
      {"openMain", {raise}},
      {"compressFiles", {raise, QStringLiteral("post open")}},
      {"watchFolders", {QStringLiteral("openWatchFolders")}},
      // Nothing for an unknown id, or for the update check while no updater runs.
      {"format-disk", {}},
      {"checkForUpdates", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // A new fixture for each case starts with an empty record, so the calls compared below come
    // from a single trigger.
    MenusFixture fixture;
    fixture.menus.trigger(QString::fromLatin1(c.id));
    EXPECT_EQ(fixture.shell.calls, c.calls);
  }
}

// Separators count in this test and appear as "-", so the grouping of the tray menu is fixed along
// with its order.
TEST(AppMenus, TheTrayMenuStartsWithTheStatusLineAndEndsWithQuit) {
  MenusFixture fixture;
  QStringList ids;
  for (const MenuCommand& command : fixture.menus.trayMenu()) {
    ids.append(command.separator ? QStringLiteral("-") : command.id);
  }
  EXPECT_EQ(ids, QStringList({"status", "-", "openMain", "compressFiles", "watchFolders", "-", "quit"}));
  EXPECT_EQ(fixture.menus.trayMenu().back().shortcut, QStringLiteral("Ctrl+Q"));
}

TEST(AppMenus, MenuDataForQmlCarriesTheSameItems) {
  MenusFixture fixture;
  const QVariantList bar = fixture.menus.menuBarData();
  // Stops the test on a wrong size, because at(0) below needs an element to read.
  ASSERT_EQ(bar.size(), 3);
  const QVariantMap file = bar.at(0).toMap();
  EXPECT_EQ(file.value("title").toString(), QStringLiteral("&File"));
  const QVariantList items = file.value("items").toList();
  // Seven entries are the five File commands and two separators. The first separator follows open,
  // convert and profiles, which puts it at index 3.
  ASSERT_EQ(items.size(), 7);
  EXPECT_EQ(items.at(0).toMap().value("shortcut").toString(), QStringLiteral("Ctrl+O"));
  EXPECT_TRUE(items.at(3).toMap().value("separator").toBool());
  EXPECT_EQ(file.value("titleMarkup").toString(), QStringLiteral("<u>F</u>ile"));
  EXPECT_EQ(file.value("spokenTitle").toString(), QStringLiteral("File"));
  // Checked for being present but not for its wording, since the text follows the way the desktop
  // writes shortcuts.
  EXPECT_FALSE(items.at(0).toMap().value("shortcutText").toString().isEmpty());
}

// Drawn with the mnemonic's letter underlined; spoken without its marker (a bracketed mnemonic is no word at all).
TEST(AppMenus, TheMnemonicIsUnderlinedAndTheRestEscapedAndSpokenWithoutIt) {
  // In "Save && &Quit" the pair becomes one literal "&", escaped as "&amp;" in the markup, and the
  // single "&" underlines the Q. In "&One &Two" the first marker wins and the second is dropped
  // without an underline. A "&" with nothing after it stays as text.
  const struct {
    const char* title;
    const char* markup;
    const char* spoken;
  } cases[] = {
      {"&File", "<u>F</u>ile", "File"},
      {"Ay&uda", "Ay<u>u</u>da", "Ayuda"},
      {"ファイル(&F)", "ファイル(<u>F</u>)", "ファイル"},
      {"Save && &Quit", "Save &amp; <u>Q</u>uit", "Save & Quit"},
      {"<b>&Bold</b>", "&lt;b&gt;<u>B</u>old&lt;/b&gt;", "<b>Bold</b>"},
      {"No mnemonic", "No mnemonic", "No mnemonic"},
      {"Trailing &", "Trailing &amp;", "Trailing &"},
      {"&One &Two", "<u>O</u>ne Two", "One Two"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    // The titles hold Japanese text, so they are read as UTF-8; Latin-1 would garble them.
    EXPECT_EQ(AppMenus::mnemonicMarkup(QString::fromUtf8(c.title)), QString::fromUtf8(c.markup));
    EXPECT_EQ(AppMenus::spokenTitle(QString::fromUtf8(c.title)), QString::fromUtf8(c.spoken));
  }
}

}  // namespace
}  // namespace zendrel::app
