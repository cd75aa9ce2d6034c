/*
 * Reads an icon's SVG from the resources once, sorts its paths into stroked and filled ones and
 * serves both from a cache. Both public calls go through load(), so whichever comes first does the
 * parsing.
 */
#include "mainwindow/app_icons.h"

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace {

void appendPath(QString& joined, QStringView data) {
  if (data.isEmpty()) return;
  if (!joined.isEmpty()) joined += QLatin1Char(' ');
  joined += data;
}

}  // namespace

QString AppIcons::strokeData(const QString& name) { return load(name).stroke; }

QString AppIcons::fillData(const QString& name) { return load(name).fill; }

const AppIcons::Paths& AppIcons::load(const QString& name) {
  static const QRegularExpression validName(QStringLiteral("^[a-z0-9.]+$"));
  static const Paths none;
  // Names with a slash or capitals are turned away before they can become part of a resource path,
  // and are not cached.
  if (!validName.match(name).hasMatch()) return none;
  if (const auto cached = m_cache.constFind(name); cached != m_cache.cend()) return *cached;

  Paths paths;
  for (const QString& folder :
       {QStringLiteral(":/qt/qml/Zendrel/icons/"), QStringLiteral(":/qt/qml/Zendrel/DesignSystem/icons/")}) {
    QFile file(folder + name + QStringLiteral(".svg"));
    if (!file.open(QIODevice::ReadOnly)) continue;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd() && !xml.hasError()) {
      if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("path")) continue;
      const auto attributes = xml.attributes();
      const QStringView fill = attributes.value(QLatin1String("fill"));
      const bool filled = !fill.isEmpty() && fill != QLatin1String("none");
      appendPath(filled ? paths.fill : paths.stroke, attributes.value(QLatin1String("d")));
    }
    // The first folder that has the icon wins, so the application's own symbol hides one of the
    // same name in the design system.
    break;
  }
  // An icon found nowhere is cached as empty too. The reference may go stale at the next insert,
  // so callers copy the string at once.
  return *m_cache.insert(name, paths);
}
