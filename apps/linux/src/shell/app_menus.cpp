/*
 * Describes the menu bar and the tray menu as plain data and carries out the command a user picks.
 * Entries are identified by id strings: the builders write them, and trigger() maps them to a
 * shell action, a notification signal or the update check. The lists are computed afresh on each
 * call from the updater's current state, so menusChanged is emitted when that state changes and a
 * menu built earlier needs rebuilding. The title helpers turn the "&" mnemonic notation into
 * display markup and into text to be spoken.
 */
#include "shell/app_menus.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QRegularExpression>
#include <QVariantMap>

#include "shell/app_notifications.h"
#include "shell/dozidu_updates.h"

namespace zendrel::app {

namespace {

// Makes an enabled entry that is no separator; without a shortcut the field is an empty string.
// The id has to match a branch of trigger(), or choosing the entry does nothing.
MenuCommand item(const char* id, QString title, const char* shortcut = "") {
  return MenuCommand{QString::fromLatin1(id), std::move(title), QString::fromLatin1(shortcut), true, false};
}

MenuCommand separator() { return MenuCommand{{}, {}, {}, true, true}; }

}  // namespace

AppMenus::AppMenus(ShellActions& shell, AppNotifications& notifications, DoziduUpdates& updates, QObject* parent)
    : QObject(parent), m_shell(shell), m_notifications(notifications), m_updates(updates) {
  // Whether the update entry appears depends on the controller, and whether it is enabled on
  // canCheck(), so either change makes the built menus stale.
  connect(&m_updates, &DoziduUpdates::controllerChanged, this, &AppMenus::menusChanged);
  connect(&m_updates, &DoziduUpdates::canCheckChanged, this, &AppMenus::menusChanged);
}

AppMenus::~AppMenus() = default;

bool AppMenus::updatesShown() const { return m_updates.hasController(); }

// Shared by the Help menu and the tray menu, so the entry has the same id, title and enabled state
// in both. Callers add it only when updatesShown() is true.
MenuCommand AppMenus::checkForUpdatesItem() const {
  MenuCommand check = item("checkForUpdates", DoziduUpdates::checkForUpdatesTitle());
  check.enabled = m_updates.canCheck();
  return check;
}

std::vector<MenuSection> AppMenus::menuBar() const {
  std::vector<MenuSection> sections;
  sections.push_back({QCoreApplication::translate("Zendrel", "&File"),
                      {item("open", QCoreApplication::translate("Zendrel", "Open…"), "Ctrl+O"),
                       item("convert", QCoreApplication::translate("Zendrel", "Convert…"), "Ctrl+K"),
                       item("profiles", QCoreApplication::translate("Zendrel", "Edit Profiles…"), "Ctrl+Shift+P"),
                       separator(), item("settings", QCoreApplication::translate("Zendrel", "Settings…"), "Ctrl+,"),
                       separator(), item("quit", QCoreApplication::translate("Zendrel", "Quit Zendrel"), "Ctrl+Q")}});
  sections.push_back({QCoreApplication::translate("Zendrel", "&Window"),
                      {item("mainWindow", QCoreApplication::translate("Zendrel", "Zendrel Window"), "Ctrl+0"),
                       item("savingsHistory", QCoreApplication::translate("Zendrel", "Savings History"))}});
  // Kept in a variable, unlike the sections before it, because the update entry is appended only
  // while there is an updater controller.
  MenuSection help{QCoreApplication::translate("Zendrel", "&Help"),
                   {item("about", QCoreApplication::translate("Zendrel", "About Zendrel"))}};
  if (updatesShown()) help.items.push_back(checkForUpdatesItem());
  sections.push_back(std::move(help));
  return sections;
}

std::vector<MenuCommand> AppMenus::trayMenu() const {
  std::vector<MenuCommand> items{
      item("status", {}),
      separator(),
      item("openMain", QCoreApplication::translate("Zendrel", "Open Zendrel")),
      item("compressFiles", QCoreApplication::translate("Zendrel", "Compress Files…")),
      item("watchFolders", QCoreApplication::translate("Zendrel", "Watch Folders…")),
  };
  if (updatesShown()) items.push_back(checkForUpdatesItem());
  items.push_back(separator());
  items.push_back(item("quit", QCoreApplication::translate("Zendrel", "Quit Zendrel"), "Ctrl+Q"));
  return items;
}

// Turns "&File" into an underlined F followed by "ile", and "A && B" into a single escaped
// ampersand between the letters. Each character is escaped by itself, so a "<" in a translated
// title cannot be taken for a tag.
QString AppMenus::mnemonicMarkup(const QString& title) {
  QString markup;
  bool underlined = false;
  for (qsizetype i = 0; i < title.size(); ++i) {
    QString character(title.at(i));
    // The bounds check keeps an ampersand at the very end as an ordinary character, since nothing
    // follows it to be marked.
    if (title.at(i) == u'&' && i + 1 < title.size()) {
      ++i;
      character = title.at(i);
      // Only the first mnemonic is underlined. A second one loses its ampersand but falls through
      // to be added as plain text, as does the second half of "&&".
      if (title.at(i) != u'&' && !underlined) {
        markup += QStringLiteral("<u>") + character.toHtmlEscaped() + QStringLiteral("</u>");
        underlined = true;
        continue;
      }
    }
    markup += character.toHtmlEscaped();
  }
  return markup;
}

QString AppMenus::spokenTitle(const QString& title) {
  // Matches a mnemonic added in brackets after the title, with the space before it: "Datei (&F)"
  // becomes "Datei". It has to go before the ampersands are stripped, or "(F)" would remain and be
  // spoken. "(&&)" does not match, because there the ampersand is literal.
  static const QRegularExpression bracketed(QStringLiteral("\\s*\\(&[^&]\\)"));
  QString plain = title;
  plain.remove(bracketed);
  QString spoken;
  for (qsizetype i = 0; i < plain.size(); ++i) {
    // Skips the marker and takes the character after it, so "&Help" gives "Help" and "A && B"
    // gives "A & B". An ampersand at the end is kept.
    if (plain.at(i) == u'&' && i + 1 < plain.size()) ++i;
    spoken += plain.at(i);
  }
  return spoken;
}

// Flattens the sections into nested variant maps that QML can read. A separator goes through the
// same path, with empty strings for its id, title and shortcut.
QVariantList AppMenus::menuBarData() const {
  QVariantList menus;
  for (const MenuSection& section : menuBar()) {
    QVariantList items;
    for (const MenuCommand& command : section.items) {
      items.append(
          QVariantMap{{QStringLiteral("id"), command.id},
                      {QStringLiteral("title"), command.title},
                      {QStringLiteral("shortcut"), command.shortcut},
                      {QStringLiteral("shortcutText"),
                       QKeySequence(command.shortcut, QKeySequence::PortableText).toString(QKeySequence::NativeText)},
                      {QStringLiteral("enabled"), command.enabled},
                      {QStringLiteral("separator"), command.separator}});
    }
    menus.append(QVariantMap{{QStringLiteral("title"), section.title},
                             {QStringLiteral("titleMarkup"), mnemonicMarkup(section.title)},
                             {QStringLiteral("spokenTitle"), spokenTitle(section.title)},
                             {QStringLiteral("items"), items}});
  }
  return menus;
}

// Serves the menu bar and the tray menu alike. An id without a branch, such as "status" or a
// separator's empty one, is ignored.
void AppMenus::trigger(const QString& id) {
  if (id == QLatin1String("open")) {
    emit m_notifications.open();
  } else if (id == QLatin1String("convert")) {
    emit m_notifications.convert();
  } else if (id == QLatin1String("profiles")) {
    emit m_notifications.profiles();
  } else if (id == QLatin1String("settings")) {
    m_shell.openSettings();
  } else if (id == QLatin1String("watchFolders")) {
    m_shell.openWatchFolders();
  } else if (id == QLatin1String("quit")) {
    m_shell.quit();
  } else if (id == QLatin1String("mainWindow") || id == QLatin1String("openMain")) {
    m_shell.bringMainWindowForward();
  } else if (id == QLatin1String("about")) {
    // A signal reaches only the receivers connected when it is emitted, so the window is brought
    // forward first. The savings history and the tray's file command keep the same order.
    m_shell.bringMainWindowForward();
    emit m_notifications.about();
  } else if (id == QLatin1String("savingsHistory")) {
    m_shell.bringMainWindowForward();
    emit m_notifications.savingsHistory();
  } else if (id == QLatin1String("compressFiles")) {
    m_shell.bringMainWindowForward();
    // The same signal as the menu bar's "open"; the tray command differs in raising the main
    // window before it.
    emit m_notifications.open();
  } else if (id == QLatin1String("checkForUpdates")) {
    // Asked again at this moment, because the menu the user chose from may have been built before
    // the updater's state changed.
    if (m_updates.hasController() && m_updates.canCheck()) m_updates.checkForUpdates();
  }
}

}  // namespace zendrel::app
