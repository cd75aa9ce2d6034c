#pragma once
// The watched folders as the watch folders pane lists them: one row per folder of the manager, in its order, with
// the folder's live state and newest activity line. The manager tells the model of every change; a state or an
// activity line changes one row (dataChanged), never the whole list.

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>

namespace zendrel::app {

class WatchFolderManager;

class WatchFolderListModel : public QAbstractListModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Read through WatchFolderManager.folders")

 public:
  enum Role {
    FolderIdRole = Qt::UserRole + 1,
    NameRole,
    PathRole,
    ProfileNameRole,
    ProfileDisplayNameRole,
    OutputRole,
    OutputLabelRole,
    IsEnabledRole,
    StateRole,
    StateLabelRole,
    ActivityTextRole,
    StateDetailRole,  // why the folder is not watched; empty otherwise
  };
  Q_ENUM(Role)

  // The state role's values, in this order.
  enum State { Idle, Watching, Processing, Error, NotWatched };
  Q_ENUM(State)

  explicit WatchFolderListModel(const WatchFolderManager& manager, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

 private:
  friend class WatchFolderManager;
  void changed(int row);
  void reset();

  const WatchFolderManager& m_manager;
};

}  // namespace zendrel::app
