#pragma once
// What the About sheet shows besides its fixed texts: the version line, the libraries the program is built with
// and their licences, and the three link targets. QML reads it through the singleton `AboutInfo`.

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantList>

#include <utility>
#include <vector>

namespace zendrel::app {

struct Credit {
  QString name;
  QString licence;
};

class AboutInfo : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

  Q_PROPERTY(QString versionText READ versionText CONSTANT FINAL)
  // [{name, licence}] in display order.
  Q_PROPERTY(QVariantList credits READ creditsData CONSTANT FINAL)
  Q_PROPERTY(QUrl websiteUrl READ websiteUrl CONSTANT FINAL)
  Q_PROPERTY(QUrl privacyUrl READ privacyUrl CONSTANT FINAL)
  Q_PROPERTY(QUrl supportUrl READ supportUrl CONSTANT FINAL)

 public:
  explicit AboutInfo(QObject* parent = nullptr);

  // "v<version> · build <build>", with "1.0.0" and "1" standing in for a missing version or build number.
  static QString versionText(const QString& version, const QString& build);
  // The line for this build.
  [[nodiscard]] QString versionText() const;

  static const std::vector<Credit>& credits();
  [[nodiscard]] QVariantList creditsData() const;

  [[nodiscard]] QUrl websiteUrl() const;
  [[nodiscard]] QUrl privacyUrl() const;
  // A new mail to the support address with the product name as its subject.
  [[nodiscard]] QUrl supportUrl() const;
};

}  // namespace zendrel::app
