#pragma once
// The two colours of a file's format tile (top-leading to bottom-trailing), shared by the results rows and the
// conversion sheet. Formats are named by their short label ("JPEG", "WebP", "IMG"...), as the rows carry them;
// a label the table does not know takes the grey pair, like "IMG". The list model publishes the pair as each row's
// tintFirst and tintSecond roles.

#include <QColor>
#include <QString>
#include <utility>

namespace zendrel::app {

std::pair<QColor, QColor> formatTint(const QString& formatLabel);

}  // namespace zendrel::app
