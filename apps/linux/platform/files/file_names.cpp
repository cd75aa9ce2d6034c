/*
 * Splits a file name at its last dot and maps its extension to an image type. The split is written
 * once, as templates that serve QString and QByteArray, and the exported functions for text and
 * for bytes forward to them, so both kinds of name follow one rule. The type lookup and the
 * accepted list both read one static table, so a new row reaches both. The list leaves the raw row
 * out, which is why a raw file can have a type and still not be accepted.
 */
#include "platform/files/file_names.h"

#include "platform/files/file_path.h"

#include <array>
#include <initializer_list>
#include <optional>

namespace zendrel::app {

namespace {

// One split for text and bytes. A name with no extension has no dot position.
template <class Name>
std::optional<qsizetype> extensionDot(const Name& name) {
  // lastIndexOf() gives -1 for no dot and 0 for a leading one, and both mean no extension:
  // ".hidden" stays whole, while ".hidden.png" splits at 7.
  const qsizetype dot = name.lastIndexOf('.');
  if (dot <= 0) return std::nullopt;
  return dot;
}

template <class Name>
Name extensionText(const Name& name) {
  const std::optional<qsizetype> dot = extensionDot(name);
  // For "a." the dot is at 1 and mid(2) is empty, the same result as for a name with no dot.
  return dot ? name.mid(*dot + 1) : Name();
}

template <class Name>
Name stemText(const Name& name) {
  const std::optional<qsizetype> dot = extensionDot(name);
  return dot ? name.left(*dot) : name;
}

// Every extension once; the accepted list keeps this order (the open panel's filter shows it).
struct TypeExtensions {
  ImageType type;
  std::initializer_list<const char*> extensions;
};

const std::array<TypeExtensions, 12>& typeTable() {
  // The row count is part of the type: a thirteenth row does not compile until it is raised, and a
  // count set too high leaves empty rows that match nothing.
  static const std::array<TypeExtensions, 12> table = {{
      {ImageType::jpeg, {"jpg", "jpeg", "jpe"}},
      {ImageType::png, {"png"}},
      {ImageType::gif, {"gif"}},
      {ImageType::webP, {"webp"}},
      {ImageType::svg, {"svg"}},
      {ImageType::avif, {"avif"}},
      {ImageType::heic, {"heic", "heif"}},
      {ImageType::jxl, {"jxl"}},
      {ImageType::tiff, {"tif", "tiff"}},
      {ImageType::bmp, {"bmp"}},
      {ImageType::ico, {"ico"}},
      {ImageType::raw, {"cr2", "cr3", "crw", "nef", "nrw", "arw", "srf", "sr2", "dng", "raf", "orf", "rw2", "raw",
                        "pef", "ptx", "x3f", "3fr", "fff", "iiq", "mef", "mos", "mrw", "erf", "kdc", "dcr"}},
  }};
  return table;
}

template <class Name>
Name suffixed(const Name& name, const Name& suffix) {
  const std::optional<qsizetype> dot = extensionDot(name);
  // Asks for the dot, not the extension's text, so "a." still counts as split. The last piece
  // starts at the dot and so carries it over.
  if (!dot) return name + suffix;
  return name.left(*dot) + suffix + name.mid(*dot);
}

}  // namespace

QString pathExtension(const QString& fileName) { return extensionText(fileName); }

QString pathStem(const QString& fileName) { return stemText(fileName); }

QString suffixedName(const QString& fileName, const QString& suffix) { return suffixed(fileName, suffix); }

std::optional<ImageType> imageTypeOfExtension(const QString& extension) {
  if (extension.isEmpty()) return std::nullopt;
  // Only the input is lowered, so the table's entries must be lower case to be found.
  const QString lower = extension.toLower();
  // The first match wins: an extension put in two rows would name the earlier row's type.
  for (const TypeExtensions& row : typeTable())
    for (const char* candidate : row.extensions)
      if (lower == QLatin1String(candidate)) return row.type;
  return std::nullopt;
}

std::optional<ImageType> imageTypeOfPath(const FilePath& path) {
  // Every extension of the table is ASCII: a name's other bytes never make one.
  return imageTypeOfExtension(QString::fromLatin1(path.extension()));
}

const QStringList& acceptedExtensions() {
  static const QStringList extensions = [] {
    QStringList out;
    for (const TypeExtensions& row : typeTable())
      if (row.type != ImageType::raw)
        for (const char* extension : row.extensions) out.append(QString::fromLatin1(extension));
    return out;
  }();
  return extensions;
}

bool hasAcceptedExtension(const FilePath& path) {
  const std::optional<ImageType> type = imageTypeOfPath(path);
  return type && *type != ImageType::raw;
}

namespace files {

QByteArray extensionOf(const QByteArray& name) { return extensionText(name); }

QByteArray stemOf(const QByteArray& name) { return stemText(name); }

QByteArray suffixedName(const QByteArray& name, const QByteArray& suffix) { return suffixed(name, suffix); }

}  // namespace files

}  // namespace zendrel::app
