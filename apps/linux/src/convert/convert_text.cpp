/*
 * Implements the conversion sheet's texts as methods of a stateless object: each answer depends
 * only on its arguments and the constant list of targets. The list and the lossless rule are free
 * functions in the namespace, while the class itself is global and therefore qualifies its calls
 * to them. Format methods first look a case number up among the offered targets and then derive a
 * text from its extension. The folder methods share one rule for when the folder is used, and
 * methods can be called in any order.
 */
#include <QCoreApplication>
#include "convert/convert_text.h"

#include <QDir>
#include <QFileInfo>
#include <QVariantMap>
#include <optional>

#include "seams/engine_formats.h"

namespace zendrel::app {

namespace {

// One of the offered targets, by the engine format's case number; nullopt for any other number.
std::optional<zendrel::Format> target(int format) {
  // A plain search over six entries; it also acts as the validity check, since a number that
  // matches none of them yields no format.
  for (const zendrel::Format candidate : convertTargets())
    if (static_cast<int>(candidate) == format) return candidate;
  return std::nullopt;
}

}  // namespace

// Built once, on first use, and never changed afterwards, so the returned reference stays valid
// for callers that iterate over it.
const std::vector<zendrel::Format>& convertTargets() {
  static const std::vector<zendrel::Format> targets{zendrel::Format::png,  zendrel::Format::jpeg, zendrel::Format::webP,
                                                    zendrel::Format::avif, zendrel::Format::heic, zendrel::Format::jxl};
  return targets;
}

// Answers for a format whether or not it is offered. Formats not named here, jpeg and avif among
// them, are false.
bool convertIsLossless(zendrel::Format format) {
  return format == zendrel::Format::png || format == zendrel::Format::gif || format == zendrel::Format::webP ||
         format == zendrel::Format::svg;
}

}  // namespace zendrel::app

// The label is produced from the number by targetLabel, so an entry's label and a later call with
// its "format" value cannot differ.
QVariantList ConvertText::targets() const {
  QVariantList list;
  for (const zendrel::Format format : zendrel::app::convertTargets()) {
    const int number = static_cast<int>(format);
    list << QVariantMap{{QStringLiteral("format"), number},
                        {QStringLiteral("display"), zendrel::app::formatDisplay(format)},
                        {QStringLiteral("extension"), zendrel::app::formatFileExtension(format)},
                        {QStringLiteral("label"), targetLabel(number)},
                        {QStringLiteral("lossless"), zendrel::app::convertIsLossless(format)}};
  }
  return list;
}

// The helper sits in an unnamed namespace inside zendrel::app, which is why the qualified name
// reaches it from this global class. A number that is not offered gives an empty string and not a
// pattern without extension.
QString ConvertText::namePattern(int format) const {
  const auto chosen = zendrel::app::target(format);
  return chosen ? QStringLiteral("{name}.") + zendrel::app::formatFileExtension(*chosen) : QString();
}

// Upper-cases the extension, so webP reads "WEBP" here and not "WebP".
QString ConvertText::targetLabel(int format) const {
  const auto chosen = zendrel::app::target(format);
  return chosen ? zendrel::app::formatFileExtension(*chosen).toUpper() : QString();
}

// Tests the range and not the offered list, so gif is answered as true while -1 stops at the first
// comparison, before the cast.
bool ConvertText::isLossless(int format) const {
  return format >= 0 && format <= static_cast<int>(zendrel::Format::unknown) &&
         zendrel::app::convertIsLossless(static_cast<zendrel::Format>(format));
}

QString ConvertText::lossText(int format) const {
  return isLossless(format) ? QCoreApplication::translate("Zendrel", "Lossless available") : QCoreApplication::translate("Zendrel", "Lossy re-encode");
}

// Zero and negative counts share a text. From 2 up, Qt replaces %n with the count and a loaded
// translation can choose its plural form by it.
QString ConvertText::countText(int count) const {
  if (count <= 0) return QCoreApplication::translate("Zendrel", "No images");
  if (count == 1) return QCoreApplication::translate("Zendrel", "1 image");
  //: Number of files listed for conversion (2 or more).
  return QCoreApplication::translate("Zendrel", "%n images", nullptr, count);
}

// Uses the same three ranges as countText, so the button and the count line change wording at the
// same counts. With nothing listed, the button carries the bare verb.
QString ConvertText::buttonTitle(int count) const {
  if (count <= 0) return QCoreApplication::translate("Zendrel", "Convert");
  if (count == 1) return QCoreApplication::translate("Zendrel", "Convert 1 image");
  //: The conversion sheet's button; %n is the number of files (2 or more).
  return QCoreApplication::translate("Zendrel", "Convert %n images", nullptr, count);
}

// The mode is matched exactly, case included; any other mode makes the usable flag irrelevant.
bool ConvertText::savesInFolder(const QString& output, bool folderUsable) const {
  return output == QLatin1String("folder") && folderUsable;
}

QString ConvertText::destination(const QString& output, bool folderUsable, const QString& folderName) const {
  //: %1 is the output folder's name.
  if (savesInFolder(output, folderUsable) && !folderName.isEmpty()) return QCoreApplication::translate("Zendrel", "Saved in “%1”").arg(folderName);
  return QCoreApplication::translate("Zendrel", "Saved next to each original");
}

// A URL that is not a local file, the empty one included, has no folder name. Otherwise the path
// is cleaned before its last part is taken: "/home/ann/Pictures/Exports/" loses its final slash
// and gives "Exports" instead of an empty name.
QString ConvertText::folderName(const QUrl& folder) const {
  if (!folder.isLocalFile()) return {};
  return QFileInfo(QDir::cleanPath(folder.toLocalFile())).fileName();
}

// Returns early when another mode is chosen or the folder works. What remains is a chosen but
// unusable folder, described by name if there is one.
QString ConvertText::folderUnavailableReason(const QString& output, bool folderUsable,
                                             const QString& folderName) const {
  if (output != QLatin1String("folder") || folderUsable) return {};
  if (folderName.isEmpty()) return QCoreApplication::translate("Zendrel", "The output folder isn’t available.");
  //: %1 is the output folder's name.
  return QCoreApplication::translate("Zendrel", "The output folder “%1” isn’t available.").arg(folderName);
}
