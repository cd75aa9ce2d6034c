#pragma once
// The desktop around the program: revealing files in the file manager, the alert sound, opening a link, relaunching
// and the desktop's reduce-motion setting. Tests use FakeWorkspace, which records each call.

#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

#include "platform/files/file_path.h"

namespace zendrel::app {

class Workspace {
 public:
  virtual ~Workspace() = default;
  // Shows and selects the files (absolute paths, by their bytes: a name that is not valid UTF-8 is shown as itself)
  // in the file manager; `done` hears later, on the caller's thread, whether anything showed them (false: no file
  // manager answered and no folder could be opened). The caller guards its own lifetime in `done`.
  virtual void reveal(const QList<FilePath>& paths, std::function<void(bool revealed)> done) = 0;
  virtual void beep() = 0;
  // Opens the link with the desktop's handler for it (a browser, a mail program); false when nothing took it (no
  // handler found, or an invalid address), which the caller tells the user rather than doing nothing.
  virtual bool openUrl(const QUrl& url) = 0;
  // Starts a new instance of the program after this one has released what it holds; false when it could not.
  virtual bool relaunch() = 0;
  [[nodiscard]] virtual bool reduceMotion() const = 0;
};

}  // namespace zendrel::app
