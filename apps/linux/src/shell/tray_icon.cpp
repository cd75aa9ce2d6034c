/*
 * Keeps a tray menu in step with the program's commands, watch counts and palette, and hangs it on
 * a status icon. The constructor fills the menu at once, while the icon is made by the first
 * show() that finds a tray host. Opening the menu, a menusChanged signal and refresh() all lead to
 * rebuild(), which empties the menu and fills it again from trayMenu() and the counts callback.
 */
#include "shell/tray_icon.h"

#include <QAction>
#include <QCoreApplication>
#include <QCursor>
#include <QKeySequence>
#include <QMenu>
#include <QSystemTrayIcon>

#include "shell/app_menus.h"
#include "shell/logo_icon.h"
#include "vell_appearance.h"
#include "vell_palette.h"

namespace zendrel::app {

QString trayStatusLine(const WatchCounts& counts) {
  if (counts.enabled == 0) return QCoreApplication::translate("Zendrel", "No watch folders enabled");
  if (counts.processing >= 1) {
    //: The tray menu's status while watch folders are being processed: folders watched · folders processing.
    return QCoreApplication::translate("Zendrel", "Watching %1 · processing %2…")
        .arg(counts.watchers)
        .arg(counts.processing);
  }
  if (counts.watchers == 1) return QCoreApplication::translate("Zendrel", "Watching 1 folder");
  return QCoreApplication::translate("Zendrel", "Watching %1 folders").arg(counts.watchers);
}

TrayIcon::TrayIcon(AppMenus& menus, std::function<WatchCounts()> counts, const VellAppearance& appearance,
                   QObject* parent)
    : QObject(parent),
      m_menus(menus),
      m_counts(std::move(counts)),
      m_appearance(appearance),
      m_menu(std::make_unique<QMenu>()) {
  // The status line is worked out again each time the menu opens.
  connect(m_menu.get(), &QMenu::aboutToShow, this, &TrayIcon::rebuild);
  connect(&m_menus, &AppMenus::menusChanged, this, &TrayIcon::rebuild);
  connect(&appearance, &VellAppearance::paletteChanged, this, &TrayIcon::applyPalette);
  // The signals report only later changes, so the first palette and the first entries are set
  // here.
  applyPalette();
  rebuild();
}

void TrayIcon::applyPalette() {
  if (const VellPalette* palette = m_appearance.palette()) m_menu->setPalette(palette->controlsPalette());
}

// m_icon is also a child of this object, but QObject deletes its children only after the members,
// m_menu among them, are gone.
TrayIcon::~TrayIcon() {
  // The icon refers to the menu; it goes first.
  delete m_icon;
}

bool TrayIcon::hostAvailable() { return QSystemTrayIcon::isSystemTrayAvailable(); }

bool TrayIcon::show() {
  // Checked on every call, so a later call can still make the icon once a host has appeared.
  if (!hostAvailable()) return false;
  if (!m_icon) {
    m_icon = new QSystemTrayIcon(this);
    m_icon->setIcon(trayMarkIcon());
    m_icon->setToolTip(QStringLiteral("Zendrel"));
    m_icon->setContextMenu(m_menu.get());
    // A click opens the same menu: the icon has no other action.
    connect(m_icon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
      if (reason == QSystemTrayIcon::Trigger) m_menu->popup(QCursor::pos());
    });
  }
  m_icon->show();
  return m_icon->isVisible();
}

bool TrayIcon::visible() const { return m_icon && m_icon->isVisible(); }

void TrayIcon::refresh() { rebuild(); }

void TrayIcon::rebuild() {
  m_menu->clear();
  // Calling an empty std::function would throw; zero counts give the "No watch folders enabled"
  // line instead.
  const WatchCounts counts = m_counts ? m_counts() : WatchCounts{};
  for (const MenuCommand& command : m_menus.trayMenu()) {
    if (command.separator) {
      m_menu->addSeparator();
      continue;
    }
    if (command.id == QLatin1String("status")) {
      QAction* status = m_menu->addAction(trayStatusLine(counts));
      status->setEnabled(false);
      continue;
    }
    QAction* action = m_menu->addAction(command.title);
    action->setEnabled(command.enabled);
    if (!command.shortcut.isEmpty()) action->setShortcut(QKeySequence(command.shortcut));
    // The lambda runs after this loop has ended, when the command reference is gone, so it keeps
    // its own id.
    const QString id = command.id;
    connect(action, &QAction::triggered, &m_menus, [this, id] { m_menus.trigger(id); });
  }
}

}  // namespace zendrel::app
