#include "shell/tray_icon.h"

#include <gtest/gtest.h>

namespace zendrel::app {
namespace {

TEST(TrayStatusLine, FollowsEnabledThenProcessingThenWatcherCounts) {
  struct Case {
    WatchCounts counts;
    const char* line;
  };
  const Case cases[] = {
      // Nothing switched on wins over any other count.
      {{0, 2, 3}, "No watch folders enabled"},
      {{3, 2, 3}, "Watching 3 · processing 2…"},
      {{1, 0, 1}, "Watching 1 folder"},
      // An enabled folder whose watcher is not running.
      {{1, 0, 0}, "Watching 0 folders"},
      {{3, 0, 3}, "Watching 3 folders"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(trayStatusLine(c.counts), QString::fromUtf8(c.line));
  }
}

}  // namespace
}  // namespace zendrel::app
