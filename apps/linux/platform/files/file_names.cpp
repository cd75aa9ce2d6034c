#include "platform/files/file_names.h"

#include <optional>

namespace zendrel::app {

namespace {

// One split for text and bytes. A name with no extension has no dot position.
template <class Name>
std::optional<qsizetype> extensionDot(const Name& name) {
  const qsizetype dot = name.lastIndexOf('.');
  if (dot <= 0) return std::nullopt;
  return dot;
}

template <class Name>
Name extensionText(const Name& name) {
  const std::optional<qsizetype> dot = extensionDot(name);
  return dot ? name.mid(*dot + 1) : Name();
}

template <class Name>
Name stemText(const Name& name) {
  const std::optional<qsizetype> dot = extensionDot(name);
  return dot ? name.left(*dot) : name;
}

template <class Name>
Name suffixed(const Name& name, const Name& suffix) {
  const std::optional<qsizetype> dot = extensionDot(name);
  if (!dot) return name + suffix;
  return name.left(*dot) + suffix + name.mid(*dot);
}

}  // namespace

QString pathExtension(const QString& fileName) { return extensionText(fileName); }

QString pathStem(const QString& fileName) { return stemText(fileName); }

QString suffixedName(const QString& fileName, const QString& suffix) { return suffixed(fileName, suffix); }

const QStringList& acceptedExtensions() {
  static const QStringList extensions = {
      QStringLiteral("jpg"),  QStringLiteral("jpeg"), QStringLiteral("jpe"), QStringLiteral("png"),
      QStringLiteral("gif"),  QStringLiteral("webp"), QStringLiteral("svg"), QStringLiteral("avif"),
      QStringLiteral("heic"), QStringLiteral("heif"), QStringLiteral("jxl"), QStringLiteral("tif"),
      QStringLiteral("tiff"), QStringLiteral("bmp"),  QStringLiteral("ico"),
  };
  return extensions;
}

bool hasAcceptedExtension(const QString& path) {
  const QString extension = pathExtension(path.mid(path.lastIndexOf(u'/') + 1));
  return !extension.isEmpty() && acceptedExtensions().contains(extension.toLower());
}

namespace files {

QByteArray extensionOf(const QByteArray& name) { return extensionText(name); }

QByteArray stemOf(const QByteArray& name) { return stemText(name); }

QByteArray suffixedName(const QByteArray& name, const QByteArray& suffix) { return suffixed(name, suffix); }

}  // namespace files

}  // namespace zendrel::app
