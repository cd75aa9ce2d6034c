// What became of a file, read once from its result by the batches and the watched folders: the outcome, and
// whether it goes into the savings history.

#include "batch/job_recipe.h"

#include <gtest/gtest.h>

namespace zendrel::app {
namespace {

// Each case fills a result by position: path, size before, size after, winner, error text. Both
// functions are checked on the same result, since counts() depends on outcome().
TEST(JobRecipeTest, OutcomeAndHistoryOfEveryKindOfResult) {
  struct Case {
    const char* what;
    zendrel::FileResult result;
    JobOutcome outcome;
    bool counts;
  };
  // An absent error, as opposed to the present but empty text that one case uses; both must read
  // as no failure.
  const std::optional<std::string> none;
  // Several cases would come out differently if the checks changed order: "cancelled" with 1000
  // and 500 bytes would pass for a written file if sizes were read first. "equal" and "an empty
  // file" are both skipped, but only the first counts, because the other had no size before.
  const Case cases[] = {
      {"smaller", {"/a.png", 1000, 600, "pngopt", none}, JobOutcome::wrote, true},
      {"equal", {"/a.png", 1000, 1000, "original", none}, JobOutcome::skipped, true},
      {"larger", {"/a.png", 1000, 1200, "pngopt", none}, JobOutcome::skipped, true},
      {"nothing written", {"/a.png", 1000, 0, "", none}, JobOutcome::skipped, true},
      {"a larger conversion is still written", {"/a.png", 1000, 1500, "convert:webp", none}, JobOutcome::wrote, true},
      {"a platform conversion", {"/a.heic", 1000, 1500, "ImageIO:heic\u2192jpg:q85", none}, JobOutcome::wrote, true},
      {"a conversion that wrote nothing", {"/a.png", 1000, 0, "convert:webp", none}, JobOutcome::skipped, true},
      {"an error wins over everything",
       {"/a.png", 1000, 500, "pngopt", "permission denied"},
       JobOutcome::failed,
       false},
      {"an error with the cancelled winner", {"/a.png", 0, 0, "cancelled", "stopped"}, JobOutcome::failed, false},
      {"an empty error text is no error", {"/a.png", 1000, 500, "pngopt", ""}, JobOutcome::wrote, true},
      {"cancelled before it ran", {"/a.png", 0, 0, "cancelled", none}, JobOutcome::cancelled, false},
      {"cancelled with sizes", {"/a.png", 1000, 500, "cancelled", none}, JobOutcome::cancelled, false},
      {"an empty file", {"/a.png", 0, 0, "original", none}, JobOutcome::skipped, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(JobRecipe::outcome(c.result), c.outcome);
    EXPECT_EQ(JobRecipe::counts(c.result), c.counts);
  }
}

}  // namespace
}  // namespace zendrel::app
