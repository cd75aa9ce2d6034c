// The road of a watched file, on real folders and real inotify with a fake engine: which files are taken, the
// settle loop, own outputs never processed again, the job's settings, states, activity lines and history records.
#include <QDeadlineTimer>
#include <QDirIterator>

#include <fcntl.h>
#include <sys/stat.h>

#include <chrono>
#include <thread>

#include "watch/watch_detail.h"
#include "watch/watch_fixture_test.h"

namespace zendrel::app::testing {
namespace {

using namespace std::chrono_literals;

class WatchProcessingTest : public WatchFixture {
 protected:
  QStringList filesBelow(const QString& dir) const {
    QStringList names;
    QDirIterator it(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) names << QDir(dir).relativeFilePath(it.next());
    names.sort();
    return names;
  }

  QStringList jobPaths() {
    QStringList paths;
    for (const zendrel::Job& job : jobs()) paths << QFile::decodeName(QByteArray::fromStdString(job.paths.front()));
    paths.sort();
    return paths;
  }
};

TEST_F(WatchProcessingTest, AFileGrowingForThreeSecondsIsProcessedOnceAfterItStops) {
  WatchFolderManager& m = makeManager();
  watch(root);
  std::atomic<qint64> jobStartedAt{0};
  engine.script = [&](const std::string& p) {
    if (jobStartedAt == 0) jobStartedAt = QDateTime::currentMSecsSinceEpoch();
    return zendrel::FileResult(p, 3000, 2000, "pngopt", std::nullopt);
  };

  // The writer's pace, not a wait: a write every 20 ms for three seconds, far within the settle time.
  QFile file(path("growing.png"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  const qint64 until = QDateTime::currentMSecsSinceEpoch() + 3000;
  while (QDateTime::currentMSecsSinceEpoch() < until) {
    file.write(QByteArray(200, 'x'));
    file.flush();
    QTest::qWait(20);
  }
  file.close();
  const qint64 lastWrite = QDateTime::currentMSecsSinceEpoch();

  ASSERT_TRUE(QTest::qWaitFor([&] { return jobCount() == 1; }, zendrel_test::kPatienceMs));
  passMarker(root);
  EXPECT_EQ(jobCount(), 1u);
  EXPECT_GE(jobStartedAt.load(), lastWrite);
  EXPECT_EQ(jobPaths(), QStringList{path("growing.png")});
  EXPECT_EQ(activity(m.folders().front().id).size(), 1);
}

TEST_F(WatchProcessingTest, KeepCopyFolderWritesOneMinCopyPerFileAndNeverTakesItsOwnOutputs) {
  WatchFolderManager& m = makeManager();
  engineWrites();
  const QUuid id = watch(root);

  const QByteArray png = QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(992, 'p');
  writeFile(path("photo.png"), png);
  ASSERT_TRUE(QDir().mkpath(path("s")));
  writeFile(path("s/photo.png"), png);

  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return QFileInfo::exists(path("photo-min.png")) && QFileInfo::exists(path("s/photo-min.png")); },
      zendrel_test::kPatienceMs));
  // Any echo of our own writes has come back, and would have been taken, by the time a marker after them is.
  passMarker(root);
  passMarker(path("s"));
  EXPECT_EQ(filesBelow(root), QStringList({"photo-min.png", "photo.png", "s/photo-min.png", "s/photo.png"}));
  EXPECT_EQ(jobPaths(), QStringList({path("photo.png"), path("s/photo.png")}));
  EXPECT_EQ(historyCount(), 2u);
  {
    std::lock_guard lock(engine.mutex());
    for (const zendrel::HistoryEntry& entry : engine.history) {
      EXPECT_EQ(entry.format, "png");
      EXPECT_EQ(entry.files, 1u);
      EXPECT_EQ(entry.bytesBefore, 1000u);
      EXPECT_EQ(entry.bytesAfter, 500u);
    }
  }
  const QList<WatchActivity> lines = activity(id);
  ASSERT_EQ(lines.size(), 2);
  EXPECT_EQ(lines[0].fileName, "photo.png");
  EXPECT_EQ(lines[0].detail, QString::fromUtf8("\u221250% \u00B7 1 KB \u2192 1 KB"));
  EXPECT_EQ(m.state(id), WatchFolderState::watching());

  // The same name again: the copy gets a number, and that one is not taken either.
  writeFile(path("photo.png"), png + "more");
  ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(path("photo-min1.png")); }, zendrel_test::kPatienceMs));
  passMarker(root);
  EXPECT_EQ(jobCount(), 3u);
}

TEST_F(WatchProcessingTest, OverwriteFolderProcessesAFileOnceWhileItsJobTakesLongerThanEightSeconds) {
  WatchFolderManager& m = makeManager();
  engineWrites([] { std::this_thread::sleep_for(8500ms); });
  const QUuid id = watch(root, WatchOutputMode::overwrite);

  writeFile(path("shot.jpg"), QByteArray(4000, 'j'));
  ASSERT_TRUE(QTest::qWaitFor([&] { return jobCount() == 1; }, zendrel_test::kPatienceMs));
  EXPECT_EQ(m.state(id), WatchFolderState::processing());
  EXPECT_EQ(m.processingCount(), 1);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !activity(id).isEmpty(); }, zendrel_test::kPatienceMs));
  // The echo of the replacement, which came after our own write's 8 s, has been handled once a marker after it is.
  passMarker(root);

  EXPECT_EQ(jobCount(), 1u);
  EXPECT_EQ(QFileInfo(path("shot.jpg")).size(), 2000);
  EXPECT_EQ(filesBelow(root), QStringList{"shot.jpg"});
  EXPECT_EQ(jobs().front().output.kind(), zendrel::OutputMode::Case::inPlace);
  EXPECT_EQ(m.state(id), WatchFolderState::watching());
  EXPECT_EQ(m.processingCount(), 0);
}

// A download or a network copy that pauses mid-file: the job on the half-written file fails, and the rest of the
// file, written after the pause, is still seen and processed (in place, the source is not our own write until the
// job has replaced it).
TEST_F(WatchProcessingTest, AnOverwriteFolderProcessesAFileWhoseWriterPausedMidFileOnceItIsWhole) {
  WatchFolderManager& m = makeManager();
  engine.script = [](const std::string& nativePath) {
    const QString source = QFile::decodeName(QByteArray::fromStdString(nativePath));
    QFile file(source);
    if (!file.open(QIODevice::ReadOnly))
      return zendrel::FileResult(nativePath, 0, 0, "", std::string("could not read"));
    const QByteArray bytes = file.readAll();
    const auto size = static_cast<std::uint64_t>(bytes.size());
    if (!bytes.endsWith("END")) return zendrel::FileResult(nativePath, size, size, "", std::string("truncated image"));
    replaceFile(source, bytes.left(bytes.size() / 2));
    return zendrel::FileResult(nativePath, size, size / 2, "pngopt", std::nullopt);
  };
  const QUuid id = watch(root, WatchOutputMode::overwrite);

  const QByteArray whole = QByteArray(3997, 'p') + "END";
  QFile writer(path("download.png"));
  ASSERT_TRUE(writer.open(QIODevice::WriteOnly));
  writer.write(whole.left(1500));
  ASSERT_TRUE(writer.flush());
  // The pause outlasts the settle time: the half-written file is taken, and its job fails.
  ASSERT_TRUE(QTest::qWaitFor([&] { return activity(id).size() == 1; }, zendrel_test::kPatienceMs));
  EXPECT_EQ(activity(id).front().detail, "Error: truncated image");
  writer.write(whole.mid(1500));
  writer.close();

  ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo(path("download.png")).size() == whole.size() / 2; },
                              zendrel_test::kPatienceMs))
      << "the rest of the file was never looked at";
  // The echo of our own replacement has come back, and would have been taken, by the time a marker after it is.
  passMarker(root);
  EXPECT_EQ(jobCount(), 2u);
  ASSERT_EQ(activity(id).size(), 2);
  EXPECT_EQ(activity(id).front().detail, QString::fromUtf8("\u221250% \u00B7 4 KB \u2192 2 KB"));
  EXPECT_EQ(m.state(id), WatchFolderState::watching());
}

// Twins: "x\xFFy.jpg", whose name is not valid UTF-8, and "x\uFFFDy.jpg", which reads the same as text but is
// another file. They arrive together; the first is still being copied when the job of the second has replaced it.
// Each is processed once, the one by its bytes, the other by its name: replacing one never hides the other.
TEST_F(WatchProcessingTest, TwinsWhoseNamesReadTheSameAsTextAreEachProcessedOnceInAnOverwriteFolder) {
  makeManager();
  engineWrites();
  const QUuid id = watch(root, WatchOutputMode::overwrite);
  const QByteArray folder = QFile::encodeName(root);
  const QByteArray latin1 = folder + "/x\xffy.jpg";
  const QByteArray twin = folder + "/x\xef\xbf\xbdy.jpg";
  const auto sizeOf = [](const QByteArray& file) {
    struct stat info {};
    return ::stat(file.constData(), &info) == 0 ? static_cast<qint64>(info.st_size) : -1;
  };

  const int slow = ::open(latin1.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ASSERT_GE(slow, 0);
  qint64 written = 0;
  const auto writeSome = [&] {
    const QByteArray piece(500, 'l');
    ASSERT_EQ(::write(slow, piece.constData(), static_cast<std::size_t>(piece.size())), piece.size());
    written += piece.size();
  };
  writeSome();
  writeFile(QFile::decodeName(twin), QByteArray(4000, 't'));
  // The copy of the first goes on, a piece every 20 ms (the writer's pace, far within the settle time), until the
  // twin has been replaced, and a piece after.
  const QDeadlineTimer patience(zendrel_test::kPatienceMs);
  while (sizeOf(twin) != 2000 && !patience.hasExpired()) {
    writeSome();
    QTest::qWait(20);
  }
  writeSome();
  ::close(slow);
  ASSERT_EQ(sizeOf(twin), 2000) << "the twin was never processed";

  EXPECT_TRUE(QTest::qWaitFor([&] { return sizeOf(latin1) == written / 2; }, zendrel_test::kPatienceMs))
      << "the file was taken for its twin's own write and never processed";
  // The echoes of both replacements have come back, and would have been taken, by the time a marker after them is.
  passMarker(root);
  EXPECT_EQ(sizeOf(latin1), written / 2);
  EXPECT_EQ(sizeOf(twin), 2000);
  EXPECT_EQ(jobCount(), 2u);
  EXPECT_EQ(activity(id).size(), 2);
  ::unlink(latin1.constData());
}

// A job that failed on a file that changed while it ran (here unseen by the watcher: a change of mode alone is not
// reported) looks at the file again.
TEST_F(WatchProcessingTest, AFailedJobLooksAgainAtAFileThatChangedWhileItRan) {
  makeManager();
  engine.script = [](const std::string& p) { return zendrel::FileResult(p, 5, 5, "", std::string("decode failed")); };
  const QUuid id = watch(root, WatchOutputMode::overwrite);
  engine.holdBatches = true;
  writeFile(path("late.png"), "bytes");
  ASSERT_TRUE(QTest::qWaitFor([&] { return jobCount() == 1; }, zendrel_test::kPatienceMs));
  ASSERT_EQ(::chmod(QFile::encodeName(path("late.png")).constData(), 0640), 0);
  engine.release();
  ASSERT_TRUE(QTest::qWaitFor([&] { return jobCount() == 2; }, zendrel_test::kPatienceMs));
  ASSERT_TRUE(QTest::qWaitFor([&] { return activity(id).size() == 2; }, zendrel_test::kPatienceMs));
  // The second failure leaves the file as it was: no third look, which would have been set up with the failure's
  // result, before a marker written after it is processed.
  passMarker(root);
  EXPECT_EQ(jobCount(), 2u);
}

// A different image copied over a processed one with the same size and modification time (cp -p, rsync -t) within
// the minute a processed file is remembered is still a new file.
TEST_F(WatchProcessingTest, ADifferentFileWithTheSameSizeAndDateIsProcessedAgain) {
  makeManager();
  engineWrites();
  const QUuid id = watch(root);
  struct Case {
    const char* name;
    std::function<void(const QString& target, const QByteArray& bytes, const timespec& modified)> copy;
  };
  const std::vector<Case> cases = {
      {"cp -p: the same file rewritten, its date put back",
       [](const QString& target, const QByteArray& bytes, const timespec& modified) {
         writeFile(target, bytes);
         const timespec times[2] = {modified, modified};
         ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(target).constData(), times, 0), 0);
       }},
      {"rsync -t: a new file with that date renamed over it",
       [](const QString& target, const QByteArray& bytes, const timespec& modified) {
         const QString temporary = QFileInfo(target).path() + "/.rsync-temporary";
         writeFile(temporary, bytes);
         const timespec times[2] = {modified, modified};
         ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(temporary).constData(), times, 0), 0);
         ASSERT_EQ(::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(target).constData()), 0);
       }},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString target = path(QStringLiteral("photo%1.png").arg(++n));
    const std::size_t before = jobCount();
    writeFile(target, QByteArray(1000, 'a'));
    ASSERT_TRUE(QTest::qWaitFor([&] { return jobCount() == before + 1; }, zendrel_test::kPatienceMs));
    struct stat first {};
    ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &first), 0);
    // Within one tick of the file system's clock a copy leaves nothing to tell it from the first file (its change
    // time too is the same): the copy comes once the clock has moved on.
    const QByteArray tick = QFile::encodeName(tempPath("tick"));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
          writeFile(QFile::decodeName(tick), "tick");
          struct stat now {};
          return ::stat(tick.constData(), &now) == 0 &&
                 (now.st_ctim.tv_sec != first.st_ctim.tv_sec || now.st_ctim.tv_nsec != first.st_ctim.tv_nsec);
        },
        zendrel_test::kPatienceMs));

    c.copy(target, QByteArray(1000, 'b'), first.st_mtim);
    struct stat second {};
    ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &second), 0);
    ASSERT_EQ(second.st_size, first.st_size);
    ASSERT_EQ(second.st_mtim.tv_sec, first.st_mtim.tv_sec);
    ASSERT_EQ(second.st_mtim.tv_nsec, first.st_mtim.tv_nsec);
    EXPECT_TRUE(QTest::qWaitFor([&] { return jobCount() == before + 2; }, zendrel_test::kPatienceMs))
        << "the new image was skipped";
  }
  ASSERT_TRUE(QTest::qWaitFor([&] { return activity(id).size() == 4; }, zendrel_test::kPatienceMs));
}

// A folder of images moved into an overwrite folder (mv ~/batch W/) brings files that were written elsewhere: they
// are left as they are. What is written into it afterwards is processed, like the files of a folder made in place.
TEST_F(WatchProcessingTest, AFolderMovedIntoAnOverwriteFolderKeepsItsImagesAndIsWatched) {
  WatchFolderManager& m = makeManager();
  engineWrites();
  const QUuid id = watch(root, WatchOutputMode::overwrite);
  const QByteArray one(3000, '1');
  const QByteArray two(3000, '2');
  ASSERT_TRUE(QDir().mkpath(tempPath("batch/deeper")));
  writeFile(tempPath("batch/one.jpg"), one);
  writeFile(tempPath("batch/deeper/two.png"), two);

  ASSERT_EQ(::rename(QFile::encodeName(tempPath("batch")).constData(), QFile::encodeName(path("batch")).constData()),
            0);
  // Reported after the move, so processed only once the move's events have been handled.
  writeFile(path("after.jpg"), QByteArray(3000, 'a'));
  const auto processed = [&] {
    QStringList names;
    for (const WatchActivity& line : m.activity(id)) names << line.fileName;
    return names;
  };
  ASSERT_TRUE(QTest::qWaitFor([&] { return processed().contains("after.jpg"); }, zendrel_test::kPatienceMs));
  EXPECT_EQ(QFileInfo(path("after.jpg")).size(), 1500);
  // Whatever was taken with it has had its turn by now: every job that started has ended.
  ASSERT_TRUE(QTest::qWaitFor([&] { return jobCount() == static_cast<std::size_t>(m.activity(id).size()); },
                              zendrel_test::kPatienceMs));

  writeFile(path("batch/deeper/three.png"), QByteArray(3000, '3'));
  ASSERT_TRUE(QTest::qWaitFor([&] { return processed().contains("three.png"); }, zendrel_test::kPatienceMs))
      << "a file written into the moved folder was not processed";
  EXPECT_EQ(processed(), QStringList({"three.png", "after.jpg"}));
  EXPECT_EQ(jobPaths(), QStringList({path("after.jpg"), path("batch/deeper/three.png")}));
  QFile first(path("batch/one.jpg"));
  ASSERT_TRUE(first.open(QIODevice::ReadOnly));
  EXPECT_EQ(first.readAll(), one);
  QFile second(path("batch/deeper/two.png"));
  ASSERT_TRUE(second.open(QIODevice::ReadOnly));
  EXPECT_EQ(second.readAll(), two);
}

TEST_F(WatchProcessingTest, TakesOnlyImagesThatAreNotHiddenNotOursAndNotEmpty) {
  WatchFolderManager& m = makeManager();
  const QString other = tempPath("overwrite");
  ASSERT_TRUE(QDir().mkpath(other));
  watch(root);
  watch(other, WatchOutputMode::overwrite);
  ASSERT_TRUE(QDir().mkpath(path(".staging")));
  ASSERT_TRUE(QDir().mkpath(path("sub")));
  ownWrites.begin(path("being-written.png"));

  struct Case {
    QString path;
    bool taken;
  };
  const std::vector<Case> cases = {
      {path("UPPER.JPG"), true},          {path("sub/deeper.webp"), true},
      {other + "/shot-min.png", true},  // "-min" names are ordinary files in an overwrite folder
      {path("notes.txt"), false},         {path("noextension"), false},
      {path("photo-min.png"), false},     {path("photo-min3.png"), false},
      {path(".hidden.png"), false},       {path(".staging/inner.png"), false},
      {path("being-written.png"), false}, {path("empty.png"), false},
  };
  for (const Case& c : cases) writeFile(c.path, c.path.endsWith("empty.png") ? QByteArray() : QByteArray("bytes"));
  ASSERT_TRUE(QDir().mkpath(path("folder.png")));

  QStringList expected;
  for (const Case& c : cases)
    if (c.taken) expected << c.path;
  expected.sort();
  ASSERT_TRUE(QTest::qWaitFor([&] { return jobCount() >= static_cast<std::size_t>(expected.size()); },
                              zendrel_test::kPatienceMs));
  passMarker(root);
  passMarker(other);
  EXPECT_EQ(jobPaths(), expected);
  ownWrites.end(path("being-written.png"));
  EXPECT_EQ(m.processingCount(), 0);
}

TEST_F(WatchProcessingTest, JobsCarryTheStoredOutputPreferences) {
  preferences->setString("zr.pref.output.metadata", "keep_all");
  preferences->setBool("zr.pref.output.preserveDates", false);
  preferences->setInt("zr.pref.adv.threadBudget", 3);
  WatchFolderManager& m = makeManager();
  watch(root);
  writeFile(path("a.gif"), "GIF89a");
  ASSERT_TRUE(QTest::qWaitFor([&] { return jobCount() == 1; }, zendrel_test::kPatienceMs));
  const zendrel::Job job = jobs().front();
  EXPECT_EQ(job.profile.name, "Lossless");
  EXPECT_EQ(job.profile.global.metadata, zendrel::MetadataPolicy::keepAll);
  EXPECT_FALSE(job.profile.global.preserveDates);
  EXPECT_EQ(job.threads, std::optional<std::uint32_t>(3));
  EXPECT_EQ(job.onCollision, zendrel::CollisionPolicy::keepBoth);
  EXPECT_EQ(job.output.kind(), zendrel::OutputMode::Case::copyWithSuffix);
  EXPECT_EQ(job.output.text(), "-min");

  struct Budget {
    const char* name;
    std::function<void()> store;
    std::optional<std::uint32_t> expected;
  };
  const std::vector<Budget> budgets = {
      {"absent", [&] { preferences->remove("zr.pref.adv.threadBudget"); }, std::nullopt},
      {"zero", [&] { preferences->setInt("zr.pref.adv.threadBudget", 0); }, std::nullopt},
      {"negative", [&] { preferences->setInt("zr.pref.adv.threadBudget", -2); }, std::nullopt},
      {"text", [&] { preferences->setString("zr.pref.adv.threadBudget", "4"); }, std::nullopt},
      {"eight", [&] { preferences->setInt("zr.pref.adv.threadBudget", 8); }, 8u},
      {"beyond 32 bits", [&] { preferences->setInt("zr.pref.adv.threadBudget", qint64(1) << 40); }, 0xFFFFFFFFu},
  };
  for (const Budget& b : budgets) {
    SCOPED_TRACE(b.name);
    b.store();
    EXPECT_EQ(m.threadBudget(), b.expected);
  }
}

// The profiles file edited by hand (not through the program) between two files: the next file runs with the file
// as it is now, whether the profile was saved by the program, changed by hand or deleted by hand.
TEST_F(WatchProcessingTest, EachFileRunsWithTheProfilesFileAsItIsNow) {
  zendrel::Profile mine = engine.defaultProfile("Mine");
  mine.formats.jpeg.quality = 33;
  engine.storedProfiles = {mine};
  WatchFolderManager& m = makeManager();
  const QUuid id = watch(root);
  m.setProfile(id, "Mine");

  struct Case {
    const char* name;
    std::function<void()> edit;
    std::string profile;
    int jpegQuality;
  };
  const std::vector<Case> cases = {
      {"as stored", [] {}, "Mine", 33},
      {"saved by the program",
       [&] {
         mine.formats.jpeg.quality = 44;
         engine.saveProfile(mine);
       },
       "Mine", 44},
      {"changed by hand",
       [&] {
         std::lock_guard lock(engine.mutex());
         engine.storedProfiles.front().formats.jpeg.quality = 55;
       },
       "Mine", 55},
      {"deleted by hand",
       [&] {
         std::lock_guard lock(engine.mutex());
         engine.storedProfiles.clear();
       },
       "Lossless", engine.defaultProfile("Lossless").formats.jpeg.quality},
  };
  std::size_t n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.edit();
    writeFile(path(QStringLiteral("f%1.jpg").arg(n)), "jpeg bytes");
    ASSERT_TRUE(QTest::qWaitFor([&] { return jobCount() == n + 1; }, zendrel_test::kPatienceMs));
    ++n;
    EXPECT_EQ(jobs().back().profile.name, c.profile);
    EXPECT_EQ(jobs().back().profile.formats.jpeg.quality, c.jpegQuality);
  }
}

TEST_F(WatchProcessingTest, FailuresShowAsErrorUntilTheNextGoodFileAndAreNotRecorded) {
  WatchFolderManager& m = makeManager();
  engine.script = [](const std::string& p) {
    if (p.ends_with("bad.png")) return zendrel::FileResult(p, 100, 100, "", std::string("decode failed"));
    if (p.ends_with("cancelled.png")) return zendrel::FileResult(p, 0, 0, "cancelled", std::nullopt);
    if (p.ends_with("optimal.png")) return zendrel::FileResult(p, 100, 100, "original", std::nullopt);
    return zendrel::FileResult(p, 100, 60, "pngopt", std::nullopt);
  };
  const QUuid id = watch(root);

  writeFile(path("bad.png"), "x");
  ASSERT_TRUE(QTest::qWaitFor([&] { return m.activity(id).size() == 1; }, zendrel_test::kPatienceMs));
  settleJobs();  // the batch's end arrives after the result and leaves the error
  EXPECT_EQ(m.state(id), WatchFolderState::error("decode failed"));
  EXPECT_EQ(m.activity(id).front().detail, "Error: decode failed");

  for (const char* name : {"cancelled.png", "optimal.png", "good.png"}) {
    const int before = static_cast<int>(m.activity(id).size());
    writeFile(path(name), "x");
    ASSERT_TRUE(QTest::qWaitFor([&] { return m.activity(id).size() == before + 1; }, zendrel_test::kPatienceMs))
        << name;
  }
  ASSERT_TRUE(QTest::qWaitFor([&] { return m.state(id) == WatchFolderState::watching(); }, zendrel_test::kPatienceMs));
  EXPECT_EQ(m.activity(id)[1].detail, "Already optimal");
  EXPECT_EQ(m.activity(id)[2].detail, "Already optimal");
  // Only the optimal and the good file are recorded: not the failure, not the cancelled one.
  settleJobs();
  EXPECT_EQ(historyCount(), 2u);
}

TEST_F(WatchProcessingTest, AFolderSwitchedOffOrRemovedWhileItsFileRunsIsNotShownAsWatching) {
  WatchFolderManager& m = makeManager();
  ASSERT_TRUE(QDir().mkpath(path("a")));
  ASSERT_TRUE(QDir().mkpath(path("b")));
  ASSERT_TRUE(QDir().mkpath(path("c")));
  const QUuid a = watch(path("a"));
  const QUuid b = watch(path("b"));
  engine.holdBatches = true;
  writeFile(path("a/one.png"), "x");
  writeFile(path("b/two.png"), "x");
  ASSERT_TRUE(QTest::qWaitFor([&] { return jobCount() == 2; }, zendrel_test::kPatienceMs));

  m.setEnabled(a, false);
  m.removeFolder(b);
  engine.release();
  ASSERT_TRUE(QTest::qWaitFor([&] { return m.activity(a).size() == 1 && m.activity(b).size() == 1; },
                              zendrel_test::kPatienceMs));
  settleJobs();
  EXPECT_EQ(m.state(a), WatchFolderState::idle());
  EXPECT_FALSE(m.hasState(b));
  EXPECT_EQ(m.processingCount(), 0);

  // A file that settles after its folder was switched off is not processed: a marker in another folder, reported
  // after it, settles after it.
  watch(path("c"));
  m.setEnabled(a, true);
  ASSERT_TRUE(QTest::qWaitFor([&] { return m.isWatching(a); }, zendrel_test::kPatienceMs));
  writeFile(path("a/three.png"), "x");
  m.handleEvents(a, {QFile::encodeName(path("a/three.png"))});
  m.setEnabled(a, false);
  passMarker(path("c"));
  EXPECT_EQ(jobCount(), 2u);
}

TEST_F(WatchProcessingTest, AFileInTwoWatchedTreesIsProcessedOnce) {
  makeManager();
  engineWrites();
  ASSERT_TRUE(QDir().mkpath(path("inner")));
  const QUuid outer = watch(root);
  const QUuid inner = watch(path("inner"));
  writeFile(path("inner/shared.png"), QByteArray(2000, 's'));
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return QFileInfo::exists(path("inner/shared-min.png")); }, zendrel_test::kPatienceMs));
  passMarker(root);
  passMarker(path("inner"));
  EXPECT_EQ(jobPaths(), QStringList{path("inner/shared.png")});
  EXPECT_EQ(filesBelow(path("inner")), QStringList({"shared-min.png", "shared.png"}));
  // One line, in the log of whichever folder reported the file last.
  EXPECT_EQ(activity(outer).size() + activity(inner).size(), 1);
}

TEST_F(WatchProcessingTest, TheActivityLogKeepsTheNewestTwelveLines) {
  WatchFolderManager& m = makeManager();
  const QUuid id = watch(root);
  for (int i = 0; i < 13; ++i) writeFile(path(QStringLiteral("f%1.png").arg(i)), "x");
  ASSERT_TRUE(QTest::qWaitFor([&] { return jobCount() == 13; }, zendrel_test::kPatienceMs));
  ASSERT_TRUE(QTest::qWaitFor([&] { return historyCount() == 13; }, zendrel_test::kPatienceMs));
  EXPECT_EQ(m.activity(id).size(), 12);
}

TEST(WatchDetailTextTest, SavingsErrorsAndOptimalFiles) {
  struct Case {
    const char* name;
    zendrel::FileResult result;
    QString detail;
  };
  const std::vector<Case> cases = {
      {"rounds up",
       {"a.png", 1000, 995, "pngopt", std::nullopt},
       QString::fromUtf8("\u22121% \u00B7 1 KB \u2192 1 KB")},
      {"tiny saving",
       {"a.png", 10000, 9996, "pngopt", std::nullopt},
       QString::fromUtf8("\u22120% \u00B7 10 KB \u2192 10 KB")},
      {"three quarters",
       {"a.png", 1000000, 250000, "pngopt", std::nullopt},
       QString::fromUtf8("\u221275% \u00B7 1 MB \u2192 250 KB")},
      {"half rounds away from zero",
       {"a.png", 200, 199, "pngopt", std::nullopt},
       QString::fromUtf8("\u22121% \u00B7 1 KB \u2192 1 KB")},
      {"after 0", {"a.png", 1000, 0, "pngopt", std::nullopt}, "Already optimal"},
      {"unchanged", {"a.png", 1000, 1000, "original", std::nullopt}, "Already optimal"},
      {"grown", {"a.png", 1000, 1200, "pngopt", std::nullopt}, "Already optimal"},
      {"error, the engine's text",
       {"a.png", 1000, 1000, "", std::string("could not read: Permission denied (os error 13)")},
       "Error: could not read: Permission denied (os error 13)"},
      {"empty error",
       {"a.png", 1000, 500, "pngopt", std::string()},
       QString::fromUtf8("\u221250% \u00B7 1 KB \u2192 1 KB")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(watchDetailText(c.result), c.detail);
  }
}

}  // namespace
}  // namespace zendrel::app::testing
