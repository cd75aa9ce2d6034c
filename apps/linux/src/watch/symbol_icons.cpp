/*
 * Turns a symbol's name into the path data of its SVG resource, reading each file once and
 * answering repeats from a cache.
 */
#include "watch/symbol_icons.h"

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace zendrel::app {

QString SymbolIcons::pathData(const QString& name) {
  static const QRegularExpression validName(QStringLiteral("^[a-z0-9.]+$"));
  // A name with a slash stops here, before it can become part of a resource path.
  if (!validName.match(name).hasMatch()) return {};
  if (const auto cached = m_cache.constFind(name); cached != m_cache.cend()) return *cached;

  QString data;
  QFile file(QStringLiteral(":/qt/qml/Zendrel/icons/%1.svg").arg(name));
  if (file.open(QIODevice::ReadOnly)) {
    QXmlStreamReader xml(&file);
    while (!xml.atEnd() && !xml.hasError()) {
      if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("path")) {
        if (!data.isEmpty()) data += QLatin1Char(' ');
        data += xml.attributes().value(QLatin1String("d")).toString();
      }
    }
  }
  // A file that didn't open is stored as empty text, so it isn't tried again.
  m_cache.insert(name, data);
  return data;
}

}  // namespace zendrel::app
