#pragma once
// The desktop around the program: revealing files in the file manager, the alert sound, opening a link, relaunching
// and the desktop's reduce-motion setting. Tests use FakeWorkspace, which records each call.

#include <QString>
#include <QStringList>
#include <QUrl>

namespace zendrel::app {

class Workspace {
 public:
  virtual ~Workspace() = default;
  // Shows and selects the files (absolute paths) in the file manager.
  virtual void reveal(const QStringList& paths) = 0;
  virtual void beep() = 0;
  virtual bool openUrl(const QUrl& url) = 0;
  // Starts a new instance of the program after this one has released what it holds; false when it could not.
  virtual bool relaunch() = 0;
  [[nodiscard]] virtual bool reduceMotion() const = 0;
};

}  // namespace zendrel::app
