// Every screen of the program laid out in each of its fifteen languages at the windows' default sizes (the main
// window 880 x 640 with its menu bar, the settings window 600 x 500): the empty window, the drag overlay, rows in
// every state with the summary bar while a batch runs and after it, the output popover, the profile menu, the row
// menu, the menu bar's menus, the conversion sheet, the profile manager on each format, the About sheet with its
// acknowledgements open, the savings history, the alerts, and the five settings tabs.
//
// The rule checked: a text that must be read whole is never cut (elided, or stopped by a line limit) and never runs
// past its parent, a container that clips it, the popup or sheet it is in, or the window. Texts that may be cut by
// design (a file name cut in the middle, a folder path, a name the user typed, a row's error text limited to two
// lines) carry `mayElide: true`. Inside a scrolling area, content past the visible part along the scrolling axis
// is not cut: it is scrolled to.
//
// The screens are built from the real views over the real models and the fakes of the seams, with the compiled
// catalogues loaded (and the locale of the language set), so every text is the one a user of that language reads.
// English, Spanish and Japanese are also written as PNGs in both palettes under <build>/apps/linux/layout/.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <functional>
#include <memory>

#include "batch/collision_settlement.h"
#include "batch/intake.h"
#include "batch/main_view_model.h"
#include "batch/overwrite_guard.h"
#include "fakes/fake_engine.h"
#include "fakes/fake_seams.h"
#include "history/savings_history_model.h"
#include "mainwindow/output_panel_prefs.h"
#include "platform/imagecodec/platform_image_codec.h"
#include "shell/app_menus.h"
#include "shell/app_notifications.h"
#include "shell/app_services.h"
#include "shell/dozidu_updates.h"
#include "shell/qml_prompter.h"
#include "vell_appearance.h"

namespace zendrel::app {
namespace {

const QStringList kLanguages = {"en", "es", "fr", "de", "it", "pt_PT", "nl", "ja", "zh_CN", "ko", "pt_BR", "zh_TW",
                                "ru", "tr", "pl"};
// The languages whose screens are also written as PNGs, in both palettes.
const QStringList kPictured = {"en", "es", "ja"};

// ---- The rule ----

bool inherits(const QObject* object, const char* className) { return object && object->inherits(className); }

// Where an item stands for the check: its box in scene coordinates, and whether it scrolls along each axis.
struct Bound {
  QRectF rect;
  bool scrollsX = false;
  bool scrollsY = false;
  QString name;
};

// The object names on the way down to the item, and its own name or type.
QString describe(const QQuickItem* item) {
  QStringList path;
  for (const QQuickItem* at = item->parentItem(); at; at = at->parentItem()) {
    if (!at->objectName().isEmpty()) path.prepend(at->objectName());
  }
  path.append(item->objectName().isEmpty() ? QString::fromLatin1(item->metaObject()->className())
                                           : item->objectName());
  return path.join(u'/');
}

// The glyphs' box of a Text item within its own box, from its content size and alignment.
QRectF paintedRect(const QQuickItem* text) {
  const qreal w = text->width();
  const qreal h = text->height();
  const qreal cw = text->property("contentWidth").toReal();
  const qreal ch = text->property("contentHeight").toReal();
  const int hAlign = text->property("effectiveHorizontalAlignment").toInt();
  const int vAlign = text->property("verticalAlignment").toInt();
  qreal x = 0;
  if (hAlign & Qt::AlignRight) x = w - cw;
  else if (hAlign & Qt::AlignHCenter) x = (w - cw) / 2;
  qreal y = 0;
  if (vAlign & Qt::AlignBottom) y = h - ch;
  else if (vAlign & Qt::AlignVCenter) y = (h - ch) / 2;
  return {x, y, cw, ch};
}

constexpr qreal kSlack = 1.0;

// Whether `inner` (scene coordinates) lies within `outer` along the axes that do not scroll.
bool within(const QRectF& inner, const Bound& outer) {
  const bool x = outer.scrollsX || (inner.left() >= outer.rect.left() - kSlack &&
                                    inner.right() <= outer.rect.right() + kSlack);
  const bool y = outer.scrollsY || (inner.top() >= outer.rect.top() - kSlack &&
                                    inner.bottom() <= outer.rect.bottom() + kSlack);
  return x && y;
}

class TextAudit {
 public:
  explicit TextAudit(QQuickWindow* window) : m_window(window) {}

  QStringList run() {
    const Bound windowBound{QRectF(0, 0, m_window->width(), m_window->height()), false, false,
                            QStringLiteral("the window")};
    walk(m_window->contentItem(), {windowBound});
    return m_problems;
  }

 private:
  void walk(QQuickItem* item, QList<Bound> bounds) {
    if (!item->isVisible() || item->opacity() < 0.01) return;
    if (inherits(item, "QQuickText")) check(item, bounds);
    const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    if (inherits(item, "QQuickFlickable")) {
      const qreal contentWidth = item->property("contentWidth").toReal();
      const qreal contentHeight = item->property("contentHeight").toReal();
      bounds.append({box, contentWidth > item->width() + kSlack, contentHeight > item->height() + kSlack,
                     QStringLiteral("scrolling area ") + describe(item)});
    } else if (item->clip() || inherits(item, "QQuickPopupItem")) {
      bounds.append({box, false, false, QStringLiteral("container ") + describe(item)});
    }
    for (QQuickItem* child : item->childItems()) walk(child, bounds);
  }

  void check(QQuickItem* text, const QList<Bound>& bounds) {
    const QString content = text->property("text").toString().trimmed();
    if (content.isEmpty()) return;
    if (text->property("mayElide").toBool()) return;
    const QString where = QStringLiteral("“%1” (%2)").arg(content.left(80), describe(text));
    if (text->property("truncated").toBool()) {
      m_problems << where + QStringLiteral(" is cut");
      return;
    }
    const QRectF painted = paintedRect(text);
    if (painted.width() > text->width() + kSlack)
      m_problems << where + QStringLiteral(" is %1 wide in a box %2 wide").arg(painted.width()).arg(text->width());
    if (painted.height() > text->height() + kSlack)
      m_problems << where + QStringLiteral(" is %1 high in a box %2 high").arg(painted.height()).arg(text->height());
    QRectF scene = text->mapRectToScene(painted);
    if (QQuickItem* parent = text->parentItem(); parent && parent->width() > 0 && parent->height() > 0) {
      const Bound parentBound{parent->mapRectToScene(QRectF(0, 0, parent->width(), parent->height())), false, false,
                              QString()};
      if (!within(scene, parentBound)) m_problems << where + QStringLiteral(" runs past its parent");
    }
    // From the innermost container out; past a scrolling area only the part scrolled into view counts.
    for (auto bound = bounds.crbegin(); bound != bounds.crend(); ++bound) {
      if (!within(scene, *bound)) {
        m_problems << where + QStringLiteral(" runs past ") + bound->name;
        return;
      }
      if (bound->scrollsX) scene.setLeft(std::max(scene.left(), bound->rect.left())), scene.setRight(std::min(scene.right(), bound->rect.right()));
      if (bound->scrollsY) scene.setTop(std::max(scene.top(), bound->rect.top())), scene.setBottom(std::min(scene.bottom(), bound->rect.bottom()));
      if (scene.width() <= 0 || scene.height() <= 0) return;  // scrolled out of view
    }
  }

  QQuickWindow* m_window;
  QStringList m_problems;
};

// ---- The program's frame over fakes ----

class NoShell final : public ShellActions {
 public:
  void bringMainWindowForward() override {}
  void openSettings() override {}
  void quit() override {}
};

// What lives as long as the test run: the singletons QML finds (the first of each made is the one it gets).
struct Frame {
  AppNotifications notifications;
  DoziduUpdates updates{QString(), nullptr};
  NoShell shell;
  AppMenus menus{shell, notifications, updates};
};

Frame& frame() {
  static Frame* made = new Frame;
  return *made;
}

// The program in one language: catalogue, locale, services over fakes, the QML engine, both windows.
class Program {
 public:
  explicit Program(const QString& language) : m_language(language) {
    frame();
    if (language != QLatin1String("en")) {
      EXPECT_TRUE(m_catalogue.load(QStringLiteral("zendrel_") + language,
                                   QStringLiteral(ZENDREL_APP_BINARY_DIR "/translations")))
          << language.toStdString();
      QCoreApplication::installTranslator(&m_catalogue);
    }
    QLocale::setDefault(QLocale(language));
    qputenv("XDG_CONFIG_HOME", m_home.filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_DATA_HOME", m_home.filePath(QStringLiteral("data")).toUtf8());

    m_services.engine = std::make_unique<testing::FakeEngine>();
    m_services.prompter = std::make_unique<QmlPrompter>(m_qml, [this] { return m_main.get(); });
    m_services.pickers = std::make_unique<testing::FakePickers>();
    auto workspace = std::make_unique<testing::FakeWorkspace>();
    workspace->reduceMotionValue = true;
    m_services.workspace = std::move(workspace);
    makePreferenceServices(m_services, m_home.filePath(QStringLiteral("preferences.json")));
    m_services.watchFolders = std::make_unique<WatchFolderManager>(WatchFolderManager::Services{
        *m_services.preferences, *m_services.bookmarks, *m_services.engine, *m_services.ownWrites,
        *m_services.history, *m_services.pickers, m_services.jobs});

    addQmlImports(m_qml);
    OutputSettings::provide(m_qml, *m_services.outputSettings);
    OutputPanelPrefs::provide(m_qml, *m_services.preferences);
    SettingsViewModel::provide(m_qml, *m_services.settings);
    WatchFolderManager::provide(m_qml, *m_services.watchFolders);
    SavingsHistoryModel::provide(m_qml, {*m_services.history, *m_services.preferences, *m_services.prompter});

    m_model.reset(makeMainViewModel(m_services, [] {}));
    m_main.reset(makeWindow(QStringLiteral("Main.qml"),
                            {{QStringLiteral("model"), QVariant::fromValue<QObject*>(m_model.get())},
                             {QStringLiteral("settings"),
                              QVariant::fromValue<QObject*>(m_services.outputSettings.get())}}));
    m_settings.reset(makeWindow(QStringLiteral("SettingsWindow.qml"), {}));
  }

  ~Program() {
    m_settings.reset();
    m_main.reset();
    m_model.reset();
    QCoreApplication::removeTranslator(&m_catalogue);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  }

  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  QQuickWindow* main() const { return m_main.get(); }
  QQuickWindow* settingsWindow() const { return m_settings.get(); }
  MainViewModel& model() const { return *m_model; }
  AppServices& services() { return m_services; }
  QString home() const { return m_home.path(); }

  QQuickItem* find(QQuickWindow* window, const QString& name) const { return find(window->contentItem(), name); }

  static QQuickItem* find(QQuickItem* root, const QString& name) {
    if (root->objectName() == name && root->isVisible()) return root;
    for (QQuickItem* child : root->childItems()) {
      if (QQuickItem* found = find(child, name)) return found;
    }
    return nullptr;
  }

  // Lays `window` out as it stands, checks every text, and writes PNGs for the pictured languages.
  void audit(QQuickWindow* window, const QString& scene) {
    settle();
    const QStringList problems = TextAudit(window).run();
    for (const QString& problem : problems) {
      ADD_FAILURE() << m_language.toStdString() << ", " << scene.toStdString() << ": " << problem.toStdString();
    }
    if (!kPictured.contains(m_language)) return;
    QDir().mkpath(QStringLiteral(ZENDREL_APP_BINARY_DIR "/layout"));
    for (const char* palette : {"light", "dark"}) {
      VellAppearance::instance()->setChoice(QLatin1String(palette));
      settle();
      window->grabWindow().save(
          QStringLiteral(ZENDREL_APP_BINARY_DIR "/layout/%1-%2-%3.png").arg(m_language, QLatin1String(palette), scene));
    }
    VellAppearance::instance()->setChoice(QStringLiteral("light"));
    settle();
  }

  static void settle() {
    // Layouts, loaders and flows settle over a few polish passes.
    for (int i = 0; i < 4; ++i) QTest::qWait(15);
  }

 private:
  QQuickWindow* makeWindow(const QString& file, const QVariantMap& properties) {
    QQmlComponent component(&m_qml, QUrl(QStringLiteral("qrc:/qt/qml/Zendrel/") + file));
    QObject* made = component.createWithInitialProperties(properties);
    auto* window = qobject_cast<QQuickWindow*>(made);
    EXPECT_TRUE(window) << file.toStdString() << ": " << component.errorString().toStdString();
    if (!window) {
      delete made;
      return nullptr;
    }
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    return window;
  }

  QString m_language;
  QTranslator m_catalogue;
  QTemporaryDir m_home;
  QQmlApplicationEngine m_qml;
  AppServices m_services;
  std::unique_ptr<MainViewModel> m_model;
  std::unique_ptr<QQuickWindow> m_main;
  std::unique_ptr<QQuickWindow> m_settings;
};

// ---- The screens ----

FileItem row(const QString& name, FileStatus status, quint64 before, quint64 after, const QString& winner = {},
             std::optional<QString> error = std::nullopt) {
  FileItem item;
  item.id = QUuid::createUuid();
  item.url = QUrl::fromLocalFile(QStringLiteral("/home/ann/Pictures/") + name);
  item.displayName = name;
  item.uiFormat = uiFormatFromExtension(pathExtension(name));
  item.status = status;
  item.bytesBefore = before;
  item.bytesAfter = after;
  item.winner = winner;
  item.errorMessage = std::move(error);
  if (status == FileStatus::Done) item.outputPath = item.path();
  return item;
}

void addRowsInEveryState(MainViewModel& model) {
  model.appendRow(row(QStringLiteral("holiday-beach-sunset.jpg"), FileStatus::Queued, 2'400'000, 0));
  model.appendRow(row(QStringLiteral("logo@2x.png"), FileStatus::Compressing, 86'000, 0));
  model.appendRow(row(QStringLiteral("poster.png"), FileStatus::Done, 1'000'000, 370'000, QStringLiteral("pngopt:o4")));
  model.appendRow(row(QStringLiteral("banner.webp"), FileStatus::Done, 1000, 556, QStringLiteral("libwebp:lossy:q80")));
  model.appendRow(row(QStringLiteral("icon.svg"), FileStatus::Skipped, 2'000, 2'000, QStringLiteral("original")));
  model.appendRow(row(QStringLiteral("broken.heic"), FileStatus::Error, 5'000, 5'000, {},
                      describe(PlatformCodecError::decodeFailed)));
  model.appendRow(row(QStringLiteral("scan.dng"), FileStatus::Cancelled, 30'000'000, 0));
  model.setView(MainViewModel::AppView::Results);
}

void showAlert(Program& program, const Alert& alert) {
  program.services().prompter->ask(alert, program.main(), [](AlertAnswer) {});
}

// Escape, as a user presses it: to the active window.
void pressEscape(QQuickWindow* window) {
  window->requestActivate();
  EXPECT_TRUE(QTest::qWaitForWindowActive(window));
  QTest::keyClick(window, Qt::Key_Escape);
  Program::settle();
}

class TextLayout : public ::testing::TestWithParam<QString> {
 protected:
  static void SetUpTestSuite() { VellAppearance::instance()->setChoice(QStringLiteral("light")); }
  static void TearDownTestSuite() { VellAppearance::instance()->setChoice(QStringLiteral("system")); }
};

TEST_P(TextLayout, MainWindowScreens) {
  Program program(GetParam());
  QQuickWindow* window = program.main();
  ASSERT_TRUE(window);
  EXPECT_EQ(window->size(), QSize(880, 640));
  MainViewModel& model = program.model();
  program.audit(window, QStringLiteral("empty"));

  model.setDragCount(3);
  model.setDragging(true);
  program.audit(window, QStringLiteral("drag"));
  model.setDragging(false);

  // The output popover with a chosen folder whose path is long.
  const QString folder = program.home() + QStringLiteral("/Pictures/Exports for the client/2025");
  ASSERT_TRUE(QDir().mkpath(folder));
  static_cast<testing::FakePickers&>(*program.services().pickers).folderAnswers.push_back(folder);
  program.services().outputSettings->select(OutputChoice::Folder);
  ASSERT_TRUE(QTest::qWaitFor([&] { return program.services().outputSettings->folderPath().has_value(); }, 2000));
  model.setShowOutputPanel(true);
  program.audit(window, QStringLiteral("popover"));
  model.setShowOutputPanel(false);
  program.services().outputSettings->select(OutputChoice::KeepCopy);
  model.setShowOutputPanel(true);
  program.audit(window, QStringLiteral("popover-copy"));
  model.setShowOutputPanel(false);

  QObject* profileMenu = program.find(window, QStringLiteral("toolbar"))->findChild<QObject*>(QStringLiteral("profileMenu"));
  ASSERT_TRUE(profileMenu);
  QMetaObject::invokeMethod(profileMenu, "open");
  program.audit(window, QStringLiteral("profile-menu"));
  QMetaObject::invokeMethod(profileMenu, "close");

  addRowsInEveryState(model);
  model.setRunning(true);
  model.setOutputNotice(QCoreApplication::translate(
      "Zendrel", "The output folder isn’t available. Saving a copy next to each original instead."));
  program.audit(window, QStringLiteral("rows-running"));
  model.setRunning(false);
  model.setOutputNotice({});
  program.audit(window, QStringLiteral("rows-done"));

  // The row menu, opened on the done row.
  QQuickItem* list = program.find(window, QStringLiteral("resultsList"));
  ASSERT_TRUE(list);
  QQuickItem* poster = nullptr;
  QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, poster), Q_ARG(int, 2));
  ASSERT_TRUE(poster);
  QTest::mouseClick(window, Qt::RightButton, {}, poster->mapToScene(QPointF(300, 20)).toPoint());
  program.audit(window, QStringLiteral("row-menu"));
  pressEscape(window);

  // The menu bar's menus.
  QObject* bar = window->property("menuBar").value<QObject*>();
  ASSERT_TRUE(bar);
  int opened = 0;
  for (QObject* menu : bar->findChildren<QObject*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (!menu->inherits("QQuickMenu")) continue;
    QMetaObject::invokeMethod(menu, "open");
    program.audit(window, QStringLiteral("menu-%1").arg(++opened));
    QMetaObject::invokeMethod(menu, "close");
  }
  EXPECT_EQ(opened, 3);

  AppNotifications::instance()->convert();
  program.audit(window, QStringLiteral("convert"));
  pressEscape(window);
  program.services().outputSettings->select(OutputChoice::Folder);
  model.setOutputText(QStringLiteral("folder"));
  ASSERT_TRUE(QDir(folder).removeRecursively());
  AppNotifications::instance()->convert();
  program.audit(window, QStringLiteral("convert-folder-missing"));
  pressEscape(window);

  AppNotifications::instance()->profiles();
  QQuickItem* editor = nullptr;
  ASSERT_TRUE(QTest::qWaitFor([&] { return (editor = program.find(window, QStringLiteral("editor"))); }, 2000));
  for (const char* format : {"PNG", "JPEG", "WebP", "AVIF", "GIF", "SVG"}) {
    editor->setProperty("format", QLatin1String(format));
    program.audit(window, QStringLiteral("profiles-") + QLatin1String(format));
  }
  pressEscape(window);

  AppNotifications::instance()->about();
  program.audit(window, QStringLiteral("about"));
  QQuickItem* fold = nullptr;
  ASSERT_TRUE(QTest::qWaitFor([&] { return (fold = program.find(window, QStringLiteral("foldButton"))); }, 2000));
  QTest::mouseClick(window, Qt::LeftButton, {}, fold->mapToScene(QPointF(fold->width() / 2, 5)).toPoint());
  program.audit(window, QStringLiteral("about-credits"));
  pressEscape(window);

  AppNotifications::instance()->savingsHistory();
  program.audit(window, QStringLiteral("history"));
  pressEscape(window);

  showAlert(program, OverwriteGuard::overwriteAlert(true));
  program.audit(window, QStringLiteral("alert-overwrite"));
  pressEscape(window);
  showAlert(program, CollisionSettlement::collisionAlert(3, CollisionKind::Conversion));
  program.audit(window, QStringLiteral("alert-collision"));
  pressEscape(window);
  showAlert(program, Intake::reprocessAlert(12));
  program.audit(window, QStringLiteral("alert-reprocess"));
  pressEscape(window);
}

TEST_P(TextLayout, SettingsWindowTabs) {
  Program program(GetParam());
  QQuickWindow* window = program.settingsWindow();
  ASSERT_TRUE(window);
  EXPECT_EQ(window->size(), QSize(600, 500));
  // Two watched folders, one of them deep.
  WatchFolderManager& watch = *program.services().watchFolders;
  for (const QString& name : {QStringLiteral("Screenshots"),
                              QStringLiteral("Client work/2024/Campaign assets with a very long name/exports")}) {
    const QString path = program.home() + u'/' + name;
    ASSERT_TRUE(QDir().mkpath(path));
    watch.addFolder(path);
  }
  QQuickItem* content = program.find(window, QStringLiteral("content"));
  ASSERT_TRUE(content);
  const char* const tabs[] = {"general", "originals", "integration", "watch", "advanced"};
  for (int tab = 0; tab < 5; ++tab) {
    content->setProperty("selection", tab);
    program.audit(window, QStringLiteral("settings-") + QLatin1String(tabs[tab]));
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, TextLayout, ::testing::ValuesIn(kLanguages.begin(), kLanguages.end()),
                         [](const ::testing::TestParamInfo<QString>& param) { return param.param.toStdString(); });

}  // namespace
}  // namespace zendrel::app
