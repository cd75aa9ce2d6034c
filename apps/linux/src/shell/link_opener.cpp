#include "shell/link_opener.h"

#include <QCoreApplication>

#include "seams/workspace.h"

namespace zendrel::app {

LinkOpener::LinkOpener(Workspace& workspace, Prompter& prompter, QObject* parent)
    : QObject(parent), m_workspace(workspace), m_prompter(prompter) {}

void LinkOpener::open(const QUrl& url) {
  if (url.isValid() && m_workspace.openUrl(url)) return;
  m_prompter.ask(notOpenedAlert(url), this, [](AlertAnswer) {});
}

Alert LinkOpener::notOpenedAlert(const QUrl& url) {
  const QString address =
      url.scheme() == QLatin1String("mailto") ? url.path() : url.toDisplayString(QUrl::RemoveUserInfo);
  Alert alert;
  alert.title = QCoreApplication::translate("Zendrel", "The link could not be opened");
  //: After a link found no browser or mail program to open it; %1 is the web address or the mail address.
  alert.message =
      QCoreApplication::translate("Zendrel", "No program on this computer opened it. The address is:\n%1").arg(address);
  return alert;
}

}  // namespace zendrel::app
