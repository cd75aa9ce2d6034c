/*
 * Keeps the dictionary in memory and answers lookups from there. A set changes memory first and
 * then has the whole dictionary written, directly on the preferences' thread or queued to it from
 * any other.
 */
#include "platform/bookmarks/bookmark_store.h"

#include <QMetaObject>
#include <QPointer>
#include <QThread>

#include "platform/bookmarks/bookmark_codec.h"
#include "platform/preferences/preferences_store.h"

namespace zendrel::app {

BookmarkStore::BookmarkStore(PreferencesStore& preferences) : m_preferences(preferences) {
  m_keyed = preferences.dataMapValue(kPreferenceKey).value_or(QMap<QString, QByteArray>{});
}

std::optional<QByteArray> BookmarkStore::bookmark(const QString& key) const {
  std::lock_guard lock(m_lock);
  const auto found = m_keyed.constFind(key);
  if (found == m_keyed.constEnd()) return std::nullopt;
  return *found;
}

void BookmarkStore::setBookmark(const QByteArray& data, const QString& key) {
  {
    // The inner block releases the lock before save(), which takes the same non-recursive mutex
    // and would otherwise deadlock.
    std::lock_guard lock(m_lock);
    m_keyed.insert(key, data);
  }
  if (QThread::currentThread() == m_preferences.thread()) {
    save();
    return;
  }
  QPointer<PreferencesStore> preferences(&m_preferences);
  QMetaObject::invokeMethod(
      &m_preferences,
      [this, preferences] {
        if (preferences) save();
      },
      Qt::QueuedConnection);
}

// Writes the dictionary as it is when the write runs, so writes handed over from several threads never put back
// an older state.
void BookmarkStore::save() {
  // QMap is implicitly shared, so the copy under the lock is cheap, and a later insert detaches
  // m_keyed without touching the snapshot.
  QMap<QString, QByteArray> snapshot;
  {
    std::lock_guard lock(m_lock);
    snapshot = m_keyed;
  }
  m_preferences.setDataMap(kPreferenceKey, snapshot);
}

std::optional<BookmarkAccess> BookmarkStore::startAccess(const QByteArray& data) const {
  const auto resolved = resolveBookmark(data);
  if (!resolved) return std::nullopt;
  BookmarkAccess access{resolved->path, true, std::nullopt};
  // This looks at the disk again, so refreshed stays empty if the folder has vanished since it was
  // resolved.
  if (resolved->stale) access.refreshed = makeBookmark(resolved->path);
  return access;
}

void BookmarkStore::stopAccess(const FolderAccess&) const {}

}  // namespace zendrel::app
