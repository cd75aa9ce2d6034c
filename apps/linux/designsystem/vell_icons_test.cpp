// The one icon set: every symbol file draws something, names cannot reach outside the set, the ".fill" shapes are
// told from the outlines, and every symbol a screen names literally is in the set (a missing one draws nothing and
// warns nowhere, so only this test notices).
#include "vell_icons.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace {

QStringList symbolNames() {
  QStringList names;
  for (const QFileInfo& file : QDir(QStringLiteral(":/qt/qml/Zendrel/DesignSystem/icons")).entryInfoList({"*.svg"}))
    names.append(file.completeBaseName());
  return names;
}

TEST(VellIcons, EverySymbolDrawsAndTheFillShapesAreApart) {
  VellIcons icons;
  const QStringList names = symbolNames();
  ASSERT_GE(names.size(), 29);
  for (const QString& name : names) {
    SCOPED_TRACE(name.toStdString());
    EXPECT_TRUE(VellIcons::has(name));
    EXPECT_FALSE(icons.strokeData(name).isEmpty() && icons.fillData(name).isEmpty());
  }
  // A cross cut out of a disc: shape only. A padlock: the shackle stroked, the body filled.
  EXPECT_TRUE(icons.strokeData(QStringLiteral("xmark.circle.fill")).isEmpty());
  EXPECT_TRUE(icons.fillData(QStringLiteral("xmark.circle.fill")).startsWith(QLatin1String("M22.5 12")));
  EXPECT_TRUE(icons.strokeData(QStringLiteral("lock.fill")).startsWith(QLatin1String("M8 11")));
  EXPECT_TRUE(icons.fillData(QStringLiteral("lock.fill")).startsWith(QLatin1String("M6.5 10")));
  EXPECT_EQ(icons.strokeData(QStringLiteral("plus")), QStringLiteral("M12 4 V20 M4 12 H20"));
  EXPECT_TRUE(icons.fillData(QStringLiteral("plus")).isEmpty());
}

TEST(VellIcons, NamesOutsideTheSetDrawNothing) {
  VellIcons icons;
  for (const char* name :
       {"", "no.such.symbol", "../icons/plus", "icons/plus", "Plus", "plus.svg/..", ".plus", "plus.", "plus..minus"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(VellIcons::has(QString::fromLatin1(name)));
    EXPECT_TRUE(icons.strokeData(QString::fromLatin1(name)).isEmpty());
    EXPECT_TRUE(icons.fillData(QString::fromLatin1(name)).isEmpty());
  }
}

// The literal symbol names of the views: a VellIcon's `name`, and the `iconName`, `icon` and `symbol` values that
// controls and tab tables hand on to one.
TEST(VellIcons, EveryNamedSymbolIsInTheSet) {
  static const QRegularExpression iconBlock(QStringLiteral(R"(VellIcon\s*\{[^}]*?\bname:([^\n]*))"));
  static const QRegularExpression handedOn(QStringLiteral(R"(\b(?:iconName|icon|symbol)\s*:([^,}\n]*))"));
  static const QRegularExpression literal(QStringLiteral(R"re("([a-z0-9.]+)")re"));
  QSet<QString> named;
  int files = 0;
  QDirIterator it(QStringLiteral(ZENDREL_APP_SOURCE_DIR), {QStringLiteral("*.qml")}, QDir::Files,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    QFile file(it.next());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    ++files;
    for (const QRegularExpression* pattern : {&iconBlock, &handedOn}) {
      for (auto match = pattern->globalMatch(text); match.hasNext();) {
        for (auto name = literal.globalMatch(match.next().captured(1)); name.hasNext();)
          named.insert(name.next().captured(1));
      }
    }
  }
  ASSERT_GT(files, 20);
  EXPECT_GE(named.size(), 25);
  for (const QString& name : named) {
    SCOPED_TRACE(name.toStdString());
    EXPECT_TRUE(VellIcons::has(name));
  }
}

}  // namespace
