#pragma once
// The two colours of a file's format tile (top-leading to bottom-trailing), shared by the results rows and the
// conversion sheet. Formats are named by their short label ("JPEG", "WebP", "IMG"...), as the rows carry them;
// a label the table does not know takes the grey pair, like "IMG".

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <utility>

namespace zendrel::app {

std::pair<QColor, QColor> formatTint(const QString& formatLabel);

}  // namespace zendrel::app

class FormatTint : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  explicit FormatTint(QObject* parent = nullptr) : QObject(parent) {}

  // [first, second] as colours.
  Q_INVOKABLE QVariantList gradient(const QString& formatLabel) const;
};
