#pragma once
// The program's menus as data: the main window's menu bar (File, Window, Help) and the tray menu, each item an id,
// a title, a portable shortcut ("Ctrl+O"; Ctrl stands where the other desktop has Command) and whether it is enabled.
// Views build their menus from this data and send every choice back through trigger(id), which does what the
// item stands for: bring the main window forward, send one of the main window's requests, open the settings window,
// check for updates or quit. The composition root makes it and provides it to QML, where the shell's windows read
// it as the singleton `AppMenus`; feature views never do (they tell the shell what they need through signals).

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QVariantList>

#include <vector>

#include "qml_provided.h"

namespace zendrel::app {

class AppNotifications;
class DoziduUpdates;

// What the menus ask of the program's frame.
class ShellActions {
 public:
  virtual ~ShellActions() = default;
  // Raises the main window, making a new one when none is open, and gives it the keyboard.
  virtual void bringMainWindowForward() = 0;
  // Opens the settings window (or raises the open one), on the tab it shows.
  virtual void openSettings() = 0;
  // Opens the settings window (or raises the open one) on its Watch Folders tab.
  virtual void openWatchFolders() = 0;
  virtual void quit() = 0;
};

struct MenuCommand {
  QString id;
  QString title;
  QString shortcut;
  bool enabled = true;
  bool separator = false;
};

struct MenuSection {
  QString title;
  std::vector<MenuCommand> items;
};

class AppMenus : public QObject, public zendrel::qml::ProvidedSingleton<AppMenus> {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

  // [{title, titleMarkup, spokenTitle, items: [{id, title, shortcut, shortcutText, enabled, separator}]}], the menu
  // bar from left to right: `titleMarkup` is the title as styled text with its mnemonic underlined, `spokenTitle` the
  // title a screen reader says, `shortcutText` the shortcut as the desktop writes it in menus.
  Q_PROPERTY(QVariantList menuBar READ menuBarData NOTIFY menusChanged FINAL)

 public:
  AppMenus(ShellActions& shell, AppNotifications& notifications, DoziduUpdates& updates, QObject* parent = nullptr);
  ~AppMenus() override;

  [[nodiscard]] std::vector<MenuSection> menuBar() const;
  // The tray menu from the top; its first item, id "status", stands for the watch-folder status line.
  [[nodiscard]] std::vector<MenuCommand> trayMenu() const;
  [[nodiscard]] QVariantList menuBarData() const;

  // A menu title ("&File", "ファイル(&F)") as styled text: the letter after the single "&" underlined, "&&" written
  // as "&", the rest escaped.
  [[nodiscard]] static QString mnemonicMarkup(const QString& title);
  // The title without its mnemonic's marker ("File", "ファイル"), as a screen reader says it: "&&" is "&", and a
  // mnemonic in brackets after the title goes whole.
  [[nodiscard]] static QString spokenTitle(const QString& title);

  // Does what the item `id` stands for; an unknown or disabled id does nothing.
  Q_INVOKABLE void trigger(const QString& id);

 signals:
  // The update controller appeared or its can-check flag changed.
  void menusChanged();

 private:
  [[nodiscard]] bool updatesShown() const;
  [[nodiscard]] MenuCommand checkForUpdatesItem() const;

  ShellActions& m_shell;
  AppNotifications& m_notifications;
  DoziduUpdates& m_updates;
};

}  // namespace zendrel::app
