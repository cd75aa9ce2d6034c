#pragma once
// The temporary-folder route: rows whose output needs a name the engine cannot give (conversions into a chosen
// folder; conversions and folder outputs that keep both while their name is taken or predicted twice), and every
// row the engine cannot be handed by
// name (a path that is not valid UTF-8, in any folder of it, or an output folder whose path is not). Each row gets its
// destination first; then the engine runs on one file at a time, off the UI thread, inside a private temporary
// folder, and the result moves to that name, by the name's bytes.
//
// Rules a reader might get wrong:
// - A destination that exists is only ever replaced by a rename from a staged name beside it, and only when the batch
//   replaces files (overwrite, in place); a free name picked under "keep both" is never written over, whatever
//   appeared there meanwhile. The source is never touched (a staged source is a hard link or a copy, removed with the
//   temporary folder).
// - The engine is handed text paths only: a source is staged under a text name ("source", with its extension when an
//   optimised file's output is named after it) in a temporary folder whose own path is text (file_ops.h's
//   TempFolder), when its path is not text, and always for a conversion.
// - A converted file is never placed as a hard link of its source: the staged source has no extension, so the
//   engine always writes its conversion as a new file beside it, even into the format the source already has (a
//   JPEG converted to JPEG under "keep both" lands under its free numbered name).
// - Every temporary folder is in the user's temporary directory, never beside the source, and is removed when its
//   row's work ends, whatever the outcome; one left by a killed process is removed later (TempFolder). What comes
//   back from another file system reaches its destination through a staging file beside it (file_ops.h).
// - The batch run works through the items one after the other off the UI thread (BatchRun::startOneByOne) and
//   stops before the next one once it is cancelled; an item's work never touches the UI.

#include <QList>
#include <QSet>
#include <QUuid>

#include <functional>
#include <optional>
#include <string>

#include "batch/file_item.h"
#include "mirror_types.h"
#include "platform/files/file_path.h"
#include "seams/engine_api.h"

namespace zendrel::app {

// One row's work in a route that handles its rows one after the other (this one and the platform codec route). The
// work runs off the UI thread with a handle of its own: cancelling it stops the engine runs the work makes for the
// row (and the work itself at its next look), so that a cancel reaches a file already running.
struct RouteItem {
  FilePath source;  // the row's source, as its result names it
  std::function<zendrel::FileResult(const JobHandleRef& handle)> work;
};

class TempFolderRoute {
 public:
  // One row, named: the source and where its result goes.
  struct Work {
    QUuid row;
    FilePath source;
    FilePath destination;
    // The destination may be written over (the batch replaces files); false for a free name picked to keep both.
    bool replaces = true;
  };

  // Names the outputs of the rows by the batch's mode (`convertFolder`: a conversion's folder, none beside each
  // source): in place the source itself; otherwise the output's plain name, or with keep-both its first free
  // numbered name (but for a name that is the source itself, which runOne() refuses). Every destination is reserved
  // in `reserved`.
  [[nodiscard]] static QList<Work> nameOutputs(const QList<FileItem>& rows, const zendrel::OutputMode& output,
                                               const std::optional<FilePath>& convertFolder,
                                               zendrel::CollisionPolicy collision, QSet<FilePath>& reserved);

  // How a source is staged: by a hard link where the temporary directory is on the source's file system (quick, but
  // it changes the source's change time, twice), else by a copy; or always by a copy, which leaves the source's
  // metadata as it was (a watched file's signature must not change under its own job).
  enum class Staging { LinkOrCopy, Copy };

  // One row: the engine runs on the source (staged when it must be, see the banner) in a private temporary folder,
  // and what it wrote is placed at `work.destination`. The result names the source by its bytes. A cancelled
  // `handle` stops the engine run (none: nothing cancels it). Blocks; never call it on the UI thread.
  [[nodiscard]] static zendrel::FileResult runOne(EngineApi& engine, const Work& work,
                                                  const zendrel::OutputMode& output, const zendrel::Profile& profile,
                                                  Staging staging = Staging::LinkOrCopy,
                                                  const JobHandleRef& handle = {});

  // One single-file engine batch (one thread, overwrite); none when the engine reported nothing for the file.
  [[nodiscard]] static std::optional<zendrel::FileResult> coreRunOne(EngineApi& engine, const std::string& path,
                                                                     const zendrel::OutputMode& output,
                                                                     const zendrel::Profile& profile,
                                                                     const JobHandleRef& handle = {});

  // The items of a named work list.
  [[nodiscard]] static QList<RouteItem> items(EngineApi& engine, const QList<Work>& work,
                                              const zendrel::OutputMode& output, const zendrel::Profile& profile);
};

}  // namespace zendrel::app
