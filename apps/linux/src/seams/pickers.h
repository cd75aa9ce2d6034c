#pragma once
// The open panel and the folder chooser. Answers come back later on the UI thread; an empty answer means the user
// cancelled. Tests use FakePickers, which answers as scripted.
//
// What is chosen comes back as the file system's bytes (file_path.h): a folder or file whose name is not valid UTF-8
// is the one chosen, never the one its text spells.

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

#include "platform/files/file_path.h"

namespace zendrel::app {

struct FolderRequest {
  QString title;
  QString message;
  QString prompt;        // the choose button's title
  FilePath startFolder;  // absolute path; empty for the panel's default
  bool canCreateFolders = true;
};

class Pickers {
 public:
  virtual ~Pickers() = default;
  // Several image or SVG files at once; folders cannot be chosen.
  virtual void openImages(QObject* context, std::function<void(QList<FilePath>)> done) = 0;
  // One folder; nullopt when cancelled.
  virtual void chooseFolder(const FolderRequest& request, QObject* context,
                            std::function<void(std::optional<FilePath>)> done) = 0;
};

}  // namespace zendrel::app
