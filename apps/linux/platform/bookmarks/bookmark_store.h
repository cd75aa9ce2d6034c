#pragma once
// The bookmarks of user-chosen folders (the output folder, granted source folders), by key, kept as one dictionary
// of data values in the preference "zr.bookmarks.keyed". Callable from any thread: the dictionary is guarded by a
// lock that is never held while the preferences file is written, and writes from other threads are handed to the
// preferences store's thread.
//
// When the stored dictionary holds any value that is not a data value, the store starts empty and the next
// setBookmark writes the dictionary without the old entries. Entries are never removed.
//
// Linux has no sandbox scopes to open: starting access succeeds without doing anything and stopping it is a no-op.
// Both are kept so that callers pair them as they would with scoped access.

#include <QByteArray>
#include <QMap>
#include <QString>

#include <mutex>
#include <optional>

#include "platform/files/file_path.h"

namespace zendrel::app {

class PreferencesStore;

// An access opened on a folder, to be handed back to stopAccess.
struct FolderAccess {
  FilePath path;
  bool didStart = false;
};

struct BookmarkAccess {
  FilePath path;
  bool didStart = false;
  // Fresh bytes when the stored ones were stale; the store saves nothing itself.
  std::optional<QByteArray> refreshed;
};

class BookmarkStore {
 public:
  static inline const QString kPreferenceKey = QStringLiteral("zr.bookmarks.keyed");

  // Reads the dictionary once; `preferences` must outlive the store.
  explicit BookmarkStore(PreferencesStore& preferences);
  BookmarkStore(const BookmarkStore&) = delete;
  BookmarkStore& operator=(const BookmarkStore&) = delete;

  [[nodiscard]] std::optional<QByteArray> bookmark(const QString& key) const;
  void setBookmark(const QByteArray& data, const QString& key);

  // The folder the bytes stand for; nullopt when they do not resolve to a directory.
  [[nodiscard]] std::optional<BookmarkAccess> startAccess(const QByteArray& data) const;
  void stopAccess(const FolderAccess& access) const;

 private:
  void save();

  PreferencesStore& m_preferences;
  mutable std::mutex m_lock;
  QMap<QString, QByteArray> m_keyed;
};

}  // namespace zendrel::app
