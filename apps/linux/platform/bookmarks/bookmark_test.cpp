/*
 * Exercises the bookmark codec and the store against real folders and a real preferences file, all
 * inside a temporary directory made anew for each test. The codec tests make bytes once, change
 * what is on the disk and resolve the same bytes again. The store tests open a second
 * PreferencesStore on the same path to see what reached the file rather than what one object holds
 * in memory. The last test also needs the event loop, because a write from another thread waits
 * there.
 */
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/bookmarks/bookmark_codec.h"
#include "platform/bookmarks/bookmark_store.h"
#include "platform/preferences/preferences_store.h"
#include "test_support/sync_points.h"

namespace zendrel::app {
namespace {

FilePath at(const QString& path) { return FilePath::fromText(path); }

class BookmarkTest : public ::testing::Test {
 protected:
  // mkpath creates missing parents as well, which a nested name such as "Exports ünïcode/sub"
  // relies on.
  QString folder(const QString& name) {
    const QString path = m_dir.filePath(name);
    EXPECT_TRUE(QDir().mkpath(path));
    return path;
  }

  // Another directory at the same path: made before the old one goes, so its inode cannot be the old one's.
  void replaceFolder(const QString& path) {
    const QString fresh = path + ".new";
    ASSERT_TRUE(QDir().mkdir(fresh));
    ASSERT_TRUE(QDir(path).removeRecursively());
    // A rename keeps the inode, so the path now leads to the number that was given to the ".new"
    // folder.
    ASSERT_TRUE(QDir().rename(fresh, path));
  }

  QTemporaryDir m_dir;
};

TEST_F(BookmarkTest, AFolderResolvesToItselfUntilItIsReplacedOrGone) {
  const QString path = folder("Exports ünïcode/sub");
  const auto bytes = makeBookmark(at(path));
  ASSERT_TRUE(bytes);
  EXPECT_TRUE(bytes->startsWith(QByteArray("ZRBK\x01", 5)));
  EXPECT_TRUE(bytes->endsWith(path.toUtf8()));

  auto resolved = resolveBookmark(*bytes);
  ASSERT_TRUE(resolved);
  EXPECT_EQ(resolved->path, at(path));
  EXPECT_FALSE(resolved->stale);

  // The bytes are not made again: the path in them still matches, but the inode does not, so they
  // resolve as stale.
  replaceFolder(path);
  resolved = resolveBookmark(*bytes);
  ASSERT_TRUE(resolved);
  EXPECT_EQ(resolved->path, at(path));
  EXPECT_TRUE(resolved->stale);

  ASSERT_TRUE(QDir(path).removeRecursively());
  EXPECT_EQ(resolveBookmark(*bytes), std::nullopt);
  // stat succeeds on a plain file, so from here on it is the S_ISDIR test that has to refuse the
  // path.
  QFile file(path);  // a file where the folder was
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  EXPECT_EQ(resolveBookmark(*bytes), std::nullopt);
  EXPECT_EQ(makeBookmark(at(path)), std::nullopt);
  EXPECT_EQ(makeBookmark(FilePath("relative/folder")), std::nullopt);
}

// A folder whose name is not valid UTF-8 is found again by its own bytes, never as its twin spelt with U+FFFD; and
// the bytes of a folder whose name is text are what they always were.
TEST_F(BookmarkTest, AFolderWhoseNameIsNotTextResolvesToItselfAndNeverToItsTwin) {
  const FilePath base = at(m_dir.path());
  // A lone E9 byte is not valid UTF-8, and EF BF BD is U+FFFD, which a lossy decoding would put in
  // its place. Both folders exist, so a mix-up would resolve to the wrong one instead of just
  // failing.
  const FilePath latin1 = base.child("caf\xe9");
  const FilePath twin = base.child("caf\xef\xbf\xbd");
  ASSERT_EQ(::mkdir(latin1.data(), 0700), 0);
  ASSERT_EQ(::mkdir(twin.data(), 0700), 0);
  const auto bytes = makeBookmark(latin1);
  ASSERT_TRUE(bytes);
  EXPECT_TRUE(bytes->endsWith(latin1.bytes()));
  const auto resolved = resolveBookmark(*bytes);
  ASSERT_TRUE(resolved);
  EXPECT_EQ(resolved->path, latin1);
  EXPECT_FALSE(resolved->stale);
  EXPECT_EQ(resolveBookmark(*makeBookmark(twin))->path, twin);
}

TEST_F(BookmarkTest, MalformedBytesNeverResolve) {
  const QString path = folder("f");
  const QByteArray good = *makeBookmark(at(path));
  // The last length, 21, is a whole header with an empty path, the boundary that the `<=` in
  // decodeBookmark refuses.
  for (qsizetype length = 0; length <= 21; ++length) {  // every cut through the header
    SCOPED_TRACE(length);
    EXPECT_EQ(resolveBookmark(good.left(length)), std::nullopt);
  }
  // This header is genuine, so the cases built on it can fail only because of the path that
  // follows. The relative path and the NUL are refused while decoding; the missing folder decodes
  // well and fails at stat.
  QByteArray header = good.left(21);
  QByteArray wrongMagic = good;
  wrongMagic[0] = 'z';
  QByteArray version2 = good;
  version2[4] = 2;
  const struct {
    const char* name;
    QByteArray bytes;
  } cases[] = {
      {"wrong magic", wrongMagic},
      {"version 2", version2},
      {"relative path", header + "tmp/f"},
      {"NUL in path", header + path.toUtf8() + QByteArray("\0x", 2)},
      {"a folder that is not there", header + "/tmp/\xff\xfe"},
      {"base64 text instead of bytes", good.toBase64()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(resolveBookmark(c.bytes), std::nullopt);
  }
}

TEST_F(BookmarkTest, TheStoreKeepsItsDictionaryInThePreferences) {
  const QString prefsPath = m_dir.filePath("prefs.json");
  const QString a = folder("a");
  const QByteArray bytes = *makeBookmark(at(a));
  {
    // The inner scope ends both objects before the file is opened again, so the lookups after it
    // can be met only from what was written. The store is declared second and so destroyed first,
    // as it holds a reference to the preferences.
    PreferencesStore preferences(prefsPath);
    BookmarkStore store(preferences);
    EXPECT_EQ(store.bookmark("zr.pref.output.folder"), std::nullopt);
    store.setBookmark(bytes, "zr.pref.output.folder");
    store.setBookmark(bytes, "srcFolder:" + a);
    EXPECT_EQ(store.bookmark("zr.pref.output.folder"), bytes);
  }
  PreferencesStore preferences(prefsPath);
  BookmarkStore store(preferences);
  EXPECT_EQ(store.bookmark("srcFolder:" + a), bytes);
  const auto access = store.startAccess(bytes);
  ASSERT_TRUE(access);
  EXPECT_EQ(access->path, at(a));
  EXPECT_TRUE(access->didStart);
  EXPECT_EQ(access->refreshed, std::nullopt);
  store.stopAccess({access->path, access->didStart});
}

TEST_F(BookmarkTest, AStaleBookmarkComesWithFreshBytesForTheFolderNowThere) {
  PreferencesStore preferences(m_dir.filePath("prefs.json"));
  BookmarkStore store(preferences);
  const QString a = folder("a");
  const QByteArray old = *makeBookmark(at(a));
  replaceFolder(a);
  const auto access = store.startAccess(old);
  ASSERT_TRUE(access);
  ASSERT_TRUE(access->refreshed);
  // The path is the same in both; the bytes differ in the inode.
  EXPECT_NE(*access->refreshed, old);
  const auto fresh = resolveBookmark(*access->refreshed);
  ASSERT_TRUE(fresh);
  EXPECT_FALSE(fresh->stale);
  EXPECT_EQ(store.bookmark("k"), std::nullopt) << "startAccess stores nothing itself";

  ASSERT_TRUE(QDir(a).removeRecursively());
  EXPECT_EQ(store.startAccess(old), std::nullopt);
  // These 14 bytes are shorter than the 21-byte header, so they fail at the size test, before any
  // look at the disk.
  EXPECT_EQ(store.startAccess(QByteArray("not a bookmark")), std::nullopt);
}

TEST_F(BookmarkTest, OneValueThatIsNotDataEmptiesTheStoredDictionary) {
  const QString prefsPath = m_dir.filePath("prefs.json");
  QFile file(prefsPath);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // One readable value stands beside one that is not base64, so the lookup below shows that the
  // good entry is dropped along with the bad one. The language key lies outside the dictionary and
  // must survive the next write.
  file.write(R"({"zr.bookmarks.keyed": {"zr.pref.output.folder": {"$data": "WlJCSw=="},
                                        "srcFolder:/x": {"$data": "not base64!"}},
                 "zr.pref.general.language": "fr"})");
  file.close();
  PreferencesStore preferences(prefsPath);
  BookmarkStore store(preferences);
  EXPECT_EQ(store.bookmark("zr.pref.output.folder"), std::nullopt);
  // The test runs on the preferences' thread, so this call saves before it returns and the file
  // can be read back at once, without the event loop.
  store.setBookmark("x", "k");
  PreferencesStore reread(prefsPath);
  // The extra parentheses keep the commas inside the braces and the template arguments from
  // splitting the macro's arguments.
  EXPECT_EQ(reread.dataMapValue(BookmarkStore::kPreferenceKey), (QMap<QString, QByteArray>{{"k", "x"}}));
  EXPECT_EQ(reread.stringValue("zr.pref.general.language"), QStringLiteral("fr")) << "other keys are kept";
}

TEST_F(BookmarkTest, ABookmarkSetOnAnotherThreadIsWrittenOnThePreferencesThread) {
  const QString prefsPath = m_dir.filePath("prefs.json");
  PreferencesStore preferences(prefsPath);
  BookmarkStore store(preferences);
  QThread* worker = QThread::create([&] {
    store.setBookmark("one", "a");
    store.setBookmark("two", "b");
  });
  worker->start();
  // Waiting blocks the thread that the saves were queued to, so neither has run yet when the
  // worker ends, and the lookup below is answered from memory alone.
  ASSERT_TRUE(worker->wait(zendrel_test::kPatienceMs));
  delete worker;
  EXPECT_EQ(store.bookmark("b"), QByteArray("two")) << "readable at once from memory";
  // Delivers both queued saves. Each takes its snapshot only now, so even the first one writes "a"
  // and "b" together.
  QCoreApplication::processEvents();
  EXPECT_EQ(PreferencesStore(prefsPath).dataMapValue(BookmarkStore::kPreferenceKey),
            (QMap<QString, QByteArray>{{"a", "one"}, {"b", "two"}}));
}

}  // namespace
}  // namespace zendrel::app
