// The main window's rules that are not layout: the pill rows, the chip's first-that-fits choice, the row and
// summary texts, the list selection and the drop filter.
#include <gtest/gtest.h>

#include <QStandardItemModel>
#include <functional>
#include <vector>

#include "engine.h"
#include "mainwindow/chip_fit.h"
#include "mainwindow/file_drop.h"
#include "mainwindow/file_row_text.h"
#include "mainwindow/format_tint.h"
#include "mainwindow/list_selection.h"
#include "mainwindow/pill_flow.h"
#include "mainwindow/profile_mode.h"
#include "mainwindow/summary_text.h"

namespace zendrel::app {
namespace {

using Rows = std::vector<std::vector<int>>;

Rows indicesOf(const std::vector<PillRow>& rows) {
  Rows out;
  for (const PillRow& row : rows) out.push_back(row.indices);
  return out;
}

TEST(PillFlowTest, BreaksRowsWhereTheNextPillWouldPassTheEdge) {
  const std::vector<QSizeF> pills{{60, 20}, {80, 24}, {50, 20}, {200, 22}, {30, 20}};
  struct Case {
    std::optional<qreal> width;
    Rows rows;
  };
  const Case cases[] = {
      {std::nullopt, {{0, 1, 2, 3, 4}}},
      {147, {{0, 1}, {2}, {3}, {4}}},    // 60 + 7 + 80 = 147 fits exactly; + 7 + 50 does not
      {146.9, {{0}, {1, 2}, {3}, {4}}},  // 80 + 7 + 50 = 137
      {100, {{0}, {1}, {2}, {3}, {4}}},  // the 200-wide pill stands alone, no empty row before it
      {1000, {{0, 1, 2, 3, 4}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width ? c.width.value() : -1);
    EXPECT_EQ(indicesOf(pillRows(pills, 7, c.width)), c.rows);
  }
  EXPECT_TRUE(pillRows({}, 7, 100.0).empty());
  EXPECT_EQ(pillSizeThatFits({}, 7, 100.0), QSizeF(0, 0));
}

TEST(PillFlowTest, CentresEveryRowAndEachPillInItsRow) {
  const std::vector<QSizeF> pills{{60, 20}, {80, 24}, {50, 20}, {200, 22}};
  // Rows at width 150: [60 80] (147 wide, 24 high), [50] (20 high), [200] (overflows, 22 high).
  EXPECT_EQ(pillSizeThatFits(pills, 7, 150.0), QSizeF(200, 24 + 20 + 22 + 2 * 7));
  const auto origins = pillPlace(pills, 7, QRectF(10, 5, 150, 80));
  ASSERT_EQ(origins.size(), 4u);
  EXPECT_EQ(origins[0], QPointF(10 + 1.5, 5 + 2));  // (150 - 147) / 2; (24 - 20) / 2 down
  EXPECT_EQ(origins[1], QPointF(10 + 1.5 + 67, 5));
  EXPECT_EQ(origins[2], QPointF(10 + 50, 5 + 31));  // alone: (150 - 50) / 2
  EXPECT_EQ(origins[3], QPointF(10 - 25, 5 + 58));  // wider than the bounds: centred, overhanging both sides
}

TEST(ChipFitTest, TakesTheFirstThatFitsElseTheLast) {
  const std::vector<qreal> widths{220, 160, 90, 40};
  EXPECT_EQ(firstThatFits(widths, 500), 0);
  EXPECT_EQ(firstThatFits(widths, 220), 0);
  EXPECT_EQ(firstThatFits(widths, 219.5), 1);
  EXPECT_EQ(firstThatFits(widths, 100), 2);
  EXPECT_EQ(firstThatFits(widths, 10), 3);
  EXPECT_EQ(firstThatFits(std::vector<qreal>{}, 10), -1);
}

TEST(ChipFitTest, OutputCandidatesDropTheDatesThenShortenTheDestination) {
  ChipFit fit;
  const QString copy = QStringLiteral("Copy -min"), shortCopy = QStringLiteral("Copy"), gps = QStringLiteral("no GPS");
  const QVariantList withDates = fit.outputCandidates(copy, shortCopy, gps, true);
  ASSERT_EQ(withDates.size(), 4);
  EXPECT_EQ(withDates[0].toStringList(), QStringList({copy, gps, QStringLiteral("dates")}));
  EXPECT_EQ(withDates[1].toStringList(), QStringList({copy, gps}));
  EXPECT_EQ(withDates[2].toStringList(), QStringList({shortCopy, gps}));
  EXPECT_EQ(withDates[3].toStringList(), QStringList({shortCopy}));
  EXPECT_EQ(fit.outputCandidates(copy, shortCopy, gps, false)[0].toStringList(), QStringList({copy, gps}));
}

TEST(FileRowTextTest, PercentTextAndToneFollowTheSavingThreshold) {
  FileRowText text;
  struct Case {
    double before, after;
    int saved, grown;
    const char* text;
    const char* token;
  };
  const Case cases[] = {
      {1'000'000, 370'000, 63, 0, "\u221263%", "savings"},
      {1000, 556, 44, 0, "\u221244%", "goodDot"},  // 44.4%
      {200, 111, 45, 0, "\u221245%", "savings"},   // 44.5% rounds away from zero to 45
      {100'000, 250'000, 0, 150, "+150%", "subtext"},
      {0, 500, 0, 0, "\u22120%", "goodDot"},  // nothing before: not "grown"
      {500, 500, 0, 0, "\u22120%", "goodDot"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(text.percentText(c.before, c.after, c.saved, c.grown), QString::fromUtf8(c.text));
    EXPECT_EQ(text.percentToken(c.before, c.after, c.saved), QLatin1String(c.token));
  }
}

TEST(FileRowTextTest, ToolLineAndTooltip) {
  FileRowText text;
  const int done = static_cast<int>(RowStatus::Done);
  EXPECT_EQ(text.toolText(done, QStringLiteral("lossless WebP")), QStringLiteral("lossless WebP"));
  EXPECT_EQ(text.toolText(static_cast<int>(RowStatus::Skipped), QString()), QStringLiteral("already minimal"));
  for (const RowStatus status : {RowStatus::Queued, RowStatus::Compressing, RowStatus::Error, RowStatus::Cancelled})
    EXPECT_TRUE(text.toolText(static_cast<int>(status), QStringLiteral("caption")).isEmpty());
  EXPECT_EQ(text.toolHelp(QStringLiteral("  libwebp:lossless \t")), QStringLiteral("Tool: libwebp:lossless"));
  // Trimmed as the caption is: spaces and tabs only, so the tooltip names what the caption describes.
  EXPECT_EQ(text.toolHelp(QStringLiteral(" libwebp:lossless\n")), QStringLiteral("Tool: libwebp:lossless\n"));
  EXPECT_TRUE(text.toolHelp(QStringLiteral(" original ")).isEmpty());
  EXPECT_TRUE(text.toolHelp(QStringLiteral("   ")).isEmpty());
}

TEST(FileRowTextTest, SpokenSentencePerState) {
  FileRowText text;
  const QString name = QStringLiteral("a %1 b.png");  // placeholders in a name stay as they are
  auto spoken = [&](RowStatus status, double before, double after, int saved, int grown, const QString& error) {
    return text.spokenText(static_cast<int>(status), name, QStringLiteral("PNG"), QStringLiteral("1 MB"),
                           QStringLiteral("370 KB"), before, after, saved, grown, QStringLiteral("pngopt"), error);
  };
  EXPECT_EQ(spoken(RowStatus::Queued, 0, 0, 0, 0, {}), QStringLiteral("a %1 b.png, queued"));
  EXPECT_EQ(spoken(RowStatus::Compressing, 0, 0, 0, 0, {}), QStringLiteral("a %1 b.png, compressing"));
  EXPECT_EQ(spoken(RowStatus::Done, 1e6, 3.7e5, 63, 0, {}),
            QStringLiteral("a %1 b.png, PNG, from 1 MB to 370 KB, saved 63 percent, pngopt"));
  EXPECT_EQ(spoken(RowStatus::Done, 1e5, 2.5e5, 0, 150, {}),
            QStringLiteral("a %1 b.png, PNG, from 1 MB to 370 KB, 150 percent larger, pngopt"));
  EXPECT_EQ(spoken(RowStatus::Skipped, 0, 0, 0, 0, {}), QStringLiteral("a %1 b.png, already optimal"));
  EXPECT_EQ(spoken(RowStatus::Error, 0, 0, 0, 0, {}), QStringLiteral("a %1 b.png, error: unknown"));
  EXPECT_EQ(spoken(RowStatus::Error, 0, 0, 0, 0, QStringLiteral("could not read")),
            QStringLiteral("a %1 b.png, error: could not read"));
  EXPECT_EQ(spoken(RowStatus::Cancelled, 0, 0, 0, 0, {}), QStringLiteral("a %1 b.png, cancelled"));
  EXPECT_EQ(text.errorText({}), QStringLiteral("Error"));
}

TEST(SummaryTextTest, SavedOrGrownTotals) {
  SummaryText text;
  struct Case {
    double before, after;
    const char* caption;
    const char* percent;
    double delta;
    const char* prefix;
  };
  const Case cases[] = {
      {0, 0, "Total saved", "\u22120%", 0, ""},
      {1000, 600, "Total saved", "\u221240%", 400, ""},
      {1000, 2500, "Total change", "+150%", 1500, "+"},
      {1000, 1000, "Total saved", "\u221240%", 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    EXPECT_EQ(text.caption(c.before, c.after), QLatin1String(c.caption));
    EXPECT_EQ(text.percentText(c.before, c.after, 150, c.before == 0 ? 0 : 40), QString::fromUtf8(c.percent));
    EXPECT_EQ(text.bytesDelta(c.before, c.after), c.delta);
    EXPECT_EQ(text.bytesPrefix(c.before, c.after), QLatin1String(c.prefix));
  }
  EXPECT_EQ(text.spokenText(1000, 2500, 0, 150, QStringLiteral("2 KB"), 2, 3),
            QStringLiteral("Total grew 150 percent, 2 KB. 2 of 3 done."));
  EXPECT_EQ(text.spokenText(1000, 600, 40, 0, QStringLiteral("400 bytes"), 1, 1),
            QStringLiteral("Total saved 40 percent, 400 bytes. 1 of 1 done."));
  EXPECT_EQ(text.revealHelp(0), QStringLiteral("Show in File Manager"));
  EXPECT_EQ(text.revealHelp(2), QStringLiteral("Results are in several folders — use Reveal on each row."));
}

TEST(FormatTintTest, KnownLabelsAndTheGreyFallback) {
  EXPECT_EQ(formatTint(QStringLiteral("JPEG")), std::make_pair(QColor("#5B8DEF"), QColor("#9C5BEF")));
  EXPECT_EQ(formatTint(QStringLiteral("RAW")), std::make_pair(QColor("#3B4252"), QColor("#5E6B7E")));
  const auto grey = std::make_pair(QColor("#9AA0AA"), QColor("#C2C7CF"));
  for (const char* label : {"IMG", "TIFF", "BMP", "ICO", "webp", ""}) {
    SCOPED_TRACE(label);
    EXPECT_EQ(formatTint(QLatin1String(label)), grey);
  }
}

class ListSelectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    model.setItemRoleNames({{Qt::UserRole + 1, "rowId"}});
    for (const char* id : {"a", "b", "c", "d", "e"}) {
      auto* item = new QStandardItem;
      item->setData(QString::fromLatin1(id), Qt::UserRole + 1);
      model.appendRow(item);
    }
  }
  QStandardItemModel model;
  ListSelection selection;
};

TEST_F(ListSelectionTest, ClicksWithModifiers) {
  struct Case {
    const char* what;
    QStringList before;
    int anchor, row, modifiers;
    QStringList after;
  };
  const Case cases[] = {
      {"plain", {"a", "c"}, 0, 3, 0, {"d"}},
      {"ctrl adds", {"c", "a"}, 0, 3, Qt::ControlModifier, {"a", "c", "d"}},
      {"ctrl removes", {"a", "c"}, 0, 2, Qt::ControlModifier, {"a"}},
      {"shift range upwards", {"d"}, 3, 1, Qt::ShiftModifier, {"b", "c", "d"}},
      {"shift without anchor", {"d"}, -1, 1, Qt::ShiftModifier, {"b"}},
      {"ctrl shift adds the range", {"e"}, 0, 1, Qt::ShiftModifier | Qt::ControlModifier, {"a", "b", "e"}},
      {"below the rows", {"a"}, 0, 9, 0, {"a"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(selection.click(&model, c.before, c.anchor, c.row, c.modifiers), c.after);
  }
}

TEST_F(ListSelectionTest, ContextMenuActsOnTheSelectionOnlyWhenTheClickedRowIsInIt) {
  EXPECT_EQ(selection.contextIds({"a", "c"}, "c"), QStringList({"a", "c"}));
  EXPECT_EQ(selection.contextIds({"a", "c"}, "b"), QStringList({"b"}));
  EXPECT_TRUE(selection.contextIds({"a", "c"}, QString()).isEmpty());
  EXPECT_EQ(selection.inListOrder(&model, {"e", "gone", "b"}), QStringList({"b", "e"}));
}

TEST(FileDropTest, KeepsLocalFilesAndFoldersOnly) {
  const QList<QUrl> urls{QUrl(QStringLiteral("file:///tmp/a.png")), QUrl(QStringLiteral("https://example.org/b.png")),
                         QUrl(QStringLiteral("file:///tmp/folder/")), QUrl(QStringLiteral("mailto:x@example.org")),
                         QUrl()};
  EXPECT_EQ(droppedFileUrls(urls),
            QList<QUrl>({QUrl(QStringLiteral("file:///tmp/a.png")), QUrl(QStringLiteral("file:///tmp/folder/"))}));
  FileDrop drop;
  EXPECT_EQ(drop.title(1), QStringLiteral("Drop 1 image to compress"));
  EXPECT_EQ(drop.title(0), QStringLiteral("Drop images to compress"));
  EXPECT_EQ(drop.title(-2), QStringLiteral("Drop images to compress"));
  EXPECT_EQ(drop.title(3), QStringLiteral("Drop 3 images to compress"));
  EXPECT_EQ(drop.spokenTitle(1), QStringLiteral("Drop 1 images to compress"));
}

TEST(ProfileModeTest, LossyWhenPngJpegGifOrWebpIs) {
  struct Case {
    const char* what;
    std::function<void(zendrel::Profile&)> change;
    bool lossy;
  };
  const Case cases[] = {
      {"all lossless", [](zendrel::Profile&) {}, false},
      {"only AVIF lossy", [](zendrel::Profile& p) { p.formats.avif.lossy = true; }, false},
      {"GIF lossy", [](zendrel::Profile& p) { p.formats.gif.lossy = true; }, true},
      {"WebP lossy", [](zendrel::Profile& p) { p.formats.webp.lossy = true; }, true},
      {"PNG lossy but ignored",
       [](zendrel::Profile& p) {
         p.formats.png.lossy = true;
         p.formats.png.action = zendrel::FormatAction::ignore;
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    zendrel::Profile profile = zendrel::defaultProfile("Test");
    for (auto* lossy : {&profile.formats.png.lossy, &profile.formats.jpeg.lossy, &profile.formats.gif.lossy,
                        &profile.formats.webp.lossy, &profile.formats.avif.lossy})
      *lossy = false;
    c.change(profile);
    EXPECT_EQ(profileIsLossy(profile), c.lossy);
  }
}

}  // namespace
}  // namespace zendrel::app
