// The program as a user elsewhere runs it: in Spanish, with the C library's locale Spanish too (decimal comma), as
// the toolkit sets it from such a user's environment; in French, with sizes in the units a French desktop shows.
// What the engine writes does not follow the locale; what the user reads follows the language.

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTest>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "fakes/temp_tree.h"
#include "harness/assembled_app.h"
#include "test_support/sync_points.h"

namespace zendrel::app::testing {
namespace {

// The C library's locale for the life of the object, as it was afterwards.
class ScopedCLocale {
 public:
  explicit ScopedCLocale(const char* name) : m_old(std::setlocale(LC_ALL, nullptr)) {
    m_set = std::setlocale(LC_ALL, name) != nullptr;
  }
  ~ScopedCLocale() { std::setlocale(LC_ALL, m_old.c_str()); }
  ScopedCLocale(const ScopedCLocale&) = delete;
  ScopedCLocale& operator=(const ScopedCLocale&) = delete;
  [[nodiscard]] bool set() const { return m_set; }

 private:
  std::string m_old;
  bool m_set = false;
};

// An editor's drawing: a comment, metadata and its own attributes to drop, and numbers with many decimals.
const char* const kDrawing = R"svg(<?xml version="1.0" encoding="UTF-8"?>
<!-- Created with a drawing program -->
<svg xmlns="http://www.w3.org/2000/svg" xmlns:inkscape="http://www.inkscape.org/namespaces/inkscape"
     width="587.63806" height="68.379463" viewBox="0 0 587.63806 68.379463" inkscape:version="1.2">
  <metadata><title>banner</title></metadata>
  <g inkscape:label="Layer 1" transform="translate(-12.250000, 3.5000000)">
    <path d="M 20.500000,10.250000 L 300.125000,10.250000 L 300.125000,55.062500 L 20.500000,55.062500 Z"
          fill="#1e3c8c"/>
    <circle cx="450.33333333" cy="32.66666666" r="20.125" fill="#c81e1e"/>
  </g>
</svg>
)svg";

QImage rendered(const QByteArray& svg) {
  QSvgRenderer renderer(svg);
  QImage image(588, 69, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  if (!renderer.isValid()) return {};
  QPainter painter(&image);
  renderer.render(&painter);
  return image;
}

// Every attribute value of the document that holds a number: none may carry a decimal comma.
QStringList numbersWithAComma(const QByteArray& svg) {
  QStringList found;
  QXmlStreamReader reader(svg);
  while (!reader.atEnd()) {
    if (reader.readNext() != QXmlStreamReader::StartElement) continue;
    for (const QXmlStreamAttribute& attribute : reader.attributes()) {
      const QString value = attribute.value().toString();
      if (value.contains(QRegularExpression(QStringLiteral("[0-9],[0-9]")))) found << value;
    }
  }
  if (reader.hasError()) found << reader.errorString();
  return found;
}

TEST(AssembledProgramElsewhere, AnSvgCompressedInADecimalCommaLocaleKeepsItsPointsAndItsPicture) {
  const ScopedCLocale spanish("es_ES.UTF-8");
  ASSERT_TRUE(spanish.set()) << "the locale es_ES.UTF-8 is missing: run scripts/setup";
  AssembledOptions options;
  options.language = QStringLiteral("es");
  AssembledApp program(options);
  ASSERT_TRUE(program.started());
  const QString folder = program.home().folder(QStringLiteral("drawings"));
  const QString original = folder + QStringLiteral("/banner.svg");
  writeFile(original, kDrawing);

  AssembledApp::dropFiles(program.mainWindow(), {QUrl::fromLocalFile(original)});
  ASSERT_TRUE(program.waitForFinishedRow()) << program.warnings().join(QLatin1Char('\n')).toStdString();

  QFile copy(folder + QStringLiteral("/banner-min.svg"));
  ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
  const QByteArray written = copy.readAll();
  EXPECT_LT(written.size(), qstrlen(kDrawing));
  EXPECT_TRUE(written.contains(R"(width="587.63806")")) << written.toStdString();
  const QStringList commas = numbersWithAComma(written);
  EXPECT_TRUE(commas.isEmpty()) << commas.join(QLatin1Char('\n')).toStdString();
  const QImage before = rendered(QByteArray(kDrawing));
  const QImage after = rendered(written);
  ASSERT_FALSE(before.isNull());
  EXPECT_TRUE(after == before) << "the copy does not draw the original's picture";
  EXPECT_EQ(program.warnings(), QStringList()) << program.warnings().join(QLatin1Char('\n')).toStdString();
}

// The texts of the objects named `name` under `root`, in the order found.
QStringList textsNamed(QObject* root, const QString& name) {
  QStringList texts;
  for (QObject* object : AssembledApp::findAll(root, name)) texts << object->property("text").toString();
  return texts;
}

TEST(AssembledProgramElsewhere, AFrenchUserReadsEverySizeInKo) {
  AssembledOptions options;
  options.language = QStringLiteral("fr");
  AssembledApp program(options);
  ASSERT_TRUE(program.started());
  const QString folder = program.home().folder(QStringLiteral("drawings"));
  const QString original = folder + QStringLiteral("/banner.svg");
  writeFile(original, kDrawing);

  AssembledApp::dropFiles(program.mainWindow(), {QUrl::fromLocalFile(original)});
  ASSERT_TRUE(program.waitForFinishedRow()) << program.warnings().join(QLatin1Char('\n')).toStdString();

  // A drawing of less than a kilobyte, before and after: "1 Ko" (a no-break space between), on screen and spoken.
  const QString oneKo = QStringLiteral("1\u00A0Ko");
  QQuickItem* done = AssembledApp::findItem(program.mainWindow(), QStringLiteral("done"));
  ASSERT_TRUE(done);
  EXPECT_EQ(AssembledApp::findItem(done, QStringLiteral("after"))->property("text").toString().toStdString(),
            oneKo.toStdString());
  QObject* row = done;
  while (row && !row->property("spokenText").isValid()) row = row->parent();
  ASSERT_TRUE(row);
  const QString spoken = row->property("spokenText").toString();
  EXPECT_EQ(spoken.count(oneKo), 2) << spoken.toStdString();
  EXPECT_EQ(textsNamed(program.mainWindow(), QStringLiteral("totalBytes")).join(u'|').toStdString(),
            oneKo.toStdString());

  // The savings history, its cards and its chart's axis, in the same units.
  QObject* sheet = program.openSheet(QStringLiteral("savingsHistory"), QStringLiteral("savingsHistorySheet"));
  ASSERT_TRUE(sheet);
  auto* content = sheet->property("content").value<QQuickItem*>();
  ASSERT_TRUE(content);
  EXPECT_TRUE(QTest::qWaitFor(
      [&] {
        return textsNamed(content, QStringLiteral("amount")) == QStringList({oneKo, oneKo, oneKo});
      },
      zendrel_test::kPatienceMs))
      << textsNamed(content, QStringLiteral("amount")).join(QLatin1String(" | ")).toStdString();
  EXPECT_EQ(textsNamed(content, QStringLiteral("unitLabel")).join(u'|').toStdString(), "Ko");
  EXPECT_EQ(program.warnings(), QStringList()) << program.warnings().join(QLatin1Char('\n')).toStdString();
}

}  // namespace
}  // namespace zendrel::app::testing
