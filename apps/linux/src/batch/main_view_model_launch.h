#pragma once
// The full launch chain of the main window's model: the intake of files (first batch, adding to a listed batch,
// the question about files listed already, routed Services batches, the open panel), the output resolution with
// its fallback to "-min" copies, the collision count and settlement, the overwrite warning, the source folders'
// access, the Trash backup, and the route split that hands each row to the engine, the platform codecs or the
// temporary folder. The composition root installs it with MainViewModel::setLaunchChain().
//
// Rules a reader might get wrong:
// - A Services request that asks for a copy never runs in place: while an in-place request has switched the
//   window to "overwrite" (until its batch ends), a copy request runs with the choice in force before that switch.
// - Output paths are recorded from the batch's own output mode when it starts (never from the window's choice at
//   the end), and a keep-both output never takes the name of a file that existed at launch, so an existing file
//   is never stamped as the model's own output.
// - The Trash copies are made off the UI thread; when they are done, only rows still listed and still queued run.
// - The outputs of the temporary-folder and platform routes are registered as own writes at launch and released
//   when their row reaches a final state or leaves the list (the engine route registers its own).
//
// Main thread only. Every answer of a dialog or of the backup holds the model weakly and does nothing when it is
// gone.

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QStringList>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "batch/collision_settlement.h"
#include "batch/launch_chain.h"
#include "batch/overwrite_guard.h"
#include "platform/bookmarks/bookmark_store.h"

namespace zendrel::app {

class MainViewModel;
class OutputSettings;
class PreferencesStore;
class RouteRun;
class SourceFolderAccess;
class TrashWriter;

class BatchLaunchChain final : public LaunchChain {
  Q_DECLARE_TR_FUNCTIONS(BatchLaunchChain)

 public:
  // Runs the platform codec route over its rows: the output mode, the conversion target, the policy and the
  // batch's profile.
  using PlatformLauncher =
      std::function<void(MainViewModel& model, const QList<FileItem>& rows, const zendrel::OutputMode& output,
                         std::optional<zendrel::Format> target, zendrel::CollisionPolicy collision,
                         const zendrel::Profile& profile)>;

  // What the chain needs of the rest of the program. Hooks left empty fall back as noted.
  struct Hooks {
    // The chosen output folder's path (none: no folder chosen).
    std::function<std::optional<QString>()> storedFolder;
    // Opens the chosen output folder for a batch; none when it cannot be used (empty hook: never usable).
    std::function<std::optional<FolderAccess>()> beginFolderAccess;
    std::function<void(const FolderAccess&)> stopFolderAccess;
    // Obtains write access to the folders of the sources, then calls back (empty hook: calls back at once).
    std::function<void(const QList<QUrl>& sources, std::function<void()> then)> ensureSourceAccess;
    // The stored collision choice (empty hook: ask).
    CollisionSettlement::StoredPolicy storedCollisionPolicy;
    // Writes the stored metadata choice and kept-dates switch into a batch's profile (empty hook: as it is).
    std::function<void(zendrel::Profile&)> applyStoredOutputOptions;
    // Brings the main window to the front for a routed batch.
    std::function<void()> activateMainWindow;
    // The platform codec route (empty hook: PlatformCodecRoute::launch).
    PlatformLauncher launchPlatform;
  };

  // The hooks of the running program: the output settings' folder, the bookmark store, the source folders' access
  // and the stored preferences.
  [[nodiscard]] static Hooks productionHooks(OutputSettings& outputSettings, BookmarkStore& bookmarks,
                                             SourceFolderAccess& sourceAccess, PreferencesStore& preferences);

  // The preferences, the own-writes registry and the job registry come from the model's services.
  BatchLaunchChain(MainViewModel& model, const TrashWriter& trash, Hooks hooks);
  ~BatchLaunchChain() override;

  void append(const QList<QUrl>& urls) override;
  void openPanel() override;
  void ingestFromService(const QList<QUrl>& urls, bool overwriteInPlace) override;
  ResolvedOutput resolveBatchOutput() override;
  int existingOutputs(const QList<FileItem>& rows, const ResolvedOutput& resolved,
                      std::optional<zendrel::Format> convertTarget, const QSet<QString>& ignoring) override;
  void settleCollisions(int count, CollisionKind kind,
                        std::function<void(std::optional<zendrel::CollisionPolicy>)> done) override;
  void launch(const QList<FileItem>& rows, const zendrel::OutputMode& output, zendrel::CollisionPolicy collision,
              bool resetPlatformState, const std::optional<zendrel::Profile>& profile, bool emptyOnCancel) override;
  void endFolderAccess() override;

  // Backing out of a launch: the first batch of an empty window vanishes when `emptyOnCancel` says so and every
  // listed row is one of `rows` and still queued; otherwise the rows still queued become cancelled.
  void cancelLaunch(const QList<FileItem>& rows, bool emptyOnCancel);

  // The output folder's access held for the running batches (for tests).
  [[nodiscard]] const std::optional<FolderAccess>& folderAccess() const { return m_folderAccess; }
  // Stops the temporary-folder runs before their next row and waits at most `bound` for them.
  bool stopRuns(std::chrono::milliseconds bound);

 private:
  void intake(const QList<QUrl>& urls, std::optional<OutputChoice> choice);
  void ingest(const QList<QUrl>& urls, std::optional<OutputChoice> choice);
  void appendResolved(const QList<QUrl>& newUrls, const QList<QUrl>& reprocessUrls,
                      std::optional<OutputChoice> choice);
  void launchGroups(const QList<QUuid>& againIds, const QList<QUuid>& newIds, const ResolvedOutput& resolved,
                    zendrel::CollisionPolicy againPolicy, zendrel::CollisionPolicy newPolicy);
  void performLaunch(const QList<FileItem>& rows, const zendrel::OutputMode& output,
                     zendrel::CollisionPolicy collision, bool resetPlatformState, const zendrel::Profile& profile,
                     bool emptyOnCancel);
  void dispatchLaunch(const QList<FileItem>& rows, const zendrel::OutputMode& output,
                      zendrel::CollisionPolicy collision, bool resetPlatformState, zendrel::Profile profile);
  void launchViaTempFolder(const QList<FileItem>& rows, std::optional<zendrel::Format> target,
                           const QString& convertFolder, const QString& intoFolder,
                           zendrel::CollisionPolicy collision, const zendrel::Profile& profile);
  void registerWrites(const QList<FileItem>& rows, const zendrel::OutputMode& output);
  void releaseWrites(const QUuid& id, const std::optional<QString>& endedWith);
  void releaseFinishedWrites();

  MainViewModel& m_model;
  const TrashWriter& m_trash;
  Hooks m_hooks;
  OverwriteGuard m_guard;
  std::optional<FolderAccess> m_folderAccess;
  // The output choice of the intake under way, when it is not the window's (a copy request during an in-place
  // one); read by the resolution that the intake's batch makes.
  std::optional<OutputChoice> m_choiceOverride;
  std::vector<std::shared_ptr<RouteRun>> m_runs;
  // The paths registered as own writes for each launched row, until the row ends.
  QHash<QUuid, QStringList> m_writing;
  QList<QMetaObject::Connection> m_connections;
};

}  // namespace zendrel::app
