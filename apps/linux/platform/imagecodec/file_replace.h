#pragma once
// Writing a file so that it replaces any file of that name only once it is complete: the content goes to a
// hidden staging file beside the destination (a dot, the destination's name, a dot, a UUID and ".tmp"),
// which is flushed to disk and renamed over the destination. Whatever fails on the way, an existing destination
// is left as it was and the staging file is removed.
//
// A replaced file keeps its permission bits; a new one gets those of any freshly created file.

#include <QByteArray>

#include "platform/files/file_path.h"

namespace zendrel::app {

[[nodiscard]] bool writeFileReplacing(const FilePath& destination, const QByteArray& bytes);
// The content of the file at `source` (read to its end; not a FIFO or device).
[[nodiscard]] bool copyFileReplacing(const FilePath& source, const FilePath& destination);

}  // namespace zendrel::app
