/*
 * Supplies the About texts and links from values fixed at build time, which is why nothing here
 * signals a change. The version line and the credits each have a static form that C++ can call
 * without an object, and a member form built on it that QML reads as a property.
 */
#include "shell/about_info.h"

#include <QVariantMap>

#include "zendrel_version.h"

namespace zendrel::app {

AboutInfo::AboutInfo(QObject* parent) : QObject(parent) {}

QString AboutInfo::versionText(const QString& version, const QString& build) {
  // The two-string arg() fills both places in one pass, so a version that itself held "%2" would
  // stay as written. An empty version with build "7" gives "v1.0.0 · build 7".
  return QStringLiteral("v%1 · build %2")
      .arg(version.isEmpty() ? QStringLiteral("1.0.0") : version, build.isEmpty() ? QStringLiteral("1") : build);
}

QString AboutInfo::versionText() const {
  return versionText(QStringLiteral(ZENDREL_VERSION_STRING), QStringLiteral(ZENDREL_BUILD_NUMBER));
}

// The libraries linked into the program and its engine, by what they do here; licences as their authors state them
// (several are copyleft, which the program's own licensing must respect).
const std::vector<Credit>& AboutInfo::credits() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid. creditsData() passes the rows on in this order.
  static const std::vector<Credit> list{
      {QStringLiteral("Qt"), QStringLiteral("LGPL-3.0")},
      {QStringLiteral("libjpeg-turbo · jpegtran"), QStringLiteral("BSD-3-Clause / IJG / Zlib")},
      {QStringLiteral("libspng · libpng"), QStringLiteral("BSD-2-Clause / libpng-2.0")},
      {QStringLiteral("libdeflate · Zopfli"), QStringLiteral("MIT / Apache-2.0")},
      {QStringLiteral("giflib"), QStringLiteral("MIT")},
      {QStringLiteral("libwebp"), QStringLiteral("BSD-3-Clause")},
      {QStringLiteral("libavif + AV1 codecs (AVIF)"), QStringLiteral("BSD-2-Clause / BSD-3-Clause")},
      {QStringLiteral("libjxl (JPEG XL)"), QStringLiteral("BSD-3-Clause")},
      {QStringLiteral("libtiff"), QStringLiteral("libtiff")},
      {QStringLiteral("pugixml (SVG)"), QStringLiteral("MIT")},
      {QStringLiteral("nlohmann/json"), QStringLiteral("MIT")},
      {QStringLiteral("libheif · libde265 (HEIC)"), QStringLiteral("LGPL-3.0")},
      {QStringLiteral("x265 (HEIC)"), QStringLiteral("GPL-2.0-or-later")},
      {QStringLiteral("LibRaw (RAW)"), QStringLiteral("LGPL-2.1 / CDDL-1.0")},
      {QStringLiteral("Exiv2"), QStringLiteral("GPL-2.0-or-later")},
  };
  return list;
}

QVariantList AboutInfo::creditsData() const {
  QVariantList rows;
  for (const Credit& credit : credits()) {
    // QML looks the values up by these two key names, so a renamed key must be renamed there too.
    rows.append(QVariantMap{{QStringLiteral("name"), credit.name}, {QStringLiteral("licence"), credit.licence}});
  }
  return rows;
}

QUrl AboutInfo::websiteUrl() const { return QUrl(QStringLiteral("https://zendrel.org/")); }

QUrl AboutInfo::privacyUrl() const { return QUrl(QStringLiteral("https://zendrel.org/privacy")); }

QUrl AboutInfo::supportUrl() const { return QUrl(QStringLiteral("mailto:support@zendrel.org?subject=Zendrel")); }

}  // namespace zendrel::app
