// The manager's folders, watchers and states, on real folders.
#include <QSignalSpy>

#include <cerrno>
#include <cstring>

#include "platform/files/file_ops.h"
#include "shell/tray_icon.h"
#include "test_support/sync_points.h"
#include "watch/watch_fixture_test.h"
#include "watch/watch_folder_list_model.h"

namespace zendrel::app::testing {
namespace {

// Runs a real WatchFolderManager over directories on disk and checks that its folder list, stored
// copy, states, watcher count and list model agree. A test takes a folder's id from watch(), then
// either changes the disk and lets the folder's watcher report it, or hands an event or a failure
// to the manager directly. What a call changes at once is checked on the next line. What comes
// back from a watcher, a settle timer, a job or a picker is waited for with qWaitFor, up to
// kPatienceMs.
class WatchFolderManagerTest : public WatchFixture {};

TEST_F(WatchFolderManagerTest, AddingFoldersKeepsOneEntryPerPathAndTakesTheDefaultProfile) {
  WatchFolderManager& m = makeManager();
  // Pics and pics are two directories, which needs a case-sensitive file system; the add of the
  // second spelling further down relies on it.
  ASSERT_TRUE(QDir().mkpath(path("Pics")));
  ASSERT_TRUE(QDir().mkpath(path("pics")));
  QSignalSpy folders(&m, &WatchFolderManager::foldersChanged);

  m.addFolder(FilePath::fromText(path("Pics")));
  m.addFolder(FilePath::fromText(path("Pics")));
  ASSERT_EQ(m.folders().size(), 1);
  const WatchedFolder first = m.folders().front();
  EXPECT_EQ(first.displayPath, FilePath::fromText(path("Pics")));
  EXPECT_EQ(first.profileName, "Lossless");
  EXPECT_EQ(first.output, WatchOutputMode::keepCopy);
  EXPECT_TRUE(first.isEnabled);
  // The bookmark is checked by resolving it back to a path, so the test does not depend on what
  // its bytes look like.
  EXPECT_EQ(resolveBookmark(first.bookmark)->path, FilePath::fromText(path("Pics")));
  EXPECT_EQ(m.state(first.id), WatchFolderState::watching());
  // The spy was set up before both adds, so a count of 1 shows that the repeated path returned
  // without announcing a change.
  EXPECT_EQ(folders.count(), 1);

  // Another spelling is another folder; the stored default profile is used from now on.
  preferences->setString("zr.pref.general.defaultProfile", "My profile");
  // The preference is read at the time of the add: this folder takes the name set just above,
  // while the first one was made with Lossless.
  m.addFolder(FilePath::fromText(path("pics")));
  ASSERT_EQ(m.folders().size(), 2);
  EXPECT_EQ(m.folders().back().profileName, "My profile");

  // Nothing that is not a directory becomes a folder.
  writeFile(path("file.png"), "x");
  m.addFolder(FilePath::fromText(path("file.png")));
  m.addFolder(FilePath::fromText(path("missing")));
  EXPECT_EQ(m.folders().size(), 2);

  // Everything was stored as it happened.
  EXPECT_EQ(WatchFolderStore::load(*preferences), m.folders());
  EXPECT_EQ(m.watcherCount(), 2);
  EXPECT_EQ(m.enabledCount(), 2);
  EXPECT_EQ(m.folderModel()->rowCount(), 2);
}

TEST_F(WatchFolderManagerTest, SwitchingOffAndOnStopsAndRestartsTheWatcher) {
  WatchFolderManager& m = makeManager();
  const QUuid id = watch(root);
  WatchFolderListModel& model = *m.folderModel();
  const QModelIndex row = model.index(0);

  // Switching off takes effect within the call: the watcher is gone and the state is idle without
  // any wait.
  m.setEnabled(id, false);
  EXPECT_EQ(m.watcherCount(), 0);
  EXPECT_EQ(m.state(id), WatchFolderState::idle());
  EXPECT_EQ(model.data(row, WatchFolderListModel::StateLabelRole), "Paused");
  EXPECT_EQ(model.data(row, WatchFolderListModel::IsEnabledRole), false);
  EXPECT_EQ(m.enabledCount(), 0);
  // Reads the preferences rather than the manager, since the switch has to survive a restart.
  EXPECT_FALSE(WatchFolderStore::load(*preferences).front().isEnabled);

  // Events of a switched-off folder are ignored, even if a batch was still on its way: a marker in another folder,
  // handed in after them, settles after them.
  writeFile(path("late.png"), "image");
  m.handleEvents(id, {QFile::encodeName(path("late.png"))});
  const QString other = tempPath("other");
  ASSERT_TRUE(QDir().mkpath(other));
  watch(other);
  passMarker(other);
  EXPECT_EQ(jobCount(), 0u);

  m.setEnabled(id, true);
  // The state says watching as soon as the folder is switched on, but the watches are put in place
  // off the main thread. Waiting for isWatching before writing after.png keeps its event from
  // depending on timing.
  ASSERT_TRUE(QTest::qWaitFor([&] { return m.isWatching(id); }, zendrel_test::kPatienceMs));
  EXPECT_EQ(m.state(id), WatchFolderState::watching());
  writeFile(path("after.png"), "image bytes");
  EXPECT_TRUE(QTest::qWaitFor([&] { return jobCount() == 1; }, zendrel_test::kPatienceMs));
}

TEST_F(WatchFolderManagerTest, RemovingAFolderDropsItsStateAndActivityAndStoresTheShorterList) {
  WatchFolderManager& m = makeManager();
  ASSERT_TRUE(QDir().mkpath(path("a")));
  ASSERT_TRUE(QDir().mkpath(path("b")));
  const QUuid a = watch(path("a"));
  const QUuid b = watch(path("b"));
  writeFile(path("a/photo.png"), "image bytes");
  // The folder must have an activity line before it is removed, or the check that its activity is
  // empty would pass without proving anything.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !m.activity(a).isEmpty(); }, zendrel_test::kPatienceMs));

  // Goes through the overload QML uses, with the id as text without braces.
  m.removeFolder(a.toString(QUuid::WithoutBraces));
  ASSERT_EQ(m.folders().size(), 1);
  EXPECT_EQ(m.folders().front().id, b);
  // hasState is asked because state() answers idle for a folder that has no entry, which would
  // hide an entry left behind.
  EXPECT_FALSE(m.hasState(a));
  EXPECT_TRUE(m.activity(a).isEmpty());
  EXPECT_EQ(m.watcherCount(), 1);
  EXPECT_EQ(WatchFolderStore::load(*preferences), m.folders());
  EXPECT_EQ(m.folderModel()->rowCount(), 1);
}

TEST_F(WatchFolderManagerTest, StoredFoldersStartWatchingOrShowWhyNot) {
  // All three directories must exist while the bookmarks are made, as no bookmark can be made of a
  // missing path; two of them are taken away afterwards.
  ASSERT_TRUE(QDir().mkpath(path("present")));
  ASSERT_TRUE(QDir().mkpath(path("gone")));
  ASSERT_TRUE(QDir().mkpath(path("replaced")));
  const auto bookmarkOf = [](const QString& p) { return *makeBookmark(FilePath::fromText(p)); };
  const auto at = [](const QString& p) { return FilePath::fromText(p); };
  // Entries 0 to 2 are enabled: one intact, one whose directory will be missing, one whose
  // directory will be a new one at the same path. Entry 3 is switched off; it must stay idle, and
  // it serves later to set off a synchronisation.
  const QList<WatchedFolder> stored = {
      {QUuid::createUuid(), bookmarkOf(path("present")), at(path("present")), "Lossless", WatchOutputMode::keepCopy,
       true},
      {QUuid::createUuid(), bookmarkOf(path("gone")), at(path("gone")), "Lossless", WatchOutputMode::keepCopy, true},
      {QUuid::createUuid(), bookmarkOf(path("replaced")), at(path("replaced")), "Social", WatchOutputMode::overwrite,
       true},
      {QUuid::createUuid(), bookmarkOf(path("present")), at(path("present") + "/"), "Lossless",
       WatchOutputMode::keepCopy, false},
  };
  // Stored before the manager is made, because its constructor loads the list and starts the
  // watchers.
  WatchFolderStore::save(*preferences, stored);
  ASSERT_TRUE(QDir(path("gone")).removeRecursively());
  // A new folder at the same path: the bookmark resolves as stale and is refreshed. The old folder goes only once
  // the new one exists, so the new one cannot get the old one's inode back.
  ASSERT_TRUE(QDir().rename(path("replaced"), path("replaced-old")));
  ASSERT_TRUE(QDir().mkpath(path("replaced")));
  ASSERT_TRUE(QDir(path("replaced-old")).removeRecursively());

  WatchFolderManager& m = makeManager();
  EXPECT_EQ(m.state(stored[0].id), WatchFolderState::watching());
  EXPECT_EQ(m.state(stored[1].id), WatchFolderState::error("Cannot access folder"));
  EXPECT_EQ(m.state(stored[1].id).label(), "Error");
  EXPECT_EQ(m.state(stored[2].id), WatchFolderState::watching());
  EXPECT_EQ(m.state(stored[3].id), WatchFolderState::idle());
  // Only present and replaced have a watcher: gone could not be opened, and the fourth entry is
  // switched off.
  EXPECT_EQ(m.watcherCount(), 2);

  const QList<WatchedFolder> saved = WatchFolderStore::load(*preferences);
  ASSERT_EQ(saved.size(), 4);
  // The stale bookmark was replaced and saved during the start, while the one that still resolved
  // cleanly keeps its bytes.
  EXPECT_NE(saved[2].bookmark, stored[2].bookmark);
  EXPECT_FALSE(resolveBookmark(saved[2].bookmark)->stale);
  EXPECT_EQ(saved[0].bookmark, stored[0].bookmark);

  // The folder that could not be opened is tried again at the next synchronisation.
  ASSERT_TRUE(QDir().mkpath(path("gone")));
  // This entry is off already, so the call changes nothing about it; it is made for the
  // synchronisation that comes with it, which finds gone at its path again and brings the count
  // from 2 to 3.
  m.setEnabled(stored[3].id, false);
  EXPECT_EQ(m.state(stored[1].id), WatchFolderState::watching());
  EXPECT_EQ(m.watcherCount(), 3);
}

// The watch limit reached, no permission: the folder says it is not watched and why, and the tray does not count it.
TEST_F(WatchFolderManagerTest, AFolderThatCannotBeWatchedSaysWhyAndIsNotCountedAsWatched) {
  WatchFolderManager& m = makeManager();
  ASSERT_TRUE(QDir().mkpath(path("a")));
  ASSERT_TRUE(QDir().mkpath(path("b")));
  const QUuid a = watch(path("a"));
  // This folder stays watched throughout, so the count falls from 2 to 1 and not to 0.
  watch(path("b"));
  WatchFolderListModel& model = *m.folderModel();
  const QModelIndex row = model.index(0);
  const auto trayLine = [&] { return trayStatusLine({m.enabledCount(), m.processingCount(), m.watcherCount()}); };
  EXPECT_EQ(trayLine(), "Watching 2 folders");
  EXPECT_EQ(model.data(row, WatchFolderListModel::StateDetailRole).toString(), "");
  // Set up after both folders were added, so their own watcher changes are not in the count
  // checked after the loop.
  QSignalSpy watchers(&m, &WatchFolderManager::watchersChanged);

  struct Case {
    int error;
    QString reason;
  };
  // The first five errors have a text of their own; EIO stands for the rest, which get a general
  // sentence ending in the system's description.
  const std::vector<Case> cases = {
      {ENOSPC, "The system's limit of watched folders is reached (fs.inotify.max_user_watches)."},
      {EMFILE, "Too many programs are watching folders (fs.inotify.max_user_instances)."},
      {EACCES, "No permission to read this folder."},
      {ENOENT, "The folder no longer exists."},
      {ELOOP, "The path is a link, not a folder: links are not watched."},
      {EIO, "The folder cannot be watched: " + QString::fromLocal8Bit(std::strerror(EIO))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    // Failures are kept per folder, so a second one for the same folder replaces the reason and
    // does not lower the count again: it stays 2 - 1 = 1 through all six cases.
    m.handleWatchFailure(a, c.error);
    EXPECT_EQ(m.state(a), WatchFolderState::notWatched(c.reason));
    EXPECT_EQ(model.data(row, WatchFolderListModel::StateLabelRole).toString(), "Not watched");
    EXPECT_EQ(model.data(row, WatchFolderListModel::StateRole).toInt(), WatchFolderListModel::NotWatched);
    EXPECT_EQ(model.data(row, WatchFolderListModel::StateDetailRole).toString(), c.reason);
    EXPECT_EQ(m.watcherCount(), 1);
    EXPECT_EQ(trayLine(), "Watching 1 folder");
  }
  // Six failures, one signal: the number of watched folders changed with the first, and the later
  // ones changed only the reason.
  EXPECT_EQ(watchers.count(), 1);

  // A job of that folder that ends later leaves it not watched.
  engine.holdBatches = true;
  writeFile(path("a/late.png"), "x");
  // A failed watch leaves the folder listed and enabled, so a path handed in for it is still
  // accepted and becomes a job.
  m.handleEvents(a, {QFile::encodeName(path("a/late.png"))});
  ASSERT_TRUE(QTest::qWaitFor([&] { return jobCount() == 1; }, zendrel_test::kPatienceMs));
  engine.release();
  ASSERT_TRUE(QTest::qWaitFor([&] { return m.activity(a).size() == 1; }, zendrel_test::kPatienceMs));
  settleJobs();  // the job's end too
  // The end of a job must not put the folder back to watching, which would hide that its watcher
  // failed.
  EXPECT_EQ(m.state(a).kind(), WatchFolderState::Kind::notWatched);

  // Switching the folder off and on tries again with a new watcher.
  m.setEnabled(a, false);
  // The reason goes with the old watcher; one left behind would also keep the folder out of the
  // count once it is on again.
  EXPECT_EQ(model.data(row, WatchFolderListModel::StateDetailRole).toString(), "");
  m.setEnabled(a, true);
  ASSERT_TRUE(QTest::qWaitFor([&] { return m.isWatching(a); }, zendrel_test::kPatienceMs));
  EXPECT_EQ(m.state(a), WatchFolderState::watching());
  EXPECT_EQ(m.watcherCount(), 2);
  EXPECT_EQ(trayLine(), "Watching 2 folders");
}

// A watched folder removed (or renamed away, or replaced by a link to another folder) and made again at its path:
// meanwhile its card says why it is not watched and the tray does not count it, and an image saved where the link
// leads is not processed; once a folder is there again it is watched, says "Watching", and its next image is.
TEST_F(WatchFolderManagerTest, AFolderGoneFromItsPathSaysSoAndIsWatchedAgainWhenItIsBack) {
  WatchFolderManager& m = makeManager();
  engineWrites();
  const QUuid id = watch(root);
  WatchFolderListModel& model = *m.folderModel();
  const QModelIndex row = model.index(0);
  const QString gone = QStringLiteral("The folder no longer exists.");
  const auto tray = [&] { return trayStatusLine({m.enabledCount(), m.processingCount(), m.watcherCount()}); };
  QSignalSpy watchers(&m, &WatchFolderManager::watchersChanged);
  const QString other = tempPath("other");
  ASSERT_TRUE(QDir().mkpath(other));

  struct Case {
    const char* name;
    // Returns void because the ASSERT macros inside the lambdas leave by a plain return.
    std::function<void()> goAway;
    QString reason;
  };
  const std::vector<Case> cases = {
      {"removed", [&] { ASSERT_TRUE(QDir(root).removeRecursively()); }, gone},
      {"renamed away",
       [&] {
         ASSERT_EQ(::rename(QFile::encodeName(root).constData(), QFile::encodeName(tempPath("renamed")).constData()),
                   0);
       },
       gone},
      {"replaced by a link",
       [&] {
         ASSERT_TRUE(QDir(root).removeRecursively());
         ASSERT_EQ(::symlink(QFile::encodeName(other).constData(), QFile::encodeName(root).constData()), 0);
       },
       QStringLiteral("The path is a link, not a folder: links are not watched.")},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.goAway();
    // Here the watcher itself reports the loss. The whole state is compared, reason included, so
    // in the link case a passing "no longer exists" between the removal and the new link does not
    // end the wait.
    ASSERT_TRUE(QTest::qWaitFor([&] { return m.state(id) == WatchFolderState::notWatched(c.reason); },
                                zendrel_test::kPatienceMs))
        << m.state(id).label().toStdString();
    EXPECT_EQ(model.data(row, WatchFolderListModel::StateLabelRole).toString(), "Not watched");
    EXPECT_EQ(model.data(row, WatchFolderListModel::StateDetailRole).toString(), c.reason);
    EXPECT_EQ(m.watcherCount(), 0);
    EXPECT_EQ(tray(), "Watching 0 folders") << tray().toStdString();
    // Written in all three cases, though just the last has a link leading here. n is raised
    // further down, so n + 1 gives this file the same number as the newN.png of its round.
    writeFile(other + QStringLiteral("/through%1.png").arg(n + 1), QByteArray(1000, 'o'));

    // The link has to go first: mkpath is content with a link to a directory and would make no
    // folder. unlink removes the link and leaves the directory it leads to.
    if (files::isSymbolicLink(FilePath::fromText(root))) {
      ASSERT_EQ(::unlink(QFile::encodeName(root).constData()), 0);
    }
    ASSERT_TRUE(QDir().mkpath(root));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return m.state(id) == WatchFolderState::watching(); }, zendrel_test::kPatienceMs));
    EXPECT_TRUE(m.isWatching(id));
    EXPECT_EQ(model.data(row, WatchFolderListModel::StateLabelRole).toString(), "Watching");
    EXPECT_EQ(model.data(row, WatchFolderListModel::StateDetailRole).toString(), "");
    EXPECT_EQ(m.watcherCount(), 1);
    // Each round adds two changes, one when the folder goes and one when it is back, so the totals
    // are 2, 4 and 6. This is also where n moves on for the names and counts below.
    EXPECT_EQ(watchers.count(), 2 * ++n);

    const QString image = path(QStringLiteral("new%1.png").arg(n));
    writeFile(image, QByteArray(1000, 'p'));
    // The activity grows by one line a round because the folder keeps its id, and with it its log,
    // while it is away.
    ASSERT_TRUE(QTest::qWaitFor([&] { return m.activity(id).size() == n; }, zendrel_test::kPatienceMs))
        << "the new image was not processed";
    EXPECT_EQ(jobs().back().paths.front(), QFile::encodeName(image).toStdString());
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("new%1-min.png").arg(n))));
  }
  EXPECT_EQ(m.folders().size(), 1);
  // Three rounds, three jobs: neither the images in the other directory nor the "-min" copies
  // written beside the new ones started another.
  EXPECT_EQ(static_cast<int>(jobs().size()), n) << "an image where the link led was processed";
  // The other directory holds just the three images the test wrote, with no "-min" copy among
  // them.
  EXPECT_EQ(
      QDir(other).entryList(QDir::Files, QDir::Name),
      QStringList({QStringLiteral("through1.png"), QStringLiteral("through2.png"), QStringLiteral("through3.png")}));
}

TEST_F(WatchFolderManagerTest, ProfilesComeFromThePresetsAndTheStoredOnes) {
  zendrel::Profile webLight = engine.defaultProfile("Web light");
  webLight.formats.jpeg.quality = 11;
  zendrel::Profile mine = engine.defaultProfile("Mine");
  mine.formats.jpeg.quality = 33;
  // One stored profile has a preset's exact name, and one differs from the preset Social by case
  // alone.
  engine.storedProfiles = {webLight, mine, engine.defaultProfile("social")};
  WatchFolderManager& m = makeManager();

  QStringList names;
  for (const VellProfile& profile : m.availableProfiles()) names << profile.name;
  // Presets come first, in their own order. The stored Web light is left out, while social stays
  // because names are compared with their case.
  EXPECT_EQ(names, QStringList({"Lossless", "Web light", "Social", "Mine", "social"}));

  // The folder's profile is looked up at every job; an unknown name falls back to the first preset.
  struct Case {
    QString profile;
    int jpegQuality;
    bool jpegLossy;
  };
  // Web light gives 82 and not the stored 11, so the preset wins. Mine gives its stored 33.
  // Deleted matches no profile and runs as Lossless, the first preset: quality 82 with lossy off.
  const std::vector<Case> cases = {{"Web light", 82, true}, {"Mine", 33, false}, {"Deleted", 82, false}};
  const QUuid id = watch(root);
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.profile.toStdString());
    m.setProfile(id, c.profile);
    // A new name each round makes a new file, so what is remembered of the last one cannot hold it
    // back. The profile is set before the write, as it is looked up when the job is made.
    writeFile(path(QStringLiteral("photo%1.jpg").arg(++n)), "jpeg bytes");
    ASSERT_TRUE(QTest::qWaitFor([&] { return jobCount() == static_cast<std::size_t>(n); }, zendrel_test::kPatienceMs));
    const zendrel::Job job = jobs().back();
    EXPECT_EQ(job.profile.formats.jpeg.quality, c.jpegQuality);
    EXPECT_EQ(job.profile.formats.jpeg.lossy, c.jpegLossy);
  }
}

TEST_F(WatchFolderManagerTest, ThePaneAddsTheChosenFolderAndIgnoresACancel) {
  WatchFolderManager& m = makeManager();
  pickers.folderAnswers = {std::nullopt, FilePath::fromText(root)};
  m.chooseFolder();
  // Waits for the answer itself: the list is empty before the cancel as well as after it, so the
  // list alone could not show that the cancel was handled.
  ASSERT_TRUE(QTest::qWaitFor([&] { return pickers.answered == 1; }, zendrel_test::kPatienceMs));
  EXPECT_TRUE(m.folders().isEmpty());
  m.chooseFolder();
  ASSERT_TRUE(QTest::qWaitFor([&] { return m.folders().size() == 1; }, zendrel_test::kPatienceMs));
  EXPECT_EQ(m.folders().front().displayPath, FilePath::fromText(root));
  ASSERT_EQ(pickers.folderRequests.size(), 2u);
  EXPECT_EQ(pickers.folderRequests[0].prompt, "Watch");
  EXPECT_EQ(pickers.folderRequests[0].message, "Choose a folder to watch for new images");

  // The pane's calls by text id and raw mode.
  const QString id = m.folders().front().id.toString(QUuid::WithoutBraces);
  m.setOutput(id, "overwrite");
  // "folder" is the raw value of no output mode, so the call is ignored and the overwrite set just
  // before stays.
  m.setOutput(id, "folder");
  m.setProfile(id, "Social");
  EXPECT_EQ(m.folders().front().output, WatchOutputMode::overwrite);
  EXPECT_EQ(m.folders().front().profileName, "Social");
  const QModelIndex row = m.folderModel()->index(0);
  EXPECT_EQ(m.folderModel()->data(row, WatchFolderListModel::OutputLabelRole), "Overwrite originals");
  EXPECT_EQ(m.folderModel()->data(row, WatchFolderListModel::NameRole), "watched");
}

}  // namespace
}  // namespace zendrel::app::testing
