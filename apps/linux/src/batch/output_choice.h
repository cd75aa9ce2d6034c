#pragma once
// Where the next batch writes: a "-min" copy beside each source, the source replaced in place, or a file of the
// same name in the chosen output folder. Stored and published as "keepCopy", "overwrite" and "folder".

#include <QString>

#include <optional>

namespace zendrel::app {

enum class OutputChoice { KeepCopy, Overwrite, Folder };

[[nodiscard]] QString outputChoiceText(OutputChoice choice);
// Exactly the three texts, case-sensitive; anything else is nullopt (callers decide their own default).
[[nodiscard]] std::optional<OutputChoice> outputChoiceFromText(const QString& text);

}  // namespace zendrel::app
