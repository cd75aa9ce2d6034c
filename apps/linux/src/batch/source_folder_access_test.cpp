/*
 * Runs SourceFolderAccess against real directories in a temporary folder and a bookmark store kept
 * in a preferences file there, with only the pickers faked. A test scripts the user's replies in
 * folderAnswers and reads the questions back from folderRequests. The faked replies arrive through
 * the event loop, so ensure() turns it before counting completions. A SandboxedScope has to be
 * alive during the calls, because the sandbox check reads the environment each time.
 */
#include "batch/source_folder_access.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "fakes/fake_seams.h"
#include "platform/bookmarks/bookmark_codec.h"
#include "platform/bookmarks/bookmark_store.h"
#include "platform/preferences/preferences_store.h"

namespace zendrel::app {
namespace {

// Sets APP_SANDBOX_CONTAINER_ID for the test's lifetime and puts back what was there.
class SandboxedScope {
 public:
  SandboxedScope() : m_saved(qgetenv("APP_SANDBOX_CONTAINER_ID")), m_wasSet(qEnvironmentVariableIsSet(kName)) {
    qputenv(kName, "org.zendrel.Zendrel");
  }
  ~SandboxedScope() {
    if (m_wasSet)
      qputenv(kName, m_saved);
    else
      qunsetenv(kName);
  }

 private:
  static constexpr char kName[] = "APP_SANDBOX_CONTAINER_ID";
  QByteArray m_saved;
  // Kept beside the value because qgetenv returns an empty array both for an unset variable and
  // for an empty one.
  bool m_wasSet;
};

class SourceFolderAccessTest : public ::testing::Test {
 protected:
  QString folder(const QString& name) {
    const QString path = m_dir.filePath(name);
    EXPECT_TRUE(QDir().mkpath(path));
    return path;
  }
  // Builds a path only and creates no file, which is enough because ensureAccess looks just at the
  // folder part.
  static FilePath file(const QString& folder, const char* name) { return FilePath::fromText(folder + "/" + name); }
  static FilePath at(const QString& path) { return FilePath::fromText(path); }

  // Runs ensureAccess and turns the event loop until its completion ran; returns how often it ran.
  int ensure(SourceFolderAccess& access, const QList<FilePath>& sources) {
    int completions = 0;
    access.ensureAccess(sources, [&] { ++completions; });
    // Does not stop at the first completion, so a second call would show up in the count.
    for (int turn = 0; turn < 20; ++turn) QCoreApplication::processEvents();
    return completions;
  }

  QStringList askedFolders() const {
    QStringList asked;
    for (const FolderRequest& request : m_pickers.folderRequests) asked << request.startFolder.text();
    return asked;
  }

  // Declared first because members are built in declaration order: the preferences need its path
  // and the bookmarks need the preferences.
  QTemporaryDir m_dir;
  PreferencesStore m_preferences{m_dir.filePath("preferences.json")};
  BookmarkStore m_bookmarks{m_preferences};
  testing::FakePickers m_pickers;
};

TEST_F(SourceFolderAccessTest, OutsideTheSandboxNothingIsAskedOrKept) {
  qunsetenv("APP_SANDBOX_CONTAINER_ID");
  SourceFolderAccess access(m_bookmarks, m_pickers);
  const QString photos = folder("photos");
  access.retainDropped({FilePath::fromText(photos)});
  EXPECT_FALSE(access.isCovered(at(photos)));
  int completions = 0;
  // Called directly instead of through ensure(), so no event loop turn can hide a late completion.
  access.ensureAccess({file(photos, "a.jpg")}, [&] { ++completions; });
  EXPECT_EQ(completions, 1) << "called before ensureAccess returns";
  EXPECT_TRUE(m_pickers.folderRequests.empty());
}

TEST_F(SourceFolderAccessTest, DroppedFoldersCoverWhatIsInsideThemOnly) {
  SandboxedScope sandbox;
  SourceFolderAccess access(m_bookmarks, m_pickers);
  const QString photos = folder("photos");
  const QString inside = folder("photos/2024");
  const QString sibling = folder("photos2");
  // The trailing slash checks that roots are stored cleaned, and photos2 checks that a shared name
  // prefix does not count as being inside.
  access.retainDropped({FilePath::fromText(photos + "/"), file(sibling, "loose.jpg")});
  EXPECT_TRUE(access.isCovered(at(photos)));
  EXPECT_TRUE(access.isCovered(at(inside)));
  EXPECT_FALSE(access.isCovered(at(sibling))) << "a dropped file does not cover its folder";

  m_pickers.folderAnswers = {std::nullopt};
  // Of the three sources, a.jpg is covered by the dropped root and the other two share photos2,
  // which leaves a single question.
  EXPECT_EQ(ensure(access, {file(inside, "a.jpg"), file(sibling, "b.png"), file(sibling, "c.png")}), 1);
  EXPECT_EQ(askedFolders(), QStringList{sibling}) << "one request per folder, none for covered ones";
  const FolderRequest& request = m_pickers.folderRequests[0];
  EXPECT_EQ(request.message, "Grant Zendrel access to “photos2” so it can save the compressed images there.");
  EXPECT_EQ(request.prompt, "Grant Access");
  EXPECT_FALSE(request.canCreateFolders);
}

TEST_F(SourceFolderAccessTest, EachFolderIsAskedInTurnAndACancelDoesNotStopTheBatch) {
  SandboxedScope sandbox;
  SourceFolderAccess access(m_bookmarks, m_pickers);
  const QString a = folder("a");
  const QString b = folder("b");
  const QString c = folder("c");
  // The replies are used in order: a is granted, b refused, c granted.
  m_pickers.folderAnswers = {at(a), std::nullopt, at(c)};
  EXPECT_EQ(ensure(access, {file(a, "1.jpg"), file(b, "2.jpg"), file(c, "3.jpg")}), 1);
  EXPECT_EQ(askedFolders(), (QStringList{a, b, c}));
  EXPECT_TRUE(access.isCovered(at(a)));
  EXPECT_FALSE(access.isCovered(at(b)));
  EXPECT_TRUE(m_bookmarks.bookmark("srcFolder:" + a));
  EXPECT_FALSE(m_bookmarks.bookmark("srcFolder:" + b));

  // This run remembers its grants; the refused folder is asked again.
  m_pickers.folderRequests.clear();
  // Folder a is now found in m_started, while the refusal of b left neither an entry there nor a
  // bookmark.
  EXPECT_EQ(ensure(access, {file(a, "1.jpg"), file(b, "2.jpg")}), 1);
  EXPECT_EQ(askedFolders(), QStringList{b});
}

TEST_F(SourceFolderAccessTest, AGrantIsRecordedUnderTheFolderTheUserChose) {
  SandboxedScope sandbox;
  SourceFolderAccess access(m_bookmarks, m_pickers);
  const QString asked = folder("asked");
  const QString chosen = folder("chosen");
  m_pickers.folderAnswers = {at(chosen)};
  EXPECT_EQ(ensure(access, {file(asked, "1.jpg")}), 1);
  EXPECT_TRUE(m_bookmarks.bookmark("srcFolder:" + chosen));
  EXPECT_FALSE(m_bookmarks.bookmark("srcFolder:" + asked));
  // The batch went on although the folder it needed is still uncovered: the answer only added the
  // chosen folder.
  EXPECT_FALSE(access.isCovered(at(asked)));
  m_pickers.folderAnswers = {std::nullopt};
  EXPECT_EQ(ensure(access, {file(asked, "1.jpg")}), 1);
  // The requests were not cleared in between, so two means one for each ensure() call.
  EXPECT_EQ(m_pickers.folderRequests.size(), 2u) << "the folder asked for is asked again";
}

// Covers three fates of a stored bookmark: its folder is unchanged, replaced by another directory
// at the same path, or deleted.
TEST_F(SourceFolderAccessTest, AnEarlierGrantOpensWithoutAskingAndAStaleOneIsRenewed) {
  SandboxedScope sandbox;
  const QString kept = folder("kept");
  const QString replaced = folder("replaced");
  const QString gone = folder("gone");
  for (const QString& path : {kept, replaced, gone})
    m_bookmarks.setBookmark(*makeBookmark(at(path)), "srcFolder:" + path);
  const QByteArray oldReplaced = *m_bookmarks.bookmark("srcFolder:" + replaced);
  // Made while the old directory still exists, so that the two cannot share an inode number, which
  // a file system may reuse after a removal.
  ASSERT_TRUE(QDir().mkdir(replaced + ".new"));
  ASSERT_TRUE(QDir(replaced).removeRecursively());
  ASSERT_TRUE(QDir().rename(replaced + ".new", replaced));
  ASSERT_TRUE(QDir(gone).removeRecursively());

  // A later run: a fresh object over the stored bookmarks.
  PreferencesStore preferences(m_dir.filePath("preferences.json"));
  BookmarkStore bookmarks(preferences);
  SourceFolderAccess access(bookmarks, m_pickers);
  m_pickers.folderAnswers = {std::nullopt};
  int completions = 0;
  // The first two folders open from their bookmarks in one pass of grantNext's loop; the third
  // stops it until the picker answers.
  access.ensureAccess({file(kept, "1.jpg"), file(replaced, "2.jpg"), file(gone, "3.jpg")}, [&] { ++completions; });
  EXPECT_EQ(completions, 0) << "the panel for the folder whose bookmark no longer resolves comes later";
  for (int turn = 0; turn < 20; ++turn) QCoreApplication::processEvents();
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(askedFolders(), QStringList{gone});
  EXPECT_TRUE(access.isCovered(at(kept)));
  EXPECT_TRUE(access.isCovered(at(replaced)));
  // grantNext wrote the refreshed bookmark under the same key, so it replaces the stale one.
  const QByteArray renewed = *bookmarks.bookmark("srcFolder:" + replaced);
  EXPECT_NE(renewed, oldReplaced);
  EXPECT_FALSE(resolveBookmark(renewed)->stale);
}

}  // namespace
}  // namespace zendrel::app
