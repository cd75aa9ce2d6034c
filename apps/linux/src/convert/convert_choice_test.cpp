// The conversion sheet's targets, counted titles and destination line, and the choice that publishes them.
#include "convert/convert_choice.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace zendrel::app {
namespace {

// The arrays run in parallel, with index i describing the i-th target, so a new or moved target
// needs the same change in each of them.
TEST(ConvertTextTest, TargetsInOrderWithTheirNamesAndLoss) {
  const QVariantList targets = ConvertChoice::targets();
  // Must be an ASSERT: the loop below indexes six entries and would read past the end of a shorter
  // list.
  ASSERT_EQ(targets.size(), 6);
  const char* display[] = {"PNG", "JPEG", "WebP", "AVIF", "HEIC", "JPEG XL"};
  const char* label[] = {"PNG", "JPG", "WEBP", "AVIF", "HEIC", "JXL"};
  const char* pattern[] = {"{name}.png", "{name}.jpg", "{name}.webp", "{name}.avif", "{name}.heic", "{name}.jxl"};
  const bool lossless[] = {true, false, true, false, false, false};
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(display[i]);
    const QVariantMap target = targets[i].toMap();
    // The number comes from the published entry, so the test does not depend on the engine's
    // numbering and also proves that the entry's number works with the text functions.
    const int format = target[QStringLiteral("format")].toInt();
    EXPECT_EQ(target[QStringLiteral("display")].toString(), QLatin1String(display[i]));
    EXPECT_EQ(convertTargetLabel(format), QLatin1String(label[i]));
    EXPECT_EQ(convertNamePattern(format), QLatin1String(pattern[i]));
    EXPECT_EQ(convertTargetIsLossless(format), lossless[i]);
    EXPECT_EQ(convertLossText(format),
              lossless[i] ? QStringLiteral("Lossless available") : QStringLiteral("Lossy re-encode"));
  }
  EXPECT_EQ(ConvertChoice().target(), static_cast<int>(zendrel::Format::webP));
  // gif and svg are not offered as targets, yet their lossless answer must still be right; the two
  // numbers after them stand for no format at all.
  EXPECT_TRUE(convertTargetIsLossless(static_cast<int>(zendrel::Format::gif)));
  EXPECT_TRUE(convertTargetIsLossless(static_cast<int>(zendrel::Format::svg)));
  EXPECT_FALSE(convertTargetIsLossless(-1));
  EXPECT_FALSE(convertTargetIsLossless(99));
}

// Covers each branch: none, exactly one, and the plural form at its lower edge of 2. The 10000 row
// also pins that no thousands separator is inserted. The expected texts are the English source
// texts, so the test relies on no translation being loaded.
TEST(ConvertTextTest, CountedTitles) {
  struct Case {
    int count;
    const char* count_text;
    const char* button;
  };
  const Case cases[] = {{0, "No images", "Convert"},
                        {1, "1 image", "Convert 1 image"},
                        {2, "2 images", "Convert 2 images"},
                        {10000, "10000 images", "Convert 10000 images"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    EXPECT_EQ(convertCountText(c.count), QLatin1String(c.count_text));
    EXPECT_EQ(convertButtonTitle(c.count), QLatin1String(c.button));
  }
}

// Each row checks the destination and the reason together, because they must not contradict each
// other: a reason appears only in rows whose destination is beside the originals.
TEST(ConvertTextTest, DestinationAndWhyTheFolderIsNotUsed) {
  const QString folder = QStringLiteral("folder");
  const QString exports = QStringLiteral("Exports");
  struct Case {
    QString output;
    bool usable;
    QString name;
    QString destination;
    QString reason;
  };
  const QString beside = QStringLiteral("Saved next to each original");
  const Case cases[] = {
      {QStringLiteral("keepCopy"), false, exports, beside, {}},  // usability does not matter without a folder
      {QStringLiteral("overwrite"), true, exports, beside, {}},
      {folder, true, exports, QStringLiteral("Saved in “Exports”"), {}},
      {folder, false, exports, beside, QStringLiteral("The output folder “Exports” isn’t available.")},
      {folder, false, {}, beside, QStringLiteral("The output folder isn’t available.")},
  };
  for (const Case& c : cases) {
    // Output and name are joined because several rows share the same output; the usable flag is
    // not part of the trace.
    SCOPED_TRACE((c.output + QLatin1Char(' ') + c.name).toStdString());
    EXPECT_EQ(convertDestination(c.output, c.usable, c.name), c.destination);
    EXPECT_EQ(convertFolderUnavailableReason(c.output, c.usable, c.name), c.reason);
  }
  // The same folder with and without a trailing slash must give the same name.
  EXPECT_EQ(convertFolderName(QUrl::fromLocalFile(QStringLiteral("/home/ann/Pictures/Exports/"))), exports);
  EXPECT_EQ(convertFolderName(QUrl::fromLocalFile(QStringLiteral("/home/ann/Exports"))), exports);
  EXPECT_TRUE(convertFolderName(QUrl()).isEmpty());
  EXPECT_TRUE(convertSavesInFolder(folder, true));
  EXPECT_FALSE(convertSavesInFolder(folder, false));
}

// Drives the object as the sheet would, one input at a time, and reads the texts after each step.
// The order matters here: the unavailable reason is read before the folder becomes usable, and the
// destination after it.
TEST(ConvertChoiceTest, TextsFollowTheirInputsAndNotify) {
  ConvertChoice choice;
  // The spy must exist before the first setter, or the count below would miss a signal.
  QSignalSpy changes(&choice, &ConvertChoice::changed);
  choice.setTarget(static_cast<int>(zendrel::Format::jxl));
  EXPECT_EQ(choice.targetLabel(), QStringLiteral("JXL"));
  EXPECT_EQ(choice.namePattern(), QStringLiteral("{name}.jxl"));
  EXPECT_FALSE(choice.lossless());
  choice.setCount(3);
  EXPECT_EQ(choice.buttonTitle(), QStringLiteral("Convert 3 images"));
  choice.setOutput(QStringLiteral("folder"));
  choice.setFolderUrl(QUrl::fromLocalFile(QStringLiteral("/home/ann/Exports")));
  // Nothing has set the usable flag yet, so this relies on its default of false.
  EXPECT_EQ(choice.folderUnavailableReason(), QStringLiteral("The output folder “Exports” isn’t available."));
  choice.setFolderUsable(true);
  EXPECT_TRUE(choice.savesInFolder());
  EXPECT_EQ(choice.destination(), QStringLiteral("Saved in “Exports”"));
  // One signal for each effective setter call: target, count, output, folder URL and usable flag.
  EXPECT_EQ(changes.count(), 5);
  choice.setFolderUsable(true);  // no change, no notice
  EXPECT_EQ(changes.count(), 5);
}

}  // namespace
}  // namespace zendrel::app
