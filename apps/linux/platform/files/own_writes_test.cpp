#include "platform/files/own_writes.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using zendrel::app::OwnWrites;

struct ManualClock {
  std::chrono::steady_clock::time_point now{std::chrono::steady_clock::time_point{} + 1000s};
  OwnWrites::Clock clock() {
    return [this] { return now; };
  }
};

TEST(OwnWrites, APathIsOursWhileWrittenAndForEightSecondsAfter) {
  ManualClock time;
  OwnWrites writes(time.clock());
  const QString path = QStringLiteral("/photos/a-min.png");
  EXPECT_FALSE(writes.isOwnWrite(path));

  writes.begin(path);
  time.now += 60s;  // a long write stays ours however long it takes
  EXPECT_TRUE(writes.isOwnWrite(path));

  writes.end(path);
  time.now += 7999ms;
  EXPECT_TRUE(writes.isOwnWrite(path));
  time.now += 1ms;
  EXPECT_FALSE(writes.isOwnWrite(path));
  EXPECT_FALSE(writes.isOwnWrite(QStringLiteral("/photos/a.png")));
}

TEST(OwnWrites, OverlappingWritesOfOnePathEndWithTheLastOne) {
  ManualClock time;
  OwnWrites writes(time.clock());
  const QString path = QStringLiteral("/out/x.png");
  writes.begin(path);
  writes.begin(path);
  writes.end(path);
  time.now += 20s;
  EXPECT_TRUE(writes.isOwnWrite(path)) << "the second writer has not ended";
  writes.end(path);
  time.now += 8s;
  EXPECT_FALSE(writes.isOwnWrite(path));
}

TEST(OwnWrites, ComparesCleanedPaths) {
  ManualClock time;
  OwnWrites writes(time.clock());
  writes.begin(QStringLiteral("/a/./b//c.png"));
  EXPECT_TRUE(writes.isOwnWrite(QStringLiteral("/a/b/c.png")));
  EXPECT_TRUE(writes.isOwnWrite(QStringLiteral("/a/x/../b/c.png")));
  EXPECT_FALSE(writes.isOwnWrite(QString()));
}

TEST(OwnWrites, AnEndWithoutABeginStillShieldsThePath) {
  ManualClock time;
  OwnWrites writes(time.clock());
  writes.end(QStringLiteral("/a/late.png"));
  EXPECT_TRUE(writes.isOwnWrite(QStringLiteral("/a/late.png")));
  time.now += 8s;
  EXPECT_FALSE(writes.isOwnWrite(QStringLiteral("/a/late.png")));
}

}  // namespace
