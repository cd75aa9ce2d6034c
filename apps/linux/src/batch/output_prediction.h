#pragma once
// Where a row's output will be written, worked out before the batch runs: to count outputs that already exist, to
// pick the files a conversion will replace, to send rows that need a free numbered name through the temporary
// folder, and to record each row's output path when the batch starts. Only paths are computed here: nothing on
// disk is created, and only platformInput(), the free-name rules and landsOnSource() look at the disk.
//
// Each rule is written once, over the file system's bytes (file_path.h): a name that is not valid UTF-8 gets its
// output by the same rule as any other, and its output's name keeps its bytes.
//
// HEIC/HEIF and camera RAW inputs go through the platform codecs, which write HEIC; their predictions carry the
// extension "heic". A "-min" copy of such an input that is not .heic itself is written as <stem>.heic beside it,
// so that is its prediction too (an existing file of that name is reported before the batch replaces it).

#include <QSet>

#include <functional>
#include <optional>

#include "batch/file_item.h"
#include "mirror_types.h"
#include "platform/files/file_path.h"

namespace zendrel::app {

enum class PlatformInput { None, Raw, Heic };

// RAW first, then HEIC: by the file's extension, else by its content type.
[[nodiscard]] PlatformInput platformInput(const FilePath& path);

// The folder of an intoFolder mode (the folder's bytes travel in the mode's text).
[[nodiscard]] FilePath folderOfMode(const zendrel::OutputMode& mode);
// The mode that writes into `folder`.
[[nodiscard]] zendrel::OutputMode intoFolderMode(const FilePath& folder);

// Where `source`'s output goes by the output mode alone, before any numbering: in place the source itself; a copy
// <folder>/<stem><suffix>.<ext> (<stem><suffix> without an extension); into a folder <folder>/<name>; converted
// <conversion folder, or the source's own>/<stem>.<target's extension>.
[[nodiscard]] FilePath plainOutput(const FilePath& source, const zendrel::OutputMode& mode,
                                   const std::optional<FilePath>& convertFolder = std::nullopt);

// <folder>/<stem>-min.<ext>, or <stem>-min without an extension.
[[nodiscard]] std::optional<FilePath> suffixedCandidate(const FileItem& row);
// <folder>/<file name>; none when that is the source itself (the folder is the source's own, by whatever path: the
// engine refuses such a file, so it has no output). A platform input's is its HEIC (<stem>.heic, or its own name
// when it is .heic already), and its "-min" copy when that would be its own file.
[[nodiscard]] std::optional<FilePath> folderCandidate(const FileItem& row, const FilePath& folder);
// In place: the file written for `row` when that is not its source (a HEIF or camera RAW input's <stem>.heic beside
// it, as the platform route names it); none for every other row.
[[nodiscard]] std::optional<FilePath> inPlaceCandidate(const FileItem& row);
// <conversion folder, or the source's folder when none>/<stem>.<target's extension>.
[[nodiscard]] FilePath conversionCandidate(const FileItem& row, zendrel::Format target,
                                           const std::optional<FilePath>& convertFolder);

// Whether `output`, where a conversion of `source` would be written, is that source itself: the same path, or one
// that resolves to it. A file is never converted onto itself (the engine refuses it, and so does every route): such
// an output is no other file to replace.
[[nodiscard]] bool landsOnSource(const FilePath& source, const FilePath& output);

// The free-name rule: `wanted`, else <stem>1.<ext>, <stem>2.<ext>, ... in its folder (<stem>1 without an
// extension, "a." gives "a1."): the first name `taken` does not hold.
[[nodiscard]] FilePath firstFreeName(const FilePath& wanted, const std::function<bool(const FilePath&)>& taken);

// The first free name from `wanted` when the program itself numbers an output (folder outputs and conversions by
// the temporary-folder and platform routes, and every output of a name that is not text): skipping names that exist
// (a dangling link too) and names in `reserved`; the chosen path is reserved.
[[nodiscard]] FilePath freeOutputPath(const FilePath& wanted, QSet<FilePath>& reserved);

// The path an engine batch writes `source`'s result to, from the batch's own output mode (never the window's current
// choice, which may change while the batch runs). With keep-both, a "-min" copy whose plain name exists (or is in
// `taken`) gets the first free numbered name, as the engine picks it (through links: a dangling link is free); the
// file that was there is never recorded as this row's output. The chosen path is added to `taken`, so rows of one
// batch do not share a numbered name.
[[nodiscard]] FilePath expectedEngineOutput(const FilePath& source, const zendrel::OutputMode& mode,
                                            zendrel::CollisionPolicy collision, QSet<FilePath>& taken);

}  // namespace zendrel::app
