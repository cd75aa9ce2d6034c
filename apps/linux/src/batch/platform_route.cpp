/*
 * Plans and runs the rows that go through the platform image codecs. items() picks a route for
 * each row, names its output and packs both with the metadata and quality settings into a closure.
 * Running the closure calls processItem(), which returns early for core rows, hands bridge rows to
 * bridgeViaCore(), and decodes, encodes and writes codec rows itself. Outputs are named while
 * items() runs, with `reserved` keeping keep-both names apart, so the later work only uses the
 * path it was given. Failures come back as results with an error text, not as exceptions thrown
 * here.
 */
#include "batch/platform_route.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <cmath>
#include <memory>
#include <utility>

#include "batch/job_recipe.h"
#include "batch/output_prediction.h"
#include "batch/temp_folder_route.h"
#include "platform/files/file_names.h"
#include "platform/files/file_ops.h"
#include "platform/imagecodec/file_replace.h"
#include "seams/engine_api.h"
#include "seams/engine_formats.h"

namespace zendrel::app {

namespace {

QString conversionFailedText() { return QCoreApplication::translate("Zendrel", "Conversion failed."); }

// Compares the spelling of extensions, not formats: "HEIC" matches "heic", but "heif" does not, so
// a .heif source encoded to HEIC counts as a change of extension.
bool sameExtension(const QByteArray& name, const QByteArray& extension) {
  return files::extensionOf(name).compare(extension, Qt::CaseInsensitive) == 0;
}

QString notConvertedText(zendrel::Format target) {
  //: A row converted to the format it has, when encoding it again gave no smaller file; %1 is the format (HEIC).
  return QCoreApplication::translate(
             "Zendrel", "Not converted: the image is already %1, and encoding it again would not make it smaller.")
      .arg(formatDisplay(target));
}

// Whether `source` is encoded into the format it has already (by its extension).
bool reencodes(const FilePath& source, zendrel::Format target) {
  return sameExtension(source.name(), formatFileExtension(target).toLatin1());
}

CarriedMetadata carriedMetadata(zendrel::MetadataPolicy policy) {
  switch (policy) {
    case zendrel::MetadataPolicy::stripAll: return CarriedMetadata::stripAll;
    case zendrel::MetadataPolicy::keepColor: return CarriedMetadata::keepColor;
    case zendrel::MetadataPolicy::keepCopyright: return CarriedMetadata::keepCopyright;
    case zendrel::MetadataPolicy::keepAll: return CarriedMetadata::keepAll;
  }
  // A value outside the four cases ends here and carries no metadata.
  return CarriedMetadata::stripAll;
}

// A stored quality of 1..100 as a fraction; 0 means the fallback.
double storedQuality(std::uint8_t quality, double fallback) { return quality == 0 ? fallback : quality / 100.0; }

zendrel::FileResult failure(const std::string& path, quint64 before, const QString& text) {
  return zendrel::FileResult(path, before, 0, std::string(), text.toStdString());
}

}  // namespace

// ---- Naming -----------------------------------------------------------------------------------------------

PlatformRouteChoice PlatformCodecRoute::routeFor(bool platformInput, std::optional<zendrel::Format> convertTarget) {
  using Kind = PlatformRouteChoice::Kind;
  // Tested before platformInput, because HEIC output needs the platform encoder whatever the
  // source is: a PNG converted to HEIC takes the codec route, while a PNG converted to anything
  // else is a core row.
  if (convertTarget == zendrel::Format::heic) return {Kind::codec, zendrel::Format::heic};
  if (!platformInput) return {Kind::core, zendrel::Format::unknown};
  // Without a conversion, a platform input is written as HEIC, RAW sources included.
  if (!convertTarget) return {Kind::codec, zendrel::Format::heic};
  switch (*convertTarget) {
    case zendrel::Format::webP:
    case zendrel::Format::avif:
    case zendrel::Format::jxl: return {Kind::bridge, *convertTarget};
    // This also lets through formats that encodingFor() has no encoder for; processItem() ends
    // those rows with an encoding error.
    default: return {Kind::codec, *convertTarget};
  }
}

bool PlatformCodecRoute::writesOnlyWhenSmaller(const FileItem& row, zendrel::Format target) {
  const FilePath& source = row.source;
  const PlatformRouteChoice route =
      routeFor(PlatformImageCodec::isRaw(source) || PlatformImageCodec::isHeic(source), target);
  // Both parts are needed: a row routed to core is false even when its extension matches the
  // target, since nothing is encoded for it here.
  return route.kind == PlatformRouteChoice::Kind::codec && reencodes(source, route.format);
}

PlatformOutputCandidate PlatformCodecRoute::outputCandidate(const FileItem& row, zendrel::Format outputFormat,
                                                            const zendrel::OutputMode& output,
                                                            const std::optional<FilePath>& convertFolder) {
  const FilePath source = row.source.cleaned();
  const QByteArray name = source.name();
  const QByteArray extension = formatFileExtension(outputFormat).toLatin1();
  const bool same = sameExtension(name, extension);
  // `plain` takes the extension as the format spells it, while `name` keeps the source's spelling:
  // IMG.HEIC gives "IMG.heic" here and "IMG-min.heic" as the copy.
  const QByteArray plain = source.stem() + '.' + extension;
  const QByteArray minCopy = files::suffixedName(plain, kCopySuffix.toLatin1());

  if (output.kind() == zendrel::OutputMode::Case::convertTo) {
    // An empty convertFolder counts as none. The result is not compared with the source: a.heic
    // converted to HEIC beside itself yields a.heic again, which keep-both may number and
    // processItem() otherwise refuses.
    const FilePath folder = convertFolder && !convertFolder->isEmpty() ? *convertFolder : source.folder();
    return {folder.child(plain).cleaned(), true};
  }
  if (output.kind() == zendrel::OutputMode::Case::intoFolder) {
    const FilePath folder = folderOfMode(output);
    const FilePath candidate = folder.child(same ? name : plain).cleaned();
    // Both sides are cleaned, so the source's own folder is recognised however it was spelled.
    // Without this test the output would be the source, which processItem() refuses for this mode.
    if (candidate != source) return {candidate, true};
    return {folder.child(minCopy).cleaned(), true};
  }
  if (same) {
    if (output.kind() == zendrel::OutputMode::Case::inPlace) return {source, false};
    // Whatever suffix a copy mode carries, this route's copies are "-min".
    return {source.sibling(minCopy), true};
  }
  // In-place output lands here too when the extension changes: a.dng gives a.heic beside it, and
  // the RAW file stays.
  return {source.sibling(plain), true};
}

FilePath PlatformCodecRoute::outputPath(const FileItem& row, zendrel::Format outputFormat,
                                        const zendrel::OutputMode& output, const std::optional<FilePath>& convertFolder,
                                        zendrel::CollisionPolicy collision, QSet<FilePath>& reserved) {
  const PlatformOutputCandidate candidate = outputCandidate(row, outputFormat, output, convertFolder);
  // An in-place candidate passes unchanged under keep-both as well; a number would send the write
  // beside the source instead of onto it.
  if (collision != zendrel::CollisionPolicy::keepBoth || !candidate.numberable) return candidate.path;
  return freeOutputPath(candidate.path, reserved);
}

// ---- Processing ---------------------------------------------------------------------------------------------

std::optional<ImageEncoding> PlatformCodecRoute::encodingFor(zendrel::Format format) {
  switch (format) {
    case zendrel::Format::jpeg: return ImageEncoding::jpeg;
    case zendrel::Format::png: return ImageEncoding::png;
    case zendrel::Format::heic: return ImageEncoding::heic;
    case zendrel::Format::tiff: return ImageEncoding::tiff;
    default: return std::nullopt;
  }
}

QString PlatformCodecRoute::winner(const FilePath& input, zendrel::Format target, bool isRaw,
                                   std::optional<double> quality) {
  const QString tool = isRaw ? QStringLiteral("CoreImage") : QStringLiteral("ImageIO");
  const QString source = isRaw ? QStringLiteral("raw") : QString::fromUtf8(input.extension()).toLower();
  const QString extension = formatFileExtension(target);
  // Rounding matters because a fraction times 100 can fall just short: 0.29 * 100.0 is slightly
  // under 29, and a bare cast would print q28.
  const QString qualityText =
      quality ? QStringLiteral(":q") + QString::number(static_cast<long>(std::lround(*quality * 100.0))) : QString();
  // The arrow is left out only when the extensions match, so a .heif source encoded to HEIC still
  // reads "ImageIO:heif→heic:q90". RAW input is named "raw", not by its extension.
  if (source == extension) return tool + QLatin1Char(':') + extension + qualityText;
  return tool + QLatin1Char(':') + source + QChar(0x2192) + extension + qualityText;
}

zendrel::FileResult PlatformCodecRoute::processItem(EngineApi& engine, const PlatformWorkItem& item,
                                                    CarriedMetadata metadata, double heicQuality, double jpegQuality,
                                                    const zendrel::Profile& coreProfile, const JobHandleRef& handle) {
  // The result names its source by its bytes, as the batch knows it.
  const std::string path = item.path.bytes().toStdString();
  // Measured first, since an in-place write changes the size that the result must report as the
  // original one.
  const quint64 before = files::regularFileSize(item.path);
  // Equal sizes with no winner and no error report the row as unchanged.
  if (item.route.kind == PlatformRouteChoice::Kind::core) return zendrel::FileResult(path, before, before, {}, {});
  // Placed ahead of the bridge branch, so it covers both writing routes; bridgeViaCore() has no
  // such check of its own.
  if (!item.inPlace && files::sameFile(item.path, item.output)) {
    return zendrel::FileResult(
        path, before, 0, {},
        std::string(item.conversion ? JobRecipe::kReplacesSourceError : JobRecipe::kOutputIsSourceError));
  }
  if (item.route.kind == PlatformRouteChoice::Kind::bridge)
    return bridgeViaCore(engine, item.path, item.output, item.route.format, item.isRaw, before, coreProfile, handle);

  const zendrel::Format target = item.route.format;
  // Read before anything is written: an in-place write would change them.
  const std::optional<FileDates> dates =
      coreProfile.global.preserveDates ? PlatformImageCodec::readDates(item.path) : std::nullopt;
  // Stays empty for PNG and TIFF, which also drops the ":q" part from the winner text.
  std::optional<double> quality;
  if (target == zendrel::Format::jpeg) quality = jpegQuality;
  if (target == zendrel::Format::heic) quality = heicQuality;

  // The codecs cannot be stopped inside a step, but for the HEIC encoder, which a cancel stops at once: the cancel
  // is looked at between them, and before the write.
  const zendrel::FileResult cancelled(path, before, 0, "cancelled", std::nullopt);
  // A null handle means never cancelled. The lambda refers to `handle` by reference, so it must
  // not be kept beyond this call.
  const auto stopped = [&handle] { return handle && handle->isCancelled(); };
  std::optional<DecodedImage> decoded;
  if (item.isRaw) {
    decoded = PlatformImageCodec::decodeRaw(item.path);
    if (!decoded) return failure(path, before, describe(PlatformCodecError::unsupportedRaw));
  } else {
    auto still = PlatformImageCodec::decodeStill(item.path);
    if (const auto* failed = std::get_if<CodecFailure>(&still)) return failure(path, before, failed->text());
    decoded = std::move(std::get<DecodedImage>(still));
  }
  if (stopped()) return cancelled;
  const std::optional<ImageEncoding> encoding = encodingFor(target);
  if (!encoding) return failure(path, before, describe(PlatformCodecError::encodeFailed));
  const auto bytes = PlatformImageCodec::encode(std::move(*decoded), *encoding, quality,
                                                PlatformImageCodec::metadataProps(metadata, item.path),
                                                EncodeLimits{item.threads, stopped});
  // Asked before the check for missing bytes, so that an encode cut short by a cancel reads as
  // "cancelled" and not as an encoding failure.
  if (stopped()) return cancelled;
  if (!bytes) return failure(path, before, describe(PlatformCodecError::encodeFailed));

  const std::string winnerText = winner(item.path, target, item.isRaw, quality).toStdString();
  const auto encodedSize = static_cast<quint64>(bytes->size());
  if (reencodes(item.path, target)) {
    // Re-encoding within one format is only worth writing when it is smaller.
    const quint64 current = files::regularFileSize(item.path);
    // An equal size counts as not smaller: 500000 bytes encoded to 500000 are not written. A
    // current size of 0 skips the comparison and the file is written.
    if (current > 0 && encodedSize >= current) {
      // A conversion must say why no file was made; other rows end without error, with `before` as
      // both sizes.
      if (item.conversion) return failure(path, before, notConvertedText(target));
      return zendrel::FileResult(path, before, before, winnerText, {});
    }
  }
  if (!writeFileReplacing(item.output, *bytes)) return failure(path, before, describe(PlatformCodecError::writeFailed));
  // Comes after the write, which would otherwise leave its own times on the file.
  if (dates) PlatformImageCodec::applyDates(item.output, *dates);
  return zendrel::FileResult(path, before, encodedSize, winnerText, {});
}

zendrel::FileResult PlatformCodecRoute::bridgeViaCore(EngineApi& engine, const FilePath& input, const FilePath& output,
                                                      zendrel::Format target, bool isRaw, quint64 before,
                                                      const zendrel::Profile& coreProfile, const JobHandleRef& handle) {
  const std::string path = input.bytes().toStdString();
  // Taken from the input because the engine run sees only the temporary PNG and cannot carry the
  // source's dates over.
  const std::optional<FileDates> dates =
      coreProfile.global.preserveDates ? PlatformImageCodec::readDates(input) : std::nullopt;
  const auto made = PlatformImageCodec::decodeToTemporaryPng(input, isRaw);
  if (const auto* failed = std::get_if<CodecFailure>(&made)) return failure(path, before, failed->text());
  // A local copy that the guard below points to. It must be declared before the guard, so that it
  // still exists when the deleter reads its folder; the deleter removes the tree and does not free
  // the pointer.
  const TemporaryPng png = std::get<TemporaryPng>(made);
  // The PNG's folder goes on every way out.
  const std::unique_ptr<const TemporaryPng, void (*)(const TemporaryPng*)> removeFolder(
      &png, [](const TemporaryPng* written) { files::removeTree(written->folder); });

  const auto answer = TempFolderRoute::coreRunOne(engine, png.path.engineText(), zendrel::OutputMode::convertTo(target),
                                                  coreProfile, handle);
  if (!answer) return failure(path, before, conversionFailedText());
  if (JobRecipe::outcome(*answer) == JobOutcome::failed)
    return failure(path, before, QString::fromStdString(*answer->error));
  // The engine's output is expected beside the PNG, with the same stem and the target's extension.
  // A run that reports no failure but leaves no such file is still treated as failed.
  const FilePath produced = png.path.sibling(png.path.stem() + '.' + formatFileExtension(target).toLatin1());
  if (!files::itemExists(produced)) return failure(path, before, conversionFailedText());
  // The copy has to happen inside this function, since the temporary folder is removed on return.
  if (!copyFileReplacing(produced, output)) return failure(path, before, describe(PlatformCodecError::writeFailed));
  if (dates) PlatformImageCodec::applyDates(output, *dates);
  const std::string tool = isRaw ? "CoreImage:raw" : "ImageIO:heic";
  // The sizes are those of the source and the final file; the engine's answer is about the PNG, so
  // only its winner text is used.
  return zendrel::FileResult(path, before, files::regularFileSize(output), tool + "\u2192" + answer->winner, {});
}

// ---- The batch ----------------------------------------------------------------------------------------------

QList<RouteItem> PlatformCodecRoute::items(EngineApi& engine, const QList<FileItem>& rows,
                                           const zendrel::OutputMode& output,
                                           const std::optional<FilePath>& convertFolder,
                                           zendrel::CollisionPolicy collision, const zendrel::Profile& profile,
                                           std::optional<std::uint32_t> threads, QSet<FilePath>& reserved,
                                           QHash<QUuid, FilePath>& outputs) {
  const bool converting = output.kind() == zendrel::OutputMode::Case::convertTo;
  const std::optional<zendrel::Format> convertTarget = converting ? std::optional(output.target()) : std::nullopt;
  const CarriedMetadata metadata = carriedMetadata(profile.global.metadata);
  // A stored 75 becomes 0.75, and a stored 0 becomes 0.9.
  const double heicQuality = storedQuality(profile.formats.heic.quality, 0.9);
  const double jpegQuality = storedQuality(profile.formats.jpeg.quality, 0.85);

  QList<RouteItem> items;
  for (const FileItem& row : rows) {
    const FilePath& source = row.source;
    const bool raw = PlatformImageCodec::isRaw(source);
    const bool platformInput = raw || PlatformImageCodec::isHeic(source);
    const PlatformRouteChoice route = routeFor(platformInput, convertTarget);
    const zendrel::Format format =
        route.kind == PlatformRouteChoice::Kind::core ? zendrel::Format::unknown : route.format;
    // Row order decides who gets the plain name under keep-both: with a.dng and a.heic both
    // converted to PNG and no a.png yet, the first row takes a.png and the second a1.png. A core
    // row is named and recorded too, although processItem() returns before using the name.
    const FilePath out = outputPath(row, format, output, convertFolder, collision, reserved);
    outputs.insert(row.id, out);
    // The mode alone is not enough: a.dng in place goes to a.heic, so the flag stays false and
    // processItem() keeps its check against writing onto the source.
    const bool inPlace = output.kind() == zendrel::OutputMode::Case::inPlace && out == source.cleaned();
    const PlatformWorkItem item{source, out, route, raw, inPlace, threads, converting};
    // The closure runs later, on a batch thread. It holds its own copies of the item, settings and
    // profile, so `rows` may be gone by then, but `engine` is held by reference and must outlive
    // it.
    items.append({source, [&engine, item, metadata, heicQuality, jpegQuality, profile](const JobHandleRef& handle) {
                    return processItem(engine, item, metadata, heicQuality, jpegQuality, profile, handle);
                  }});
  }
  return items;
}

}  // namespace zendrel::app
