/*
 * Gets write access to the source folders of a sandboxed batch before the batch starts.
 * ensureAccess collects the uncovered folders and hands them to grantNext, which opens stored
 * bookmarks in a loop and stops at the first folder without a usable one; the chooser's answer
 * resumes the walk at the next index. isCovered reads what retainDropped and the grants have
 * recorded, so a drop spares the user a question only if it is retained before ensureAccess runs.
 */
#include "batch/source_folder_access.h"
#include <QCoreApplication>

#include <QFile>
#include <QPointer>

#include <algorithm>

#include "output/preference_keys.h"
#include "platform/bookmarks/bookmark_codec.h"
#include "platform/bookmarks/bookmark_store.h"
#include "platform/files/file_ops.h"
#include "seams/pickers.h"

namespace zendrel::app {

SourceFolderAccess::SourceFolderAccess(BookmarkStore& bookmarks, Pickers& pickers, QObject* parent)
    : QObject(parent), m_bookmarks(bookmarks), m_pickers(pickers) {}

bool SourceFolderAccess::isSandboxed() { return qEnvironmentVariableIsSet("APP_SANDBOX_CONTAINER_ID"); }

QString SourceFolderAccess::grantKey(const FilePath& folder) {
  return PrefKey::sourceFolderBookmarkPrefix + folder.storedForm();
}

void SourceFolderAccess::retainDropped(const QList<FilePath>& paths) {
  if (!isSandboxed()) return;
  for (const FilePath& dropped : paths) {
    const FilePath path = dropped.cleaned();
    // Opening a dropped item's access always succeeds here (there are no scopes to open on Linux).
    const bool started = true;
    m_droppedScopes.insert(path);
    // Only directories become roots; a dropped file stays in m_droppedScopes and does not make its
    // folder writable.
    if (started && files::isDirectory(path) && !m_writableRoots.contains(path)) m_writableRoots.append(path);
  }
}

bool SourceFolderAccess::isCovered(const FilePath& folder) const {
  const FilePath path = folder.cleaned();
  // Grants match by exact path, unlike the dropped roots below, which also cover their subfolders.
  if (m_started.contains(path)) return true;
  // A sibling whose name merely begins with the root's name is not inside it.
  return std::any_of(m_writableRoots.begin(), m_writableRoots.end(),
                     [&path](const FilePath& root) { return path.isWithin(root); });
}

void SourceFolderAccess::ensureAccess(const QList<FilePath>& sources, std::function<void()> completion) {
  if (!isSandboxed()) {
    if (completion) completion();
    return;
  }
  QList<FilePath> folders;
  for (const FilePath& source : sources) {
    const FilePath folder = source.cleaned().folder();
    // Sources a/1.jpg, a/2.jpg and b/3.jpg give the list a, b, so a shared folder is asked for
    // once.
    if (isCovered(folder) || folders.contains(folder)) continue;
    folders.append(folder);
  }
  grantNext(std::move(folders), 0, std::move(completion));
}

void SourceFolderAccess::grantNext(QList<FilePath> folders, int index, std::function<void()> completion) {
  while (index < folders.size()) {
    const FilePath folder = folders.at(index);
    const auto stored = m_bookmarks.bookmark(grantKey(folder));
    const auto access = stored ? m_bookmarks.startAccess(*stored) : std::nullopt;
    // Leaves index on the folder that has to be asked for.
    if (!access) break;
    // Keyed by the folder asked for, because isCovered looks up that path even if the bookmark
    // resolved to another one.
    m_started.insert(folder, access->path);
    if (access->refreshed) {
      // If no new bookmark can be made, the old one stays stored.
      if (const auto fresh = makeBookmark(access->path)) m_bookmarks.setBookmark(*fresh, grantKey(folder));
    }
    ++index;
  }
  if (index >= folders.size()) {
    if (completion) completion();
    return;
  }

  const FilePath folder = folders.at(index);
  FolderRequest request;
  request.message =
      QCoreApplication::translate("Zendrel", "Grant Zendrel access to “%1” so it can save the compressed images there.")
          .arg(QFile::decodeName(folder.name()));
  request.prompt = QCoreApplication::translate("Zendrel", "Grant Access");
  request.startFolder = folder;
  request.canCreateFolders = false;
  m_pickers.chooseFolder(request, this, [this, folders, index, completion](std::optional<FilePath> chosen) mutable {
    if (chosen && !chosen->isEmpty()) storeGrant(chosen->cleaned());
    // The index advances whatever the answer was, so a refused folder cannot be asked for again in
    // the same walk.
    grantNext(std::move(folders), index + 1, std::move(completion));
  });
}

// The grant is recorded under the folder the user chose, which may differ from the one asked for.
void SourceFolderAccess::storeGrant(const FilePath& folder) {
  // Recorded first, so the grant holds for this run even when no bookmark can be made.
  m_started.insert(folder, folder);
  if (const auto data = makeBookmark(folder)) m_bookmarks.setBookmark(*data, grantKey(folder));
}

}  // namespace zendrel::app
