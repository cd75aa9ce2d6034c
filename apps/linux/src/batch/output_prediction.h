#pragma once
// Where a row's output will be written, worked out before the batch runs: to count outputs that already exist, to
// pick the files a conversion will replace, to send rows that need a free numbered name through the temporary
// folder, and to record each row's output path when the batch starts. Only paths are computed here: nothing on
// disk is created, and only platformInput() and expectedEngineOutput() look at the disk.
//
// HEIC/HEIF and camera RAW inputs go through the platform codecs, which write HEIC; their predictions carry the
// extension "heic". A "-min" copy of such an input that is not .heic itself is written as <stem>.heic beside it,
// so that is its prediction too (an existing file of that name is reported before the batch replaces it).

#include <QSet>
#include <QString>

#include <optional>

#include "batch/file_item.h"
#include "mirror_types.h"

namespace zendrel::app {

enum class PlatformInput { None, Raw, Heic };

// RAW first, then HEIC: by the file's extension, else by its content type.
[[nodiscard]] PlatformInput platformInput(const QUrl& url);

// <folder>/<stem>-min.<ext>, or <stem>-min without an extension.
[[nodiscard]] std::optional<QString> suffixedCandidate(const FileItem& row);
// <folder>/<file name>, and the "-min" copy beside the source when that would be its own file. A platform input's
// is its HEIC (<stem>.heic, or its own name when it is .heic already), and its "-min" copy when that would be its own
// file.
[[nodiscard]] std::optional<QString> folderCandidate(const FileItem& row, const QString& folder);
// Whether a folder output of `row` into `folder` under its own name would be the source itself (the folder is the
// source's own, by whatever path): such a row is written as the "-min" copy beside it, as a keep-copy batch writes
// it, by every route, so that nothing is refused and nothing replaced.
[[nodiscard]] bool intoOwnFolder(const FileItem& row, const QString& folder);
// In place: the file written for `row` when that is not its source (a HEIF or camera RAW input's <stem>.heic beside
// it, as the platform route names it); none for every other row.
[[nodiscard]] std::optional<QString> inPlaceCandidate(const FileItem& row);
// <conversion folder, or the source's folder when empty>/<stem>.<target's extension>.
[[nodiscard]] QString conversionCandidate(const FileItem& row, zendrel::Format target, const QString& convertFolder);

// Whether `output`, where a conversion of `source` would be written, is that source itself: the same path, or one
// that resolves to it (both in the file system's bytes). A file is never converted onto itself (the engine refuses
// it, and so does every route): such an output is no other file to replace.
[[nodiscard]] bool landsOnSource(const QByteArray& source, const QByteArray& output);

// The output of a row whose name is not valid UTF-8, by its bytes (such a row never reaches the engine by name; the
// temporary-folder route writes it here): the "-min" copy beside it, <folder>/<name> into a folder (the "-min" copy
// into its own),
// <conversion folder or its own>/<stem>.<ext> converted; none in place (the source itself).
[[nodiscard]] std::optional<QByteArray> nativeCandidate(const FileItem& row, const zendrel::OutputMode& mode,
                                                        const QString& convertFolder);

// The first free name for `fileName` in `folder` when the program itself numbers an output (folder outputs and
// conversions by the temporary-folder and platform routes): the name, else <stem>1.<ext>, <stem>2.<ext>, ...,
// skipping names that exist (a dangling link too) and names in `reserved`; the chosen path is reserved.
[[nodiscard]] QString freeOutputPath(const QString& folder, const QString& fileName, QSet<QString>& reserved);

// The path an engine batch writes a row's result to, from the batch's own output mode (never the window's current
// choice, which may change while the batch runs). With keep-both, a "-min" copy whose plain name exists (or is in
// `taken`) gets the first free numbered name, as the engine picks it; the file that was there is never recorded
// as this row's output. The chosen path is added to `taken`, so rows of one batch do not share a numbered name.
[[nodiscard]] QString expectedEngineOutput(const FileItem& row, const zendrel::OutputMode& mode,
                                           zendrel::CollisionPolicy collision, QSet<QString>& taken);

}  // namespace zendrel::app
