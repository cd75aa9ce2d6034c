#pragma once
// The open panel and the folder chooser. Answers come back later on the UI thread; an empty answer means the user
// cancelled. Tests use FakePickers, which answers as scripted.

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

namespace zendrel::app {

struct FolderRequest {
  QString title;
  QString message;
  QString prompt;       // the choose button's title
  QString startFolder;  // absolute path; empty for the panel's default
  bool canCreateFolders = true;
};

class Pickers {
 public:
  virtual ~Pickers() = default;
  // Several image or SVG files at once; folders cannot be chosen.
  virtual void openImages(QObject* context, std::function<void(QList<QUrl>)> done) = 0;
  // One folder; nullopt when cancelled.
  virtual void chooseFolder(const FolderRequest& request, QObject* context,
                            std::function<void(std::optional<QString>)> done) = 0;
};

}  // namespace zendrel::app
