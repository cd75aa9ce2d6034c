/*
 * Turns a symbol name into SVG path data: the name is checked, mapped to a resource path, and the
 * file's path elements are joined into one stroke string and one fill string. strokeData and
 * fillData share one parsed entry per name through load, while has only tests that the file
 * exists.
 */
#include "vell_icons.h"

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace {

// Names are file names inside the resource folder: nothing that could step out of it.
QString iconFile(const QString& name) {
  static const QRegularExpression validName(QStringLiteral("^[a-z0-9]+(\\.[a-z0-9]+)*$"));
  if (!validName.match(name).hasMatch()) return {};
  return QStringLiteral(":/qt/qml/Zendrel/DesignSystem/icons/%1.svg").arg(name);
}

void appendPath(QString& joined, QStringView data) {
  if (data.isEmpty()) return;
  if (!joined.isEmpty()) joined += QLatin1Char(' ');
  joined += data;
}

}  // namespace

QString VellIcons::strokeData(const QString& name) { return load(name).stroke; }

QString VellIcons::fillData(const QString& name) { return load(name).fill; }

bool VellIcons::has(const QString& name) {
  const QString path = iconFile(name);
  return !path.isEmpty() && QFile::exists(path);
}

const VellIcons::Paths& VellIcons::load(const QString& name) {
  static const Paths none;
  const QString path = iconFile(name);
  if (path.isEmpty()) return none;
  if (const auto cached = m_cache.constFind(name); cached != m_cache.cend()) return *cached;

  Paths paths;
  QFile file(path);
  if (file.open(QIODevice::ReadOnly)) {
    QXmlStreamReader xml(&file);
    while (!xml.atEnd() && !xml.hasError()) {
      if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("path")) continue;
      const auto attributes = xml.attributes();
      const QStringView fill = attributes.value(QLatin1String("fill"));
      const bool filled = !fill.isEmpty() && fill != QLatin1String("none");
      appendPath(filled ? paths.fill : paths.stroke, attributes.value(QLatin1String("d")));
    }
  }
  // A file that could not be opened is cached too, with both strings empty. The reference points
  // into the hash and a later insert may invalidate it, so callers copy the string at once.
  return *m_cache.insert(name, paths);
}
