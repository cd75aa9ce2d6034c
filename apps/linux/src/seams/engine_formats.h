#pragma once
// The engine's formats as the application names them: the display name of the conversion sheet and of captions,
// and the extension the engine gives a converted file (its convert step names outputs by the same table, so the
// application's predictions of converted names hold).

#include <QString>

#include "mirror_types.h"

namespace zendrel::app {

// "JPEG", "PNG", ..., "JPEG XL" for jxl, "IMG" for unknown.
[[nodiscard]] QString formatDisplay(zendrel::Format format);
// "jpg", "png", ..., "tiff", ...; "img" for unknown.
[[nodiscard]] QString formatFileExtension(zendrel::Format format);

}  // namespace zendrel::app
