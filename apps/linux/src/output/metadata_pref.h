#pragma once
// The metadata choice of written files, one to one with the engine's MetadataPolicy, with its texts. Stored as its
// raw value under "zr.pref.output.metadata"; exactly the four raw values are accepted back.

#include <QList>
#include <QString>

#include <optional>

#include "mirror_types.h"

namespace zendrel::app {

enum class MetadataPref { StripAll, KeepColor, KeepCopyright, KeepAll };

[[nodiscard]] QList<MetadataPref> allMetadataPrefs();
[[nodiscard]] QString rawValue(MetadataPref value);
[[nodiscard]] std::optional<MetadataPref> metadataPrefFromRawValue(const QString& text);
[[nodiscard]] zendrel::MetadataPolicy metadataPolicy(MetadataPref value);

// Localised texts: the choice's title and detail (settings), its summary (the output summary) and the short text
// of the toolbar's output chip.
[[nodiscard]] QString title(MetadataPref value);
[[nodiscard]] QString detail(MetadataPref value);
[[nodiscard]] QString summary(MetadataPref value);
[[nodiscard]] QString chipText(MetadataPref value);

}  // namespace zendrel::app
