#include "convert/convert_text.h"

#include <QDir>
#include <QFileInfo>
#include <QVariantMap>
#include <algorithm>

namespace zendrel::app {

namespace {

struct TargetInfo {
  zendrel::Format format;
  const char* display;
  const char* extension;
};

constexpr TargetInfo kTargets[] = {
    {zendrel::Format::png, "PNG", "png"},    {zendrel::Format::jpeg, "JPEG", "jpg"},
    {zendrel::Format::webP, "WebP", "webp"}, {zendrel::Format::avif, "AVIF", "avif"},
    {zendrel::Format::heic, "HEIC", "heic"}, {zendrel::Format::jxl, "JPEG XL", "jxl"},
};

const TargetInfo* find(int format) {
  const auto* it = std::find_if(std::begin(kTargets), std::end(kTargets),
                                [format](const TargetInfo& t) { return static_cast<int>(t.format) == format; });
  return it == std::end(kTargets) ? nullptr : it;
}

}  // namespace

const std::vector<zendrel::Format>& convertTargets() {
  static const std::vector<zendrel::Format> targets = [] {
    std::vector<zendrel::Format> list;
    for (const TargetInfo& t : kTargets) list.push_back(t.format);
    return list;
  }();
  return targets;
}

bool convertIsLossless(zendrel::Format format) {
  return format == zendrel::Format::png || format == zendrel::Format::gif || format == zendrel::Format::webP ||
         format == zendrel::Format::svg;
}

}  // namespace zendrel::app

QVariantList ConvertText::targets() const {
  QVariantList list;
  for (const zendrel::Format format : zendrel::app::convertTargets()) {
    const int number = static_cast<int>(format);
    const auto* info = zendrel::app::find(number);
    list << QVariantMap{{QStringLiteral("format"), number},
                        {QStringLiteral("display"), QString::fromLatin1(info->display)},
                        {QStringLiteral("extension"), QString::fromLatin1(info->extension)},
                        {QStringLiteral("label"), targetLabel(number)},
                        {QStringLiteral("lossless"), zendrel::app::convertIsLossless(format)}};
  }
  return list;
}

QString ConvertText::namePattern(int format) const {
  const auto* info = zendrel::app::find(format);
  return info ? QStringLiteral("{name}.") + QString::fromLatin1(info->extension) : QString();
}

QString ConvertText::targetLabel(int format) const {
  const auto* info = zendrel::app::find(format);
  return info ? QString::fromLatin1(info->extension).toUpper() : QString();
}

bool ConvertText::isLossless(int format) const {
  return format >= 0 && format <= static_cast<int>(zendrel::Format::unknown) &&
         zendrel::app::convertIsLossless(static_cast<zendrel::Format>(format));
}

QString ConvertText::lossText(int format) const {
  return isLossless(format) ? tr("Lossless available") : tr("Lossy re-encode");
}

QString ConvertText::countText(int count) const {
  if (count <= 0) return tr("No images");
  if (count == 1) return tr("1 image");
  //: Number of files listed for conversion (2 or more).
  return tr("%n images", nullptr, count);
}

QString ConvertText::buttonTitle(int count) const {
  if (count <= 0) return tr("Convert");
  if (count == 1) return tr("Convert 1 image");
  //: The conversion sheet's button; %n is the number of files (2 or more).
  return tr("Convert %n images", nullptr, count);
}

bool ConvertText::savesInFolder(const QString& output, bool folderUsable) const {
  return output == QLatin1String("folder") && folderUsable;
}

QString ConvertText::destination(const QString& output, bool folderUsable, const QString& folderName) const {
  //: %1 is the output folder's name.
  if (savesInFolder(output, folderUsable) && !folderName.isEmpty()) return tr("Saved in “%1”").arg(folderName);
  return tr("Saved next to each original");
}

QString ConvertText::folderName(const QUrl& folder) const {
  if (!folder.isLocalFile()) return {};
  return QFileInfo(QDir::cleanPath(folder.toLocalFile())).fileName();
}

QString ConvertText::folderUnavailableReason(const QString& output, bool folderUsable,
                                             const QString& folderName) const {
  if (output != QLatin1String("folder") || folderUsable) return {};
  if (folderName.isEmpty()) return tr("The output folder isn’t available.");
  //: %1 is the output folder's name.
  return tr("The output folder “%1” isn’t available.").arg(folderName);
}
