/*
 * Checks the naming rule for outputs, the state labels with their equality, and the stored keys of
 * the modes. The label checks compare with the English source texts, so they hold only while no
 * translator replaces them.
 */
#include "watch/watch_records.h"

#include <gtest/gtest.h>

namespace zendrel::app {
namespace {

// The negative rows mark the limits of the rule: "admin" lacks the hyphen, "photo-min-2" leaves
// "photo-min-" once its digit is gone, and "2024" leaves nothing to match. The last two rows show
// that an empty suffix matches no stem, not even an empty one.
TEST(WatchOutputNameTest, RecognisesMinNamesWithOrWithoutANumber) {
  struct Case {
    QString stem;
    QString suffix;
    bool own;
  };
  const std::vector<Case> cases = {
      {"photo-min", "-min", true},
      {"photo-min12", "-min", true},
      {"-min", "-min", true},
      {"photo", "-min", false},
      {"photo-min-2", "-min", false},
      {"admin", "-min", false},
      {"2024", "-min", false},
      {"", "-min", false},
      {"photo-MIN", "-min", false},
      {QString::fromUtf8("photo-min\uFF11"), "-min", false},  // a full-width digit ends the removal
      {QString::fromUtf8("photo-min\u00B2"), "-min", false},  // so does a superscript
      {"photo-min", "", false},
      {"", "", false},
      {"123", "", false},
  };
  for (const Case& c : cases) {
    // Names the stem and suffix in a failure message, since all rows share one expectation.
    SCOPED_TRACE(c.stem.toStdString() + " / " + c.suffix.toStdString());
    EXPECT_EQ(WatchOutputName::isOwnOutput(c.stem, c.suffix), c.own);
  }
}

TEST(WatchFolderStateTest, LabelsAndEquality) {
  EXPECT_EQ(WatchFolderState::idle().label(), "Paused");
  EXPECT_EQ(WatchFolderState::watching().label(), "Watching");
  // The label ends in the single ellipsis character, not in three dots.
  EXPECT_EQ(WatchFolderState::processing().label(), QString::fromUtf8("Processing\u2026"));
  const auto error = WatchFolderState::error("Cannot access folder");
  EXPECT_EQ(error.label(), "Error");
  EXPECT_EQ(error.message(), "Cannot access folder");
  EXPECT_EQ(error, WatchFolderState::error("Cannot access folder"));
  // Same kind, different text: the message takes part in equality.
  EXPECT_NE(error, WatchFolderState::error("another"));
  // Both messages are empty here, so the kind alone must tell the states apart.
  EXPECT_NE(WatchFolderState::idle(), WatchFolderState::watching());
}

TEST(WatchOutputModeTest, RawValuesAndLabels) {
  for (auto mode : {WatchOutputMode::keepCopy, WatchOutputMode::overwrite})
    EXPECT_EQ(watchOutputModeFromRawValue(watchOutputModeRawValue(mode)), mode);
  EXPECT_EQ(watchOutputModeRawValue(WatchOutputMode::keepCopy), "keepCopy");
  EXPECT_EQ(watchOutputModeLabel(WatchOutputMode::keepCopy), "Keep a copy (-min)");
  EXPECT_EQ(watchOutputModeLabel(WatchOutputMode::overwrite), "Overwrite originals");
  // A capital letter is enough to make a stored key unknown.
  EXPECT_FALSE(watchOutputModeFromRawValue("Overwrite").has_value());
}

}  // namespace
}  // namespace zendrel::app
