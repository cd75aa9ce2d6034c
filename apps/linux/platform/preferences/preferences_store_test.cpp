/*
 * Runs the preferences store against real files in a temporary folder. Most tests put raw JSON on
 * disk or write through the setters, then compare what the getters return with what the file
 * holds. A store reads its file once, at construction, so what was persisted is checked by making
 * a fresh store on the same path or by parsing the raw bytes. The damaged-file tests follow the
 * order of read, set aside, then write, since each step decides what the next one may find on
 * disk.
 */
#include "platform/preferences/preferences_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <future>
#include <limits>
#include <utility>

#include "test_support/sync_points.h"

namespace zendrel::app {
namespace {

// Gives each test its own folder, so files left by one test are never seen by another.
class PreferencesStoreTest : public ::testing::Test {
 protected:
  // The "Zendrel" folder does not exist at first. Tests that skip writeRaw therefore also depend
  // on the store making the folder on its first write.
  QString path() const { return m_dir.filePath("Zendrel/preferences.json"); }

  // A failed ASSERT here returns from this helper alone; the calling test goes on. The file is
  // flushed and closed when the helper returns, so a store made afterwards reads the full content.
  void writeRaw(const QByteArray& bytes) {
    ASSERT_TRUE(QDir().mkpath(m_dir.filePath("Zendrel")));
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
  }

  // A file that cannot be opened gives the same empty array as an empty file, so this cannot prove
  // that a file exists.
  QByteArray readRaw(const QString& filePath) const {
    QFile file(filePath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  // QDir::Files leaves out FIFOs, so a FIFO set aside does not show up here; the test for that
  // case goes by the returned path instead.
  QStringList damagedCopies() const {
    return QDir(m_dir.filePath("Zendrel")).entryList({"preferences.json.damaged-*"}, QDir::Files);
  }

  QTemporaryDir m_dir;
};

// One hand-edited file; every key asked for as every type.
TEST_F(PreferencesStoreTest, AValueOfAnotherTypeReadsAsMissing) {
  writeRaw(R"({
    "bool": true, "int": 42, "negative": -7, "fraction": 1.5, "wholeDouble": 3.0, "huge": 1e300,
    "string": "true", "list": ["a", "b"], "emptyList": [], "mixedList": ["a", 1], "null": null,
    "data": {"$data": "AAEC/w=="}, "emptyData": {"$data": ""}, "dataExtraKey": {"$data": "AA==", "x": 1},
    "dataNumber": {"$data": 5}, "object": {"a": 1}
  })");
  PreferencesStore store(path());

  // One column per getter, in the order the loop below asks them. nullopt means that the getter
  // must treat the key as missing.
  struct Case {
    const char* key;
    std::optional<bool> b;
    std::optional<qint64> i;
    std::optional<double> d;
    std::optional<QString> s;
    std::optional<QStringList> l;
    std::optional<QByteArray> data;
  };
  const auto none = std::nullopt;
  // JSON has one number type, so 42 reads both as an int and as a double, and 3.0 counts as the
  // int 3 because it has no fraction. "AAEC/w==" decodes to the four bytes 00 01 02 ff; the length
  // is passed because the array starts with a zero byte, which would otherwise end it.
  const Case cases[] = {
      {"bool", true, none, none, none, none, none},
      {"int", none, 42, 42.0, none, none, none},
      {"negative", none, -7, -7.0, none, none, none},
      {"fraction", none, none, 1.5, none, none, none},
      {"wholeDouble", none, 3, 3.0, none, none, none},
      {"huge", none, none, 1e300, none, none, none},  // a whole number beyond 64 bits is no int
      {"string", none, none, none, QStringLiteral("true"), none, none},
      {"list", none, none, none, none, QStringList{"a", "b"}, none},
      {"emptyList", none, none, none, none, QStringList{}, none},
      {"mixedList", none, none, none, none, none, none},
      {"null", none, none, none, none, none, none},
      {"data", none, none, none, none, none, QByteArray("\x00\x01\x02\xff", 4)},
      {"emptyData", none, none, none, none, none, QByteArray()},
      {"dataExtraKey", none, none, none, none, none, none},
      {"dataNumber", none, none, none, none, none, none},
      {"object", none, none, none, none, none, none},
      {"absent", none, none, none, none, none, none},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const QString key = QString::fromLatin1(c.key);
    // contains() asks about presence, not type: "null" and "mixedList" are present although each
    // getter below returns nullopt for them.
    EXPECT_EQ(store.contains(key), QString::fromLatin1(c.key) != "absent");
    EXPECT_EQ(store.boolValue(key), c.b);
    EXPECT_EQ(store.intValue(key), c.i);
    EXPECT_EQ(store.doubleValue(key), c.d);
    EXPECT_EQ(store.stringValue(key), c.s);
    EXPECT_EQ(store.stringListValue(key), c.l);
    // For "emptyData" this tells an optional holding zero bytes from nullopt: stored empty data is
    // a value, not a missing one.
    EXPECT_EQ(store.dataValue(key), c.data);
  }
}

TEST_F(PreferencesStoreTest, ADictionaryOfDataReadsWholeOrNotAtAll) {
  // Each bad entry fails for its own reason: "oneBad" has a plain string beside a good value,
  // "oneBadBase64" lacks its padding, and "data" is itself a data value, so read as a map its key
  // "$data" holds a string instead of a data object.
  writeRaw(R"({
    "map": {"a": {"$data": "QQ=="}, "srcFolder:/x": {"$data": ""}}, "empty": {},
    "oneBad": {"a": {"$data": "QQ=="}, "b": "QQ=="}, "oneBadBase64": {"a": {"$data": "QQ"}},
    "data": {"$data": "QQ=="}, "list": []
  })");
  PreferencesStore store(path());
  const QMap<QString, QByteArray> expected{{"a", "A"}, {"srcFolder:/x", ""}};
  EXPECT_EQ(store.dataMapValue("map"), expected);
  EXPECT_EQ(store.dataMapValue("empty"), (QMap<QString, QByteArray>{}));
  for (const char* key : {"oneBad", "oneBadBase64", "data", "list", "absent"}) {
    SCOPED_TRACE(key);
    EXPECT_EQ(store.dataMapValue(key), std::nullopt);
  }
  // The expected map has an entry with zero bytes, so the round trip also shows that an empty
  // value is written and not dropped.
  ASSERT_TRUE(store.setDataMap("written", expected));
  EXPECT_EQ(PreferencesStore(path()).dataMapValue("written"), expected);
}

TEST(PreferencesBase64, OnlyStrictPaddedStandardBase64Decodes) {
  struct Case {
    const char* text;
    std::optional<QByteArray> expected;
  };
  // "QQ==" is the sextets 010000 010000: the first eight bits make "A" and the four left over are
  // zero. "QR==" ends in 0001 instead, so a lenient decoder would give "A" for both texts;
  // refusing it leaves one text per byte string.
  const Case cases[] = {
      {"", QByteArray()},
      {"QQ==", QByteArray("A")},
      {"QUI=", QByteArray("AB")},
      {"QUJD", QByteArray("ABC")},
      {"+/8=", QByteArray("\xfb\xff", 2)},
      {"QQ", std::nullopt},  // padding left out
      {"QUI", std::nullopt},
      {"QR==", std::nullopt},      // non-zero unused bits
      {"-_8=", std::nullopt},      // the URL alphabet
      {"QQ==QQ==", std::nullopt},  // padding in the middle
      {"Q===", std::nullopt},
      {"QU I=", std::nullopt},
      {"QUJD\n", std::nullopt},
      {"QUJ\xc3\xa9", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // fromUtf8 turns the last case into four characters, "QUJ" and "é", so its length is a valid
    // multiple of four and the alphabet has to be what refuses it.
    EXPECT_EQ(PreferencesStore::decodeBase64(QString::fromUtf8(c.text)), c.expected);
  }
}

TEST_F(PreferencesStoreTest, WritesRoundTripThroughTheFileWithTheirTypes) {
  // The explicit length keeps the zero byte and the ff after it; without it the array would stop
  // at the zero.
  const QByteArray bytes("ZRBK\x01\x00\xff", 7);
  {
    PreferencesStore store(path());
    EXPECT_TRUE(store.setBool("b", false));
    // The largest qint64 has no exact double form and would round up to 2^63, so this fails if
    // integers pass through a double on the way to the file or back.
    EXPECT_TRUE(store.setInt("i", std::numeric_limits<qint64>::max()));
    EXPECT_TRUE(store.setDouble("d", 0.25));
    EXPECT_TRUE(store.setString("s", QStringLiteral("é \"q\"")));
    EXPECT_TRUE(store.setStringList("l", {"en", "fr"}));
    EXPECT_TRUE(store.setData("data", bytes));
    EXPECT_FALSE(store.setDouble("nan", std::numeric_limits<double>::quiet_NaN()));
    EXPECT_FALSE(store.contains("nan"));
  }
  PreferencesStore reread(path());
  EXPECT_EQ(reread.boolValue("b"), false);
  EXPECT_EQ(reread.intValue("i"), std::numeric_limits<qint64>::max());
  EXPECT_EQ(reread.doubleValue("d"), 0.25);
  EXPECT_EQ(reread.stringValue("s"), QStringLiteral("é \"q\""));
  EXPECT_EQ(reread.stringListValue("l"), (QStringList{"en", "fr"}));
  EXPECT_EQ(reread.dataValue("data"), bytes);
  // The data value's stored form is what other readers of the file rely on.
  const QJsonObject json = QJsonDocument::fromJson(readRaw(path())).object();
  EXPECT_EQ(json.value("data").toObject(), (QJsonObject{{"$data", QString::fromLatin1(bytes.toBase64())}}));
  EXPECT_TRUE(json.value("b").isBool());

  // remove() must reach the disk too, hence the fresh store on the next line rather than a
  // question to this one.
  EXPECT_TRUE(reread.remove("s"));
  EXPECT_FALSE(PreferencesStore(path()).contains("s"));
}

TEST_F(PreferencesStoreTest, AWriteKeepsKeysOfOtherTypesAndUnknownKeys) {
  writeRaw(R"({"zr.known": "not a bool", "someone.else": {"nested": [1, 2]}, "n": 1.5})");
  PreferencesStore store(path());
  // The value reads as missing but stays in memory as it was parsed, which is how the write of
  // another key below can put it back unchanged.
  EXPECT_EQ(store.boolValue("zr.known"), std::nullopt);
  ASSERT_TRUE(store.setBool("zr.other", true));
  const QJsonObject json = QJsonDocument::fromJson(readRaw(path())).object();
  EXPECT_EQ(json.value("zr.known"), QJsonValue("not a bool"));
  EXPECT_EQ(json.value("someone.else").toObject().value("nested").toArray().size(), 2);
  EXPECT_EQ(json.value("n"), QJsonValue(1.5));
  // A value of an unexpected type is no damage: the file parsed as an object, so nothing is set
  // aside.
  EXPECT_TRUE(damagedCopies().isEmpty());
}

TEST_F(PreferencesStoreTest, AFileThatDoesNotParseIsMovedAsideBeforeTheNextWrite) {
  const QByteArray cases[] = {
      R"({"zr.a": true, "zr.b": )",  // truncated
      R"(["an", "array"])",          // not an object
      "",                            // empty
      "{\"a\": 1} trailing",
  };
  for (const QByteArray& content : cases) {
    SCOPED_TRACE(content.toStdString());
    // The rounds share one folder. Copies from the round before would break the count of one
    // below, and two rounds within the same second would want the same name.
    for (const QString& old : damagedCopies()) QFile::remove(m_dir.filePath("Zendrel/" + old));
    writeRaw(content);
    PreferencesStore store(path());
    // In the truncated case "zr.a" is complete before the break, yet nothing is salvaged from a
    // file that does not parse as a whole.
    EXPECT_EQ(store.boolValue("zr.a"), std::nullopt);
    EXPECT_TRUE(damagedCopies().isEmpty()) << "moved aside before anything was written";
    EXPECT_EQ(readRaw(path()), content) << "reading never changes the file";

    ASSERT_TRUE(store.setBool("zr.c", true));
    const QStringList aside = damagedCopies();
    ASSERT_EQ(aside.size(), 1);
    EXPECT_TRUE(aside.first().contains(QRegularExpression("^preferences\\.json\\.damaged-\\d+$")));
    EXPECT_EQ(readRaw(m_dir.filePath("Zendrel/" + aside.first())), content);
    EXPECT_EQ(PreferencesStore(path()).boolValue("zr.c"), true);

    ASSERT_TRUE(store.setBool("zr.d", true));
    EXPECT_EQ(damagedCopies().size(), 1) << "only the damaged file is moved aside, once";
  }
}

// What is at the path may be no file at all: a FIFO would hold a reader until some writer came, before the program
// had even printed its help. Such a thing is read as damaged at once, set aside whole, and replaced by a file.
TEST_F(PreferencesStoreTest, SomethingThatIsNoRegularFileIsReadAsDamagedWithoutWaiting) {
  ASSERT_TRUE(QDir().mkpath(m_dir.filePath("Zendrel")));
  const QByteArray fifo = QFile::encodeName(path());
  ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
  // Made, asked and gone on a thread of its own, so that a store that blocks fails the test instead of hanging it.
  auto made = std::async(std::launch::async, [this] {
    PreferencesStore store(path());
    // Braces evaluate from left to right, so the value is read before the FIFO is renamed. The
    // store also lives and dies on this thread; only plain values go back.
    return std::pair{store.boolValue("zr.c"), store.setAsideDamagedFile()};
  });
  if (made.wait_for(zendrel_test::kPatience) != std::future_status::ready) {
    // A writer lets the blocked reader go, so the test ends as a failure rather than never.
    const int writer = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK);
    made.wait();
    ::close(writer);
    FAIL() << "reading the preferences waited for a writer of the FIFO";
  }
  const auto [value, keptAs] = made.get();
  EXPECT_EQ(value, std::nullopt);
  ASSERT_FALSE(keptAs.isEmpty());
  struct stat info {};
  // lstat looks at the entry without opening it; opening the FIFO to read its content would wait
  // for a writer.
  ASSERT_EQ(::lstat(QFile::encodeName(keptAs).constData(), &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode)) << "set aside as it was";
  // The path is vacant by now, so this store starts from a missing file and its write creates a
  // regular one.
  PreferencesStore store(path());
  ASSERT_TRUE(store.setBool("zr.c", true));
  EXPECT_EQ(PreferencesStore(path()).boolValue("zr.c"), true);
}

// The program's own store sets a damaged file aside at start, so the user can be told at once where it went.
TEST_F(PreferencesStoreTest, ADamagedFileSetAsideAtStartIsNamedOnceAndKeptWhole) {
  const QByteArray content = R"({"AppleLanguages": ["de"], "zr.pref.general.warnOverwrite": )";
  writeRaw(content);
  PreferencesStore store(path());
  const QString keptAs = store.setAsideDamagedFile();
  ASSERT_FALSE(keptAs.isEmpty());
  EXPECT_EQ(damagedCopies(), QStringList{QFileInfo(keptAs).fileName()});
  EXPECT_EQ(readRaw(keptAs), content);
  // The path stays empty until the next write; setting aside does not put a fresh file there.
  EXPECT_FALSE(QFile::exists(path()));
  EXPECT_EQ(store.setAsideDamagedFile(), QString()) << "told once";

  // The damaged file is already gone from the path, so this write must not make a second copy.
  ASSERT_TRUE(store.setBool("zr.c", true));
  EXPECT_EQ(damagedCopies().size(), 1);
  // The next start finds a sound file: nothing to tell.
  PreferencesStore next(path());
  EXPECT_EQ(next.setAsideDamagedFile(), QString());
  EXPECT_EQ(next.boolValue("zr.c"), true);
  // A sound or missing file is never set aside.
  EXPECT_EQ(PreferencesStore(m_dir.filePath("Zendrel/none.json")).setAsideDamagedFile(), QString());
}

TEST_F(PreferencesStoreTest, SignalsEachWriteThatChangesAValue) {
  PreferencesStore store(path());
  QSignalSpy spy(&store, &PreferencesStore::valueChanged);
  store.setString("k", "a");
  store.setString("k", "a");
  store.setString("k", "b");
  store.remove("k");
  store.remove("k");
  // Five calls give three signals: the first "a" adds the key, "b" changes it and the first remove
  // deletes it, while the repeated "a" and the second remove change nothing.
  ASSERT_EQ(spy.count(), 3);
  EXPECT_EQ(spy.at(0).at(0).toString(), QStringLiteral("k"));
}

TEST_F(PreferencesStoreTest, AWriteThatCannotReachTheDiskKeepsTheValueForThisRun) {
  // The folder where the file should go is a file: nothing can be written there.
  QFile blocker(m_dir.filePath("blocked"));
  // A regular file in place of the folder blocks the write even for root, which a folder without
  // write permission would not.
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  PreferencesStore store(m_dir.filePath("blocked/preferences.json"));
  EXPECT_FALSE(store.setInt("k", 3));
  EXPECT_EQ(store.intValue("k"), 3);
}

TEST(PreferencesStorePath, FollowsXdgConfigHomeWhenAbsolute) {
  // The environment belongs to the whole process, so both variables are saved here and put back at
  // the end for the tests that run later.
  const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
  const QByteArray savedHome = qgetenv("HOME");
  qputenv("HOME", "/home/someone");
  qputenv("XDG_CONFIG_HOME", "/tmp/cfg");
  EXPECT_EQ(PreferencesStore::defaultFilePath(), QStringLiteral("/tmp/cfg/Zendrel/preferences.json"));
  qputenv("XDG_CONFIG_HOME", "relative/cfg");
  EXPECT_EQ(PreferencesStore::defaultFilePath(), QStringLiteral("/home/someone/.config/Zendrel/preferences.json"));
  qunsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(PreferencesStore::defaultFilePath(), QStringLiteral("/home/someone/.config/Zendrel/preferences.json"));
  qputenv("XDG_CONFIG_HOME", savedConfig);
  qputenv("HOME", savedHome);
  // qgetenv gives a null array for an unset variable, and qputenv would write that back as set but
  // empty; unsetting it restores the real state.
  if (savedConfig.isNull()) qunsetenv("XDG_CONFIG_HOME");
}

}  // namespace
}  // namespace zendrel::app
