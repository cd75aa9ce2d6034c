#pragma once
// Whether a profile encodes lossily, as the empty state's first pill says it: the lossy switch of the PNG, JPEG,
// GIF or WebP section, whatever those formats' actions are (a format set to be ignored still counts); the AVIF
// section's switch does not count.

#include <QtQml/qqmlregistration.h>

#include <QObject>

#include "mirror_types.h"

namespace zendrel::app {

bool profileIsLossy(const zendrel::Profile& profile);

}  // namespace zendrel::app

class ProfileMode : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  explicit ProfileMode(QObject* parent = nullptr) : QObject(parent) {}

  // For the selected profile of a MainViewModel; false for anything else.
  Q_INVOKABLE bool selectedIsLossy(QObject* model) const;
};
