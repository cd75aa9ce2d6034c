#pragma once
// The temporary-folder route: rows whose output needs a name the engine cannot give (conversions into a chosen
// folder; conversions and folder outputs that keep both while their name is taken or predicted twice). Each row
// gets its destination first, on the UI thread; then one thread of the route's own runs the engine on one file at
// a time inside a private temporary folder and moves the result to that name.
//
// Rules a reader might get wrong:
// - A destination that exists is only ever replaced by a rename from a staged name beside it; the source is never
//   touched (a conversion stages it by a hard link or a copy, and a link is removed with the temporary folder).
// - A converted file is never placed as a hard link of its source: when the engine left the staged link itself as
//   its output, a copy is placed instead, so the output and the source stay two files.
// - Every temporary folder is removed when its row's work ends, whatever the outcome.
// - RouteRun hops to the UI thread before each row (is the batch still current? mark it started) and after it
//   (still current? deliver the result); a batch that is no longer current ends the run before its next row, and a
//   result that arrives for it is dropped. It never waits for the UI thread without also watching its stop flag,
//   so a UI thread that waits for the run (at quit) cannot deadlock with it.

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "mirror_types.h"
#include "seams/engine_api.h"
#include "seams/running_jobs.h"

namespace zendrel::app {

// Works through a list of files on a thread of its own, one after the other, reporting to the UI thread.
class RouteRun {
 public:
  struct Hooks {
    std::function<bool()> isCurrent;                               // UI thread: is the batch still wanted?
    std::function<void(const QString& path)> markStart;            // UI thread
    std::function<void(const zendrel::FileResult& result)> markDone;  // UI thread
  };
  struct Item {
    QString path;                              // the row's source, as markStart and the result name it
    std::function<zendrel::FileResult()> work;  // runs on the run's thread
  };

  // Starts the thread. The hooks run on the UI thread only while `context` (the model) exists. With `jobs`, quitting
  // stops the run and waits for it.
  static std::shared_ptr<RouteRun> start(QObject* context, Hooks hooks, QList<Item> items,
                                         RunningJobs* jobs = nullptr);

  // Ends the run before its next row (the current row's work is not interrupted). Any thread.
  void requestStop();
  // Waits until the thread has ended; false when it is still running after `timeout`. Call requestStop() first
  // when the run should not go on with further rows.
  bool wait(std::chrono::milliseconds timeout);
  [[nodiscard]] bool isFinished() const;

  struct State;

 private:
  explicit RouteRun(std::shared_ptr<State> state) : m_state(std::move(state)) {}
  std::shared_ptr<State> m_state;
};

class TempFolderRoute {
 public:
  struct Row {
    QString id;
    QString path;
  };
  struct Work {
    QString rowId;
    QString source;
    QString destination;
  };

  // The first free name in `folder`: <stem>.<ext>, else <stem>1.<ext>, <stem>2.<ext>, ... (no "." part when the
  // extension is empty), skipping names that exist and names in `reserved`; the chosen path is reserved.
  [[nodiscard]] static QString freeOutputPath(const QString& folder, const QString& stem, const QString& extension,
                                              QSet<QString>& reserved);

  // Names the outputs of the rows (UI thread). Without a target the rows are optimised into `intoFolder` (rows
  // are left out when it is empty); with one they are converted into `convertFolder`, or beside their sources
  // when it is empty. Every destination is reserved and recorded in `outputPaths` under the row's id.
  [[nodiscard]] static QList<Work> nameOutputs(const QList<Row>& rows, std::optional<zendrel::Format> target,
                                               const QString& convertFolder, const QString& intoFolder,
                                               zendrel::CollisionPolicy collision, QSet<QString>& reserved,
                                               QHash<QString, QString>& outputPaths);

  // One source converted to `target` and placed at `destination`. Blocks; never call it on the UI thread.
  [[nodiscard]] static zendrel::FileResult convertItem(EngineApi& engine, const QString& source,
                                                       const QString& destination, zendrel::Format target,
                                                       const zendrel::Profile& profile, bool tempNextToSource);
  // One source optimised and, when the engine wrote a smaller file, moved to the free name `destination`.
  [[nodiscard]] static zendrel::FileResult compressItemIntoFreeName(EngineApi& engine, const QString& source,
                                                                    const QString& destination,
                                                                    const zendrel::Profile& profile);
  // One single-file engine batch (one thread, overwrite); none when the engine reported nothing for the file.
  [[nodiscard]] static std::optional<zendrel::FileResult> coreRunOne(EngineApi& engine, const std::string& path,
                                                                     const zendrel::OutputMode& output,
                                                                     const zendrel::Profile& profile);

  // The run items for a named work list: conversion when `target` is set, else optimisation into free names.
  [[nodiscard]] static QList<RouteRun::Item> items(EngineApi& engine, const QList<Work>& work,
                                                   std::optional<zendrel::Format> target,
                                                   const zendrel::Profile& profile, bool tempNextToSource);
};

}  // namespace zendrel::app
