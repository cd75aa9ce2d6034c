#pragma once
// The five requests that menus, the tray icon, the toolbar and the summary bar send to the main window: show the
// open panel, the conversion sheet, the profile manager, the About sheet, the savings history. The main window's
// view is their only receiver, so a request sent while no main window exists reaches nothing. QML sends and
// receives them through the singleton `AppNotifications` (AppNotifications.open() sends; Connections receive).

#include <QObject>
#include <QString>
#include <QtQml/qqml.h>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

namespace zendrel::app {

class AppNotifications : public QObject {
  Q_OBJECT

 public:
  explicit AppNotifications(QObject* parent = nullptr);
  ~AppNotifications() override;

  // The instance the composition root made (the first one made), which QML's singleton is.
  static AppNotifications* instance();

 signals:
  void open();
  void convert();
  void profiles();
  void about();
  void savingsHistory();
};

// QML's `AppNotifications` singleton. Registered through this wrapper because QML makes a singleton of its own for a
// type it can construct, and every window must reach the one instance the menus send through.
struct AppNotificationsSingleton {
  Q_GADGET
  QML_FOREIGN(zendrel::app::AppNotifications)
  QML_SINGLETON
  QML_NAMED_ELEMENT(AppNotifications)

 public:
  static AppNotifications* create(QQmlEngine*, QJSEngine*);
};

}  // namespace zendrel::app
