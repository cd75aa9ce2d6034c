#pragma once
// The five requests that menus and the tray icon send to the main window: show the open panel, the conversion
// sheet, the profile manager, the About sheet, the savings history. The composition root makes the one instance and
// provides it to QML; the main window (Main.qml) is its only receiver and opens the main view's panel and sheets, so
// a request sent while no main window exists reaches nothing. Feature views never reach it: the main view asks for
// its own sheets and exposes what the shell opens.

#include <QtQml/qqmlregistration.h>
#include <QObject>

#include "qml_provided.h"

namespace zendrel::app {

class AppNotifications : public QObject, public zendrel::qml::ProvidedSingleton<AppNotifications> {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  explicit AppNotifications(QObject* parent);
  ~AppNotifications() override;

 signals:
  void open();
  void convert();
  void profiles();
  void about();
  void savingsHistory();
};

}  // namespace zendrel::app
