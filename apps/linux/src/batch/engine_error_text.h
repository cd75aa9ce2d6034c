#pragma once
// What a failed file shows: the engine's error texts are English and name its own command line ("--out-dir"), so
// each one the engine is known to give is shown as the program's own sentence, in the user's language, saying what
// can be done. The engine's text itself stays in the log and in the row's tooltip.
//
// Rules a reader might get wrong:
// - Texts are recognised by their stable beginnings, in one table, in order: the first entry whose beginning the
//   text starts with decides (so "could not write: output path equals the source file" comes before "could not
//   write: "). The few that begin with the name they are about are known by their ending. A text no entry knows is
//   shown as it is.
// - The routes of the application that refuse a file the way the engine does give the engine's very text (the
//   constants of JobRecipe), so the table turns them into the same sentence.
// - Texts that are already the program's own (the platform route's "Could not read the image.") match nothing and
//   stay as they are.

#include <QString>

#include "platform/files/file_path.h"

namespace zendrel::app {

// The sentence a row shows for the engine's error `engineText`, translated; `engineText` itself when no entry of
// the table knows it.
[[nodiscard]] QString userErrorText(const QString& engineText);

// One line of the ingest log naming the file and the engine's text of its failure.
void logFileError(const FilePath& path, const QString& engineText);

}  // namespace zendrel::app
