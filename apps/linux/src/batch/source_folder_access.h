#pragma once
// Write access to the folders of source files when the program runs sandboxed (the environment holds
// APP_SANDBOX_CONTAINER_ID; never the case in an ordinary Linux session, where everything here does nothing and
// ensureAccess answers at once).
//
// Sandboxed, before a batch writes beside its sources, every source folder must be covered: inside a folder the
// user dropped, or granted in this run, or granted in an earlier run (its "srcFolder:<path>" bookmark resolves).
// The other folders are asked for one after the other with the folder chooser; a refused grant is not an error,
// the batch goes on and those writes fail row by row. One object per process, made by the composition root; main
// thread only.

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

namespace zendrel::app {

class BookmarkStore;
class Pickers;

class SourceFolderAccess : public QObject {
  Q_OBJECT

 public:
  SourceFolderAccess(BookmarkStore& bookmarks, Pickers& pickers, QObject* parent = nullptr);

  // Keeps the dropped items; dropped folders count as writable with everything inside them. Called by the drop
  // target before it hands the same URLs to the intake.
  void retainDropped(const QList<QUrl>& urls);
  // Makes sure the folders of the source files are writable, then calls `completion` exactly once (at once when
  // not sandboxed or when every folder is already covered or opens from its bookmark).
  void ensureAccess(const QList<QUrl>& sources, std::function<void()> completion);

  [[nodiscard]] static bool isSandboxed();
  [[nodiscard]] bool isCovered(const QString& folder) const;

 private:
  void grantNext(QStringList folders, int index, std::function<void()> completion);
  void storeGrant(const QString& folder);

  BookmarkStore& m_bookmarks;
  Pickers& m_pickers;
  QHash<QString, QString> m_started;     // folder path -> the folder whose access this object opened
  QHash<QString, QUrl> m_droppedScopes;  // cleaned path -> the item as dropped (first drop wins)
  QStringList m_writableRoots;           // dropped folders, cleaned paths
};

}  // namespace zendrel::app
