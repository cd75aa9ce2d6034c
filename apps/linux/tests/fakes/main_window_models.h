#pragma once
// Test helper: a main window's models for the tests of its views (Qt Quick tests, as Zendrel.Testing's
// MainWindowModels, and the rendering test): the real MainViewModel and OutputSettings over a FakeEngine and the
// fakes of the seams (BatchKit), in a temporary folder of their own, with the few moves that bring them into a state
// a view shows: rows listed in any state, files taken in as a drop takes them (held by the engine when asked), an
// output folder chosen and taken away, custom profiles added and removed.
//
// Rules a reader would get wrong:
// - It is an item so that views can be made inside it: its child items go before the models they bind to, as the
//   program's window goes before its model. A view made elsewhere must go before it by itself.
// - addRow() lists a row and does nothing else: the window shows its results, runs and tells of its output folder
//   only for a batch, which takeIn() starts.
// - Held batches stay held until finishBatches(); after it, the engine holds nothing until holdBatches is set again.

#include <QList>
#include <QQuickItem>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantMap>

#include "fakes/batch_kit.h"
#include "fakes/fake_engine.h"

namespace zendrel::app::testing {

class MainWindowModels : public QQuickItem {
  Q_OBJECT
  Q_PROPERTY(zendrel::app::MainViewModel* model READ model CONSTANT FINAL)
  Q_PROPERTY(zendrel::app::OutputSettings* settings READ settings CONSTANT FINAL)
  // When set, the engine holds the batches it gets from then on (their rows stay queued and the window runs) until
  // finishBatches().
  Q_PROPERTY(bool holdBatches READ holdBatches WRITE setHoldBatches FINAL)

 public:
  explicit MainWindowModels(QQuickItem* parent = nullptr);
  ~MainWindowModels() override;

  [[nodiscard]] MainViewModel* model() const { return m_kit.model.get(); }
  [[nodiscard]] OutputSettings* settings() const { return m_kit.settings.get(); }
  [[nodiscard]] bool holdBatches() const { return m_engine.holdBatches; }
  void setHoldBatches(bool hold);
  [[nodiscard]] FakeEngine& engine() { return m_engine; }
  // Where the files, the folders and the stores live.
  [[nodiscard]] QString folder() const { return m_folder.path(); }

  // Lists a row as a batch lists it, in the state `fields` give: displayName (the file's name in the folder; the
  // format from its extension), status (a FileStatus number), bytesBefore, bytesAfter, winner, errorMessage. A done
  // row's output is its source. Its id.
  Q_INVOKABLE QString addRow(const QVariantMap& fields);
  // Writes `fields` (as addRow takes them) over the listed row at `index`.
  Q_INVOKABLE void updateRow(int index, const QVariantMap& fields);
  Q_INVOKABLE QStringList rowIds() const;
  // Writes files of `bytes` bytes under `names` into the folder and hands them to the model as a drop does; true
  // once their rows are listed.
  Q_INVOKABLE bool takeIn(const QStringList& names, int bytes = 2000);
  // The same for files of their own sizes (written sparse, so a large one costs nothing).
  struct SizedFile {
    QString name;
    qint64 bytes = 0;
  };
  bool takeIn(const QList<SizedFile>& files);
  // Lets the held batches go; true once every batch of the window has ended (a batch still counting its
  // collisions is not running yet, and would be held by a later holdBatches).
  Q_INVOKABLE bool finishBatches();
  // Makes the folder `path` (relative to the folder) and chooses it as the output folder, as a user does in the
  // chooser; true once the output settings hold it.
  Q_INVOKABLE bool chooseFolder(const QString& path);
  // Removes the folder `path` (relative to the folder) with everything in it.
  Q_INVOKABLE bool removeFolder(const QString& path);
  // A custom profile of that name joins the stored profiles, or leaves them; the window reads them again.
  Q_INVOKABLE void addProfile(const QString& name);
  Q_INVOKABLE void removeProfile(const QString& name);
  // The targets (Format case numbers) of the conversions the engine was given, in order.
  Q_INVOKABLE QList<int> conversions();

 private:
  QTemporaryDir m_folder;
  FakeEngine m_engine;
  BatchKit m_kit;
};

}  // namespace zendrel::app::testing
