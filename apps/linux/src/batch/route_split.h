#pragma once
// Which route runs each row of a batch, decided on the UI thread before any route starts:
// - the platform codec route: HEIC/HEIF and camera RAW inputs, and every conversion to HEIC;
// - the temporary-folder route: rows whose output needs a name the engine cannot give: conversions into a chosen
//   folder, and, when keeping both, conversions or folder outputs whose predicted name is taken (a file exists
//   there, or two rows of the batch predict it);
// - the engine: everything else. With "overwrite" clashes stay on the engine, which replaces existing files;
//   "-min" copies never leave it (the engine numbers them itself when keeping both). A folder output into the
//   source's own folder has no prediction and stays on the engine, which refuses it.
// Except: a row the engine cannot be handed by name (its interface carries text paths only), because its path is not
// valid UTF-8 (its name, or any folder of it) or because the output folder's is not, goes to the temporary-folder
// route, which stages it under a text name and writes its output by its bytes. The platform route reads and writes
// by bytes itself.
// A row is in exactly one list; each list keeps the rows' order.

#include <QHash>
#include <QList>
#include <QUuid>

#include <functional>
#include <optional>

#include "batch/file_item.h"
#include "mirror_types.h"
#include "platform/files/file_path.h"

namespace zendrel::app {

struct RouteSplit {
  QList<FileItem> platform;
  QList<FileItem> engine;
  QList<FileItem> tempFolder;
  // The predicted output of each row that has one (conversions not to HEIC, folder outputs), by row id.
  QHash<QUuid, FilePath> predicted;
};

// `convertFolder` is the conversion's folder (none: beside each source); it is only used with a conversion.
// `isPlatformInput` and `exists` default to the platform-input test of the predictions and a file-system test.
[[nodiscard]] RouteSplit splitRoutes(const QList<FileItem>& rows, const zendrel::OutputMode& output,
                                     zendrel::CollisionPolicy collision, const std::optional<FilePath>& convertFolder,
                                     std::function<bool(const FileItem&)> isPlatformInput = {},
                                     std::function<bool(const FilePath&)> exists = {});

}  // namespace zendrel::app
