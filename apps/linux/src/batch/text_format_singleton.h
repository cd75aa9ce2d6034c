#pragma once
// The byte and percentage texts for QML: TextFormat.bytes(n), TextFormat.percent(before, after). QML numbers are
// doubles: negative, fractional or non-finite sizes are taken as the nearest whole count from 0 up.

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace zendrel::app {

class TextFormat : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  explicit TextFormat(QObject* parent = nullptr) : QObject(parent) {}

  Q_INVOKABLE QString bytes(double count) const;
  Q_INVOKABLE QString percent(double before, double after) const;

  [[nodiscard]] static quint64 byteCount(double value);
};

}  // namespace zendrel::app
