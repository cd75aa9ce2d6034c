#pragma once
// Tells when folders change: an entry made, removed or renamed in them, their permissions changed, or the folders
// themselves removed or moved. The folders are named by their bytes (file_path.h), which Qt's file system watcher,
// taking text, cannot do for a folder whose name is not valid UTF-8. Not recursive. Main thread only; changes are
// told from the event loop, several at once as one.

#include <QHash>
#include <QList>
#include <QObject>
#include <QSocketNotifier>

#include <memory>

#include "platform/files/file_path.h"

namespace zendrel::app::files {

class FolderChanges : public QObject {
  Q_OBJECT

 public:
  explicit FolderChanges(QObject* parent = nullptr);
  ~FolderChanges() override;
  FolderChanges(const FolderChanges&) = delete;
  FolderChanges& operator=(const FolderChanges&) = delete;

  // Watches exactly these folders from now on (those that are no folder now are left out).
  void watch(const QList<FilePath>& folders);
  [[nodiscard]] QList<FilePath> watched() const { return m_watches.keys(); }

 signals:
  void changed();

 private:
  void drain();

  int m_fd = -1;
  std::unique_ptr<QSocketNotifier> m_notifier;
  QHash<FilePath, int> m_watches;
};

}  // namespace zendrel::app::files
