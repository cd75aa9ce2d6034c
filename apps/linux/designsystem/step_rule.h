#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

#include <cstdint>

class QJSEngine;
class QQmlEngine;

namespace zendrel::design {

// One click of a stepper. Only the bound on the side of the move is applied, so a value that the caller put
// outside the range moves back towards it by a step at a time on the other button. Saturates instead of
// overflowing.
std::int64_t stepDown(std::int64_t value, std::int64_t lower, std::int64_t step);
std::int64_t stepUp(std::int64_t value, std::int64_t upper, std::int64_t step);

}  // namespace zendrel::design

// The stepper's rule for QML.
class VellStepRule : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  explicit VellStepRule(QObject* parent = nullptr) : QObject(parent) {}

  Q_INVOKABLE double down(double value, double lower, double step) const;
  Q_INVOKABLE double up(double value, double upper, double step) const;
};
