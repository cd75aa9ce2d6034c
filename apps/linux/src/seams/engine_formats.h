#pragma once
// The one table of format names: for each of the engine's formats its display name (the conversion sheet, captions,
// the profile editor's tabs, the program's own error sentences), the short tag the rows and tiles carry ("JXL" where
// the display name is "JPEG XL"), the extension the engine gives a converted file (its convert step names outputs
// by the same table, so the application's predictions of converted names hold), and the other words that name it
// ("jpeg", "heif", "tif"). Every place that names a format reads it here.

#include <QString>

#include <optional>

#include "mirror_types.h"

namespace zendrel::app {

// "JPEG", "PNG", ..., "JPEG XL" for jxl, "IMG" for unknown.
[[nodiscard]] QString formatDisplay(zendrel::Format format);
// "JPEG", "PNG", ..., "JXL" for jxl, "IMG" for unknown.
[[nodiscard]] QString formatLabel(zendrel::Format format);
// "jpg", "png", ..., "tiff", ...; "img" for unknown.
[[nodiscard]] QString formatFileExtension(zendrel::Format format);
// The format a word names, compared lower-cased: its extension ("jpg", "tiff"), another of its words ("jpeg",
// "tif", "heif"), or the engine's own name of it ("Jxl", "WebP"). nullopt for any other word ("unknown" included).
[[nodiscard]] std::optional<zendrel::Format> formatNamed(const QString& word);
// The format whose short tag is `label`, exactly ("JXL"); nullopt for any other text, "IMG" included.
[[nodiscard]] std::optional<zendrel::Format> formatOfLabel(const QString& label);

}  // namespace zendrel::app
