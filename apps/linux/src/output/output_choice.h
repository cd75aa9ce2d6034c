#pragma once
// Where the next batch writes: a "-min" copy beside each source, the source replaced in place, or a file of the
// same name in the chosen output folder. Stored and published as "keepCopy", "overwrite" and "folder".
//
// A batch resolves its choice once, when it starts (the folder may turn out unusable); from then on it writes by
// that resolved output alone, never by what the window shows later.

#include <QString>

#include <optional>

#include "mirror_types.h"
#include "platform/files/file_path.h"

namespace zendrel::app {

enum class OutputChoice { KeepCopy, Overwrite, Folder };

// The output a batch was resolved to: the choice and, for a folder, its path.
struct ResolvedOutput {
  OutputChoice choice = OutputChoice::KeepCopy;
  std::optional<FilePath> folder;

  // keepCopy: keepCopyMode(); overwrite: inPlace; folder with a folder: intoFolder; else "-min" copies.
  [[nodiscard]] zendrel::OutputMode outputMode() const;
};

// A copy beside each source, named with kCopySuffix ("-min"): the mode of keep-copy batches and watched folders.
[[nodiscard]] zendrel::OutputMode keepCopyMode();

// What the collision question reports.
enum class CollisionKind { Suffix, Folder, Conversion };

[[nodiscard]] QString outputChoiceText(OutputChoice choice);
// Exactly the three texts, case-sensitive; anything else is nullopt (callers decide their own default).
[[nodiscard]] std::optional<OutputChoice> outputChoiceFromText(const QString& text);

}  // namespace zendrel::app
