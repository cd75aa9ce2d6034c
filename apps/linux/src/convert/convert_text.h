#pragma once
// The conversion sheet's choices and texts: the six target formats with their chip names, extensions and whether
// a lossless encoding is available, the counted titles, and where the converted files will go. A folder that
// cannot be used does not block the conversion: the files then go next to their originals, and the sheet says why.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantList>
#include <vector>

#include "mirror_types.h"

namespace zendrel::app {

// png, jpeg, webP, avif, heic, jxl: the formats offered, in the order shown.
const std::vector<zendrel::Format>& convertTargets();
bool convertIsLossless(zendrel::Format format);

}  // namespace zendrel::app

class ConvertText : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

  // [{ format: engine format case number, display: "JPEG XL", extension: "jxl", label: "JXL", lossless: bool }]
  Q_PROPERTY(QVariantList targets READ targets CONSTANT FINAL)
  // The target selected when the sheet opens.
  Q_PROPERTY(int initialTarget READ initialTarget CONSTANT FINAL)

 public:
  explicit ConvertText(QObject* parent = nullptr) : QObject(parent) {}

  QVariantList targets() const;
  int initialTarget() const { return static_cast<int>(zendrel::Format::webP); }

  Q_INVOKABLE QString namePattern(int format) const;
  Q_INVOKABLE QString targetLabel(int format) const;
  Q_INVOKABLE bool isLossless(int format) const;
  Q_INVOKABLE QString lossText(int format) const;
  Q_INVOKABLE QString countText(int count) const;
  Q_INVOKABLE QString buttonTitle(int count) const;
  // Whether the files go into the chosen folder: the output is "folder" and the folder is usable.
  Q_INVOKABLE bool savesInFolder(const QString& output, bool folderUsable) const;
  // "Saved in “Exports”" or "Saved next to each original"; folderName is empty when no folder is stored.
  Q_INVOKABLE QString destination(const QString& output, bool folderUsable, const QString& folderName) const;
  // The last component of the folder's path; empty for no folder.
  Q_INVOKABLE QString folderName(const QUrl& folder) const;
  // Why the folder is not used, or empty when nothing needs saying.
  Q_INVOKABLE QString folderUnavailableReason(const QString& output, bool folderUsable,
                                              const QString& folderName) const;
};
