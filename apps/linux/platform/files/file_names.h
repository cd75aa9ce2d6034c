#pragma once
// The rules of file names the program shares with the engine, once for text names and once for the file system's
// bytes (one implementation serves both): a name's stem and extension, the name of a "-min" copy (and of the
// numbered names that keep both), and the one table of image extensions: which type each names and which of them
// the program accepts as images (the intake, the watched folders, the open panel's filter, the row's format tag and
// the platform codec's choice all read it).
//
// Rules a reader would get wrong:
// - The split is the engine's (its path rules decide the names it writes): the last dot divides the name unless it
//   is the first character (".hidden" has no extension). A name ending in a dot has an extension that is present
//   and empty: "a." has the stem "a", and its "-min" copy is "a-min.", not "a.-min".
// - pathExtension() gives "" both for no extension and for an empty one; suffixedName() tells them apart.
// - Only accepted extensions count as images, compared lower-cased; camera RAW files are not among them (they are
//   recognised by the platform codec, not taken in from the file manager).

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace zendrel::app {

class FilePath;

// What a copy beside its source adds to the stem.
inline const QString kCopySuffix = QStringLiteral("-min");

// The text after the last dot, when that dot is not the first character; "" when there is none (or it is empty).
[[nodiscard]] QString pathExtension(const QString& fileName);
// The file name without its last "." and extension; the whole name when it has no extension.
[[nodiscard]] QString pathStem(const QString& fileName);
// <stem><suffix>, then "." and the extension when the name has one (even an empty one): "photo.png" + "-min" is
// "photo-min.png", "a." + "1" is "a1.".
[[nodiscard]] QString suffixedName(const QString& fileName, const QString& suffix);

// The kinds of image a file's extension names.
enum class ImageType { jpeg, png, gif, webP, svg, avif, heic, jxl, tiff, bmp, ico, raw };

// The type an extension (without the dot, any case) names; nullopt for none, and for an empty extension.
[[nodiscard]] std::optional<ImageType> imageTypeOfExtension(const QString& extension);
// The type the extension of the file name at the end of `path` names.
[[nodiscard]] std::optional<ImageType> imageTypeOfPath(const FilePath& path);

// The fifteen image extensions the program takes in, lower case: every type's but camera RAW's.
[[nodiscard]] const QStringList& acceptedExtensions();
// Whether the file name at the end of `path` has one of them, in any case.
[[nodiscard]] bool hasAcceptedExtension(const FilePath& path);

namespace files {

// The same rules on names in the file system's bytes (see native_path.h).
[[nodiscard]] QByteArray extensionOf(const QByteArray& name);
[[nodiscard]] QByteArray stemOf(const QByteArray& name);
[[nodiscard]] QByteArray suffixedName(const QByteArray& name, const QByteArray& suffix);

}  // namespace files

}  // namespace zendrel::app
