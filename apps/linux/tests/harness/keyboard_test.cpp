// The assembled program by keys alone, in English and in Spanish (whose menu mnemonics differ): Tab and Shift+Tab
// walk every control of each window and sheet in reading order with the focus ring on the control reached, and
// what each key reaches is checked: the focused control, the tab shown, the rows selected, the menu, sheet or
// window opened and closed. Every alert and question opens with its default button focused and takes Return,
// Enter, Space and Escape at once. File dialogs are Qt's own: the test types into them.

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QQmlListReference>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>

#include "batch/trash_backup.h"
#include "harness/assembled_app.h"
#include "output/output_settings.h"
#include "shell/app_services.h"
#include "shell/damaged_preferences_notice.h"
#include "shell/zendrel_app.h"
#include "test_support/sync_points.h"
#include "vell_palette.h"

namespace zendrel::app::testing {
namespace {

// ---- Keys and what they reach ----

// A control as the test names it: its object name, else its type.
QString nameOf(const QQuickItem* item) {
  if (!item) return QStringLiteral("(nothing)");
  return item->objectName().isEmpty() ? QString::fromLatin1(item->metaObject()->className()) : item->objectName();
}

std::string focused(QQuickWindow* window) { return nameOf(window->activeFocusItem()).toStdString(); }

// A list of names as one line, for comparing with a readable message.
std::string line(const QStringList& names) { return names.join(' ').toStdString(); }

// A key as a user presses it: to the window, made the active one first.
void press(QQuickWindow* window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  if (QGuiApplication::focusWindow() != window) {
    window->requestActivate();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window, zendrel_test::kPatienceMs)) << window->objectName().toStdString();
  }
  QTest::keyClick(window, static_cast<Qt::Key>(key), modifiers);
}

void shiftTab(QQuickWindow* window) { press(window, Qt::Key_Backtab, Qt::ShiftModifier); }

bool isWithin(const QQuickItem* item, const QQuickItem* ancestor) {
  for (const QQuickItem* at = item; at; at = at->parentItem()) {
    if (at == ancestor) return true;
  }
  return false;
}

// The focus rings shown in the window.
QList<QQuickItem*> shownRings(QQuickWindow* window) {
  QList<QQuickItem*> rings;
  for (QObject* ring : AssembledApp::findAll(window, QStringLiteral("focusRing"))) {
    auto* item = qobject_cast<QQuickItem*>(ring);
    if (item && item->isVisible() && item->opacity() > 0) rings.append(item);
  }
  return rings;
}

// Whether the window shows one focus ring, the focused control's (a list's is on its current row).
bool ringOnFocus(QQuickWindow* window) {
  const QList<QQuickItem*> rings = shownRings(window);
  if (rings.size() != 1) return false;
  QQuickItem* focus = window->activeFocusItem();
  return isWithin(rings.constFirst(), focus) || rings.constFirst()->property("control").value<QQuickItem*>() == focus;
}

// Presses Tab (or Shift+Tab) until the focus comes back to the control the walk reached first: the controls
// reached, in order, each checked to show the one focus ring.
QStringList walk(QQuickWindow* window, bool backwards = false) {
  QStringList names;
  const QQuickItem* first = nullptr;
  for (int i = 0; i < 60; ++i) {
    if (backwards)
      shiftTab(window);
    else
      press(window, Qt::Key_Tab);
    QQuickItem* item = window->activeFocusItem();
    if (!item || item == first) break;
    if (!first) first = item;
    names.append(nameOf(item));
    EXPECT_TRUE(ringOnFocus(window)) << "no single ring on " << names.last().toStdString() << " ("
                                     << shownRings(window).size() << " shown)";
  }
  return names;
}

// The walk's cycle, started at `name` (empty when the walk never reached it).
QStringList cycleFrom(const QStringList& cycle, const QString& name) {
  const qsizetype at = cycle.indexOf(name);
  if (at < 0) return {};
  return cycle.mid(at) + cycle.mid(0, at);
}

// Shift+Tab walks the same cycle the other way.
void expectCycle(QQuickWindow* window, const QStringList& expected) {
  const QStringList forwards = walk(window);
  EXPECT_EQ(line(cycleFrom(forwards, expected.constFirst())), line(expected));
  QStringList backwards = walk(window, true);
  std::reverse(backwards.begin(), backwards.end());
  EXPECT_EQ(line(cycleFrom(backwards, expected.constFirst())), line(expected));
}

// Tabs to the control named `name`; false when the cycle has none.
bool tabTo(QQuickWindow* window, const QString& name, bool backwards = false) {
  for (int i = 0; i < 60; ++i) {
    if (focused(window) == name.toStdString()) return true;
    if (backwards)
      shiftTab(window);
    else
      press(window, Qt::Key_Tab);
  }
  return false;
}

// A property of an attached object (ToolTip, Accessible) of `item`: attached objects are its children.
QVariant attached(const QObject* item, const char* className, const char* property) {
  for (QObject* child : item->children()) {
    if (child->inherits(className)) return child->property(property);
  }
  return {};
}

bool opened(const QObject* popup) { return popup && popup->property("opened").toBool(); }
bool closed(const QObject* popup) { return !popup || !popup->property("visible").toBool(); }

// The card of the alert shown in the window; null when none is.
QQuickItem* shownAlert(QQuickWindow* window) {
  for (QObject* alert : AssembledApp::findAll(window, QStringLiteral("alert"))) {
    auto* item = qobject_cast<QQuickItem*>(alert);
    if (item && item->isVisible()) return item;
  }
  return nullptr;
}

// The alert's card once one is shown; null when none came.
QQuickItem* waitForAlert(QQuickWindow* window) {
  QQuickItem* alert = nullptr;
  (void)QTest::qWaitFor(
      [&] {
        alert = shownAlert(window);
        return alert != nullptr;
      },
      zendrel_test::kPatienceMs);
  return alert;
}

QString alertTitle(QQuickItem* alert) {
  QQuickItem* title = AssembledApp::findItem(alert, QStringLiteral("title"));
  return title ? title->property("text").toString() : QString();
}

QString translated(const char* text) { return QCoreApplication::translate("Zendrel", text); }

// The buttons shown under `item` that do not stand on the design system's button base (whose own focus ring, a
// direct child, follows the button): every button but the menus' entries, which the menus' keys work.
void collectForeignButtons(QQuickItem* item, QStringList& foreign) {
  if (!item->isVisible()) return;
  if (item->inherits("QQuickAbstractButton") && !item->inherits("QQuickMenuItem") &&
      !item->inherits("QQuickMenuBarItem")) {
    auto* ring = item->findChild<QQuickItem*>(QStringLiteral("focusRing"), Qt::FindDirectChildrenOnly);
    if (!ring || ring->property("control").value<QQuickItem*>() != item) foreign.append(nameOf(item));
  }
  for (QQuickItem* child : item->childItems()) collectForeignButtons(child, foreign);
}

std::string foreignButtons(QQuickWindow* window) {
  QStringList foreign;
  collectForeignButtons(window->contentItem(), foreign);
  return line(foreign);
}

// The stops of Tab under `item` (shown, enabled controls that Tab reaches) in reading order: row by row from the
// top, left to right within a row.
QStringList readingOrder(QQuickItem* item) {
  struct Stop {
    QString name;
    QPointF centre;
  };
  QList<Stop> stops;
  const std::function<void(QQuickItem*)> collect = [&](QQuickItem* at) {
    if (!at->isVisible() || !at->isEnabled()) return;
    const QVariant policy = at->property("focusPolicy");
    if (at->inherits("QQuickControl") && (policy.toInt() & Qt::TabFocus) == Qt::TabFocus)
      stops.append({nameOf(at), at->mapToScene(QPointF(at->width() / 2, at->height() / 2))});
    for (QQuickItem* child : at->childItems()) collect(child);
  };
  collect(item);
  std::stable_sort(stops.begin(), stops.end(), [](const Stop& a, const Stop& b) {
    if (std::abs(a.centre.y() - b.centre.y()) > 8) return a.centre.y() < b.centre.y();
    return a.centre.x() < b.centre.x();
  });
  QStringList names;
  for (const Stop& stop : stops) names.append(stop.name);
  return names;
}

// ---- Files and stored settings ----

void writePng(const QString& path, const QColor& colour) {
  QImage image(64, 48, QImage::Format_RGB32);
  QPainter painter(&image);
  painter.fillRect(image.rect(), Qt::white);
  painter.fillRect(QRect(8, 8, 30, 20), colour);
  painter.end();
  ASSERT_TRUE(image.save(path, "PNG", 100));
}

// Types into Qt's file dialog, opened on `folder` (its name field has the focus), and presses Return until it
// closes: a typed folder is entered first, then chosen.
void answerFileDialog(const QString& folder, const QString& typed) {
  QFileDialog* dialog = AssembledApp::waitForFileDialog();
  ASSERT_TRUE(dialog);
  auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  ASSERT_TRUE(name);
  QPointer<QFileDialog> guard(dialog);
  dialog->setDirectory(folder);
  name->setFocus();
  QTest::keyClicks(name, typed);
  for (int i = 0; i < 3 && guard && guard->isVisible(); ++i) {
    const QString shown = guard->directory().absolutePath();
    QTest::keyClick(name, Qt::Key_Return);
    // The Return either chose (the dialog closes) or entered the typed folder (the dialog shows it): one of them.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return !guard || !guard->isVisible() || guard->directory().absolutePath() != shown; },
                        zendrel_test::kPatienceMs));
  }
  EXPECT_TRUE(!guard || !guard->isVisible());
}

// ---- The windows ----

// The parameter: "en", or a catalogue code.
class Keyboard : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    AssembledOptions options;
    if (QLatin1String(GetParam()) != QLatin1String("en")) options.language = QLatin1String(GetParam());
    m_program = std::make_unique<AssembledApp>(options);
    ASSERT_TRUE(m_program->started());
  }

  void TearDown() override {
    if (m_program) {
      EXPECT_EQ(line(m_program->warnings()), "");
    }
    m_program.reset();
  }

  QQuickWindow* main() const { return m_program->mainWindow(); }
  QObject* model() const { return main()->property("model").value<QObject*>(); }

  // Ctrl+, opens the settings window, which takes the keyboard.
  QQuickWindow* openSettings() {
    press(main(), Qt::Key_Comma, Qt::ControlModifier);
    QQuickWindow* window = nullptr;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
          window = m_program->settingsWindow();
          return window && window->isExposed();
        },
        zendrel_test::kPatienceMs));
    return window;
  }

  int shownTab(QQuickWindow* settings) const {
    QQuickItem* pages = AssembledApp::findItem(settings, QStringLiteral("pages"));
    return pages ? pages->property("currentIndex").toInt() : -1;
  }

  // The row identifiers of the results, in order.
  QStringList rowIds() const {
    auto* items = model()->property("items").value<QAbstractItemModel*>();
    QStringList ids;
    if (!items) return ids;
    const int role = items->roleNames().key("rowId");
    for (int row = 0; row < items->rowCount(); ++row) ids.append(items->index(row, 0).data(role).toString());
    return ids;
  }
  QStringList selection() const { return model()->property("selection").toStringList(); }

  QJsonObject storedPreferences() const {
    QFile file(m_program->home().preferencesPath());
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QJsonDocument::fromJson(file.readAll()).object();
  }

  std::unique_ptr<AssembledApp> m_program;
};

TEST_P(Keyboard, TheSettingsWindowsTabsAndControls) {
  QQuickWindow* settings = openSettings();
  ASSERT_TRUE(settings);

  // The strip is one stop; the arrows, Home and End move between the tabs with the ring on the tab shown.
  ASSERT_TRUE(tabTo(settings, QStringLiteral("tab.0")));
  EXPECT_TRUE(ringOnFocus(settings));
  const std::pair<int, int> stripKeys[] = {
      {Qt::Key_Right, 1}, {Qt::Key_End, 4}, {Qt::Key_Right, 0}, {Qt::Key_Left, 4}, {Qt::Key_Home, 0}};
  for (const auto& [key, tab] : stripKeys) {
    press(settings, key);
    EXPECT_EQ(shownTab(settings), tab) << key;
    EXPECT_EQ(focused(settings), QStringLiteral("tab.%1").arg(tab).toStdString());
    EXPECT_TRUE(ringOnFocus(settings));
  }

  // Every tab's controls in reading order, back round to the strip.
  const QStringList pages[] = {
      {"tab.0", "output.overwrite", "output.keepCopy", "output.folder", "profileMenu", "editProfiles", "segment.system",
       "segment.light", "segment.dark", "languageMenu"},
      {"tab.1", "backupSwitch", "warnSwitch", "collision.ask", "collision.replace", "collision.keep_both"},
      {"tab.2", "addToFileManagers"},  // "Remove" is disabled until something was added
      {"tab.3", "addFolderButton"},
      {"tab.4", "increase", "decrease"},
  };
  for (int tab = 0; tab < 5; ++tab) {
    SCOPED_TRACE(tab);
    press(settings, Qt::Key_1 + tab, Qt::ControlModifier);
    EXPECT_EQ(shownTab(settings), tab);
    // A control may wait for the state it acts on (the Integration tab reads the file managers' folders off the UI
    // thread): the walk starts once every control of the page can take the focus.
    for (const QString& name : pages[tab].mid(1)) {
      QTRY_VERIFY_WITH_TIMEOUT(
          AssembledApp::findItem(settings, name) && AssembledApp::findItem(settings, name)->isEnabled(),
          zendrel_test::kPatienceMs);
    }
    expectCycle(settings, pages[tab]);
  }

  // The window's tab keys work from inside a page too, wrapping at both ends.
  press(settings, Qt::Key_2, Qt::AltModifier);
  ASSERT_TRUE(tabTo(settings, QStringLiteral("warnSwitch")));
  const std::tuple<int, Qt::KeyboardModifiers, int> windowKeys[] = {
      {Qt::Key_Tab, Qt::ControlModifier, 2},
      {Qt::Key_PageDown, Qt::ControlModifier, 3},
      {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 2},
      {Qt::Key_PageUp, Qt::ControlModifier, 1},
      {Qt::Key_PageUp, Qt::ControlModifier, 0},
      {Qt::Key_PageUp, Qt::ControlModifier, 4},
      {Qt::Key_Tab, Qt::ControlModifier, 0},
  };
  for (const auto& [key, modifiers, tab] : windowKeys) {
    press(settings, key, modifiers);
    EXPECT_EQ(shownTab(settings), tab) << key;
    EXPECT_EQ(focused(settings), QStringLiteral("tab.%1").arg(tab).toStdString());
  }

  // Space picks a theme segment; the stored choice follows.
  ASSERT_TRUE(tabTo(settings, QStringLiteral("segment.dark")));
  press(settings, Qt::Key_Space);
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return storedPreferences().value(QStringLiteral("zr.pref.general.appearance")).toString() == "dark"; },
      zendrel_test::kPatienceMs));
  shiftTab(settings);
  press(settings, Qt::Key_Space);
  EXPECT_EQ(focused(settings), "segment.light");

  // "In a folder…" by Space asks for a folder; once there is one, "Change Folder…" follows the row and asks again.
  ASSERT_TRUE(tabTo(settings, QStringLiteral("output.folder"), true));
  press(settings, Qt::Key_Space);
  answerFileDialog(m_program->home().path(), m_program->home().folder(QStringLiteral("out")));
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return storedPreferences().value(QStringLiteral("zr.pref.general.defaultOutput")).toString() == "folder"; },
      zendrel_test::kPatienceMs));
  press(settings, Qt::Key_Tab);
  EXPECT_EQ(focused(settings), "changeFolder");
  EXPECT_TRUE(ringOnFocus(settings));
  press(settings, Qt::Key_Return);
  EXPECT_TRUE(AssembledApp::waitForFileDialog());
  EXPECT_TRUE(AssembledApp::cancelFileDialogs());

  // Return opens the default profile's menu; the arrows and Return choose; the ring comes back to the button.
  ASSERT_TRUE(tabTo(settings, QStringLiteral("profileMenu"), true));
  QQuickItem* profileButton = settings->activeFocusItem();
  QObject* profileMenu = AssembledApp::find(profileButton, QStringLiteral("menu"));
  const QString before = profileButton->property("text").toString();
  press(settings, Qt::Key_Return);
  ASSERT_TRUE(QTest::qWaitFor([&] { return opened(profileMenu); }, zendrel_test::kPatienceMs));
  press(settings, Qt::Key_Down);
  press(settings, Qt::Key_Down);
  press(settings, Qt::Key_Return);
  EXPECT_TRUE(QTest::qWaitFor([&] { return closed(profileMenu); }, zendrel_test::kPatienceMs));
  EXPECT_NE(profileButton->property("text").toString(), before);
  EXPECT_EQ(focused(settings), "profileMenu");
  EXPECT_TRUE(ringOnFocus(settings));

  // The language menu: Escape closes the menu and leaves the window open.
  ASSERT_TRUE(tabTo(settings, QStringLiteral("languageMenu")));
  QObject* languageMenu = AssembledApp::find(settings->activeFocusItem(), QStringLiteral("menu"));
  press(settings, Qt::Key_Space);
  ASSERT_TRUE(QTest::qWaitFor([&] { return opened(languageMenu); }, zendrel_test::kPatienceMs));
  press(settings, Qt::Key_Escape);
  EXPECT_TRUE(QTest::qWaitFor([&] { return closed(languageMenu); }, zendrel_test::kPatienceMs));
  EXPECT_EQ(focused(settings), "languageMenu");
  EXPECT_TRUE(ringOnFocus(settings));

  // "Edit Profiles…" opens the profile manager in a window of its own; Ctrl+W closes it.
  ASSERT_TRUE(tabTo(settings, QStringLiteral("editProfiles"), true));
  press(settings, Qt::Key_Return);
  QPointer<QQuickWindow> profiles;
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        profiles = settings->findChild<QQuickWindow*>(QStringLiteral("profilesSheet"));
        return profiles && profiles->isExposed();
      },
      zendrel_test::kPatienceMs));
  expectCycle(profiles, {"duplicateButton", "doneButton", "profileList", "newProfileButton", "tab.PNG"});
  press(profiles, Qt::Key_W, Qt::ControlModifier);
  EXPECT_TRUE(QTest::qWaitFor([&] { return profiles.isNull() || !profiles->isVisible(); }, zendrel_test::kPatienceMs));

  // Escape closes the settings window; Ctrl+W closes it when it is opened again.
  QPointer<QQuickWindow> first(settings);
  press(settings, Qt::Key_Escape);
  EXPECT_TRUE(QTest::qWaitFor([&] { return first.isNull(); }, zendrel_test::kPatienceMs));
  QPointer<QQuickWindow> second(openSettings());
  ASSERT_TRUE(second);
  EXPECT_EQ(shownTab(second), 0);
  press(second, Qt::Key_W, Qt::ControlModifier);
  EXPECT_TRUE(QTest::qWaitFor([&] { return second.isNull(); }, zendrel_test::kPatienceMs));
}

TEST_P(Keyboard, TheResultsListAndTheOutputChip) {
  const QString folder = m_program->home().folder(QStringLiteral("pictures"));
  writePng(folder + QStringLiteral("/a.png"), QColor(200, 30, 30));
  writePng(folder + QStringLiteral("/b.png"), QColor(30, 60, 200));
  QFile broken(folder + QStringLiteral("/c.png"));
  ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
  broken.write(QByteArray("\x89PNG\r\n\x1a\n but not a picture", 27));
  broken.close();

  // Ctrl+O, then the three names typed into the dialog.
  press(main(), Qt::Key_O, Qt::ControlModifier);
  answerFileDialog(folder, QStringLiteral("\"a.png\" \"b.png\" \"c.png\""));
  // The rows are listed before their batch starts: the batch has run once the program is quiet.
  ASSERT_TRUE(QTest::qWaitFor([&] { return rowIds().size() == 3; }, zendrel_test::kPatienceMs))
      << rowIds().size() << " rows";
  ASSERT_TRUE(m_program->waitForQuiet());
  ASSERT_FALSE(model()->property("isRunning").toBool());
  const QStringList ids = rowIds();
  QQuickItem* error = nullptr;
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        error = AssembledApp::findItem(main(), QStringLiteral("errorText"));
        return error != nullptr;
      },
      zendrel_test::kPatienceMs));

  expectCycle(main(), {"profileMenuButton", "outputChip", "convertButton", "addFilesButton", "settingsButton",
                       "resultRows", "savingsHistory", "clearList", "revealAll"});

  // The rows are one stop; the arrows move and select, Shift extends, Ctrl+A selects every row.
  ASSERT_TRUE(tabTo(main(), QStringLiteral("resultRows")));
  EXPECT_TRUE(ringOnFocus(main()));
  EXPECT_EQ(line(selection()), "");
  const std::tuple<int, Qt::KeyboardModifiers, QStringList> rowKeys[] = {
      {Qt::Key_Down, Qt::NoModifier, {ids[1]}}, {Qt::Key_Up, Qt::ShiftModifier, {ids[0], ids[1]}},
      {Qt::Key_A, Qt::ControlModifier, ids},    {Qt::Key_Home, Qt::NoModifier, {ids[0]}},
      {Qt::Key_End, Qt::ShiftModifier, ids},    {Qt::Key_End, Qt::NoModifier, {ids[2]}},
  };
  for (const auto& [key, modifiers, selected] : rowKeys) {
    press(main(), key, modifiers);
    EXPECT_EQ(line(selection()), line(selected)) << key;
    EXPECT_EQ(focused(main()), "resultRows");
  }

  // The failed row gives its whole error text, the engine's own, as its accessible description.
  const QString errorText = error->property("text").toString();
  ASSERT_FALSE(errorText.isEmpty());
  QQuickItem* failedRow = error;
  while (failedRow && !failedRow->property("rowId").isValid()) failedRow = failedRow->parentItem();
  ASSERT_TRUE(failedRow);
  EXPECT_EQ(attached(failedRow, "QQuickAccessibleAttached", "description").toString().toStdString(),
            errorText.toStdString());

  // The Menu key and Shift+F10 open the row menu at the current row; Escape gives the ring back to the rows.
  QObject* rowMenu = AssembledApp::find(main(), QStringLiteral("rowMenu"));
  for (const auto& [key, modifiers] :
       {std::pair{Qt::Key_Menu, Qt::NoModifier}, std::pair{Qt::Key_F10, Qt::ShiftModifier}}) {
    press(main(), key, modifiers);
    ASSERT_TRUE(QTest::qWaitFor([&] { return opened(rowMenu); }, zendrel_test::kPatienceMs)) << key;
    EXPECT_EQ(line(rowMenu->property("ids").toStringList()), line({ids[2]}));
    press(main(), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return closed(rowMenu); }, zendrel_test::kPatienceMs));
    EXPECT_EQ(focused(main()), "resultRows");
    EXPECT_TRUE(ringOnFocus(main()));
  }

  // Delete removes the selected row; the row before takes its place as the current one.
  press(main(), Qt::Key_Delete);
  EXPECT_TRUE(QTest::qWaitFor([&] { return rowIds() == QStringList({ids[0], ids[1]}); }, zendrel_test::kPatienceMs));
  press(main(), Qt::Key_Space);
  EXPECT_EQ(line(selection()), line({ids[1]}));

  // The output chip: Space opens the popover on the chosen destination, with its ring; Down and Up move through
  // the choices without choosing; Escape closes it and the ring is back on the chip.
  ASSERT_TRUE(tabTo(main(), QStringLiteral("outputChip"), true));
  QObject* popover = AssembledApp::find(main(), QStringLiteral("outputPopover"));
  press(main(), Qt::Key_Space);
  ASSERT_TRUE(QTest::qWaitFor([&] { return opened(popover); }, zendrel_test::kPatienceMs));
  EXPECT_TRUE(QTest::qWaitFor([&] { return focused(main()) == "keepCopyRow"; }, zendrel_test::kPatienceMs))
      << focused(main());
  EXPECT_TRUE(ringOnFocus(main()));
  press(main(), Qt::Key_Down);
  EXPECT_EQ(focused(main()), "overwriteRow");
  EXPECT_TRUE(ringOnFocus(main()));
  press(main(), Qt::Key_Up);
  EXPECT_EQ(focused(main()), "keepCopyRow");
  EXPECT_EQ(m_program->app().services().outputSettings->property("destination").toString(), "keepCopy");
  press(main(), Qt::Key_Escape);
  EXPECT_TRUE(QTest::qWaitFor([&] { return closed(popover); }, zendrel_test::kPatienceMs));
  EXPECT_EQ(focused(main()), "outputChip");
  EXPECT_TRUE(ringOnFocus(main()));
}

TEST_P(Keyboard, TheAboutSheetFromTheHelpMenusMnemonic) {
  // Alt and the Help menu's letter in this language, then its first entry.
  QObject* bar = main()->property("menuBar").value<QObject*>();
  ASSERT_TRUE(bar);
  const QQmlListReference menus(bar, "menus");
  QObject* help = menus.at(menus.count() - 1);
  const QString title = help->property("title").toString();
  const QChar letter = title.at(title.indexOf(u'&') + 1).toUpper();
  press(main(), letter.unicode(), Qt::AltModifier);
  ASSERT_TRUE(QTest::qWaitFor([&] { return opened(help); }, zendrel_test::kPatienceMs)) << title.toStdString();
  if (help->property("currentIndex").toInt() != 0) press(main(), Qt::Key_Down);
  press(main(), Qt::Key_Return);
  QObject* about = AssembledApp::find(main(), QStringLiteral("aboutSheet"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return opened(about); }, zendrel_test::kPatienceMs));

  expectCycle(main(), {"link.0", "link.1", "link.2", "foldButton", "closeButton"});

  // Return and Space follow the links.
  for (int link = 0; link < 3; ++link) {
    ASSERT_TRUE(tabTo(main(), QStringLiteral("link.%1").arg(link)));
    press(main(), link == 1 ? Qt::Key_Space : Qt::Key_Return);
  }
  const std::vector<QUrl>& links = m_program->workspace().opened;
  ASSERT_EQ(links.size(), 3u);
  EXPECT_EQ(links[0].scheme(), QStringLiteral("https"));
  EXPECT_EQ(links[1].scheme(), QStringLiteral("https"));
  EXPECT_EQ(links[2].scheme(), QStringLiteral("mailto"));

  // With no browser and no mail program, a link says so and gives its address; the alert takes the keys at once
  // and gives the focus back to the link.
  m_program->workspace().openSucceeds = false;
  const std::pair<int, const char*> unanswered[] = {{0, "https://zendrel.org/"}, {2, "support@zendrel.org"}};
  for (const auto& [link, address] : unanswered) {
    SCOPED_TRACE(address);
    const QString name = QStringLiteral("link.%1").arg(link);
    ASSERT_TRUE(tabTo(main(), name));
    press(main(), Qt::Key_Return);
    QQuickItem* alert = waitForAlert(main());
    ASSERT_TRUE(alert);
    EXPECT_EQ(alertTitle(alert).toStdString(), translated("The link could not be opened").toStdString());
    QQuickItem* message = AssembledApp::findItem(alert, QStringLiteral("message"));
    ASSERT_TRUE(message);
    EXPECT_TRUE(message->property("text").toString().endsWith(QLatin1String(address)))
        << message->property("text").toString().toStdString();
    EXPECT_EQ(focused(main()), "button0");
    press(main(), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !shownAlert(main()); }, zendrel_test::kPatienceMs));
    EXPECT_TRUE(opened(about));
    EXPECT_EQ(focused(main()), name.toStdString());
    EXPECT_TRUE(ringOnFocus(main()));
  }
  // Each was asked once, and nothing took it.
  ASSERT_EQ(links.size(), 5u);
  EXPECT_EQ(links[3], links[0]);
  EXPECT_EQ(links[4], links[2]);

  press(main(), Qt::Key_Escape);
  EXPECT_TRUE(QTest::qWaitFor([&] { return closed(about); }, zendrel_test::kPatienceMs));
}

TEST_P(Keyboard, TheProfileManagerSheet) {
  press(main(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
  QObject* sheet = AssembledApp::find(main(), QStringLiteral("profilesSheet"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return opened(sheet); }, zendrel_test::kPatienceMs));
  auto* view = sheet->property("content").value<QQuickItem*>();
  ASSERT_TRUE(view);
  QObject* profiles = view->property("model").value<QObject*>();
  QQuickItem* editor = AssembledApp::findItem(view, QStringLiteral("editor"));
  ASSERT_TRUE(profiles && editor);

  // A preset is selected: its editor's controls are off and out of the Tab order.
  expectCycle(main(), {"duplicateButton", "doneButton", "profileList", "newProfileButton", "tab.PNG"});

  // The arrows choose a profile as a click does.
  ASSERT_TRUE(tabTo(main(), QStringLiteral("profileList")));
  const QString first = profiles->property("selectedId").toString();
  press(main(), Qt::Key_Down);
  EXPECT_NE(profiles->property("selectedId").toString(), first);
  press(main(), Qt::Key_Home);
  EXPECT_EQ(profiles->property("selectedId").toString(), first);

  // "New profile" by Return: a custom draft, whose editor's controls join the Tab order.
  ASSERT_TRUE(tabTo(main(), QStringLiteral("newProfileButton")));
  press(main(), Qt::Key_Return);
  EXPECT_TRUE(QTest::qWaitFor([&] { return profiles->property("canDelete").toBool(); }, zendrel_test::kPatienceMs));
  expectCycle(main(), {"deleteButton", "duplicateButton", "doneButton", "profileList", "newProfileButton", "tab.PNG",
                       "segment.0", "segment.1", "segment.0", "segment.1", "decrease", "increase", "slider", "zopfli"});

  // The format tabs: arrows in the strip, Ctrl+Tab and Ctrl+Page Up from anywhere in the sheet.
  ASSERT_TRUE(tabTo(main(), QStringLiteral("tab.PNG")));
  press(main(), Qt::Key_Right);
  EXPECT_EQ(editor->property("format").toString(), QStringLiteral("JPEG"));
  EXPECT_EQ(focused(main()), "tab.JPEG");
  press(main(), Qt::Key_End);
  EXPECT_EQ(editor->property("format").toString(), QStringLiteral("SVG"));
  ASSERT_TRUE(tabTo(main(), QStringLiteral("duplicateButton")));
  press(main(), Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(editor->property("format").toString(), QStringLiteral("PNG"));
  press(main(), Qt::Key_PageUp, Qt::ControlModifier);
  EXPECT_EQ(editor->property("format").toString(), QStringLiteral("SVG"));
  EXPECT_EQ(focused(main()), "tab.SVG");
  EXPECT_TRUE(ringOnFocus(main()));

  // On the list, the Menu key opens the row menu at the new profile; Delete deletes it and leaves the ring on the
  // profile before it.
  ASSERT_TRUE(tabTo(main(), QStringLiteral("profileList")));
  QObject* rowMenu = AssembledApp::find(view, QStringLiteral("rowMenu"));
  press(main(), Qt::Key_Menu);
  ASSERT_TRUE(QTest::qWaitFor([&] { return opened(rowMenu); }, zendrel_test::kPatienceMs));
  press(main(), Qt::Key_Escape);
  EXPECT_TRUE(QTest::qWaitFor([&] { return closed(rowMenu); }, zendrel_test::kPatienceMs));
  EXPECT_TRUE(opened(sheet));
  EXPECT_TRUE(ringOnFocus(main()));
  press(main(), Qt::Key_Delete);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !profiles->property("canDelete").toBool(); }, zendrel_test::kPatienceMs));
  EXPECT_EQ(focused(main()), "profileList");
  EXPECT_TRUE(ringOnFocus(main()));

  // Escape closes the sheet.
  press(main(), Qt::Key_Escape);
  EXPECT_TRUE(QTest::qWaitFor([&] { return closed(sheet); }, zendrel_test::kPatienceMs));
}

TEST_P(Keyboard, TheWatchedFoldersAreOneStopWhoseCurrentCardsControlsFollowIt) {
  const QString first = m_program->home().folder(QStringLiteral("incoming"));
  const QString second = m_program->home().folder(QStringLiteral("exports"));
  QQuickWindow* settings = openSettings();
  ASSERT_TRUE(settings);
  press(settings, Qt::Key_4, Qt::ControlModifier);
  ASSERT_EQ(shownTab(settings), 3);
  for (const QString& folder : {first, second}) {
    ASSERT_TRUE(tabTo(settings, QStringLiteral("addFolderButton")));
    press(settings, Qt::Key_Return);
    answerFileDialog(m_program->home().path(), folder);
  }
  ASSERT_TRUE(QTest::qWaitFor([&] { return AssembledApp::findAll(settings, QStringLiteral("folderCard")).size() == 2; },
                              zendrel_test::kPatienceMs));

  const QStringList cardStops{"folderList",      "enabledSwitch",   "removeButton", "profileMenu.face",
                              "outputMenu.face", "addFolderButton", "tab.3"};
  expectCycle(settings, cardStops);

  // Down makes the second card current: its controls follow the list, the first card's are left out.
  ASSERT_TRUE(tabTo(settings, QStringLiteral("folderList")));
  EXPECT_TRUE(ringOnFocus(settings));
  press(settings, Qt::Key_Down);
  EXPECT_TRUE(ringOnFocus(settings));
  const QList<QObject*> cards = AssembledApp::findAll(settings, QStringLiteral("folderCard"));
  press(settings, Qt::Key_Tab);
  EXPECT_EQ(focused(settings), "enabledSwitch");
  EXPECT_TRUE(isWithin(settings->activeFocusItem(), qobject_cast<QQuickItem*>(cards[1])));
  // Space switches that folder off.
  press(settings, Qt::Key_Space);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !settings->activeFocusItem()->property("checked").toBool(); },
                              zendrel_test::kPatienceMs));
  expectCycle(settings, cardStops);

  // Return on a card's remove button takes the card and the focus with it; the window's keys still work.
  ASSERT_TRUE(tabTo(settings, QStringLiteral("removeButton")));
  press(settings, Qt::Key_Return);
  ASSERT_TRUE(QTest::qWaitFor([&] { return AssembledApp::findAll(settings, QStringLiteral("folderCard")).size() == 1; },
                              zendrel_test::kPatienceMs));
  press(settings, Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(shownTab(settings), 4);
  EXPECT_EQ(focused(settings), "tab.4");
}

// Show in File Manager with no file manager to answer: each way there opens the alert that says where the files
// are, with its one button focused at once; Return, Enter, Space and Escape each close it, and the focus goes back
// to where it was.
TEST_P(Keyboard, TheRevealFailedAlertTakesItsKeysAtOnce) {
  const QString folder = m_program->home().folder(QStringLiteral("pictures"));
  writePng(folder + QStringLiteral("/a.png"), QColor(200, 30, 30));
  press(main(), Qt::Key_O, Qt::ControlModifier);
  answerFileDialog(folder, QStringLiteral("a.png"));
  ASSERT_TRUE(m_program->waitForFinishedRow());
  ASSERT_TRUE(m_program->waitForQuiet());  // Show in File Manager waits for the batch's end
  ASSERT_FALSE(model()->property("isRunning").toBool());

  QObject* rowMenu = AssembledApp::find(main(), QStringLiteral("rowMenu"));
  struct Way {
    const char* name;
    const char* from;  // the control the keys start on
    std::function<void()> show;
    int key;
  };
  const Way ways[] = {
      {"Ctrl+R", "resultRows", [&] { press(main(), Qt::Key_R, Qt::ControlModifier); }, Qt::Key_Return},
      {"Ctrl+R", "resultRows", [&] { press(main(), Qt::Key_R, Qt::ControlModifier); }, Qt::Key_Escape},
      {"the summary's button", "revealAll", [&] { press(main(), Qt::Key_Space); }, Qt::Key_Space},
      {"the row menu", "resultRows",
       [&] {
         press(main(), Qt::Key_Menu);
         ASSERT_TRUE(QTest::qWaitFor([&] { return opened(rowMenu); }, zendrel_test::kPatienceMs));
         if (rowMenu->property("currentIndex").toInt() != 0) press(main(), Qt::Key_Down);
         press(main(), Qt::Key_Return);
       },
       Qt::Key_Enter},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    ASSERT_TRUE(tabTo(main(), QLatin1String(way.from)));
    way.show();
    QQuickItem* alert = waitForAlert(main());
    ASSERT_TRUE(alert);
    EXPECT_EQ(alertTitle(alert).toStdString(), translated("No file manager answered").toStdString());
    EXPECT_EQ(focused(main()), "button0");
    // The user came by keys: the ring says where they are.
    EXPECT_TRUE(ringOnFocus(main()));
    press(main(), way.key);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !shownAlert(main()); }, zendrel_test::kPatienceMs)) << way.key;
    EXPECT_EQ(focused(main()), way.from);
    EXPECT_TRUE(ringOnFocus(main()));
  }
}

// The program's questions, each where it comes up (after the file dialog, over a sheet), and those that need a
// broken disk asked of the program's own prompter: each opens with its default button focused, and the keys take
// it at once, without a Tab: Return (or Enter, or Space) the default button, Escape the cancel button.
TEST_P(Keyboard, EveryQuestionOpensWithItsDefaultButtonFocused) {
  m_program.reset();
  AssembledOptions options;
  if (QLatin1String(GetParam()) != QLatin1String("en")) options.language = QLatin1String(GetParam());
  options.preferences.insert(QStringLiteral("zr.pref.output.ifExists"), QStringLiteral("ask"));
  m_program = std::make_unique<AssembledApp>(options);
  ASSERT_TRUE(m_program->started());
  const QString folder = m_program->home().folder(QStringLiteral("pictures"));
  for (const char* name : {"a", "b", "c"})
    writePng(folder + QStringLiteral("/%1.png").arg(QLatin1String(name)), Qt::red);
  // Someone else's file where b's copy would go.
  writePng(folder + QStringLiteral("/b-min.png"), Qt::blue);
  const auto fileCount = [&] { return QDir(folder).entryList(QDir::Files).size(); };
  // The batch a request started has run (the window is not running before its batch starts either).
  const auto idle = [&] { return m_program->waitForQuiet() && !model()->property("isRunning").toBool(); };
  const auto open = [&](const QString& typed) {
    press(main(), Qt::Key_O, Qt::ControlModifier);
    answerFileDialog(folder, typed);
  };
  // Waits for the question titled `title`, checks the focus, answers with `key`.
  const auto answer = [&](const QString& title, int key) {
    QQuickItem* alert = waitForAlert(main());
    ASSERT_TRUE(alert) << title.toStdString();
    EXPECT_EQ(alertTitle(alert).toStdString(), title.toStdString());
    EXPECT_EQ(focused(main()), "button0");
    // The ring shows where Return goes; Tab walks the question as it reads, and back to the default button.
    EXPECT_TRUE(ringOnFocus(main())) << title.toStdString();
    const QStringList order = readingOrder(alert);
    if (order.size() > 1) {
      EXPECT_EQ(line(cycleFrom(walk(main()), order.constFirst())), line(order)) << title.toStdString();
      ASSERT_TRUE(tabTo(main(), QStringLiteral("button0")));
    }
    press(main(), key);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !shownAlert(main()); }, zendrel_test::kPatienceMs))
        << title.toStdString() << " " << key;
  };

  open(QStringLiteral("a.png"));
  ASSERT_TRUE(m_program->waitForFinishedRow());
  ASSERT_TRUE(idle());
  ASSERT_EQ(fileCount(), 5);

  // "Process these files again?": Escape skips, Return processes again (its own copy is no collision).
  open(QStringLiteral("a.png"));
  answer(translated("Process these files again?"), Qt::Key_Escape);
  ASSERT_TRUE(idle());
  EXPECT_EQ(rowIds().size(), 1);
  open(QStringLiteral("a.png"));
  answer(translated("Process these files again?"), Qt::Key_Return);
  ASSERT_TRUE(idle());
  EXPECT_EQ(fileCount(), 5);

  // A "-min" copy that is someone else's: Enter keeps both, a numbered copy beside it.
  open(QStringLiteral("b.png"));
  answer(translated("A \"-min\" copy already exists"), Qt::Key_Enter);
  ASSERT_TRUE(idle());
  EXPECT_TRUE(QTest::qWaitFor([&] { return fileCount() == 6; }, zendrel_test::kPatienceMs)) << fileCount();

  // Overwriting the originals, chosen in the settings: Escape cancels and c.png stays as it is.
  QQuickWindow* settings = openSettings();
  ASSERT_TRUE(settings);
  ASSERT_TRUE(tabTo(settings, QStringLiteral("output.overwrite")));
  press(settings, Qt::Key_Space);
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        return storedPreferences().value(QStringLiteral("zr.pref.general.defaultOutput")).toString() == "overwrite";
      },
      zendrel_test::kPatienceMs));
  QPointer<QQuickWindow> settingsGuard(settings);
  press(settings, Qt::Key_Escape);
  ASSERT_TRUE(QTest::qWaitFor([&] { return settingsGuard.isNull(); }, zendrel_test::kPatienceMs));
  QFile original(folder + QStringLiteral("/c.png"));
  ASSERT_TRUE(original.open(QIODevice::ReadOnly));
  const QByteArray before = original.readAll();
  original.close();
  open(QStringLiteral("c.png"));
  answer(translated("Overwrite the original images?"), Qt::Key_Escape);
  ASSERT_TRUE(idle());
  ASSERT_TRUE(original.open(QIODevice::ReadOnly));
  EXPECT_EQ(original.readAll(), before);
  original.close();

  // "Clear History…" by keys in the savings history sheet: Return there clears, and leaves the sheet open.
  const QString historyPath = m_program->home().appDataFolder() + QStringLiteral("/history.jsonl");
  ASSERT_TRUE(QFile::exists(historyPath));
  ASSERT_TRUE(tabTo(main(), QStringLiteral("savingsHistory")));
  press(main(), Qt::Key_Return);
  QObject* sheet = AssembledApp::find(main(), QStringLiteral("savingsHistorySheet"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return opened(sheet); }, zendrel_test::kPatienceMs));
  ASSERT_TRUE(tabTo(main(), QStringLiteral("clearButton")));
  press(main(), Qt::Key_Return);
  answer(translated("Clear the savings history?"), Qt::Key_Return);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !QFile::exists(historyPath); }, zendrel_test::kPatienceMs));
  EXPECT_TRUE(opened(sheet));
  press(main(), Qt::Key_Escape);
  EXPECT_TRUE(QTest::qWaitFor([&] { return closed(sheet); }, zendrel_test::kPatienceMs));

  // A backup that failed and a settings file that could not be read, asked of the program's prompter.
  struct Asked {
    Alert alert;
    int key;
    int button;
  };
  const Asked asked[] = {
      {TrashBackup::proceedWithoutBackupAlert(1, 2), Qt::Key_Escape, 0},
      {TrashBackup::proceedWithoutBackupAlert(1, 2), Qt::Key_Space, 0},
      {damagedPreferencesAlert(QStringLiteral("preferences.json.damaged-1")), Qt::Key_Escape, 0},
  };
  for (const Asked& question : asked) {
    SCOPED_TRACE(question.alert.title.toStdString());
    std::optional<int> button;
    m_program->app().services().prompter->ask(question.alert, main(),
                                              [&](AlertAnswer given) { button = given.button; });
    answer(question.alert.title, question.key);
    EXPECT_TRUE(QTest::qWaitFor([&] { return button.has_value(); }, zendrel_test::kPatienceMs));
    EXPECT_EQ(button.value_or(-2), question.button);
  }
}

// Every button the windows, sheets, popovers and alerts show stands on the button base: its keys and its ring cannot
// be forgotten.
TEST_P(Keyboard, EveryButtonStandsOnTheButtonBase) {
  const QString folder = m_program->home().folder(QStringLiteral("pictures"));
  writePng(folder + QStringLiteral("/a.png"), QColor(200, 30, 30));
  press(main(), Qt::Key_O, Qt::ControlModifier);
  answerFileDialog(folder, QStringLiteral("a.png"));
  ASSERT_TRUE(m_program->waitForFinishedRow());
  ASSERT_TRUE(m_program->waitForQuiet());  // Show in File Manager, used below, waits for the batch's end
  EXPECT_EQ(foreignButtons(main()), "") << "the main window";

  for (const auto& [command, sheetName] :
       {std::pair{"about", "aboutSheet"}, std::pair{"savingsHistory", "savingsHistorySheet"},
        std::pair{"profiles", "profilesSheet"}, std::pair{"convert", "convertSheet"}}) {
    QObject* sheet = m_program->openSheet(QLatin1String(command), QLatin1String(sheetName));
    ASSERT_TRUE(sheet) << sheetName;
    EXPECT_EQ(foreignButtons(main()), "") << sheetName;
    EXPECT_TRUE(AssembledApp::closePopup(sheet));
  }
  ASSERT_TRUE(tabTo(main(), QStringLiteral("outputChip")));
  press(main(), Qt::Key_Space);
  QObject* popover = AssembledApp::find(main(), QStringLiteral("outputPopover"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return opened(popover); }, zendrel_test::kPatienceMs));
  EXPECT_EQ(foreignButtons(main()), "") << "the output popover";
  press(main(), Qt::Key_Escape);
  ASSERT_TRUE(QTest::qWaitFor([&] { return closed(popover); }, zendrel_test::kPatienceMs));
  press(main(), Qt::Key_R, Qt::ControlModifier);
  ASSERT_TRUE(waitForAlert(main()));
  EXPECT_EQ(foreignButtons(main()), "") << "an alert";
  press(main(), Qt::Key_Escape);

  QQuickWindow* settings = openSettings();
  ASSERT_TRUE(settings);
  press(settings, Qt::Key_4, Qt::ControlModifier);
  ASSERT_TRUE(tabTo(settings, QStringLiteral("addFolderButton")));
  press(settings, Qt::Key_Return);
  answerFileDialog(m_program->home().path(), m_program->home().folder(QStringLiteral("incoming")));
  ASSERT_TRUE(QTest::qWaitFor([&] { return AssembledApp::findItem(settings, QStringLiteral("folderCard")); },
                              zendrel_test::kPatienceMs));
  for (int tab = 0; tab < 5; ++tab) {
    press(settings, Qt::Key_1 + tab, Qt::ControlModifier);
    EXPECT_EQ(foreignButtons(settings), "") << "settings tab " << tab;
  }
}

// The conversion sheet by keys: Space on a format's chip chooses it, and Return there converts to it.
TEST_P(Keyboard, ReturnOnAChosenFormatChipConverts) {
  const QString folder = m_program->home().folder(QStringLiteral("pictures"));
  writePng(folder + QStringLiteral("/a.png"), QColor(200, 30, 30));
  press(main(), Qt::Key_O, Qt::ControlModifier);
  answerFileDialog(folder, QStringLiteral("a.png"));
  ASSERT_TRUE(m_program->waitForFinishedRow());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !model()->property("isRunning").toBool(); }, zendrel_test::kPatienceMs));

  ASSERT_TRUE(tabTo(main(), QStringLiteral("convertButton")));
  press(main(), Qt::Key_Return);
  QObject* sheet = AssembledApp::find(main(), QStringLiteral("convertSheet"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return opened(sheet); }, zendrel_test::kPatienceMs));
  ASSERT_TRUE(tabTo(main(), QStringLiteral("chip.JPEG")));
  QQuickItem* chip = main()->activeFocusItem();
  press(main(), Qt::Key_Space);
  EXPECT_TRUE(QTest::qWaitFor([&] { return chip->property("selected").toBool(); }, zendrel_test::kPatienceMs));
  press(main(), Qt::Key_Return);
  EXPECT_TRUE(QTest::qWaitFor([&] { return closed(sheet); }, zendrel_test::kPatienceMs));
  EXPECT_TRUE(
      QTest::qWaitFor([&] { return QDir(folder).entryList({QStringLiteral("*.jpg")}, QDir::Files).size() == 1; },
                      zendrel_test::kPatienceMs))
      << line(QDir(folder).entryList(QDir::Files));
}

// A live switch to Dark reaches the settings' menus: they open in the dark palette, with their edge.
TEST_P(Keyboard, TheSettingsMenusFollowALiveSwitchToDark) {
  QQuickWindow* settings = openSettings();
  ASSERT_TRUE(settings);
  ASSERT_TRUE(tabTo(settings, QStringLiteral("segment.dark")));
  press(settings, Qt::Key_Space);
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return storedPreferences().value(QStringLiteral("zr.pref.general.appearance")).toString() == "dark"; },
      zendrel_test::kPatienceMs));
  const VellPalette* dark = VellPalette::dark();
  for (const char* name : {"profileMenu", "languageMenu"}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(tabTo(settings, QLatin1String(name)));
    QObject* menu = AssembledApp::find(settings->activeFocusItem(), QStringLiteral("menu"));
    press(settings, Qt::Key_Space);
    ASSERT_TRUE(QTest::qWaitFor([&] { return opened(menu); }, zendrel_test::kPatienceMs));
    auto* background = menu->property("background").value<QQuickItem*>();
    ASSERT_TRUE(background);
    auto* edge = background->property("border").value<QObject*>();
    ASSERT_TRUE(edge);
    const auto colour = [](const QObject* object, const char* property) {
      return object->property(property).value<QColor>().name(QColor::HexArgb).toStdString();
    };
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return colour(background, "color") == colour(dark, "menu"); }, zendrel_test::kPatienceMs))
        << colour(background, "color");
    EXPECT_EQ(colour(edge, "color"), colour(dark, "border"));
    EXPECT_GT(edge->property("width").toReal(), 0);
    press(settings, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return closed(menu); }, zendrel_test::kPatienceMs));
  }
}

std::string languageName(const ::testing::TestParamInfo<const char*>& param) { return param.param; }

INSTANTIATE_TEST_SUITE_P(InTwoLanguages, Keyboard, ::testing::Values("en", "es"), languageName);

// The focus rings as drawn, in a language of long words in both palettes: PNGs under <build>/apps/linux/keys/ for
// a person to look at.
TEST(KeyboardPictures, FocusRingsInBothPalettesInALongWordedLanguage) {
  const QString folder = QStringLiteral(ZENDREL_APP_BINARY_DIR "/keys");
  QDir().mkpath(folder);
  for (const char* palette : {"light", "dark"}) {
    SCOPED_TRACE(palette);
    AssembledOptions options;
    options.language = QStringLiteral("de");
    options.appearance = QLatin1String(palette);
    AssembledApp program(options);
    ASSERT_TRUE(program.started());
    QQuickWindow* main = program.mainWindow();
    const auto picture = [&](QQuickWindow* window, const char* scene) {
      EXPECT_TRUE(ringOnFocus(window)) << scene;
      window->grabWindow().save(folder +
                                QStringLiteral("/de-%1-%2.png").arg(QLatin1String(palette), QLatin1String(scene)));
    };

    // The results, the ring on the failed row.
    const QString files = program.home().folder(QStringLiteral("pictures"));
    writePng(files + QStringLiteral("/a.png"), QColor(200, 30, 30));
    QFile broken(files + QStringLiteral("/b.png"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();
    press(main, Qt::Key_O, Qt::ControlModifier);
    answerFileDialog(files, QStringLiteral("\"a.png\" \"b.png\""));
    // The rows are listed before their batch starts, and Show in File Manager waits for the batch's end: the batch
    // has run once the program is quiet.
    QObject* model = main->property("model").value<QObject*>();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
          auto* items = model->property("items").value<QAbstractItemModel*>();
          return items && items->rowCount() == 2;
        },
        zendrel_test::kPatienceMs));
    ASSERT_TRUE(program.waitForQuiet());
    ASSERT_FALSE(model->property("isRunning").toBool());
    ASSERT_TRUE(tabTo(main, QStringLiteral("resultRows")));
    press(main, Qt::Key_End);
    picture(main, "results");
    ASSERT_TRUE(tabTo(main, QStringLiteral("outputChip"), true));
    picture(main, "chip");

    // The alert that no file manager answered, come by keys: the ring on its one button.
    press(main, Qt::Key_R, Qt::ControlModifier);
    ASSERT_TRUE(waitForAlert(main));
    picture(main, "alert");
    press(main, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shownAlert(main); }, zendrel_test::kPatienceMs));

    // The About sheet's first link and its acknowledgements.
    program.trigger(QStringLiteral("about"));
    ASSERT_TRUE(AssembledApp::waitOpened(AssembledApp::find(main, QStringLiteral("aboutSheet"))));
    ASSERT_TRUE(tabTo(main, QStringLiteral("link.0")));
    picture(main, "about");
    ASSERT_TRUE(tabTo(main, QStringLiteral("foldButton")));
    picture(main, "about-fold");
    press(main, Qt::Key_Escape);

    // The savings history's recording checkbox.
    program.trigger(QStringLiteral("savingsHistory"));
    ASSERT_TRUE(AssembledApp::waitOpened(AssembledApp::find(main, QStringLiteral("savingsHistorySheet"))));
    ASSERT_TRUE(tabTo(main, QStringLiteral("recordingCheck")));
    picture(main, "history");
    press(main, Qt::Key_Escape);

    // The settings window: the tab strip, a menu button, the thread stepper, a watched folder's card.
    program.trigger(QStringLiteral("settings"));
    QQuickWindow* settings = program.settingsWindow();
    ASSERT_TRUE(settings && QTest::qWaitForWindowExposed(settings, zendrel_test::kPatienceMs));
    ASSERT_TRUE(tabTo(settings, QStringLiteral("tab.0")));
    picture(settings, "settings-tabs");
    ASSERT_TRUE(tabTo(settings, QStringLiteral("profileMenu")));
    picture(settings, "settings-menu");
    QObject* profileMenu = AssembledApp::find(settings->activeFocusItem(), QStringLiteral("menu"));
    press(settings, Qt::Key_Space);
    ASSERT_TRUE(QTest::qWaitFor([&] { return opened(profileMenu); }, zendrel_test::kPatienceMs));
    settings->grabWindow().save(folder + QStringLiteral("/de-%1-settings-menu-open.png").arg(QLatin1String(palette)));
    press(settings, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return closed(profileMenu); }, zendrel_test::kPatienceMs));
    press(settings, Qt::Key_2, Qt::ControlModifier);
    ASSERT_TRUE(tabTo(settings, QStringLiteral("backupSwitch")));
    picture(settings, "settings-switch");
    press(settings, Qt::Key_5, Qt::ControlModifier);
    ASSERT_TRUE(tabTo(settings, QStringLiteral("increase")));
    picture(settings, "settings-stepper");
    press(settings, Qt::Key_4, Qt::ControlModifier);
    ASSERT_TRUE(tabTo(settings, QStringLiteral("addFolderButton")));
    press(settings, Qt::Key_Return);
    answerFileDialog(program.home().path(), program.home().folder(QStringLiteral("incoming")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return AssembledApp::findItem(settings, QStringLiteral("folderCard")); },
                                zendrel_test::kPatienceMs));
    ASSERT_TRUE(tabTo(settings, QStringLiteral("folderList")));
    picture(settings, "settings-folders");

    // The profile manager: its list and its format tabs.
    press(settings, Qt::Key_1, Qt::ControlModifier);
    ASSERT_TRUE(tabTo(settings, QStringLiteral("editProfiles")));
    press(settings, Qt::Key_Return);
    QQuickWindow* profiles = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
          profiles = settings->findChild<QQuickWindow*>(QStringLiteral("profilesSheet"));
          return profiles && profiles->isExposed();
        },
        zendrel_test::kPatienceMs));
    ASSERT_TRUE(tabTo(profiles, QStringLiteral("profileList")));
    press(profiles, Qt::Key_Down);
    picture(profiles, "profiles-list");
    ASSERT_TRUE(tabTo(profiles, QStringLiteral("tab.PNG")));
    press(profiles, Qt::Key_Right);
    picture(profiles, "profiles-formats");
    ASSERT_TRUE(tabTo(profiles, QStringLiteral("newProfileButton"), true));
    picture(profiles, "profiles-new");
    // A new profile deleted from the list: the ring on the profile before it.
    press(profiles, Qt::Key_Return);
    ASSERT_TRUE(tabTo(profiles, QStringLiteral("profileList")));
    press(profiles, Qt::Key_Delete);
    picture(profiles, "profiles-deleted");
    EXPECT_EQ(line(program.warnings()), "");
  }
}

}  // namespace
}  // namespace zendrel::app::testing
