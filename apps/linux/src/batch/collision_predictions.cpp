/*
 * Derives output paths from an input path by string work on its last slash and last dot.
 * pathFolder, pathStem and pathExtension split the path, and the candidate methods put the pieces
 * together again with a new suffix, folder or extension. The two type tests held by
 * OutputPredictor decide which inputs get "heic" in place of their own extension. The stem and
 * extension helpers share one rule for which dot counts, so a name taken apart and rejoined comes
 * out unchanged.
 */
#include "batch/collision_predictions.h"

#include <QDir>
#include <QSet>

namespace zendrel::app {

namespace {

// Without a slash, lastIndexOf gives -1 and mid(0) returns the whole path.
QString lastComponent(const QString& path) { return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1); }

// Index of the dot that starts the extension, or -1. "archive.tar.png" gives 11, while ".profile"
// (dot at 0), "name." (dot at the end) and "README" (no dot) give -1 and count as all stem.
qsizetype extensionDot(const QString& name) {
  const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
  return (dot <= 0 || dot == name.size() - 1) ? -1 : dot;
}

// Checks for a trailing slash because pathFolder returns "/" for files in the root, which would
// otherwise yield "//name".
QString joined(const QString& folder, const QString& name) {
  return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

bool hasRawExtension(const QString& path) {
  static const QSet<QString> raw = {
      QStringLiteral("cr2"), QStringLiteral("cr3"), QStringLiteral("crw"), QStringLiteral("nef"),
      QStringLiteral("nrw"), QStringLiteral("arw"), QStringLiteral("srf"), QStringLiteral("sr2"),
      QStringLiteral("dng"), QStringLiteral("raf"), QStringLiteral("orf"), QStringLiteral("rw2"),
      QStringLiteral("raw"), QStringLiteral("pef"), QStringLiteral("ptx"), QStringLiteral("x3f"),
      QStringLiteral("3fr"), QStringLiteral("fff"), QStringLiteral("iiq"), QStringLiteral("mef"),
      QStringLiteral("mos"), QStringLiteral("mrw"), QStringLiteral("erf"), QStringLiteral("kdc"),
      QStringLiteral("dcr"),
  };
  // The set holds lowercase entries, so the extension is lowered before the lookup; "DNG" and
  // "dng" both match.
  return raw.contains(pathExtension(path).toLower());
}

bool hasHeicExtension(const QString& path) {
  const QString extension = pathExtension(path).toLower();
  return extension == QStringLiteral("heic") || extension == QStringLiteral("heif");
}

}  // namespace

QString formatFileExtension(zendrel::Format format) {
  switch (format) {
    case zendrel::Format::jpeg:
      return QStringLiteral("jpg");
    case zendrel::Format::png:
      return QStringLiteral("png");
    case zendrel::Format::gif:
      return QStringLiteral("gif");
    case zendrel::Format::webP:
      return QStringLiteral("webp");
    case zendrel::Format::avif:
      return QStringLiteral("avif");
    case zendrel::Format::heic:
      return QStringLiteral("heic");
    case zendrel::Format::jxl:
      return QStringLiteral("jxl");
    case zendrel::Format::tiff:
      return QStringLiteral("tiff");
    case zendrel::Format::bmp:
      return QStringLiteral("bmp");
    case zendrel::Format::ico:
      return QStringLiteral("ico");
    case zendrel::Format::svg:
      return QStringLiteral("svg");
    case zendrel::Format::raw:
      return QStringLiteral("raw");
    case zendrel::Format::unknown:
      break;
  }
  return QStringLiteral("img");
}

QString pathExtension(const QString& path) {
  const QString name = lastComponent(path);
  const qsizetype dot = extensionDot(name);
  return dot < 0 ? QString() : name.mid(dot + 1);
}

QString pathStem(const QString& path) {
  const QString name = lastComponent(path);
  const qsizetype dot = extensionDot(name);
  return dot < 0 ? name : name.left(dot);
}

QString pathFolder(const QString& path) {
  const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
  // A bare file name has no folder part, so it is taken relative to the current folder.
  if (slash < 0) return QStringLiteral(".");
  // For "/a.png" the slash is at 0 and left(0) would be empty, hence the explicit root.
  return slash == 0 ? QStringLiteral("/") : path.left(slash);
}

OutputPredictor::OutputPredictor() : OutputPredictor(hasRawExtension, hasHeicExtension) {}

// Both functions must be callable, since calling an empty std::function throws. isHeic is asked
// only about paths that isRaw has turned down.
OutputPredictor::OutputPredictor(TypeTest isRaw, TypeTest isHeic)
    : m_isRaw(std::move(isRaw)), m_isHeic(std::move(isHeic)) {}

std::optional<QString> OutputPredictor::suffixedCandidate(const QString& path) const {
  const QString folder = pathFolder(path);
  const QString stem = pathStem(path);
  // Tested before the extension is looked at, so a platform input without any extension still ends
  // in "-min.heic".
  if (isPlatformInput(path)) return joined(folder, stem + QStringLiteral("-min.heic"));
  const QString extension = pathExtension(path);
  return joined(folder, extension.isEmpty() ? stem + QStringLiteral("-min")
                                            : stem + QStringLiteral("-min.") + extension);
}

std::optional<QString> OutputPredictor::folderCandidate(const QString& path, const QString& outputFolder) const {
  // A ".HEIC" input keeps its name and letter case, while "IMG_1.HEIF" becomes "IMG_1.heic" and
  // "shot.DNG" becomes "shot.heic".
  const QString name = isPlatformInput(path) && pathExtension(path).toLower() != QStringLiteral("heic")
                           ? pathStem(path) + QStringLiteral(".heic")
                           : lastComponent(path);
  const QString candidate = joined(outputFolder, name);
  // Cleaning serves only the comparison: "/out/./x/../same.png" matches "/out/same.png", but a
  // returned candidate keeps the spelling it was joined with.
  if (QDir::cleanPath(candidate) == QDir::cleanPath(path)) return std::nullopt;
  return candidate;
}

// Unlike folderCandidate, this doesn't compare the result with the source: "/p/a.png" converted to
// PNG gives "/p/a.png" back, and the caller has to detect that.
QString OutputPredictor::conversionCandidate(const QString& path, zendrel::Format target,
                                             const QString& convertFolder) {
  const QString folder = convertFolder.isEmpty() ? pathFolder(path) : convertFolder;
  return joined(folder, pathStem(path) + QLatin1Char('.') + formatFileExtension(target));
}

}  // namespace zendrel::app
