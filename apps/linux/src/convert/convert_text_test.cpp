// The conversion sheet's targets, counted titles and destination line.
#include "convert/convert_text.h"

#include <gtest/gtest.h>

namespace zendrel::app {
namespace {

// Position i in each array belongs to the i-th target, so the test fixes the order as well as the
// texts. Display name and label are checked separately because they differ for jpeg, webP and jxl.
TEST(ConvertTextTest, TargetsInOrderWithTheirNamesAndLoss) {
  ConvertText text;
  const QVariantList targets = text.targets();
  // Stops the test on a wrong size, because the loop would otherwise index beyond the list.
  ASSERT_EQ(targets.size(), 6);
  const char* display[] = {"PNG", "JPEG", "WebP", "AVIF", "HEIC", "JPEG XL"};
  const char* label[] = {"PNG", "JPG", "WEBP", "AVIF", "HEIC", "JXL"};
  const char* pattern[] = {"{name}.png", "{name}.jpg", "{name}.webp", "{name}.avif", "{name}.heic", "{name}.jxl"};
  const bool lossless[] = {true, false, true, false, false, false};
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(display[i]);
    const QVariantMap target = targets[i].toMap();
    // Feeding the entry's own number back into the methods keeps engine numbers out of the test
    // and ties the list to the lookups.
    const int format = target[QStringLiteral("format")].toInt();
    EXPECT_EQ(target[QStringLiteral("display")].toString(), QLatin1String(display[i]));
    EXPECT_EQ(text.targetLabel(format), QLatin1String(label[i]));
    EXPECT_EQ(text.namePattern(format), QLatin1String(pattern[i]));
    EXPECT_EQ(text.isLossless(format), lossless[i]);
    EXPECT_EQ(text.lossText(format),
              lossless[i] ? QStringLiteral("Lossless available") : QStringLiteral("Lossy re-encode"));
  }
  EXPECT_EQ(text.initialTarget(), static_cast<int>(zendrel::Format::webP));
  // These two are not among the six targets, so they show that isLossless does not consult the
  // offered list. The numbers below them check both ends of the range.
  EXPECT_TRUE(text.isLossless(static_cast<int>(zendrel::Format::gif)));
  EXPECT_TRUE(text.isLossless(static_cast<int>(zendrel::Format::svg)));
  EXPECT_FALSE(text.isLossless(-1));
  EXPECT_FALSE(text.isLossless(99));
}

// The counts 0, 1 and 2 sit on the borders between the three wordings; 10000 shows that the number
// is inserted without grouping. English is expected, so no translation may be loaded.
TEST(ConvertTextTest, CountedTitles) {
  ConvertText text;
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
    EXPECT_EQ(text.countText(c.count), QLatin1String(c.count_text));
    EXPECT_EQ(text.buttonTitle(c.count), QLatin1String(c.button));
  }
}

// The five rows separate the two conditions for using the folder: a usable folder in another mode
// stays unused, and so does an unusable one in folder mode. Only the latter needs a reason, with a
// wording for a known and for an unknown name.
TEST(ConvertTextTest, DestinationAndWhyTheFolderIsNotUsed) {
  ConvertText text;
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
    // The trace needs both parts, since three rows have the output "folder".
    SCOPED_TRACE((c.output + QLatin1Char(' ') + c.name).toStdString());
    EXPECT_EQ(text.destination(c.output, c.usable, c.name), c.destination);
    EXPECT_EQ(text.folderUnavailableReason(c.output, c.usable, c.name), c.reason);
  }
  // A trailing slash must not change the name, and a default URL must give none.
  EXPECT_EQ(text.folderName(QUrl::fromLocalFile(QStringLiteral("/home/ann/Pictures/Exports/"))), exports);
  EXPECT_EQ(text.folderName(QUrl::fromLocalFile(QStringLiteral("/home/ann/Exports"))), exports);
  EXPECT_TRUE(text.folderName(QUrl()).isEmpty());
  EXPECT_TRUE(text.savesInFolder(folder, true));
  EXPECT_FALSE(text.savesInFolder(folder, false));
}

}  // namespace
}  // namespace zendrel::app
