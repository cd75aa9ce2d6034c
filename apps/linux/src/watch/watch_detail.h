#pragma once
// The outcome line of a processed watched file, as its folder's activity log shows it after the file name:
// "Error: <text>" with the engine's own text, "−<percent>% · <size before> → <size after>" for a file made smaller,
// else "Already optimal".

#include <QString>

#include "mirror_types.h"

namespace zendrel::app {

[[nodiscard]] QString watchDetailText(const zendrel::FileResult& result);

}  // namespace zendrel::app
