#include "seams/engine_formats.h"

namespace zendrel::app {

QString formatDisplay(zendrel::Format format) {
  switch (format) {
    case zendrel::Format::jpeg: return QStringLiteral("JPEG");
    case zendrel::Format::png: return QStringLiteral("PNG");
    case zendrel::Format::gif: return QStringLiteral("GIF");
    case zendrel::Format::webP: return QStringLiteral("WebP");
    case zendrel::Format::avif: return QStringLiteral("AVIF");
    case zendrel::Format::heic: return QStringLiteral("HEIC");
    case zendrel::Format::jxl: return QStringLiteral("JPEG XL");
    case zendrel::Format::tiff: return QStringLiteral("TIFF");
    case zendrel::Format::bmp: return QStringLiteral("BMP");
    case zendrel::Format::ico: return QStringLiteral("ICO");
    case zendrel::Format::svg: return QStringLiteral("SVG");
    case zendrel::Format::raw: return QStringLiteral("RAW");
    case zendrel::Format::unknown: break;
  }
  return QStringLiteral("IMG");
}

QString formatFileExtension(zendrel::Format format) {
  switch (format) {
    case zendrel::Format::jpeg: return QStringLiteral("jpg");
    case zendrel::Format::png: return QStringLiteral("png");
    case zendrel::Format::gif: return QStringLiteral("gif");
    case zendrel::Format::webP: return QStringLiteral("webp");
    case zendrel::Format::avif: return QStringLiteral("avif");
    case zendrel::Format::heic: return QStringLiteral("heic");
    case zendrel::Format::jxl: return QStringLiteral("jxl");
    case zendrel::Format::tiff: return QStringLiteral("tiff");
    case zendrel::Format::bmp: return QStringLiteral("bmp");
    case zendrel::Format::ico: return QStringLiteral("ico");
    case zendrel::Format::svg: return QStringLiteral("svg");
    case zendrel::Format::raw: return QStringLiteral("raw");
    case zendrel::Format::unknown: break;
  }
  return QStringLiteral("img");
}

}  // namespace zendrel::app
