/*
 * Runs a real OutputSettings over a preferences file in a temporary folder, with a fake in place
 * of the folder chooser, and checks what it stores, signals and shows. Every test gets its object
 * from make(), which builds the store, the bookmarks and the settings in that order from the file
 * as it stands, so a second call plays a restart of the program. pickFolder() plays the user
 * answering the chooser. The results are then read from the object, from the stored keys, from
 * signal counts, or through a small QML component bound to the same object.
 */
#include "output/output_settings.h"

#include <QDir>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <unistd.h>
#include <memory>

#include "fakes/fake_seams.h"
#include "fakes/scoped_env.h"
#include "output/preference_keys.h"
#include "platform/bookmarks/bookmark_codec.h"
#include "platform/preferences/preferences_store.h"
#include "test_support/sync_points.h"

namespace zendrel::app {
namespace {

class OutputSettingsTest : public ::testing::Test {
 protected:
  QString prefsPath() const { return m_dir.filePath("preferences.json"); }

  // Makes a real directory, since a choice that is not one is refused. EXPECT is used because a
  // gtest ASSERT cannot stand in a function that returns a value.
  QString folder(const QString& name) {
    const QString path = m_dir.filePath(name);
    EXPECT_TRUE(QDir().mkpath(path));
    return path;
  }

  // A settings object as the composition root makes it, over the file as it is now.
  OutputSettings& make() {
    // The settings keep references to the store and the bookmarks, so they go first, and the
    // assignment below drops the old store last. A reference returned by an earlier make() is dead
    // from here on.
    m_settings.reset();
    m_bookmarks.reset();
    m_store = std::make_unique<PreferencesStore>(prefsPath());
    m_bookmarks = std::make_unique<BookmarkStore>(*m_store);
    m_settings = std::make_unique<OutputSettings>(*m_store, *m_bookmarks, m_pickers);
    return *m_settings;
  }

  // `nullopt` plays a cancelled chooser. The answer must be queued before chooseFolder() asks for
  // it, and the event loop must run once afterwards because the answer is delivered later, not
  // inside the call.
  void pickFolder(OutputSettings& settings, std::optional<QString> answer) {
    m_pickers.folderAnswers.push_back(answer ? std::optional(FilePath::fromText(*answer)) : std::nullopt);
    settings.chooseFolder();
    QCoreApplication::processEvents();
  }

  // Members are destroyed from the last to the first: the settings go before the bookmarks, the
  // store and the pickers they refer to, and the directory is removed at the very end.
  QTemporaryDir m_dir;
  testing::FakePickers m_pickers;
  std::unique_ptr<PreferencesStore> m_store;
  std::unique_ptr<BookmarkStore> m_bookmarks;
  std::unique_ptr<OutputSettings> m_settings;
};

TEST_F(OutputSettingsTest, AFreshInstallationCopiesStripsAndKeepsDates) {
  OutputSettings& settings = make();
  EXPECT_EQ(settings.destination(), OutputChoice::KeepCopy);
  EXPECT_EQ(settings.metadata(), MetadataPref::StripAll);
  EXPECT_TRUE(settings.preserveDates());
  EXPECT_EQ(settings.folderPath(), std::nullopt);
  EXPECT_TRUE(settings.folderUrl().isEmpty());
  // Three parts joined by " · ": destination, metadata, dates. The last one is present only while
  // dates are kept.
  EXPECT_EQ(settings.fullSummary(OutputChoice::KeepCopy),
            "Copy with -min · Location and camera data removed · Original dates");
  EXPECT_EQ(settings.beginFolderAccess(), std::nullopt);
  EXPECT_FALSE(settings.isFolderUsable());
  // Checked last, so it covers every read above, the failed beginFolderAccess() included.
  EXPECT_FALSE(QFile::exists(prefsPath())) << "reading writes nothing";
}

// A stored value counts only with the exact spelling and the exact JSON type. "Overwrite" misses
// by its capital, and the text "false" and the number 0 are no Bools, so `preserveDates` stays at
// its default, true. The last case shows that "folder" is read back even with no folder stored.
TEST_F(OutputSettingsTest, StoredTextsAreReadExactly) {
  const struct {
    const char* json;
    OutputChoice destination;
    MetadataPref metadata;
    bool preserveDates;
  } cases[] = {
      {R"({"zr.pref.general.defaultOutput": "overwrite", "zr.pref.output.metadata": "keep_all",
           "zr.pref.output.preserveDates": false})",
       OutputChoice::Overwrite, MetadataPref::KeepAll, false},
      {R"({"zr.pref.general.defaultOutput": "Overwrite", "zr.pref.output.metadata": "Keep_all",
           "zr.pref.output.preserveDates": "false"})",
       OutputChoice::KeepCopy, MetadataPref::StripAll, true},
      {R"({"zr.pref.general.defaultOutput": 1, "zr.pref.output.metadata": ["keep_all"],
           "zr.pref.output.preserveDates": 0})",
       OutputChoice::KeepCopy, MetadataPref::StripAll, true},
      {R"({"zr.pref.general.defaultOutput": "folder"})", OutputChoice::Folder, MetadataPref::StripAll, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    QFile file(prefsPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(c.json);
    // Closing flushes the text to disk before make() reads the file.
    file.close();
    OutputSettings& settings = make();
    EXPECT_EQ(settings.destination(), c.destination);
    EXPECT_EQ(settings.metadata(), c.metadata);
    EXPECT_EQ(settings.preserveDates(), c.preserveDates);
    // The static readers, which batches use at their start, must agree with what the object
    // loaded.
    EXPECT_EQ(OutputSettings::storedMetadata(*m_store), c.metadata);
    EXPECT_EQ(OutputSettings::storedPreserveDates(*m_store), c.preserveDates);
  }
}

TEST_F(OutputSettingsTest, ChoosingTheFolderDestinationWithoutAFolderAsksForOne) {
  OutputSettings& settings = make();
  QSignalSpy destinationSpy(&settings, &OutputSettings::destinationChanged);

  settings.select(OutputChoice::Folder);  // the chooser opens and is cancelled
  QCoreApplication::processEvents();
  ASSERT_EQ(m_pickers.folderRequests.size(), 1u);
  EXPECT_EQ(m_pickers.folderRequests[0].title, "Choose the output folder");
  EXPECT_EQ(m_pickers.folderRequests[0].prompt, "Choose");
  EXPECT_TRUE(m_pickers.folderRequests[0].canCreateFolders);
  EXPECT_EQ(settings.destination(), OutputChoice::KeepCopy);
  EXPECT_EQ(destinationSpy.count(), 0);
  // A cancelled choice leaves the key absent; not even the default is written.
  EXPECT_FALSE(m_store->contains(PrefKey::defaultOutput));

  const QString exports = folder("Exports");
  pickFolder(settings, exports);
  // The pick alone switches the destination and stores it; no second select() is needed.
  EXPECT_EQ(settings.destination(), OutputChoice::Folder);
  EXPECT_EQ(settings.folderPath(), FilePath::fromText(exports));
  EXPECT_EQ(m_store->stringValue(PrefKey::defaultOutput), "folder");
  EXPECT_EQ(m_pickers.folderRequests.back().startFolder, FilePath()) << "no folder was set yet";

  settings.select(OutputChoice::Overwrite);
  EXPECT_EQ(m_store->stringValue(PrefKey::defaultOutput), "overwrite");
  settings.select(OutputChoice::Folder);  // a folder is set: no chooser
  // Still two requests: the cancelled one and the one from pickFolder().
  EXPECT_EQ(m_pickers.folderRequests.size(), 2u);
  EXPECT_EQ(settings.destination(), OutputChoice::Folder);
  // Three changes: the pick (keepCopy to folder), then overwrite, then folder again. The cancelled
  // chooser added none.
  EXPECT_EQ(destinationSpy.count(), 3);

  // The folder survives the run as a bookmark.
  OutputSettings& again = make();
  EXPECT_EQ(again.folderPath(), FilePath::fromText(exports));
  EXPECT_EQ(again.destination(), OutputChoice::Folder);
  EXPECT_EQ(again.chipDestinationMinimal(OutputChoice::Folder), "Exports");
  EXPECT_EQ(again.chipDestination(OutputChoice::Folder), "In “Exports”");
  EXPECT_EQ(again.summaryDestination(OutputChoice::Folder), "In “Exports”");
  // Cancelled on purpose: only the request matters here, which must now start at the folder
  // already chosen.
  pickFolder(again, std::nullopt);
  EXPECT_EQ(m_pickers.folderRequests.back().startFolder, FilePath::fromText(exports));
}

TEST_F(OutputSettingsTest, AChoiceThatIsNoFolderChangesNothing) {
  OutputSettings& settings = make();
  const QString exports = folder("Exports");
  pickFolder(settings, exports);
  QFile file(m_dir.filePath("photo.jpg"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  // The first pick set the destination to "folder". Moving away from it lets a wrongly accepted
  // answer show up as a changed destination too.
  settings.select(OutputChoice::KeepCopy);
  QSignalSpy folderSpy(&settings, &OutputSettings::folderChanged);
  // A regular file, a path that does not exist, and an empty path. The null QString still fills
  // the optional, so it reaches the settings as an answer and not as a cancel.
  for (const QString& answer : {m_dir.filePath("photo.jpg"), m_dir.filePath("gone"), QString()}) {
    SCOPED_TRACE(answer.toStdString());
    pickFolder(settings, answer);
    EXPECT_EQ(settings.folderPath(), FilePath::fromText(exports));
    EXPECT_EQ(settings.destination(), OutputChoice::KeepCopy);
    EXPECT_EQ(m_store->stringValue(PrefKey::defaultOutput), "keepCopy");
  }
  EXPECT_EQ(folderSpy.count(), 0);
}

TEST_F(OutputSettingsTest, TheTextsOfEachDestination) {
  OutputSettings& settings = make();
  EXPECT_EQ(settings.summaryDestination(OutputChoice::Overwrite), "Replaces the originals");
  EXPECT_EQ(settings.chipDestination(OutputChoice::KeepCopy), "Copy -min");
  EXPECT_EQ(settings.chipDestination(OutputChoice::Overwrite), "Overwrite");
  EXPECT_EQ(settings.chipDestinationMinimal(OutputChoice::KeepCopy), "Copy");
  // With no folder set there is no name to show, so both chip lengths fall back to the same words.
  EXPECT_EQ(settings.chipDestination(OutputChoice::Folder), "In a folder…");
  EXPECT_EQ(settings.chipDestinationMinimal(OutputChoice::Folder), "In a folder…");
  settings.setMetadata(MetadataPref::KeepColor);
  settings.setPreserveDates(false);
  // With dates off the third part vanishes together with its separator.
  EXPECT_EQ(settings.fullSummary(OutputChoice::Overwrite), "Replaces the originals · Color profile kept");
  // QML reads the same texts by choice.
  const QVariantMap texts = settings.choiceTexts();
  // QVariantMap sorts its keys, hence alphabetical order and not the display order.
  EXPECT_EQ(texts.keys(), QStringList({"folder", "keepCopy", "overwrite"}));
  for (OutputChoice choice : {OutputChoice::KeepCopy, OutputChoice::Overwrite, OutputChoice::Folder}) {
    SCOPED_TRACE(outputChoiceText(choice).toStdString());
    const QVariantMap of = texts.value(outputChoiceText(choice)).toMap();
    EXPECT_EQ(of.value("summary").toString(), settings.summaryDestination(choice));
    EXPECT_EQ(of.value("chip").toString(), settings.chipDestination(choice));
    EXPECT_EQ(of.value("chipMinimal").toString(), settings.chipDestinationMinimal(choice));
    EXPECT_EQ(of.value("full").toString(), settings.fullSummary(choice));
  }
}

// A view's texts follow what they are made of: another folder while the choice stays "folder", the metadata kept,
// the dates.
TEST_F(OutputSettingsTest, TheTextsAViewBindsFollowTheFolderTheMetadataAndTheDates) {
  OutputSettings& settings = make();
  pickFolder(settings, folder("Exports"));
  QQmlEngine engine;
  // Provided before the component is created, so that the QML name OutputSettings leads to this
  // object.
  zendrel::qml::provide(engine, settings);
  QQmlComponent component(&engine);
  component.setData(R"(
    import QtQml
    import Zendrel
    QtObject {
      property string chip: OutputSettings.choiceTexts.folder.chip
      property string full: OutputSettings.choiceTexts.folder.full
      property string metadataChip: OutputSettings.metadataChipText
    })",
                    QUrl());
  std::unique_ptr<QObject> view(component.create());
  ASSERT_TRUE(view) << component.errorString().toStdString();
  EXPECT_EQ(view->property("chip").toString(), "In “Exports”");
  EXPECT_EQ(view->property("metadataChip").toString(), "no GPS");

  // The destination stays the same here, so destinationChanged cannot refresh the view: the new
  // chip text has to come through choiceTextsChanged.
  pickFolder(settings, folder("Prints"));
  ASSERT_EQ(settings.destination(), OutputChoice::Folder);
  EXPECT_EQ(view->property("chip").toString(), "In “Prints”");
  settings.setMetadata(MetadataPref::KeepAll);
  EXPECT_EQ(view->property("full").toString(), "In “Prints” · All metadata kept · Original dates");
  // This text is bound to its own property, told by metadataChanged and not by choiceTextsChanged.
  EXPECT_EQ(view->property("metadataChip").toString(), "all metadata");
  settings.setPreserveDates(false);
  EXPECT_EQ(view->property("full").toString(), "In “Prints” · All metadata kept");
}

TEST_F(OutputSettingsTest, MetadataAndDatesAreStoredAtEveryChange) {
  OutputSettings& settings = make();
  QSignalSpy metadataSpy(&settings, &OutputSettings::metadataChanged);
  settings.setMetadataText("keep_copyright");
  settings.setMetadataText("Keep_all");  // refused
  settings.setPreserveDates(false);
  // One signal for two calls: the refused text neither changes the value nor tells anyone.
  EXPECT_EQ(metadataSpy.count(), 1);
  // A second store over the same file sees only what has reached the disk, which shows that the
  // setters save without any further call.
  PreferencesStore reread(prefsPath());
  EXPECT_EQ(reread.stringValue(PrefKey::outputMetadata), "keep_copyright");
  EXPECT_EQ(reread.boolValue(PrefKey::preserveDates), false);
  EXPECT_EQ(OutputSettings::storedMetadata(reread), MetadataPref::KeepCopyright);
  EXPECT_EQ(metadataPolicy(MetadataPref::KeepCopyright), zendrel::MetadataPolicy::keepCopyright);
}

TEST_F(OutputSettingsTest, TheFolderOpensForABatchOnlyWhileItIsAWritableDirectory) {
  OutputSettings& settings = make();
  const QString exports = folder("Exports");
  pickFolder(settings, exports);
  auto access = settings.beginFolderAccess();
  ASSERT_TRUE(access);
  EXPECT_EQ(access->path, FilePath::fromText(exports));
  EXPECT_TRUE(settings.isFolderUsable());

  // Replaced by another folder of the same name: still opens, and the bookmark is stored afresh.
  const QByteArray before = *m_bookmarks->bookmark(PrefKey::outputFolderBookmark);
  // Made while the old folder still exists, so the two cannot share an inode number; a folder made
  // after the removal might be given the freed one and look like the same directory.
  ASSERT_TRUE(QDir().mkdir(exports + ".new"));
  ASSERT_TRUE(QDir(exports).removeRecursively());
  ASSERT_TRUE(QDir().rename(exports + ".new", exports));
  access = settings.beginFolderAccess();
  ASSERT_TRUE(access);
  const QByteArray after = *m_bookmarks->bookmark(PrefKey::outputFolderBookmark);
  EXPECT_NE(after, before);
  // The bookmark stored by beginFolderAccess() describes the new directory, so resolving it again
  // finds nothing to renew.
  EXPECT_FALSE(resolveBookmark(after)->stale);

  ASSERT_TRUE(QDir(exports).removeRecursively());
  EXPECT_EQ(settings.beginFolderAccess(), std::nullopt);
  EXPECT_FALSE(settings.isFolderUsable());
  EXPECT_EQ(settings.folderPath(), FilePath::fromText(exports)) << "the folder is still shown";
  // The running object keeps the path it knew, but a restart has only the bookmark to go by, and
  // that leads nowhere now.
  EXPECT_EQ(make().folderPath(), std::nullopt) << "a bookmark that no longer resolves gives no folder";
}

// What a view binds follows the folder on disk while the program runs, without asking again.
TEST_F(OutputSettingsTest, FolderUsableFollowsTheFolderOnDisk) {
  OutputSettings& settings = make();
  EXPECT_FALSE(settings.property("folderUsable").toBool());
  // Counting starts before the pick, so the numbers below run on: picked 1, deleted 2, made again
  // 3, renamed away 4, renamed back 5, read-only 6.
  QSignalSpy changes(&settings, &OutputSettings::folderUsableChanged);
  const QString exports = folder("Exports");
  pickFolder(settings, exports);
  EXPECT_TRUE(settings.property("folderUsable").toBool());
  EXPECT_EQ(changes.count(), 1);

  ASSERT_TRUE(QDir(exports).removeRecursively());
  // Watch events arrive through the event loop, which qWaitFor runs until the count fits or the
  // time is up. The test for equality means each step has to signal exactly once.
  ASSERT_TRUE(QTest::qWaitFor([&] { return changes.count() == 2; }, zendrel_test::kPatienceMs));
  EXPECT_FALSE(settings.property("folderUsable").toBool());

  // A deleted folder cannot be watched itself; its return is noticed through the parent folder.
  ASSERT_TRUE(QDir().mkdir(exports));
  ASSERT_TRUE(QTest::qWaitFor([&] { return changes.count() == 3; }, zendrel_test::kPatienceMs));
  EXPECT_TRUE(settings.property("folderUsable").toBool());

  ASSERT_TRUE(QDir().rename(exports, exports + ".moved"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return changes.count() == 4; }, zendrel_test::kPatienceMs));
  EXPECT_FALSE(settings.property("folderUsable").toBool());
  ASSERT_TRUE(QDir().rename(exports + ".moved", exports));
  ASSERT_TRUE(QTest::qWaitFor([&] { return changes.count() == 5; }, zendrel_test::kPatienceMs));

  if (geteuid() != 0) {  // permissions do not bind the superuser
    // Readable and searchable but not writable: the directory still exists, and only the
    // permission makes it unusable.
    ASSERT_TRUE(QFile::setPermissions(exports, QFile::ReadOwner | QFile::ExeOwner));
    ASSERT_TRUE(QTest::qWaitFor([&] { return changes.count() == 6; }, zendrel_test::kPatienceMs));
    EXPECT_FALSE(settings.property("folderUsable").toBool());
    QFile::setPermissions(exports, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
}

TEST_F(OutputSettingsTest, AReadOnlyFolderIsNotUsable) {
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
  OutputSettings& settings = make();
  const QString exports = folder("Exports");
  pickFolder(settings, exports);
  ASSERT_TRUE(QFile::setPermissions(exports, QFile::ReadOwner | QFile::ExeOwner));
  // No event loop runs after the permission change, so this answer must come from the disk and not
  // from a watch event.
  EXPECT_FALSE(settings.isFolderUsable());
  EXPECT_EQ(settings.beginFolderAccess(), std::nullopt);
  EXPECT_EQ(settings.folderPath(), FilePath::fromText(exports));
  QFile::setPermissions(exports, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// The chip's "~" is the home folder the rest of the program uses (HOME first), not the user database's.
TEST_F(OutputSettingsTest, TheChosenFolderUnderHomeIsShownWithTilde) {
  // Set before make(), so that the settings never see the real home folder.
  testing::ScopedEnv home("HOME", QFile::encodeName(m_dir.path()));
  OutputSettings& settings = make();
  pickFolder(settings, folder("Out"));
  ASSERT_EQ(settings.folderPath(), FilePath::fromText(m_dir.filePath("Out")));
  // Only the shown text is shortened: with HOME at /tmp/x, the folder /tmp/x/Out reads "~/Out",
  // while folderPath() keeps the full path.
  EXPECT_EQ(settings.folderDisplayPath(), "~/Out");
}

TEST_F(OutputSettingsTest, QmlReachesTheInstanceTheRootProvided) {
  OutputSettings& settings = make();
  QQmlEngine engine;
  zendrel::qml::provide(engine, settings);
  QQmlComponent component(&engine);
  component.setData(R"(
    import QtQml
    import Zendrel
    QtObject {
      property string destination: OutputSettings.destination
      property string summary: OutputSettings.choiceTexts.overwrite.full
      Component.onCompleted: OutputSettings.metadata = "keep_all"
    })",
                    QUrl());
  // create() runs Component.onCompleted before it returns, so the metadata written from QML is
  // already in `settings` below, and the `summary` binding has followed it.
  std::unique_ptr<QObject> object(component.create());
  ASSERT_TRUE(object) << component.errorString().toStdString();
  EXPECT_EQ(object->property("destination").toString(), "keepCopy");
  EXPECT_EQ(settings.metadata(), MetadataPref::KeepAll);
  EXPECT_EQ(object->property("summary").toString(), "Replaces the originals · All metadata kept · Original dates");
}

}  // namespace
}  // namespace zendrel::app
