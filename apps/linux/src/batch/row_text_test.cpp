// The texts a results row shows, read as the list model publishes them: its roles.
#include <gtest/gtest.h>

#include <QUrl>

#include "batch/file_item_list_model.h"
#include "batch/row_text.h"
#include "batch/winner_description.h"

namespace zendrel::app {
namespace {

// The fields a test may vary. The constructor's defaults allow {FileStatus::Queued} alone, and the
// optional error keeps a missing message apart from an empty one.
struct Row {
  Row(FileStatus status, quint64 before = 0, quint64 after = 0, QString winner = {},
      std::optional<QString> error = std::nullopt)
      : status(status), before(before), after(after), winner(std::move(winner)), error(std::move(error)) {}

  FileStatus status;
  quint64 before;
  quint64 after;
  QString winner;
  std::optional<QString> error;
};

// One row with these fields in a list model, and the model to read its roles from.
class RowTextTest : public ::testing::Test {
 protected:
  // Makes a fresh item the model's only row and reads one role by its published name, as a view
  // would get it. The file name holds "%1" to expose any text that fills its placeholders in
  // several passes.
  QVariant role(const Row& fields, const char* name) {
    FileItem item = FileItem::make(FilePath::fromText(QStringLiteral("/nowhere/a %1 b.png")), 0);
    item.status = fields.status;
    item.bytesBefore = fields.before;
    item.bytesAfter = fields.after;
    item.winner = fields.winner;
    item.errorMessage = fields.error;
    rows.replaceAll({item});
    // An unknown role name gives -1 and a recorded failure, but the read below still runs, since
    // EXPECT does not leave the function.
    const int key = rows.roleNames().key(name, -1);
    EXPECT_NE(key, -1) << name;
    return rows.data(rows.index(0), key);
  }
  QString text(const Row& fields, const char* name) { return role(fields, name).toString(); }

  FileItemListModel rows;
};

TEST_F(RowTextTest, PercentTextAndToneFollowTheSavingThreshold) {
  struct Case {
    quint64 before, after;
    const char* text;
    const char* tone;
  };
  // The tone follows the rounded percent, not the exact saving: 1000 to 556 shows 44 and misses
  // the limit of 45, while 200 to 111 saves 89 of 200, becomes 45 and reaches it. Growth needs a
  // strictly larger result, so 500 to 500 counts as a saving of 0.
  const Case cases[] = {
      {1'000'000, 370'000, "\u221263%", "savings"},
      {1000, 556, "\u221244%", "goodDot"},  // 44.4%
      {200, 111, "\u221245%", "savings"},   // 44.5% rounds away from zero to 45
      {100'000, 250'000, "+150%", "subtext"},
      {0, 500, "\u22120%", "goodDot"},  // nothing before: not "grown"
      {500, 500, "\u22120%", "goodDot"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const Row row{FileStatus::Done, c.before, c.after, QStringLiteral("pngopt")};
    // The minus sign takes three bytes in UTF-8; read as Latin-1 the expected text would hold
    // three characters in its place.
    EXPECT_EQ(text(row, "percentText"), QString::fromUtf8(c.text));
    EXPECT_EQ(text(row, "percentTone"), QLatin1String(c.tone));
  }
}

TEST_F(RowTextTest, SizesAsTheSharedByteTexts) {
  // Units go in steps of 1000: 2,400,000 bytes read 2.4 MB, where steps of 1024 would give about
  // 2.3.
  const Row row{FileStatus::Done, 2'400'000, 370'000};
  EXPECT_EQ(text(row, "bytesBeforeText"), QStringLiteral("2.4 MB"));
  EXPECT_EQ(text(row, "bytesAfterText"), QStringLiteral("370 KB"));
}

TEST_F(RowTextTest, ToolLineAndTooltip) {
  // The padding has to vanish before the winner is described or shown in the tooltip.
  const QString webp = QStringLiteral("  libwebp:lossless \t");
  EXPECT_EQ(text({FileStatus::Done, 10, 5, webp}, "toolText"), text({FileStatus::Done, 10, 5, webp}, "caption"));
  // Without this check, two empty texts would also pass as equal.
  EXPECT_FALSE(text({FileStatus::Done, 10, 5, webp}, "toolText").isEmpty());
  EXPECT_EQ(text({FileStatus::Skipped, 10, 10, QStringLiteral("original")}, "toolText"),
            QStringLiteral("already minimal"));
  // These rows all carry a winner, so the empty line comes from the status alone.
  for (const FileStatus status :
       {FileStatus::Queued, FileStatus::Compressing, FileStatus::Error, FileStatus::Cancelled})
    EXPECT_TRUE(text({status, 10, 5, webp}, "toolText").isEmpty());
  // A done row whose winner has no caption shows no tool line.
  EXPECT_TRUE(text({FileStatus::Done, 10, 10, QStringLiteral("original")}, "toolText").isEmpty());

  EXPECT_EQ(text({FileStatus::Done, 10, 5, webp}, "toolHelp"), QStringLiteral("Tool: libwebp:lossless"));
  // Trimmed as the caption is: spaces and tabs only, so the tooltip names what the caption describes.
  EXPECT_EQ(text({FileStatus::Done, 10, 5, QStringLiteral(" libwebp:lossless\n")}, "toolHelp"),
            QStringLiteral("Tool: libwebp:lossless\n"));
  EXPECT_TRUE(text({FileStatus::Done, 10, 5, QStringLiteral(" original ")}, "toolHelp").isEmpty());
  EXPECT_TRUE(text({FileStatus::Done, 10, 5, QStringLiteral("   ")}, "toolHelp").isEmpty());
}

TEST_F(RowTextTest, SpokenSentencePerState) {
  // Placeholders in a name stay as they are.
  EXPECT_EQ(text({FileStatus::Queued}, "spokenText"), QStringLiteral("a %1 b.png, queued"));
  EXPECT_EQ(text({FileStatus::Compressing}, "spokenText"), QStringLiteral("a %1 b.png, compressing"));
  // Filling one placeholder per call would break this: with the name in place, the next call would
  // put PNG into the name's own %1 and give "a PNG b.png". The caption comes from describe, so its
  // wording can change without touching this test.
  EXPECT_EQ(text({FileStatus::Done, 1'000'000, 370'000, QStringLiteral("pngopt")}, "spokenText"),
            QStringLiteral("a %1 b.png, PNG, from 1 MB to 370 KB, saved 63 percent, ") +
                WinnerDescription::describe(QStringLiteral("pngopt")));
  EXPECT_EQ(text({FileStatus::Done, 100'000, 250'000, QStringLiteral("pngopt")}, "spokenText"),
            QStringLiteral("a %1 b.png, PNG, from 100 KB to 250 KB, 150 percent larger, ") +
                WinnerDescription::describe(QStringLiteral("pngopt")));
  EXPECT_EQ(text({FileStatus::Skipped}, "spokenText"), QStringLiteral("a %1 b.png, already optimal"));
  EXPECT_EQ(text({FileStatus::Error}, "spokenText"), QStringLiteral("a %1 b.png, error: unknown"));
  EXPECT_EQ(text({FileStatus::Error, 0, 0, {}, QString()}, "spokenText"), QStringLiteral("a %1 b.png, error: unknown"));
  EXPECT_EQ(text({FileStatus::Error, 0, 0, {}, QStringLiteral("could not read")}, "spokenText"),
            QStringLiteral("a %1 b.png, error: could not read"));
  EXPECT_EQ(text({FileStatus::Cancelled}, "spokenText"), QStringLiteral("a %1 b.png, cancelled"));
}

TEST_F(RowTextTest, ErrorTextFallsBackToError) {
  // On screen the fallback is "Error", whereas the spoken sentence says "unknown".
  EXPECT_EQ(text({FileStatus::Error}, "errorText"), QStringLiteral("Error"));
  EXPECT_EQ(text({FileStatus::Error, 0, 0, {}, QString()}, "errorText"), QStringLiteral("Error"));
  EXPECT_EQ(text({FileStatus::Error, 0, 0, {}, QStringLiteral("could not read")}, "errorText"),
            QStringLiteral("could not read"));
}

TEST(RowTextChangeTest, AChangedRowNotifiesItsTextsWithIt) {
  FileItemListModel rows;
  FileItem item = FileItem::make(FilePath::fromText(QStringLiteral("/nowhere/a.png")), 0);
  rows.append(item);
  // A second row that stays as it is, to show that a change to row 0 is told for row 0 alone.
  rows.append(FileItem::make(FilePath::fromText(QStringLiteral("/nowhere/b.png")), 0));
  QList<int> changedRows;
  QObject::connect(&rows, &QAbstractItemModel::dataChanged,
                   [&](const QModelIndex& from, const QModelIndex& to, const QList<int>& roles) {
                     // Both ends of the range are inclusive, so a notice for rows 0 to 1 would add
                     // both and fail the comparison below.
                     for (int r = from.row(); r <= to.row(); ++r) changedRows << r;
                     // No role list means every role, the texts included.
                     EXPECT_TRUE(roles.isEmpty() || roles.contains(FileItemListModel::SpokenTextRole));
                   });
  item.status = FileStatus::Done;
  item.bytesBefore = 1000;
  item.bytesAfter = 500;
  rows.update(0, item);
  EXPECT_EQ(changedRows, QList<int>{0});
  EXPECT_EQ(rows.data(rows.index(0), FileItemListModel::PercentTextRole).toString(), QStringLiteral("\u221250%"));
}

}  // namespace
}  // namespace zendrel::app
