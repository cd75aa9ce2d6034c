/*
 * Checks the linking and unlinking of the file manager actions against real files: a made-up
 * installed program, a system data folder and a temporary home. Most tests call the survey, add
 * and remove functions directly and compare three things: the link text, the bytes on disk and the
 * exact report lines. The last test drives the QObject model instead, where the work runs as a job
 * and the result arrives through the event loop. The fixture's places are computed from the
 * environment at each call, so a test changes the folders by setting a variable first.
 */
#include "settings/file_manager_actions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <unistd.h>

#include "fakes/scoped_env.h"
#include "fakes/temporary_home.h"
#include "test_support/sync_points.h"

namespace zendrel::app {
namespace {

using testing::ScopedEnv;
using testing::TemporaryHome;

// Spelled out again instead of using the header's constants. The fixture installs its files under
// these names, so a rename in the header alone leaves the survey without its sources and the tests
// fail.
const QString kCompress = QStringLiteral("Compress with Zendrel");
const QString kCompressInPlace = QStringLiteral("Compress in Place with Zendrel");
const QString kMenu = QStringLiteral("org.zendrel.Zendrel.desktop");

// Opening a file does not make its folder, hence the mkpath; if that fails, the open fails too and
// the result is false. Opening follows links, so writing at a name that still holds one of our
// links would overwrite the installed file. Call it there only after a remove.
bool write(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Installed as programs are.
bool writeProgram(const QString& path, const QByteArray& bytes) {
  // Adds the owner's execute bit to whatever permissions the new file got. The executable check
  // made through the placed links depends on it.
  return write(path, bytes) && QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner);
}

// Follows links, and gives an empty array when nothing can be read, as for a folder or a dangling
// link. For those an equal before and after says little, so the tests compare the link text and
// existence as well.
QByteArray bytesOf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The text of the link at `path`; empty when it is no link.
QByteArray linkText(const QString& path) {
  // readlink writes no terminating zero and returns the length, so the buffer is cut to it. It
  // returns -1 for a missing name or for something that is not a link, which ends as the empty
  // result.
  QByteArray target(4096, '\0');
  const ssize_t length = ::readlink(QFile::encodeName(path).constData(), target.data(), 4096);
  return length > 0 ? target.left(length) : QByteArray();
}

// The target is stored as given, without being checked or made absolute, so relative and dangling
// links can be made. It fails when the name is already taken.
bool makeLink(const QString& target, const QString& path) {
  QDir().mkpath(QFileInfo(path).path());
  return ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(path).constData()) == 0;
}

// An installed program in a prefix of its own (bin/, share/zendrel/nautilus-scripts, share/kio/servicemenus), a
// system data folder that is empty unless a test puts the menu there, and the user's folders in a temporary home.
class FileManagerActionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The program folder stays empty, so the lookup beside the program finds nothing and falls
    // back to the installed files under share.
    QDir().mkpath(programDir());
    ASSERT_TRUE(writeProgram(installedScripts() + u'/' + kCompress, "#!/bin/sh\nexec zendrel --compress -- \"$@\"\n"));
    ASSERT_TRUE(
        writeProgram(installedScripts() + u'/' + kCompressInPlace, "#!/bin/sh\nexec zendrel --compress-in-place\n"));
    ASSERT_TRUE(writeProgram(installedMenu(), "[Desktop Entry]\nType=Service\n"));
  }

  [[nodiscard]] QString programDir() const { return m_prefix.filePath(QStringLiteral("bin")); }
  // Has to match the source path as text, because a link counts as ours only by its exact text.
  // The lookup cleans "<prefix>/bin/../share/zendrel/nautilus-scripts" to
  // "<prefix>/share/zendrel/nautilus-scripts", which is what this gives.
  [[nodiscard]] QString installedScripts() const {
    return m_prefix.filePath(QStringLiteral("share/zendrel/nautilus-scripts"));
  }
  [[nodiscard]] QString installedMenu() const {
    return m_prefix.filePath(QStringLiteral("share/kio/servicemenus/")) + kMenu;
  }
  [[nodiscard]] QString scriptsFolder() const { return m_home.dataHome() + QStringLiteral("/nautilus/scripts"); }
  [[nodiscard]] QString menusFolder() const { return m_home.dataHome() + QStringLiteral("/kio/servicemenus"); }
  [[nodiscard]] FileManagerPlaces places() const { return FileManagerPlaces::forProgramIn(programDir()); }

  TemporaryHome m_home;
  QTemporaryDir m_prefix;
  // Must stay above m_dataDirs, whose initializer reads its path. Pointing XDG_DATA_DIRS here also
  // keeps a menu installed on the machine running the tests from counting as system-wide.
  QTemporaryDir m_system;
  ScopedEnv m_dataDirs{"XDG_DATA_DIRS", QFile::encodeName(m_system.path())};
};

TEST_F(FileManagerActionsTest, AddLinksEveryActionToTheInstalledFilesAndRemoveTakesOnlyThoseAway) {
  EXPECT_TRUE(surveyFileManagers(places()).canAdd());
  EXPECT_FALSE(surveyFileManagers(places()).canRemove());

  const FileManagerChange added = addFileManagerActions(places());
  for (const QString& name : {kCompress, kCompressInPlace}) {
    SCOPED_TRACE(name.toStdString());
    EXPECT_EQ(linkText(scriptsFolder() + u'/' + name), QFile::encodeName(installedScripts() + u'/' + name));
    // Looks through the link, so it tests the installed script's permissions.
    EXPECT_TRUE(QFileInfo(scriptsFolder() + u'/' + name).isExecutable());
  }
  EXPECT_EQ(linkText(menusFolder() + u'/' + kMenu), QFile::encodeName(installedMenu()));
  EXPECT_TRUE(added.survey.nautilusInPlace());
  EXPECT_TRUE(added.survey.menuInUserFolder());
  EXPECT_FALSE(added.survey.canAdd());
  EXPECT_TRUE(added.survey.canRemove());
  EXPECT_EQ(added.report, QStringList({QStringLiteral("Nautilus scripts added to ~/.local/share/nautilus/scripts."),
                                       QStringLiteral("Dolphin menu added to ~/.local/share/kio/servicemenus.")}));

  // Asked again, nothing is linked twice and nothing is reported as added.
  EXPECT_EQ(addFileManagerActions(places()).report,
            QStringList({QStringLiteral("The Nautilus scripts were already in place."),
                         QStringLiteral("The Dolphin menu was already in place.")}));

  const FileManagerChange removed = removeFileManagerActions(places());
  EXPECT_EQ(removed.report,
            QStringList({QStringLiteral("Nautilus scripts removed from ~/.local/share/nautilus/scripts."),
                         QStringLiteral("Dolphin menu removed from ~/.local/share/kio/servicemenus.")}));
  // QDir::System makes the listing include dangling links, which would otherwise go unnoticed. The
  // folder itself stays, since removing only unlinks names.
  EXPECT_TRUE(QDir(scriptsFolder()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System));
  // exists() follows links and would be false for a dangling link too; the check below that the
  // installed menu is still there rules that out.
  EXPECT_FALSE(QFileInfo::exists(menusFolder() + u'/' + kMenu));
  EXPECT_TRUE(QFileInfo::exists(installedScripts() + u'/' + kCompress)) << "the link's target stays";
  EXPECT_TRUE(QFileInfo::exists(installedMenu()));
  EXPECT_FALSE(removed.survey.nautilusInPlace());
  EXPECT_TRUE(removed.survey.canAdd());
  EXPECT_FALSE(removed.survey.canRemove());
  // With every name missing there is neither a removal nor a kept file to report, so the fallback
  // line is the whole report.
  EXPECT_EQ(removeFileManagerActions(places()).report,
            QStringList(QStringLiteral("Nothing that Zendrel added is there to remove.")));
}

// Whatever already stands at one of the names is the user's: adding and removing leave it exactly as it was and say
// so. A byte-identical copy counts as in place.
TEST_F(FileManagerActionsTest, AFileOfTheSameNameThatZendrelDidNotLinkIsNeverTouched) {
  const QString script = scriptsFolder() + u'/' + kCompress;
  const QString other = m_home.folder(QStringLiteral("elsewhere")) + QStringLiteral("/mine.sh");
  ASSERT_TRUE(write(other, "#!/bin/sh\necho mine\n"));
  const QString kept = QStringLiteral(
      "“Compress with Zendrel” in ~/.local/share/nautilus/scripts is not Zendrel’s; it was left as it is.");
  // `inPlace` tells Placed::same from Placed::foreign. Different bytes, a dangling link and a
  // folder are foreign: the last two yield no regular file to compare.
  const struct {
    const char* what;
    std::function<bool()> make;
    bool inPlace;
  } cases[] = {
      {"the user's own script", [&] { return write(script, "#!/bin/sh\necho my own\n"); }, false},
      {"a link to another file", [&] { return makeLink(other, script); }, false},
      {"a link to nowhere", [&] { return makeLink(m_home.path() + QStringLiteral("/gone"), script); }, false},
      {"a link of the user's own to the installed script, written relative",
       [&] {
         QDir().mkpath(scriptsFolder());
         // The text starts with "../", so it differs from the absolute source path and the link is
         // not ours. Reading through it finds the program's own bytes, which makes it
         // Placed::same: in place, yet not ours to remove.
         return makeLink(QDir(scriptsFolder()).relativeFilePath(installedScripts() + u'/' + kCompress), script);
       },
       true},
      {"a folder", [&] { return QDir().mkpath(script); }, false},
      {"a copy of the installed script",
       [&] { return QDir().mkpath(scriptsFolder()) && QFile::copy(installedScripts() + u'/' + kCompress, script); },
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears the user's file and anything else left by the previous case. Links are deleted as
    // links, so the installed scripts survive.
    QDir(scriptsFolder()).removeRecursively();
    ASSERT_TRUE(c.make());
    const QByteArray link = linkText(script);
    const QByteArray bytes = bytesOf(script);

    const FileManagerChange added = addFileManagerActions(places());
    EXPECT_EQ(linkText(script), link);
    EXPECT_EQ(bytesOf(script), bytes);
    // A taken name does not stop the loop that adds: the second script is still linked.
    EXPECT_EQ(linkText(scriptsFolder() + u'/' + kCompressInPlace),
              QFile::encodeName(installedScripts() + u'/' + kCompressInPlace));
    EXPECT_EQ(added.survey.nautilusInPlace(), c.inPlace);
    // The second script is ours in every case by now, so the first alone decides between the full
    // set and a part of it.
    EXPECT_EQ(added.survey.nautilusPartlyInPlace(), !c.inPlace);
    EXPECT_EQ(added.report.contains(kept), !c.inPlace) << added.report.join(u'\n').toStdString();
    // What the report says was added is what is in place: the set, or the one script beside the user's file.
    const QString addedLine =
        c.inPlace ? QStringLiteral("Nautilus scripts added to ~/.local/share/nautilus/scripts.")
                  : QStringLiteral("“Compress in Place with Zendrel” added to ~/.local/share/nautilus/scripts.");
    // With a copy in place only one link is made, but the set is then complete, so the line speaks
    // of the scripts together. Beside a foreign file it names the one script added.
    EXPECT_TRUE(added.report.contains(addedLine)) << added.report.join(u'\n').toStdString();

    const FileManagerChange removed = removeFileManagerActions(places());
    // The first half is for the dangling link, for which exists() is false.
    EXPECT_TRUE(QFileInfo(script).isSymLink() || QFileInfo::exists(script));
    EXPECT_EQ(linkText(script), link);
    EXPECT_EQ(bytesOf(script), bytes);
    EXPECT_FALSE(QFileInfo(scriptsFolder() + u'/' + kCompressInPlace).isSymLink());
    // Expected in every case, unlike after adding: removal also reports a file with the same bytes
    // as kept, because it stays behind.
    EXPECT_TRUE(removed.report.contains(kept)) << removed.report.join(u'\n').toStdString();
    EXPECT_FALSE(removed.survey.canRemove());
  }

  // The same holds for the Dolphin menu.
  ASSERT_TRUE(write(menusFolder() + u'/' + kMenu, "[Desktop Entry]\nName=mine\n"));
  EXPECT_TRUE(addFileManagerActions(places()).report.contains(QStringLiteral(
      "“org.zendrel.Zendrel.desktop” in ~/.local/share/kio/servicemenus is not Zendrel’s; it was left as it is.")));
  (void)removeFileManagerActions(places());
  EXPECT_EQ(bytesOf(menusFolder() + u'/' + kMenu), "[Desktop Entry]\nName=mine\n");
}

TEST_F(FileManagerActionsTest, AMenuInstalledSystemWideIsNotLinkedAgain) {
  // The content differs from the program's menu, which does not matter: the system folders are
  // searched by file name only.
  ASSERT_TRUE(write(m_system.filePath(QStringLiteral("kio/servicemenus/")) + kMenu, "[Desktop Entry]\n"));
  const FileManagerChange added = addFileManagerActions(places());
  EXPECT_TRUE(added.survey.menuSystemWide);
  EXPECT_FALSE(added.survey.menuInUserFolder());
  EXPECT_FALSE(QFileInfo(menusFolder() + u'/' + kMenu).isSymLink());
  EXPECT_TRUE(added.survey.nautilusInPlace());
  EXPECT_TRUE(added.report.contains(QStringLiteral("Dolphin already has the menu system-wide.")));
  // The menu is still missing from the user's folder, but a system-wide one means there is nothing
  // to add.
  EXPECT_FALSE(added.survey.canAdd());
}

// The user's folders are the data home's (XDG_DATA_HOME when absolute, else ~/.local/share), and the program's files
// are the build tree's when the program runs from there.
TEST_F(FileManagerActionsTest, TheFoldersFollowTheDataHomeAndTheProgramsPlace) {
  {
    QTemporaryDir data;
    ScopedEnv dataHome("XDG_DATA_HOME", QFile::encodeName(data.path()));
    (void)addFileManagerActions(places());
    EXPECT_TRUE(QFileInfo(data.filePath(QStringLiteral("nautilus/scripts/")) + kCompress).isSymLink());
    EXPECT_TRUE(QFileInfo(data.filePath(QStringLiteral("kio/servicemenus/")) + kMenu).isSymLink());
    // Nothing may reach the temporary home's own data folder while XDG_DATA_HOME points elsewhere.
    EXPECT_FALSE(QFileInfo::exists(scriptsFolder()));
  }
  {
    ScopedEnv dataHome("XDG_DATA_HOME", std::nullopt);
    EXPECT_EQ(places().scriptsFolder(), m_home.path() + QStringLiteral("/.local/share/nautilus/scripts"));
  }
  // One script is enough here: the choice between build tree and installation looks for the
  // folder, not its contents. The menu is looked up separately, by its file.
  ASSERT_TRUE(write(programDir() + QStringLiteral("/nautilus-scripts/") + kCompress, "built"));
  ASSERT_TRUE(write(programDir() + QStringLiteral("/servicemenus/") + kMenu, "built"));
  EXPECT_EQ(places().scriptsSource, programDir() + QStringLiteral("/nautilus-scripts"));
  EXPECT_EQ(places().menuSource, programDir() + QStringLiteral("/servicemenus/") + kMenu);
}

TEST_F(FileManagerActionsTest, AFailureOrAMissingSourceIsReportedNeverAnAddition) {
  // A file where the scripts folder would be: the folder cannot be made.
  ASSERT_TRUE(write(m_home.dataHome() + QStringLiteral("/nautilus"), "not a folder"));
  FileManagerChange change = addFileManagerActions(places());
  // One line for the scripts, as the loop stops at the first error, and one for the menu, which is
  // added regardless.
  ASSERT_EQ(change.report.size(), 2) << change.report.join(u'\n').toStdString();
  EXPECT_TRUE(change.report.at(0).startsWith(
      QStringLiteral("Could not add the Nautilus scripts to ~/.local/share/nautilus/scripts: ")))
      << change.report.at(0).toStdString();
  EXPECT_FALSE(change.survey.nautilusInPlace());

  QFile::remove(m_home.dataHome() + QStringLiteral("/nautilus"));
  QFile::remove(installedScripts() + u'/' + kCompressInPlace);
  // The menu link made above now dangles. It is recognised by its text and not by its target, so
  // the removal below still takes it away.
  QFile::remove(installedMenu());
  (void)removeFileManagerActions(places());
  change = addFileManagerActions(places());
  EXPECT_EQ(change.report, QStringList({QStringLiteral("The Nautilus scripts are not in %1.").arg(installedScripts()),
                                        QStringLiteral("The Dolphin menu is not at %1.").arg(installedMenu())}));
  // This script's source still exists; the missing other one holds back the set.
  EXPECT_FALSE(QFileInfo::exists(scriptsFolder() + u'/' + kCompress)) << "both scripts or none";
  EXPECT_FALSE(change.survey.canAdd());
}

// The model does the file work off the UI thread and publishes what the tab shows.
TEST_F(FileManagerActionsTest, TheModelPublishesTheStateAndTheReport) {
  // Declared before the model, which keeps a reference to it, so that it is destroyed after the
  // model.
  RunningJobs jobs;
  FileManagerActions model(jobs, [this] { return places(); });
  EXPECT_FALSE(model.canAdd()) << "nothing is known before the first survey";
  model.refresh();
  // The wait runs the event loop, which the result needs: it is queued to the application object
  // and applied only there.
  QTRY_VERIFY_WITH_TIMEOUT(model.canAdd(), zendrel_test::kPatienceMs);
  EXPECT_EQ(model.nautilusState(), QStringLiteral("Not in place"));
  EXPECT_EQ(model.dolphinState(), QStringLiteral("Not in place"));
  EXPECT_EQ(model.scriptsFolder(), QStringLiteral("~/.local/share/nautilus/scripts"));
  EXPECT_EQ(model.menusFolder(), QStringLiteral("~/.local/share/kio/servicemenus"));
  // A refresh updates the survey but leaves the report alone.
  EXPECT_TRUE(model.report().isEmpty());

  model.add();
  // Cannot race with the job: busy is set before add() returns and is cleared only when the event
  // loop delivers the result.
  EXPECT_TRUE(model.busy());
  // While the job runs, canAdd still answers from the old survey, so it has to be read together
  // with busy.
  EXPECT_FALSE(model.canAdd() && !model.busy());
  QTRY_VERIFY_WITH_TIMEOUT(!model.busy(), zendrel_test::kPatienceMs);
  EXPECT_TRUE(model.nautilusInPlace());
  EXPECT_EQ(model.dolphinMenu(), FileManagerActions::DolphinMenu::InYourFolder);
  EXPECT_EQ(model.nautilusState(), QStringLiteral("In place"));
  EXPECT_EQ(model.dolphinState(), QStringLiteral("In your folder"));
  EXPECT_EQ(model.report(), QStringLiteral("Nautilus scripts added to ~/.local/share/nautilus/scripts.\n"
                                           "Dolphin menu added to ~/.local/share/kio/servicemenus."));
  EXPECT_TRUE(model.canRemove());

  // Our link is still in the user's folder at this point and takes precedence over the system-wide
  // menu, which shows only once the link is removed.
  ASSERT_TRUE(write(m_system.filePath(QStringLiteral("kio/servicemenus/")) + kMenu, "[Desktop Entry]\n"));
  model.remove();
  QTRY_VERIFY_WITH_TIMEOUT(!model.busy(), zendrel_test::kPatienceMs);
  EXPECT_FALSE(model.canRemove());
  EXPECT_EQ(model.nautilusState(), QStringLiteral("Not in place"));
  EXPECT_EQ(model.dolphinMenu(), FileManagerActions::DolphinMenu::SystemWide);
  EXPECT_EQ(model.dolphinState(), QStringLiteral("System-wide"));

  // A script of the user's under one of the names: the other is added, and the state and the report agree on it.
  ASSERT_TRUE(write(scriptsFolder() + u'/' + kCompress, "#!/bin/sh\necho my own\n"));
  model.add();
  QTRY_VERIFY_WITH_TIMEOUT(!model.busy(), zendrel_test::kPatienceMs);
  EXPECT_EQ(model.nautilusState(), QStringLiteral("Partly in place"));
  // The new report replaces the last one. The kept file comes first because it is reported inside
  // the loop, while the added names follow after it.
  EXPECT_EQ(model.report(),
            QStringLiteral("“Compress with Zendrel” in ~/.local/share/nautilus/scripts is not Zendrel’s; it was left "
                           "as it is.\n“Compress in Place with Zendrel” added to ~/.local/share/nautilus/scripts.\n"
                           "Dolphin already has the menu system-wide."));
  EXPECT_FALSE(model.canAdd());
}

}  // namespace
}  // namespace zendrel::app
