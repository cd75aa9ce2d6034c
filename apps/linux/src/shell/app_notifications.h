#pragma once
// The five requests that menus, the tray icon, the toolbar and the summary bar send to the main window: show the
// open panel, the conversion sheet, the profile manager, the About sheet, the savings history. The main window's
// view is their only receiver, so a request sent while no main window exists reaches nothing. QML sends and
// receives them through the singleton `AppNotifications` (AppNotifications.open() sends; Connections receive).

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

namespace zendrel::app {

class AppNotifications : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  explicit AppNotifications(QObject* parent = nullptr);
  ~AppNotifications() override;

  // The instance the composition root made; QML's singleton is this object.
  static AppNotifications* instance();
  static AppNotifications* create(QQmlEngine*, QJSEngine*);

 signals:
  void open();
  void convert();
  void profiles();
  void about();
  void savingsHistory();
};

}  // namespace zendrel::app
