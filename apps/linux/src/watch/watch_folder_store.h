#pragma once
// The list of watched folders in the preferences: key "zr.watchfolders.v1", one data value holding compact UTF-8
// JSON, an array of objects with exactly the members id, bookmark (standard padded Base64), displayPath,
// profileName, output ("keepCopy" or "overwrite") and isEnabled. displayPath is the folder's path as text, as it was
// always stored; a path that is not valid UTF-8 is stored as its file URI instead ("file:///...%E9"), which keeps
// its bytes and which no path, always absolute, can be taken for.
//
// Reading is strict and all-or-nothing: a value that is not data, text that is not that JSON, a member missing or of
// the wrong type, an id that is not a 36-character UUID, a bookmark that is not canonical Base64 or an unknown
// output mode anywhere makes the whole list unreadable, and the list reads as empty. The stored value is left as it
// is until the next save replaces it.

#include <QByteArray>
#include <QList>

#include <optional>

#include "output/preference_keys.h"
#include "watch/watch_records.h"

namespace zendrel::app {

class PreferencesStore;

class WatchFolderStore {
 public:
  static inline const QString& key = PrefKey::watchFolders;

  // Never fails: every problem gives an empty list.
  [[nodiscard]] static QList<WatchedFolder> load(const PreferencesStore& store);
  static void save(PreferencesStore& store, const QList<WatchedFolder>& folders);

  [[nodiscard]] static QByteArray encode(const QList<WatchedFolder>& folders);
  [[nodiscard]] static std::optional<QList<WatchedFolder>> decode(const QByteArray& json);
};

}  // namespace zendrel::app
