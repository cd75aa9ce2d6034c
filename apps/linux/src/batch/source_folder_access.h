#pragma once
// Write access to the folders of source files when the program runs sandboxed (the environment holds
// APP_SANDBOX_CONTAINER_ID; never the case in an ordinary Linux session, where everything here does nothing and
// ensureAccess answers at once).
//
// Sandboxed, before a batch writes beside its sources, every source folder must be covered: inside a folder the
// user dropped, or granted in this run, or granted in an earlier run (its "srcFolder:<path>" bookmark resolves; a
// folder whose path is not text is keyed by its file URI, "srcFolder:file:///...", which keeps its bytes and which no
// path, always absolute, can be).
// The other folders are asked for one after the other with the folder chooser; a refused grant is not an error,
// the batch goes on and those writes fail row by row. One object per process, made by the composition root; main
// thread only.

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include <functional>

#include "platform/files/file_path.h"

namespace zendrel::app {

class BookmarkStore;
class Pickers;

class SourceFolderAccess : public QObject {
  Q_OBJECT

 public:
  SourceFolderAccess(BookmarkStore& bookmarks, Pickers& pickers, QObject* parent = nullptr);

  // Keeps the dropped items; dropped folders count as writable with everything inside them. Called by the drop
  // target before it hands the same URLs to the intake.
  void retainDropped(const QList<FilePath>& paths);
  // Makes sure the folders of the source files are writable, then calls `completion` exactly once (at once when
  // not sandboxed or when every folder is already covered or opens from its bookmark).
  void ensureAccess(const QList<FilePath>& sources, std::function<void()> completion);

  [[nodiscard]] static bool isSandboxed();
  [[nodiscard]] bool isCovered(const FilePath& folder) const;
  // The key of a folder's grant in the bookmark store.
  [[nodiscard]] static QString grantKey(const FilePath& folder);

 private:
  void grantNext(QList<FilePath> folders, int index, std::function<void()> completion);
  void storeGrant(const FilePath& folder);

  BookmarkStore& m_bookmarks;
  Pickers& m_pickers;
  QHash<FilePath, FilePath> m_started;  // folder path -> the folder whose access this object opened
  QSet<FilePath> m_droppedScopes;       // cleaned paths of the items dropped
  QList<FilePath> m_writableRoots;      // dropped folders, cleaned paths
};

}  // namespace zendrel::app
