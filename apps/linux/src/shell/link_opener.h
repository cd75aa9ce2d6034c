#pragma once
// Opens the links the views offer (the About sheet's web site, privacy page and support mail) with the desktop's
// handler for them, through the Workspace. A link nothing opened (no browser or mail program on this computer) is
// told to the user in an alert that gives its address, as a reveal that showed nothing is: a click that does nothing
// visible, with a line on a terminal nobody reads, passes for a broken program. QML reaches the composition root's one
// instance as the singleton `LinkOpener`.

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QUrl>

#include "qml_provided.h"
#include "seams/prompter.h"

namespace zendrel::app {

class Workspace;

class LinkOpener : public QObject, public zendrel::qml::ProvidedSingleton<LinkOpener> {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  LinkOpener(Workspace& workspace, Prompter& prompter, QObject* parent = nullptr);

  // Opens `url`; when nothing opened it, the alert below tells the user (later, on this thread). An invalid address
  // is refused as not opened.
  Q_INVOKABLE void open(const QUrl& url);

  // "The link could not be opened", with the address a person can type elsewhere (a mail link's address alone).
  [[nodiscard]] static Alert notOpenedAlert(const QUrl& url);

 private:
  Workspace& m_workspace;
  Prompter& m_prompter;
};

}  // namespace zendrel::app
