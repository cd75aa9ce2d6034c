#include "batch/source_folder_access.h"
#include <QCoreApplication>

#include <QDir>
#include <QFileInfo>
#include <QPointer>

#include "output/preference_keys.h"
#include "platform/bookmarks/bookmark_codec.h"
#include "platform/bookmarks/bookmark_store.h"
#include "seams/pickers.h"

namespace zendrel::app {

namespace {

QString cleanedPath(const QUrl& url) { return QDir::cleanPath(url.toLocalFile()); }

QString grantKey(const QString& folder) { return PrefKey::sourceFolderBookmarkPrefix + folder; }

}  // namespace

SourceFolderAccess::SourceFolderAccess(BookmarkStore& bookmarks, Pickers& pickers, QObject* parent)
    : QObject(parent), m_bookmarks(bookmarks), m_pickers(pickers) {}

bool SourceFolderAccess::isSandboxed() { return qEnvironmentVariableIsSet("APP_SANDBOX_CONTAINER_ID"); }

void SourceFolderAccess::retainDropped(const QList<QUrl>& urls) {
  if (!isSandboxed()) return;
  for (const QUrl& url : urls) {
    if (!url.isLocalFile()) continue;
    const QString path = cleanedPath(url);
    // Opening a dropped item's access always succeeds here (there are no scopes to open on Linux).
    const bool started = true;
    if (!m_droppedScopes.contains(path)) m_droppedScopes.insert(path, url);
    if (started && QFileInfo(path).isDir() && !m_writableRoots.contains(path)) m_writableRoots.append(path);
  }
}

bool SourceFolderAccess::isCovered(const QString& folder) const {
  const QString path = QDir::cleanPath(folder);
  if (m_started.contains(path)) return true;
  for (const QString& root : m_writableRoots) {
    if (path == root) return true;
    // A sibling whose name merely begins with the root's name is not inside it.
    if (path.startsWith(root.endsWith(u'/') ? root : root + u'/')) return true;
  }
  return false;
}

void SourceFolderAccess::ensureAccess(const QList<QUrl>& sources, std::function<void()> completion) {
  if (!isSandboxed()) {
    if (completion) completion();
    return;
  }
  QStringList folders;
  for (const QUrl& source : sources) {
    if (!source.isLocalFile()) continue;
    const QString folder = QFileInfo(cleanedPath(source)).path();
    if (isCovered(folder) || folders.contains(folder)) continue;
    folders.append(folder);
  }
  grantNext(std::move(folders), 0, std::move(completion));
}

void SourceFolderAccess::grantNext(QStringList folders, int index, std::function<void()> completion) {
  while (index < folders.size()) {
    const QString folder = folders.at(index);
    const auto stored = m_bookmarks.bookmark(grantKey(folder));
    const auto access = stored ? m_bookmarks.startAccess(*stored) : std::nullopt;
    if (!access) break;
    m_started.insert(folder, access->path);
    if (access->refreshed) {
      if (const auto fresh = makeBookmark(access->path)) m_bookmarks.setBookmark(*fresh, grantKey(folder));
    }
    ++index;
  }
  if (index >= folders.size()) {
    if (completion) completion();
    return;
  }

  const QString folder = folders.at(index);
  FolderRequest request;
  request.message =
      QCoreApplication::translate("Zendrel", "Grant Zendrel access to “%1” so it can save the compressed images there.")
          .arg(QFileInfo(folder).fileName());
  request.prompt = QCoreApplication::translate("Zendrel", "Grant Access");
  request.startFolder = folder;
  request.canCreateFolders = false;
  m_pickers.chooseFolder(request, this, [this, folders, index, completion](std::optional<QString> chosen) mutable {
    if (chosen && !chosen->isEmpty()) storeGrant(QDir::cleanPath(*chosen));
    grantNext(std::move(folders), index + 1, std::move(completion));
  });
}

// The grant is recorded under the folder the user chose, which may differ from the one asked for.
void SourceFolderAccess::storeGrant(const QString& folder) {
  m_started.insert(folder, folder);
  if (const auto data = makeBookmark(folder)) m_bookmarks.setBookmark(*data, grantKey(folder));
}

}  // namespace zendrel::app
