#pragma once
// The conversion sheet's choice and what it says about it: the six target formats with their chip names,
// extensions and whether a lossless encoding is available, the chosen target, the counted titles, and where the
// converted files will go. A folder that cannot be used does not block the conversion: the files then go next to
// their originals, and the sheet says why. The sheet binds its inputs (the row count, the output mode, the
// folder and whether it is usable) and reads the texts, which notify whenever an input or the target changes.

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

// The texts by the engine format's case number; a number that is not an offered target names nothing.
[[nodiscard]] QString convertNamePattern(int format);
[[nodiscard]] QString convertTargetLabel(int format);
[[nodiscard]] bool convertTargetIsLossless(int format);
[[nodiscard]] QString convertLossText(int format);
[[nodiscard]] QString convertCountText(int count);
[[nodiscard]] QString convertButtonTitle(int count);
// Whether the files go into the chosen folder: the output is "folder" and the folder is usable.
[[nodiscard]] bool convertSavesInFolder(const QString& output, bool folderUsable);
// "Saved in “Exports”" or "Saved next to each original"; folderName is empty when no folder is stored.
[[nodiscard]] QString convertDestination(const QString& output, bool folderUsable, const QString& folderName);
// The last component of the folder's path; empty for no folder.
[[nodiscard]] QString convertFolderName(const QUrl& folder);
// Why the folder is not used, or empty when nothing needs saying.
[[nodiscard]] QString convertFolderUnavailableReason(const QString& output, bool folderUsable,
                                                     const QString& folderName);

class ConvertChoice : public QObject {
  Q_OBJECT
  QML_ELEMENT

  // [{ format: engine format case number, display: "JPEG XL", extension: "jxl", label: "JXL", lossless: bool }]
  Q_PROPERTY(QVariantList targets READ targets CONSTANT FINAL)
  // The engine format's case number; WebP when the sheet opens.
  Q_PROPERTY(int target READ target WRITE setTarget NOTIFY changed FINAL)
  Q_PROPERTY(int count READ count WRITE setCount NOTIFY changed FINAL)
  Q_PROPERTY(QString output READ output WRITE setOutput NOTIFY changed FINAL)
  Q_PROPERTY(bool folderUsable READ folderUsable WRITE setFolderUsable NOTIFY changed FINAL)
  Q_PROPERTY(QUrl folderUrl READ folderUrl WRITE setFolderUrl NOTIFY changed FINAL)

  Q_PROPERTY(QString targetLabel READ targetLabel NOTIFY changed FINAL)
  Q_PROPERTY(QString namePattern READ namePattern NOTIFY changed FINAL)
  Q_PROPERTY(bool lossless READ lossless NOTIFY changed FINAL)
  Q_PROPERTY(QString lossText READ lossText NOTIFY changed FINAL)
  Q_PROPERTY(QString countText READ countText NOTIFY changed FINAL)
  Q_PROPERTY(QString buttonTitle READ buttonTitle NOTIFY changed FINAL)
  Q_PROPERTY(bool savesInFolder READ savesInFolder NOTIFY changed FINAL)
  Q_PROPERTY(QString destination READ destination NOTIFY changed FINAL)
  Q_PROPERTY(QString folderUnavailableReason READ folderUnavailableReason NOTIFY changed FINAL)

 public:
  explicit ConvertChoice(QObject* parent = nullptr) : QObject(parent) {}

  [[nodiscard]] static QVariantList targets();
  [[nodiscard]] int target() const { return m_target; }
  void setTarget(int target);
  [[nodiscard]] int count() const { return m_count; }
  void setCount(int count);
  [[nodiscard]] QString output() const { return m_output; }
  void setOutput(const QString& output);
  [[nodiscard]] bool folderUsable() const { return m_folderUsable; }
  void setFolderUsable(bool usable);
  [[nodiscard]] QUrl folderUrl() const { return m_folderUrl; }
  void setFolderUrl(const QUrl& folder);

  [[nodiscard]] QString targetLabel() const { return convertTargetLabel(m_target); }
  [[nodiscard]] QString namePattern() const { return convertNamePattern(m_target); }
  [[nodiscard]] bool lossless() const { return convertTargetIsLossless(m_target); }
  [[nodiscard]] QString lossText() const { return convertLossText(m_target); }
  [[nodiscard]] QString countText() const { return convertCountText(m_count); }
  [[nodiscard]] QString buttonTitle() const { return convertButtonTitle(m_count); }
  [[nodiscard]] bool savesInFolder() const { return convertSavesInFolder(m_output, m_folderUsable); }
  [[nodiscard]] QString destination() const {
    return convertDestination(m_output, m_folderUsable, convertFolderName(m_folderUrl));
  }
  [[nodiscard]] QString folderUnavailableReason() const {
    return convertFolderUnavailableReason(m_output, m_folderUsable, convertFolderName(m_folderUrl));
  }

 signals:
  void changed();

 private:
  int m_target = static_cast<int>(zendrel::Format::webP);
  int m_count = 0;
  QString m_output = QStringLiteral("keepCopy");
  bool m_folderUsable = false;
  QUrl m_folderUrl;
};

}  // namespace zendrel::app
