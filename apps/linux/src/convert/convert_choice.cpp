/*
 * Supplies the texts and rules of the conversion sheet as free functions, and the setters of the
 * object that publishes them. The functions keep no state besides one constant list of targets:
 * format texts start from an engine case number looked up in that list, and folder texts from the
 * output mode, the usable flag and the folder name. The setters store an input and emit one shared
 * signal, after which the getters compute their texts afresh. Setters may therefore be called in
 * any order.
 */
#include "convert/convert_choice.h"

#include <QCoreApplication>

#include <QDir>
#include <QFileInfo>
#include <QVariantMap>
#include <optional>

#include "seams/engine_formats.h"

namespace zendrel::app {

namespace {

// One of the offered targets, by the engine format's case number; nullopt for any other number.
std::optional<zendrel::Format> offeredTarget(int format) {
  // Compares numbers instead of casting the input, so a number outside the list never becomes a
  // Format value.
  for (const zendrel::Format candidate : convertTargets())
    if (static_cast<int>(candidate) == format) return candidate;
  return std::nullopt;
}

}  // namespace

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference. Its order is also the order of the entries in targets().
const std::vector<zendrel::Format>& convertTargets() {
  static const std::vector<zendrel::Format> targets{zendrel::Format::png,  zendrel::Format::jpeg, zendrel::Format::webP,
                                                    zendrel::Format::avif, zendrel::Format::heic, zendrel::Format::jxl};
  return targets;
}

// True means that a lossless encoding exists, not that every file of the format is lossless, which
// is why webP counts. The answer does not depend on the format being offered: gif and svg are true
// but are not in convertTargets().
bool convertIsLossless(zendrel::Format format) {
  return format == zendrel::Format::png || format == zendrel::Format::gif || format == zendrel::Format::webP ||
         format == zendrel::Format::svg;
}

// The map keys are looked up by name, so renaming one breaks its readers without a compile error.
QVariantList ConvertChoice::targets() {
  QVariantList list;
  for (const zendrel::Format format : convertTargets()) {
    const int number = static_cast<int>(format);
    list << QVariantMap{{QStringLiteral("format"), number},
                        {QStringLiteral("display"), formatDisplay(format)},
                        {QStringLiteral("extension"), formatFileExtension(format)},
                        {QStringLiteral("label"), convertTargetLabel(number)},
                        {QStringLiteral("lossless"), convertIsLossless(format)}};
  }
  return list;
}

// The "{name}" part is left in the result as a placeholder; jpeg, for example, gives "{name}.jpg".
QString convertNamePattern(int format) {
  const auto chosen = offeredTarget(format);
  return chosen ? QStringLiteral("{name}.") + formatFileExtension(*chosen) : QString();
}

// Built from the file extension and not the display name, so jpeg reads "JPG" here while its
// display name is "JPEG".
QString convertTargetLabel(int format) {
  const auto chosen = offeredTarget(format);
  return chosen ? formatFileExtension(*chosen).toUpper() : QString();
}

// The range is checked before the cast, so -1 is rejected without becoming a Format. Formats that
// are not offered, such as gif, still get their real answer.
bool convertTargetIsLossless(int format) {
  return format >= 0 && format <= static_cast<int>(zendrel::Format::unknown) &&
         convertIsLossless(static_cast<zendrel::Format>(format));
}

// There is no empty result: a number out of range also reads as lossy.
QString convertLossText(int format) {
  return convertTargetIsLossless(format) ? QCoreApplication::translate("Zendrel", "Lossless available")
                                         : QCoreApplication::translate("Zendrel", "Lossy re-encode");
}

QString convertCountText(int count) {
  if (count <= 0) return QCoreApplication::translate("Zendrel", "No images");
  // One has its own text because "%n images" without a loaded translation only has the number
  // filled in and would read "1 images".
  if (count == 1) return QCoreApplication::translate("Zendrel", "1 image");
  //: Number of files listed for conversion (2 or more).
  return QCoreApplication::translate("Zendrel", "%n images", nullptr, count);
}

QString convertButtonTitle(int count) {
  if (count <= 0) return QCoreApplication::translate("Zendrel", "Convert");
  if (count == 1) return QCoreApplication::translate("Zendrel", "Convert 1 image");
  //: The conversion sheet's button; %n is the number of files (2 or more).
  return QCoreApplication::translate("Zendrel", "Convert %n images", nullptr, count);
}

bool convertSavesInFolder(const QString& output, bool folderUsable) {
  return output == QLatin1String("folder") && folderUsable;
}

// The name is quoted in the sentence, so an empty one falls through to the other text instead of
// showing empty quotes.
QString convertDestination(const QString& output, bool folderUsable, const QString& folderName) {
  //: %1 is the output folder's name.
  if (convertSavesInFolder(output, folderUsable) && !folderName.isEmpty())
    return QCoreApplication::translate("Zendrel", "Saved in “%1”").arg(folderName);
  return QCoreApplication::translate("Zendrel", "Saved next to each original");
}

QString convertFolderName(const QUrl& folder) {
  if (!folder.isLocalFile()) return {};
  // cleanPath drops a trailing slash first; fileName() returns what follows the last slash, which
  // for "/home/ann/Exports/" would be nothing.
  return QFileInfo(QDir::cleanPath(folder.toLocalFile())).fileName();
}

// Silent unless the folder was asked for and cannot be used. That is also a case in which
// convertDestination names the originals' place, so the two texts agree.
QString convertFolderUnavailableReason(const QString& output, bool folderUsable, const QString& folderName) {
  if (output != QLatin1String("folder") || folderUsable) return {};
  if (folderName.isEmpty()) return QCoreApplication::translate("Zendrel", "The output folder isn’t available.");
  //: %1 is the output folder's name.
  return QCoreApplication::translate("Zendrel", "The output folder “%1” isn’t available.").arg(folderName);
}

// The early return keeps an unchanged value from notifying, which would make bindings re-evaluate
// for nothing. The member is set before the signal, so a slot reading any text already sees the
// new value. The number is not checked here; one that is not offered leaves the label and name
// pattern empty.
void ConvertChoice::setTarget(int target) {
  if (target == m_target) return;
  m_target = target;
  emit changed();
}

void ConvertChoice::setCount(int count) {
  if (count == m_count) return;
  m_count = count;
  emit changed();
}

void ConvertChoice::setOutput(const QString& output) {
  if (output == m_output) return;
  m_output = output;
  emit changed();
}

void ConvertChoice::setFolderUsable(bool usable) {
  if (usable == m_folderUsable) return;
  m_folderUsable = usable;
  emit changed();
}

// URLs are compared as written: the same folder with and without a trailing slash counts as a
// change, although both give the same folder name.
void ConvertChoice::setFolderUrl(const QUrl& folder) {
  if (folder == m_folderUrl) return;
  m_folderUrl = folder;
  emit changed();
}

}  // namespace zendrel::app
