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

// A name that is not valid UTF-8 and its twin spelt with U+FFFD are two files: writing one never hides the other,
// whichever form the name is given in.
TEST(OwnWrites, KeysNamesByTheirBytes) {
  ManualClock time;
  OwnWrites writes(time.clock());
  const QByteArray latin1("/w/x\xffy.jpg");
  const QByteArray twin("/w/x\xef\xbf\xbdy.jpg");
  writes.begin(latin1);
  writes.end(latin1);
  EXPECT_TRUE(writes.isOwnWrite(latin1));
  EXPECT_TRUE(writes.isOwnWrite(QByteArray("/w/./x\xffy.jpg")));
  EXPECT_FALSE(writes.isOwnWrite(twin));
  EXPECT_FALSE(writes.isOwnWrite(QString::fromUtf8(twin)));

  time.now += 8s;
  writes.begin(twin);
  EXPECT_TRUE(writes.isOwnWrite(twin));
  EXPECT_FALSE(writes.isOwnWrite(latin1));
}

// A path given as text that holds U+FFFD may have lost a name's bytes on the way: it covers every name that reads as
// it, so our own write is never taken for the user's (its twin is shielded too). Names that read otherwise are not.
TEST(OwnWrites, TextHoldingTheReplacementCharacterCoversEveryNameThatReadsAsIt) {
  ManualClock time;
  OwnWrites writes(time.clock());
  const QString lossy = QStringLiteral("/w/x\uFFFDy.jpg");
  writes.begin(lossy);
  EXPECT_TRUE(writes.isOwnWrite(QByteArray("/w/x\xffy.jpg")));
  EXPECT_TRUE(writes.isOwnWrite(QByteArray("/w/./x\xe9y.jpg")));
  EXPECT_TRUE(writes.isOwnWrite(QByteArray("/w/x\xef\xbf\xbdy.jpg")));
  EXPECT_FALSE(writes.isOwnWrite(QByteArray("/w/x\xffz.jpg")));
  writes.end(lossy);
  time.now += 8s;
  EXPECT_FALSE(writes.isOwnWrite(QByteArray("/w/x\xffy.jpg")));
}

TEST(OwnWrites, AnEndWithoutABeginStillShieldsThePath) {
  ManualClock time;
  OwnWrites writes(time.clock());
  writes.end(QStringLiteral("/a/late.png"));
  EXPECT_TRUE(writes.isOwnWrite(QStringLiteral("/a/late.png")));
  time.now += 8s;
  EXPECT_FALSE(writes.isOwnWrite(QStringLiteral("/a/late.png")));
}

TEST(OwnWrites, EndedPathsLeaveTheTableInTheOrderTheyEnded) {
  ManualClock time;
  OwnWrites writes(time.clock());
  // A large batch: every path ends a little after the one before.
  for (int i = 0; i < 1000; ++i) {
    const QString path = QStringLiteral("/batch/%1-min.png").arg(i);
    writes.begin(path);
    writes.end(path);
    time.now += 1ms;
  }
  EXPECT_EQ(writes.size(), 1000);
  time.now += 7998ms;  // every end but the last is 8 s old or older
  writes.begin(QStringLiteral("/batch/late.png"));
  EXPECT_EQ(writes.size(), 2) << "the last path ended 7999 ms ago, the late one is being written";
  EXPECT_TRUE(writes.isOwnWrite(QStringLiteral("/batch/999-min.png")));
  EXPECT_FALSE(writes.isOwnWrite(QStringLiteral("/batch/998-min.png")));
}

TEST(OwnWrites, AnOldEndDoesNotDropAPathWrittenOrEndedAgainSince) {
  ManualClock time;
  OwnWrites writes(time.clock());
  const QString again = QStringLiteral("/a/again.png");
  const QString later = QStringLiteral("/a/later.png");
  writes.begin(again);
  writes.end(again);
  writes.end(later);
  time.now += 5s;
  writes.begin(again);  // a second batch writes it again
  writes.end(later);    // and a late result names this one again
  time.now += 4s;       // the first ends are 9 s old now
  writes.end(QStringLiteral("/a/other.png"));
  EXPECT_TRUE(writes.isOwnWrite(again)) << "still being written";
  EXPECT_TRUE(writes.isOwnWrite(later)) << "ended 4 s ago";
  time.now += 60s;
  EXPECT_TRUE(writes.isOwnWrite(again));
  writes.end(again);
  time.now += 8s;
  writes.end(QStringLiteral("/a/last.png"));
  EXPECT_FALSE(writes.isOwnWrite(again));
  EXPECT_FALSE(writes.isOwnWrite(later));
  EXPECT_EQ(writes.size(), 1);
}

}  // namespace
