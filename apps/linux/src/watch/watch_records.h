#pragma once
// The value types of the watched folders: the stored record of a folder, where its results go, what it is doing,
// one line of its activity log, and the recognition of the application's own "-min" outputs by name.
//
// States and activity lines live only in memory; the folder records alone are stored (watch_folder_store.h).

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QUuid>

#include <optional>

#include "platform/files/file_path.h"

namespace zendrel::app {

enum class WatchOutputMode {
  keepCopy,   // the result goes beside the source under its name with "-min" before the extension
  overwrite,  // the result replaces the source
};

// "keepCopy" / "overwrite": the stored form and the identity of a mode.
[[nodiscard]] QString watchOutputModeRawValue(WatchOutputMode mode);
[[nodiscard]] std::optional<WatchOutputMode> watchOutputModeFromRawValue(const QString& raw);
// "Keep a copy (-min)" / "Overwrite originals", localised.
[[nodiscard]] QString watchOutputModeLabel(WatchOutputMode mode);

class WatchFolderState {
 public:
  // notWatched: the folder is enabled, but its tree could not be watched (the message says why, localised).
  enum class Kind { idle, watching, processing, error, notWatched };

  static WatchFolderState idle() { return WatchFolderState(Kind::idle, {}); }
  static WatchFolderState watching() { return WatchFolderState(Kind::watching, {}); }
  static WatchFolderState processing() { return WatchFolderState(Kind::processing, {}); }
  static WatchFolderState error(QString message) { return WatchFolderState(Kind::error, std::move(message)); }
  static WatchFolderState notWatched(QString reason) { return WatchFolderState(Kind::notWatched, std::move(reason)); }

  [[nodiscard]] Kind kind() const { return m_kind; }
  // The error's text or the reason a folder is not watched; empty for the other states. Not part of the label.
  [[nodiscard]] const QString& message() const { return m_message; }
  // "Paused", "Watching", "Processing…", "Error" or "Not watched", localised.
  [[nodiscard]] QString label() const;

  friend bool operator==(const WatchFolderState&, const WatchFolderState&) = default;

 private:
  WatchFolderState(Kind kind, QString message) : m_kind(kind), m_message(std::move(message)) {}

  Kind m_kind;
  QString m_message;
};

struct WatchedFolder {
  QUuid id;              // made when the folder is added, never changed
  QByteArray bookmark;   // the folder's bookmark bytes; replaced when the stored one turns out stale
  FilePath displayPath;  // the path as it was when added; shown, and used to refuse a second entry
  QString profileName;   // looked up by name at every job
  WatchOutputMode output = WatchOutputMode::keepCopy;
  bool isEnabled = true;

  friend bool operator==(const WatchedFolder&, const WatchedFolder&) = default;
};

struct WatchActivity {
  QUuid id;
  QDateTime date;
  QString fileName;
  QString detail;

  friend bool operator==(const WatchActivity&, const WatchActivity&) = default;
};

namespace WatchOutputName {

// Whether `stem` (a file name without its extension) is an output name made with `suffix`: the stem, with any
// trailing ASCII digits removed, ends with the suffix ("photo-min", "photo-min12"). Always false for an empty
// suffix.
[[nodiscard]] bool isOwnOutput(const QString& stem, const QString& suffix);

}  // namespace WatchOutputName

}  // namespace zendrel::app
