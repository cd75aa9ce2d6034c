#pragma once
// The temporary-folder route: rows whose output needs a name the engine cannot give (conversions into a chosen
// folder; folder outputs into the source's own folder, written as the "-min" copy beside it; conversions and folder
// outputs that keep both while their name is taken or predicted twice). Each row
// gets its destination first, on the UI thread; then the engine runs on one file at a time, off the UI thread, inside
// a private temporary folder, and the result moves to that name.
//
// Rules a reader might get wrong:
// - A destination that exists is only ever replaced by a rename from a staged name beside it; the source is never
//   touched (a conversion stages it by a hard link or a copy, and a link is removed with the temporary folder).
// - A converted file is never placed as a hard link of its source: the staged source has no extension, so the
//   engine always writes its conversion as a new file beside it, even into the format the source already has (a
//   JPEG converted to JPEG under "keep both" lands under its free numbered name).
// - Every temporary folder is removed when its row's work ends, whatever the outcome.
// - A source whose name is not valid UTF-8 cannot be handed to the engine by name: it is staged under a text name in
//   a private folder beside it (hard link, else copy), run there, and what the engine wrote is placed at its
//   destination by the name's bytes, in every output mode (a copy, in place, into a folder, a conversion).
// - The batch run works through the items one after the other off the UI thread (BatchRun::startOneByOne) and
//   stops before the next one once it is cancelled; an item's work never touches the UI.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>

#include "batch/file_item.h"
#include "mirror_types.h"
#include "seams/engine_api.h"

namespace zendrel::app {

// One row's work in a route that handles its rows one after the other (this one and the platform codec route). The
// work runs off the UI thread with a handle of its own: cancelling it stops the engine runs the work makes for the
// row (and the work itself at its next look), so that a cancel reaches a file already running.
struct RouteItem {
  QByteArray source;  // the row's source as the result names it, in bytes
  std::function<zendrel::FileResult(const JobHandleRef& handle)> work;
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
    bool replaces = false;  // the destination may be a file already there, which the result replaces
  };

  // Names the outputs of the rows (UI thread). Without a target the rows are optimised into `intoFolder` (rows
  // are left out when it is empty) under a free name, or, for a row whose folder that is, as its "-min" copy: a free
  // "-min" name when keeping both, else the "-min" name, replacing a file there as a keep-copy batch does; with one
  // they are converted into `convertFolder`, or beside their sources when it is empty. Every destination is reserved
  // and recorded in `outputPaths` under the row's id.
  [[nodiscard]] static QList<Work> nameOutputs(const QList<Row>& rows, std::optional<zendrel::Format> target,
                                               const QString& convertFolder, const QString& intoFolder,
                                               zendrel::CollisionPolicy collision, QSet<QString>& reserved,
                                               QHash<QString, QString>& outputPaths);

  // The functions below that run the engine take the handle that cancels their run (none: one of their own, which
  // nothing cancels).
  //
  // One source converted to `target` and placed at `destination`. Blocks; never call it on the UI thread.
  [[nodiscard]] static zendrel::FileResult convertItem(EngineApi& engine, const QString& source,
                                                       const QString& destination, zendrel::Format target,
                                                       const zendrel::Profile& profile, bool tempNextToSource,
                                                       const JobHandleRef& handle = {});
  // One source optimised and, when the engine wrote a smaller file, moved to the free name `destination` (with
  // `replaces`, placed at `destination` over a file there).
  [[nodiscard]] static zendrel::FileResult compressItemIntoFreeName(EngineApi& engine, const QString& source,
                                                                    const QString& destination,
                                                                    const zendrel::Profile& profile,
                                                                    bool replaces = false,
                                                                    const JobHandleRef& handle = {});
  // One single-file engine batch (one thread, overwrite); none when the engine reported nothing for the file.
  [[nodiscard]] static std::optional<zendrel::FileResult> coreRunOne(EngineApi& engine, const std::string& path,
                                                                     const zendrel::OutputMode& output,
                                                                     const zendrel::Profile& profile,
                                                                     const JobHandleRef& handle = {});

  // The destination of a source whose name is not valid UTF-8, by its bytes: nativeCandidate(), or with keep-both
  // the first free numbered name from it (<stem>-min1, <stem>1, ...; in place the source itself), reserved in
  // `reserved`.
  [[nodiscard]] static QByteArray nativeDestination(const FileItem& row, const zendrel::OutputMode& output,
                                                    const QString& convertFolder, zendrel::CollisionPolicy collision,
                                                    QSet<QByteArray>& reserved);
  // How such a source is staged: by a hard link where the file system allows one (quick, but it changes the
  // source's change time, twice), else by a copy; or always by a copy, which leaves the source's metadata as it was
  // (a watched file's signature must not change under its own job).
  enum class Staging { LinkOrCopy, Copy };
  // Runs the engine on such a source staged under a text name, then places what it wrote at `destination`. The
  // result names the source as `reportedPath`. Blocks; never call it on the UI thread.
  [[nodiscard]] static zendrel::FileResult runUnderTextName(
      EngineApi& engine, const QByteArray& source, const QByteArray& destination, const zendrel::OutputMode& output,
      const zendrel::Profile& profile, const std::string& reportedPath, Staging staging = Staging::LinkOrCopy,
      const JobHandleRef& handle = {});

  // The items of a named work list: conversion when `target` is set, else optimisation into free names.
  [[nodiscard]] static QList<RouteItem> items(EngineApi& engine, const QList<Work>& work,
                                              std::optional<zendrel::Format> target, const zendrel::Profile& profile,
                                              bool tempNextToSource);
};

}  // namespace zendrel::app
