/*
 * Checks the stored form of the watched folder list from both ends: which JSON is refused, which
 * loose forms are accepted, and that saved folders come back equal. The object helper builds one
 * valid stored object, and the cases bend single members of it. The fixture gives its tests a
 * preferences store on a file in a temporary directory, so load and save run against a real file,
 * while encode and decode are also called directly.
 */
#include "watch/watch_folder_store.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "platform/preferences/preferences_store.h"

namespace zendrel::app {
namespace {

const QString kId = QStringLiteral("6F9619FF-8B86-D011-B42D-00C04FC964FF");

// One stored object with its members replaced or removed as a case needs (an empty value removes the member).
QByteArray object(const QMap<QString, QByteArray>& changes = {}) {
  // The values are raw JSON, quotes included, so a case can change a member's type as well as its
  // content: "1" puts a number where "\"1\"" would put a string.
  QList<QPair<QString, QByteArray>> members = {{"id", "\"" + kId.toLatin1() + "\""}, {"bookmark", "\"WlJCSwE=\""},
                                               {"displayPath", "\"/home/u/Pics\""},  {"profileName", "\"Lossless\""},
                                               {"output", "\"keepCopy\""},           {"isEnabled", "true"}};
  QByteArray json = "{";
  for (const auto& [name, value] : members) {
    // A member not named in the changes falls back to its default, so an empty result can only
    // come from a case that asked for removal.
    const QByteArray used = changes.value(name, value);
    if (used.isEmpty()) continue;
    if (json.size() > 1) json += ',';
    json += "\"" + name.toLatin1() + "\":" + used;
  }
  for (auto it = changes.begin(); it != changes.end(); ++it) {
    if (std::any_of(members.begin(), members.end(), [&](const auto& m) { return m.first == it.key(); })) continue;
    json += ",\"" + it.key().toLatin1() + "\":" + it.value();
  }
  return json + "}";
}

class WatchFolderStoreTest : public ::testing::Test {
 protected:
  // The assertion stops the test before a store is made on a directory that could not be created.
  void SetUp() override {
    ASSERT_TRUE(m_dir.isValid());
    store = std::make_unique<PreferencesStore>(m_dir.filePath("preferences.json"));
  }

  // Declared before the store and so destroyed after it: the directory outlives the object that
  // uses a file in it.
  QTemporaryDir m_dir;
  std::unique_ptr<PreferencesStore> store;
};

TEST_F(WatchFolderStoreTest, UnreadableValuesGiveAnEmptyListAndStayStored) {
  struct Case {
    const char* name;
    QByteArray json;
  };
  const std::vector<Case> cases = {
      {"not JSON", "[{"},
      {"trailing text", "[] x"},
      {"an object, not an array", object()},
      {"array of strings", "[\"a\"]"},
      {"isEnabled missing", "[" + object({{"isEnabled", ""}}) + "]"},
      {"id missing", "[" + object({{"id", ""}}) + "]"},
      {"bookmark missing", "[" + object({{"bookmark", ""}}) + "]"},
      {"output not a raw value", "[" + object({{"output", "\"folder\""}}) + "]"},
      {"output in another case", "[" + object({{"output", "\"KeepCopy\""}}) + "]"},
      {"isEnabled a number", "[" + object({{"isEnabled", "1"}}) + "]"},
      {"isEnabled a string", "[" + object({{"isEnabled", "\"true\""}}) + "]"},
      {"displayPath null", "[" + object({{"displayPath", "null"}}) + "]"},
      {"profileName a number", "[" + object({{"profileName", "3"}}) + "]"},
      {"id with braces", "[" + object({{"id", "\"{" + kId.toLatin1() + "}\""}}) + "]"},
      {"id without hyphens", "[" + object({{"id", "\"6F9619FF8B86D011B42D00C04FC964FF\""}}) + "]"},
      {"id not hexadecimal", "[" + object({{"id", "\"6F9619FF-8B86-D011-B42D-00C04FC964FG\""}}) + "]"},
      {"bookmark unpadded", "[" + object({{"bookmark", "\"WlJCSwE\""}}) + "]"},
      {"bookmark with a line break", "[" + object({{"bookmark", "\"WlJC\\nSwE=\""}}) + "]"},
      {"bookmark URL alphabet", "[" + object({{"bookmark", "\"-_-_\""}}) + "]"},
      {"bookmark padding inside", "[" + object({{"bookmark", "\"WQ==WlJC\""}}) + "]"},
      {"bookmark three padding", "[" + object({{"bookmark", "\"W===\""}}) + "]"},
      {"one bad object among good ones", "[" + object() + "," + object({{"output", "\"\""}}) + "]"},
  };
  // Three things are checked per case: decode refuses the text, load turns that refusal into an
  // empty list, and the stored bytes are still the same afterwards, so reading never wipes a value
  // it cannot understand.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(WatchFolderStore::decode(c.json).has_value()) << c.json.toStdString();
    store->setData(WatchFolderStore::key, c.json);
    EXPECT_TRUE(WatchFolderStore::load(*store).isEmpty());
    EXPECT_EQ(store->dataValue(WatchFolderStore::key), c.json);
  }

  // Not a data value at all: text holding valid JSON, a number; and no value.
  store->setString(WatchFolderStore::key, QString::fromUtf8("[" + object() + "]"));
  // The text would decode well if it were data, so the empty list here comes from the value's type
  // alone.
  EXPECT_TRUE(WatchFolderStore::load(*store).isEmpty());
  store->setInt(WatchFolderStore::key, 1);
  EXPECT_TRUE(WatchFolderStore::load(*store).isEmpty());
  store->remove(WatchFolderStore::key);
  EXPECT_TRUE(WatchFolderStore::load(*store).isEmpty());
}

TEST_F(WatchFolderStoreTest, ReadsAnyMemberOrderExtraMembersAndLowerCaseIds) {
  const QByteArray json =
      "[{\"isEnabled\":false,\"output\":\"overwrite\",\"extra\":{\"x\":[1]},"
      "\"profileName\":\"Web light\",\"displayPath\":\"\\/home\\/u\\/caf\\u00e9\","
      "\"bookmark\":\"\",\"id\":\"" +
      kId.toLower().toLatin1() + "\"}]";
  const auto folders = WatchFolderStore::decode(json);
  ASSERT_TRUE(folders.has_value());
  ASSERT_EQ(folders->size(), 1);
  const WatchedFolder& folder = folders->front();
  EXPECT_EQ(folder.id, QUuid::fromString(kId));
  EXPECT_TRUE(folder.bookmark.isEmpty());
  EXPECT_EQ(folder.displayPath, FilePath::fromText(QString::fromUtf8("/home/u/café")));
  EXPECT_EQ(folder.profileName, "Web light");
  EXPECT_EQ(folder.output, WatchOutputMode::overwrite);
  EXPECT_FALSE(folder.isEnabled);

  // Written back: upper-case id, the documented member order, the extra member gone.
  const QByteArray written = WatchFolderStore::encode(*folders);
  // The accented letter is written as UTF-8 and the slashes bare, so the bytes differ from the
  // input although the folder is the same.
  EXPECT_EQ(written, "[{\"id\":\"" + kId.toLatin1() +
                         "\",\"bookmark\":\"\",\"displayPath\":\"/home/u/café\",\"profileName\":\"Web light\","
                         "\"output\":\"overwrite\",\"isEnabled\":false}]");
  // An empty array is a readable list of no folders, which decode keeps apart from the nullopt of
  // a refusal.
  EXPECT_EQ(WatchFolderStore::decode("[]"), QList<WatchedFolder>{});
}

TEST_F(WatchFolderStoreTest, SaveAndLoadRoundTripInOrder) {
  QList<WatchedFolder> folders;
  for (int i = 0; i < 3; ++i) {
    // The bookmarks are 5, 6 and 7 bytes long, so their Base64 ends in one, no and two padding
    // signs. Quotes, a backslash and a line break exercise the JSON escaping, and only the middle
    // folder is disabled and set to overwrite.
    folders.append({QUuid::createUuid(), QByteArray("ZRBK\x01", 5) + QByteArray(i, '\xff'),
                    FilePath::fromText(QStringLiteral("/data/\"quoted\" \\ folder %1").arg(i)),
                    QStringLiteral("Profile\n%1").arg(i),
                    i % 2 ? WatchOutputMode::overwrite : WatchOutputMode::keepCopy, i != 1});
  }
  // Empty bookmark and profile name, with a path holding non-ASCII letters and the line separator
  // U+2028.
  folders.append({QUuid::createUuid(),
                  {},
                  FilePath::fromText(QString::fromUtf8("/ünï/\u2028")),
                  "",
                  WatchOutputMode::keepCopy,
                  true});
  // A folder whose name is not valid UTF-8 keeps its bytes through the stored text.
  folders.append({QUuid::createUuid(), {}, FilePath("/home/u/caf\xe9"), "", WatchOutputMode::keepCopy, true});
  EXPECT_TRUE(WatchFolderStore::encode({folders.back()}).contains("\"displayPath\":\"file:///home/u/caf%E9\""));
  WatchFolderStore::save(*store, folders);
  EXPECT_EQ(WatchFolderStore::load(*store), folders);
  // Through a fresh store reading the file.
  PreferencesStore reopened(m_dir.filePath("preferences.json"));
  // The first store is still open here, so this holds only if save has already reached the file
  // rather than waiting for the store to be destroyed.
  EXPECT_EQ(WatchFolderStore::load(reopened), folders);
}

}  // namespace
}  // namespace zendrel::app
