/*
 * Answers a view's questions by reading the manager at that moment, keeping no copy of the
 * folders. Since a view may read back as soon as it is signalled, the manager stores a new state
 * or activity line first and calls changed() after. For added and removed rows it brackets its own
 * list edit with the model's begin and end calls.
 */
#include "watch/watch_folder_list_model.h"

#include "platform/files/user_folders.h"
#include "profiles/vell_profile.h"
#include "watch/watch_folder_manager.h"

namespace zendrel::app {

// Only the reference is stored: the manager builds the model in its initializer list, before it
// has loaded its folders.
WatchFolderListModel::WatchFolderListModel(const WatchFolderManager& manager, QObject* parent)
    : QAbstractListModel(parent), m_manager(manager) {}

int WatchFolderListModel::rowCount(const QModelIndex& parent) const {
  // A valid parent is a row of this flat list, and rows have no children.
  return parent.isValid() ? 0 : m_manager.folderCount();
}

QVariant WatchFolderListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() < 0 || index.row() >= m_manager.folderCount()) return {};
  const WatchedFolder& folder = m_manager.folders().at(index.row());
  switch (role) {
    case FolderIdRole: return folder.id.toString(QUuid::WithoutBraces);
    case NameRole: {
      // "/srv/photos/" is cut to "/srv/photos" and shows "photos". "/" keeps its slash, its last
      // section is empty, and the path itself becomes the name.
      QString path = folder.displayPath.text();
      while (path.size() > 1 && path.endsWith(QLatin1Char('/'))) path.chop(1);
      const QString name = path.section(QLatin1Char('/'), -1);
      return name.isEmpty() ? path : name;
    }
    case PathRole: return files::withTilde(folder.displayPath.text());
    case ProfileNameRole: return folder.profileName;
    case ProfileDisplayNameRole: return VellProfile::displayName(folder.profileName);
    case OutputRole: return watchOutputModeRawValue(folder.output);
    case OutputLabelRole: return watchOutputModeLabel(folder.output);
    case IsEnabledRole: return folder.isEnabled;
    case StateRole:
      // A folder with no stored state reads as idle from the manager.
      switch (m_manager.state(folder.id).kind()) {
        case WatchFolderState::Kind::idle: return Idle;
        case WatchFolderState::Kind::watching: return Watching;
        case WatchFolderState::Kind::processing: return Processing;
        case WatchFolderState::Kind::error: return Error;
        case WatchFolderState::Kind::notWatched: return NotWatched;
      }
      return Idle;
    case StateLabelRole: return m_manager.state(folder.id).label();
    case StateDetailRole: {
      const WatchFolderState state = m_manager.state(folder.id);
      return state.kind() == WatchFolderState::Kind::notWatched ? state.message() : QString();
    }
    case ActivityTextRole: {
      // The manager prepends each line, so the front one is the newest.
      const QList<WatchActivity> lines = m_manager.activity(folder.id);
      if (lines.isEmpty()) return QString();
      return lines.front().fileName + QStringLiteral(" \u00B7 ") + lines.front().detail;
    }
    default: return {};
  }
}

QHash<int, QByteArray> WatchFolderListModel::roleNames() const {
  return {{FolderIdRole, "folderId"},
          {NameRole, "name"},
          {PathRole, "path"},
          {ProfileNameRole, "profileName"},
          {ProfileDisplayNameRole, "profileDisplayName"},
          {OutputRole, "output"},
          {OutputLabelRole, "outputLabel"},
          {IsEnabledRole, "isEnabled"},
          {StateRole, "folderState"},
          {StateLabelRole, "stateLabel"},
          {ActivityTextRole, "activityText"},
          {StateDetailRole, "stateDetail"}};
}

void WatchFolderListModel::changed(int row) {
  if (row < 0 || row >= m_manager.folderCount()) return;
  // With no roles listed, views take every role of the row as changed.
  emit dataChanged(index(row), index(row));
}

void WatchFolderListModel::reset() {
  beginResetModel();
  endResetModel();
}

}  // namespace zendrel::app
