#pragma once
// The front half of every batch, between a command of MainViewModel and the routes that run its rows: the intake
// of files, the output resolution with its folder fallback, the collision count and settlement, the overwrite
// warning, folder access, the Trash backup and the route split. MainViewModel calls it through this interface and
// the chain calls back into the model's batch API (main_view_model.h).
//
// MainViewModel starts with DirectLaunch: the window's output choice as is (a folder choice without a folder
// writes "-min" copies), no collision check, no warning, no backup, every row to the engine. The composition root
// installs the full chain with MainViewModel::setLaunchChain().
//
// Every method runs on the main thread. Answers that need the user arrive later; the chain holds the model weakly
// and does nothing when it is gone.

#include <QList>
#include <QSet>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

#include "batch/file_item.h"
#include "batch/output_choice.h"
#include "mirror_types.h"

namespace zendrel::app {

class MainViewModel;

// The output a batch was resolved to: the choice and, for a folder, its path.
struct ResolvedOutput {
  OutputChoice choice = OutputChoice::KeepCopy;
  std::optional<QString> folder;

  // keepCopy: copyWithSuffix("-min"); overwrite: inPlace; folder with a folder: intoFolder; else "-min" copies.
  [[nodiscard]] zendrel::OutputMode outputMode() const;
};

// What the collision dialog reports.
enum class CollisionKind { Suffix, Folder, Conversion };

class LaunchChain {
 public:
  virtual ~LaunchChain() = default;

  // The intake: a drop, the open panel, a routed request.
  virtual void append(const QList<QUrl>& urls) = 0;
  virtual void openPanel() = 0;
  virtual void ingestFromService(const QList<QUrl>& urls, bool overwriteInPlace) = 0;

  // Clears the output notice, then resolves the window's output choice (opening folder access when needed).
  virtual ResolvedOutput resolveBatchOutput() = 0;
  // How many predicted outputs of `rows` collide (exist, or are predicted twice); paths in `ignoring` never count.
  virtual int existingOutputs(const QList<FileItem>& rows, const ResolvedOutput& resolved,
                              std::optional<zendrel::Format> convertTarget, const QSet<QString>& ignoring) = 0;
  // Settles `count` collisions: overwrite when there are none, else the stored choice or the dialog of `kind`.
  // `done` receives the policy, or nullopt for Cancel; it may be called before this returns.
  virtual void settleCollisions(int count, CollisionKind kind,
                                std::function<void(std::optional<zendrel::CollisionPolicy>)> done) = 0;
  // The launch chain proper: warning, folder access, backup, then the routes. `profile` nullopt means the model's
  // selected profile, fixed now. Backing out marks the rows cancelled, or empties a first batch when
  // `emptyOnCancel` says so.
  virtual void launch(const QList<FileItem>& rows, const zendrel::OutputMode& output,
                      zendrel::CollisionPolicy collision, bool resetPlatformState,
                      const std::optional<zendrel::Profile>& profile, bool emptyOnCancel) = 0;
  // Ends the output-folder access opened for the batch; does nothing while the model runs a batch.
  virtual void endFolderAccess() = 0;
};

// The plain chain the model starts with (see the banner).
class DirectLaunch final : public LaunchChain {
 public:
  explicit DirectLaunch(MainViewModel& model) : m_model(model) {}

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
  void endFolderAccess() override {}

 private:
  MainViewModel& m_model;
};

}  // namespace zendrel::app
