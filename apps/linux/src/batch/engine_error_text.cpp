#include "batch/engine_error_text.h"

#include <QCoreApplication>
#include <QLocale>

#include <optional>
#include <string_view>

#include "batch/job_recipe.h"
#include "platform/logging/log.h"
#include "seams/engine_formats.h"

namespace zendrel::app {

namespace {

QString replacedByItsConversion(QStringView) {
  //: A conversion to the format the image already has, when the user chose to replace existing files.
  return QCoreApplication::translate(
      "Zendrel",
      "An image can’t be replaced by its own conversion. Choose “Keep both” to save it under a new name, "
      "or convert it to another format.");
}

QString outputFolderIsItsOwn(QStringView) {
  //: A file whose result would be saved in the output folder under its own name: the folder is the file's own.
  return QCoreApplication::translate(
      "Zendrel",
      "The output folder is the image’s own folder, so the result would replace the original. Choose another "
      "folder for the results.");
}

QString notSaved(QStringView) {
  //: The result of a file could not be written to disk.
  return QCoreApplication::translate(
      "Zendrel",
      "The result couldn’t be saved. Check that the output folder exists, that you may write to it, and that "
      "the disk has room.");
}

QString notRead(QStringView) {
  //: A file of the list could not be read from disk.
  return QCoreApplication::translate("Zendrel",
                                     "The file couldn’t be read. Check that it still exists and that you may open it.");
}

QString sameNameInTheBatch(QStringView) {
  //: Two files of one batch have the same name, and both would be saved into the one output folder.
  return QCoreApplication::translate(
      "Zendrel",
      "Another file of this batch has the same name and would be saved over it in the output folder. Rename "
      "one of them, or compress them separately.");
}

QString notAnImageWeKnow(QStringView) {
  //: The file's content is no image format the program handles (its extension may say otherwise).
  return QCoreApplication::translate(
      "Zendrel",
      "Zendrel doesn’t recognise what this file holds as an image it can compress. Check that the file is an "
      "image and that its extension matches its content.");
}

QString sourceNotConvertible(QStringView engineName) {
  const std::optional<zendrel::Format> format = formatNamed(engineName.toString());
  if (!format) return notAnImageWeKnow(engineName);
  //: %1 is a format's name, such as "SVG" or "AVIF": images of that format cannot be converted.
  return QCoreApplication::translate(
             "Zendrel",
             "%1 images can’t be converted. Save the image as PNG or JPEG in another program, then convert that "
             "copy.")
      .arg(formatDisplay(*format));
}

QString targetNotOffered(QStringView engineName) {
  const std::optional<zendrel::Format> format = formatNamed(engineName.toString());
  //: %1 is the format chosen in the conversion sheet, such as "JPEG XL".
  return QCoreApplication::translate("Zendrel", "Converting to %1 isn’t possible yet. Choose another format.")
      .arg(format ? formatDisplay(*format) : engineName.toString());
}

QString animated(QStringView) {
  //: An animated GIF, PNG or WebP chosen for a conversion.
  return QCoreApplication::translate(
      "Zendrel",
      "Animated images can’t be converted yet: only the first frame would be kept. Compress the file without "
      "converting it instead.");
}

QString tooLargeFor(zendrel::Format format, int limit) {
  //: %1 is a format's name ("GIF"), %2 the largest width or height it allows, in pixels ("65,535").
  return QCoreApplication::translate(
             "Zendrel", "The image is too large for %1, which allows at most %2 pixels a side. Choose another format.")
      .arg(formatDisplay(format), QLocale().toString(limit));
}

QString tooLargeForJpeg(QStringView) { return tooLargeFor(zendrel::Format::jpeg, 65'500); }
QString tooLargeForGif(QStringView) { return tooLargeFor(zendrel::Format::gif, 65'535); }
QString tooLargeForWebp(QStringView) { return tooLargeFor(zendrel::Format::webP, 16'383); }

QString tooLargeForIcon(QStringView) {
  //: Conversion to ICO of an image larger than an icon can be.
  return QCoreApplication::translate(
      "Zendrel",
      "An icon holds images of up to 256 × 256 pixels. Scale the image down first, or choose another format.");
}

QString tooLarge(QStringView) {
  //: An image whose pixels would take more memory than the program allows itself.
  return QCoreApplication::translate("Zendrel",
                                     "The image is too large to be processed. Scale it down in another program first.");
}

QString outOfMemory(QStringView) {
  //: The computer ran out of memory while the file was worked on.
  return QCoreApplication::translate(
      "Zendrel", "There wasn’t enough memory for this image. Close other programs, or compress fewer files at once.");
}

QString notDecoded(QStringView) {
  //: The image data of a file could not be read: it is damaged or cut short.
  return QCoreApplication::translate(
      "Zendrel",
      "The image couldn’t be decoded: the file may be damaged or incomplete. Open it in another program and "
      "save it again.");
}

QString notEncoded(QStringView) {
  //: Writing the image in its new form (a conversion, or an optimised version) failed.
  return QCoreApplication::translate(
      "Zendrel", "The new version of the image couldn’t be encoded. Try another format or profile.");
}

QString nameNotText(QStringView) {
  //: A file whose name, or the name of one of its folders, is not valid UTF-8 text.
  return QCoreApplication::translate(
      "Zendrel",
      "The name of this file or of one of its folders isn’t valid UTF-8 text, so Zendrel can’t process it. Rename "
      "the file or the folder.");
}

struct KnownError {
  std::string_view beginning;
  QString (*sentence)(QStringView rest);
};

// Texts that begin with the name they are about, known by their ending.
struct KnownEnding {
  std::string_view ending;
  QString (*sentence)(QStringView rest);
};

constexpr KnownEnding kKnownEndings[] = {
    {" is not UTF-8 and cannot be handed to the engine", nameNotText},
};

// First match wins: a longer beginning stands before a shorter one it starts with.
constexpr KnownError kKnownErrors[] = {
    // Where the result would go.
    {JobRecipe::kReplacesSourceError, replacedByItsConversion},
    {JobRecipe::kOutputIsSourceError, outputFolderIsItsOwn},
    {"duplicate output filename in --out-dir", sameNameInTheBatch},
    {"could not write: ", notSaved},
    {"could not read: ", notRead},
    // What the file holds.
    {"format not supported yet: ", notAnImageWeKnow},
    {"conversion source not supported: ", sourceNotConvertible},
    {"conversion target not supported: ", targetNotOffered},
    {"animated ", animated},
    // Sizes a format or the program cannot hold.
    {"turbojpeg failed: Maximum supported image dimension", tooLargeForJpeg},
    {"image size ", tooLargeForGif},
    {"WebP encode failed: image ", tooLargeForWebp},
    {"ICO supports images up to", tooLargeForIcon},
    {"JPEG too large to re-encode", tooLarge},
    {"image too large to decode", tooLarge},
    {"GIF frame error: memory limit exceeded", tooLarge},
    {"out of memory", outOfMemory},
    {"Cannot allocate memory", outOfMemory},
    {"GIF write_frame: out of memory", outOfMemory},
    {"WebP encode failed: out of memory", outOfMemory},
    {"avifenc failed: out of memory", outOfMemory},
    {"could not decode WebP: out of memory", outOfMemory},
    {"could not decode SVG: out of memory", outOfMemory},
    {"turbojpeg decode failed: out of memory", outOfMemory},
    // Damaged or unreadable image data.
    {"could not decode", notDecoded},
    {"GIF frame error", notDecoded},
    {"JPEG dimensions overflow", notDecoded},
    {"turbojpeg", notDecoded},
    // Writing the new image.
    {"PNG header: ", notEncoded},
    {"PNG data: ", notEncoded},
    {"PNG finish: ", notEncoded},
    {"pngopt failed", notEncoded},
    {"could not optimize PNG", notEncoded},
    {"indexed PNG: ", notEncoded},
    {"image not suitable for quantization", notEncoded},
    {"GIF encode init", notEncoded},
    {"GIF set_repeat", notEncoded},
    {"GIF write_frame", notEncoded},
    {"WebP encode failed", notEncoded},
    {"libwebp failed", notEncoded},
    {"avifenc failed", notEncoded},
    {"invalid RGBA buffer", notEncoded},
    {"TIFF encode failed", notEncoded},
    {"BMP encode failed", notEncoded},
    {"ICO encode failed", notEncoded},
};

}  // namespace

QString userErrorText(const QString& engineText) {
  for (const KnownError& known : kKnownErrors) {
    const QLatin1String beginning(known.beginning.data(), static_cast<qsizetype>(known.beginning.size()));
    if (engineText.startsWith(beginning)) return known.sentence(QStringView(engineText).mid(beginning.size()));
  }
  for (const KnownEnding& known : kKnownEndings) {
    const QLatin1String ending(known.ending.data(), static_cast<qsizetype>(known.ending.size()));
    if (engineText.endsWith(ending)) return known.sentence(QStringView(engineText).chopped(ending.size()));
  }
  return engineText;
}

void logFileError(const FilePath& path, const QString& engineText) {
  qCInfo(zrIngest, "%s: %s", path.data(), qUtf8Printable(engineText));
}

}  // namespace zendrel::app
