/*
 * Exercises the temporary-folder route on real files in throwaway directories, with a scripted
 * fake engine in place of the codecs. The naming test checks only which destinations the rows get;
 * the others run pieces of work and check the result's fields, the bytes on disk and what is left
 * behind. The script set by scriptWrites joins the two sides: the route calls it with the path of
 * a staged input, and the file it writes there is what the route must deliver or discard. The
 * temporary directory has to be redirected before the route runs, because the checks for leftovers
 * look only in that folder.
 */
#include "batch/temp_folder_route.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>

#include "batch/file_item.h"
#include "batch/job_recipe.h"
#include "fakes/fake_engine.h"
#include "fakes/scoped_env.h"
#include "fakes/temp_tree.h"

namespace {

using zendrel::app::testing::entries;
using zendrel::app::testing::kUnreadable;
using zendrel::app::testing::readFile;
using zendrel::app::testing::writeFile;

using zendrel::CollisionPolicy;
using zendrel::FileResult;
using zendrel::Format;
using zendrel::OutputMode;
using zendrel::app::FileItem;
using zendrel::app::FilePath;
using zendrel::app::TempFolderRoute;
using zendrel::app::testing::FakeEngine;

// Temporary folders of the route in `folder`.
QStringList leftovers(const QString& folder) {
  // Dot names are listed only with QDir::Hidden, so without it the second pattern would match
  // nothing and a hidden leftover would go unnoticed.
  return QDir(folder).entryList({QStringLiteral("Zendrel-*"), QStringLiteral(".Zendrel-*")},
                                QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

struct stat statOf(const QString& path) {
  // Zeroed first because the call's result is not checked: for a path that cannot be read the
  // caller compares against zeros instead of indeterminate memory.
  struct stat st {};
  ::stat(QFile::encodeName(path).constData(), &st);
  return st;
}

// Points $TMPDIR at a folder of the test's own, so it can check that every temporary folder is gone.
class ScopedTmpdir {
 public:
  // The members are initialised before the body runs, so the folder is created under the old
  // $TMPDIR and the old value is saved before it is overwritten.
  ScopedTmpdir() : m_saved(qgetenv("TMPDIR")) { qputenv("TMPDIR", QFile::encodeName(m_dir.path())); }
  // The destructor's body runs before the members are destroyed, so the variable is put back
  // before the folder it pointed at is deleted.
  ~ScopedTmpdir() { qputenv("TMPDIR", m_saved); }
  QString path() const { return m_dir.path(); }

 private:
  QTemporaryDir m_dir;
  QByteArray m_saved;
};

// One source run by the route: converted to `target`, or (none) optimised.
FileResult runOne(FakeEngine& engine, const QString& source, const QString& destination, std::optional<Format> target,
                  const zendrel::Profile& profile, bool replaces = true) {
  // Each call gets a fresh row id, as no test that uses this helper looks a row up by it.
  const TempFolderRoute::Work work{QUuid::createUuid(), FilePath::fromText(source), FilePath::fromText(destination),
                                   replaces};
  // Without a target only the parent of `destination` goes into the mode; the file name travels in
  // the work itself. For out/a1.png the mode is "into out", and a1.png is known from
  // `work.destination` alone.
  const OutputMode mode =
      target ? OutputMode::convertTo(*target) : OutputMode::intoFolder(QFileInfo(destination).path().toStdString());
  return TempFolderRoute::runOne(engine, work, mode, profile);
}

// The engine here serves only to supply its default settings, so the profile differs between tests
// in nothing but whether dates are preserved.
zendrel::Profile profile(bool preserveDates) {
  FakeEngine engine;
  zendrel::Profile p = engine.defaultProfile("Test");
  p.global.preserveDates = preserveDates;
  return p;
}

// ---- naming ------------------------------------------------------------------------------------------------

TEST(TempFolderNaming, KeepBothNumbersTakenNamesOverwriteUsesTheCandidate) {
  // Both sources share the stem "photo", so their outputs in one folder compete with each other as
  // well as with files already there.
  QTemporaryDir dir;
  const QString a = dir.filePath(QStringLiteral("a/photo.jpg"));
  const QString b = dir.filePath(QStringLiteral("b/photo.jpg"));
  const QString out = dir.filePath(QStringLiteral("out"));
  writeFile(a, "a");
  writeFile(b, "b");
  writeFile(out + QStringLiteral("/photo.png"), "old");
  // No row produces this name: it checks that an unrelated taken name does not influence the
  // numbering.
  writeFile(out + QStringLiteral("/a.png"), "old");
  const QList<FileItem> rows = {FileItem::make(FilePath::fromText(a), 1), FileItem::make(FilePath::fromText(b), 1)};
  const FilePath outFolder = FilePath::fromText(out);

  struct Case {
    const char* what;
    OutputMode output;
    std::optional<FilePath> convertFolder;
    CollisionPolicy policy;
    QStringList expected;
    bool replaces;
  };
  // In the first case photo.png exists, so row one gets photo1.png; that name is then reserved, so
  // row two gets photo2.png although neither file exists yet. Overwrite gives both rows the same
  // photo.png. In the optimising case the extension stays jpg, so the existing photo.png does not
  // count: row one takes photo.jpg and only row two is numbered.
  const Case cases[] = {
      {"keep both into a folder holding photo.png",
       OutputMode::convertTo(Format::png),
       outFolder,
       CollisionPolicy::keepBoth,
       {out + QStringLiteral("/photo1.png"), out + QStringLiteral("/photo2.png")},
       false},
      {"overwrite into that folder",
       OutputMode::convertTo(Format::png),
       outFolder,
       CollisionPolicy::overwrite,
       {out + QStringLiteral("/photo.png"), out + QStringLiteral("/photo.png")},
       true},
      {"keep both beside the sources, nothing taken",
       OutputMode::convertTo(Format::webP),
       std::nullopt,
       CollisionPolicy::keepBoth,
       {dir.filePath(QStringLiteral("a/photo.webp")), dir.filePath(QStringLiteral("b/photo.webp"))},
       false},
      {"optimised into a folder",
       OutputMode::intoFolder(out.toStdString()),
       std::nullopt,
       CollisionPolicy::keepBoth,
       {out + QStringLiteral("/photo.jpg"), out + QStringLiteral("/photo1.jpg")},
       false},
      {"in place", OutputMode::inPlace(), std::nullopt, CollisionPolicy::keepBoth, {a, b}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new set for each case, since names reserved by an earlier case would count as taken and
    // shift the numbers.
    QSet<FilePath> reserved;
    const auto work = TempFolderRoute::nameOutputs(rows, c.output, c.convertFolder, c.policy, reserved);
    QStringList destinations;
    for (const auto& one : work) destinations << one.destination.text();
    EXPECT_EQ(destinations, c.expected);
    for (qsizetype i = 0; i < work.size(); ++i) {
      // The work comes back in row order, one entry for each row, which is what allows the
      // comparison by index.
      EXPECT_EQ(work.at(i).row, rows.at(i).id);
      EXPECT_EQ(work.at(i).source, rows.at(i).source);
      EXPECT_EQ(work.at(i).replaces, c.replaces) << "a free name picked to keep both is never written over";
      EXPECT_TRUE(reserved.contains(work.at(i).destination));
    }
  }
}

// ---- one file ----------------------------------------------------------------------------------------------

// A fake engine that writes what the real one would: the converted file beside its input, or the optimised copy
// into the output folder.
void scriptWrites(FakeEngine& engine, const QByteArray& output, std::optional<std::string> error = std::nullopt) {
  // The lambda outlives this call inside the engine, so it captures its values by copy. A given
  // error wins over `output`: nothing is written then, even if there are bytes to write.
  engine.jobScript = [output, error](const zendrel::Job& job, const std::string& path) {
    const QString input = QString::fromStdString(path);
    if (error) return FileResult(path, 100, 0, "", error);
    QString written;
    // The place follows from the job's mode. Converting /t/photo.jpg to png writes /t/photo.png,
    // and completeBaseName keeps earlier dots, so a.b.jpg becomes a.b.png. An in-place job writes
    // nothing, so in-place work can only produce a result here when the route hands the engine a
    // different mode.
    switch (job.output.kind()) {
      case zendrel::OutputMode::Case::convertTo:
        written = QFileInfo(input).dir().filePath(QFileInfo(input).completeBaseName() + QStringLiteral(".") +
                                                  zendrel::app::formatFileExtension(job.output.target()));
        break;
      case zendrel::OutputMode::Case::intoFolder:
        written = QDir(QString::fromStdString(job.output.text())).filePath(QFileInfo(input).fileName());
        break;
      default: break;
    }
    // Empty output plays an engine that reports success but leaves no file.
    if (!output.isEmpty() && !written.isEmpty()) writeFile(written, output);
    // The 100 bytes before are deliberately unlike the real size of the test sources, which shows
    // whether the route measures the source or passes on the engine's figure. The winner is the
    // same text for every mode and target.
    return FileResult(path, 100, static_cast<std::uint64_t>(output.size()), "convert:png", std::nullopt);
  };
}

// The whole successful path: an existing destination is replaced, the source is untouched, and
// size, winner and dates come out right.
TEST(TempFolderConversion, ReplacesAnExistingDestinationAndCleansUp) {
  ScopedTmpdir tmp;
  QTemporaryDir dir;
  const QString source = dir.filePath(QStringLiteral("photo.jpg"));
  const QString destination = dir.filePath(QStringLiteral("out/photo.png"));
  writeFile(source, "jpeg bytes");
  writeFile(destination, "previous png");
  // The first entry is the access time and the second the modification time; only the second is
  // checked below.
  const struct timespec times[2] = {{1000000000, 0}, {1100000000, 0}};
  ::utimensat(AT_FDCWD, QFile::encodeName(source).constData(), times, 0);

  FakeEngine engine;
  scriptWrites(engine, "converted");
  const FileResult result = runOne(engine, source, destination, Format::png, profile(true));
  // The streamed operand is evaluated only when the expectation fails, and the optional holds a
  // value then.
  EXPECT_FALSE(result.error.has_value()) << *result.error;
  EXPECT_EQ(result.path, source.toStdString());
  // "jpeg bytes" is 10 bytes long while the fake reports 100, so this figure has to come from the
  // file itself.
  EXPECT_EQ(result.bytesBefore, 10u);
  EXPECT_EQ(result.bytesAfter, 9u);
  EXPECT_EQ(result.winner, "convert:png");
  EXPECT_EQ(readFile(destination), "converted");
  EXPECT_EQ(readFile(source), "jpeg bytes");
  EXPECT_EQ(statOf(destination).st_mtim.tv_sec, 1100000000) << "the source's dates were kept";
  // The destination's folder holds the one file and nothing else: no numbered second copy and no
  // staging remains.
  EXPECT_EQ(entries(dir.filePath(QStringLiteral("out"))), QStringList{QStringLiteral("photo.png")});
  EXPECT_TRUE(leftovers(tmp.path()).isEmpty()) << "temporary folder left behind";
  // An assertion rather than an expectation, because the lines below index the first job.
  ASSERT_EQ(engine.jobs.size(), 1u);
  // The job given to the engine is confined to one thread, and it may overwrite because its output
  // is first made in the staging folder, not at the user's destination.
  EXPECT_EQ(engine.jobs[0].threads, std::optional<std::uint32_t>(1));
  EXPECT_EQ(engine.jobs[0].onCollision, CollisionPolicy::overwrite);
  EXPECT_NE(engine.jobs[0].paths[0], source.toStdString()) << "the engine works on a staged copy";
}

// Both ways a conversion can fail must leave the previous destination intact, since it may be
// replaced only once a new file exists.
TEST(TempFolderConversion, FailuresLeaveTheDestinationAloneAndNoTemporaryFolder) {
  struct Case {
    const char* what;
    QByteArray output;
    std::optional<std::string> error;
    std::string expected;
  };
  // An engine error is passed on word for word. When the engine reports success without a file,
  // the route supplies its own message, because a conversion with no output cannot count as done.
  const Case cases[] = {
      {"the engine reports an error", "", "jxl: target not supported", "jxl: target not supported"},
      {"the engine writes nothing", "", std::nullopt, "Conversion failed."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Redirected anew for each case, so that a leftover is blamed on the case that made it.
    ScopedTmpdir tmp;
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("photo.jpg"));
    const QString destination = dir.filePath(QStringLiteral("photo.jxl"));
    writeFile(source, "jpeg bytes");
    writeFile(destination, "previous");
    FakeEngine engine;
    scriptWrites(engine, c.output, c.error);
    const FileResult result = runOne(engine, source, destination, Format::jxl, profile(false));
    EXPECT_EQ(result.error, std::optional<std::string>(c.expected));
    EXPECT_EQ(result.bytesBefore, 10u);
    EXPECT_EQ(result.bytesAfter, 0u);
    // In the second case the fake does name a winner, so the route has to clear it when it turns
    // the result into a failure.
    EXPECT_EQ(result.winner, "");
    EXPECT_EQ(readFile(destination), "previous");
    EXPECT_EQ(entries(dir.path()), (QStringList{QStringLiteral("photo.jpg"), QStringLiteral("photo.jxl")}));
    EXPECT_TRUE(leftovers(tmp.path()).isEmpty());
  }
}

// Converted to the format it has: the conversion is a new file at its free name, never a second name of the source;
// onto the source itself it is refused, as the engine refuses it, and the source stays as it was.
TEST(TempFolderConversion, IntoTheSameFormatWritesANewFileNeverTheSourceAgain) {
  ScopedTmpdir tmp;
  QTemporaryDir dir;
  const QString source = dir.filePath(QStringLiteral("photo.png"));
  writeFile(source, "png bytes");
  FakeEngine engine;
  scriptWrites(engine, "converted");
  const QString numbered = dir.filePath(QStringLiteral("photo1.png"));
  const FileResult result = runOne(engine, source, numbered, Format::png, profile(false));
  EXPECT_FALSE(result.error.has_value());
  EXPECT_EQ(readFile(numbered), "converted");
  // Different inodes prove that the new name is a file of its own. The link count of 1 proves that
  // a hard link used for staging the source is gone again.
  EXPECT_NE(statOf(numbered).st_ino, statOf(source).st_ino);
  EXPECT_EQ(statOf(source).st_nlink, 1u);
  EXPECT_EQ(readFile(source), "png bytes");

  // With the source as its own destination the replace flag is still true, so it is not that flag
  // which protects the file: the refusal has to come from comparing the two paths.
  const FileResult refused = runOne(engine, source, source, Format::png, profile(false));
  EXPECT_EQ(refused.error, std::optional<std::string>(zendrel::app::JobRecipe::kReplacesSourceError));
  EXPECT_EQ(readFile(source), "png bytes");
  EXPECT_EQ(entries(dir.path()), (QStringList{QStringLiteral("photo.png"), QStringLiteral("photo1.png")}));
  EXPECT_TRUE(leftovers(tmp.path()).isEmpty());
}

// Optimised into its own folder (by whatever path), a row's output is its source, whatever the policy: never
// numbered away from it, and refused with the engine's own text, with nothing written (the row of a name the engine
// cannot be handed comes here; the engine refuses every other).
TEST(TempFolderOptimisation, IntoItsOwnFolderARowIsRefusedAndNothingIsWritten) {
  ScopedTmpdir tmp;
  QTemporaryDir dir;
  const QString a = dir.filePath(QStringLiteral("a"));
  const QString source = a + QStringLiteral("/photo.png");
  writeFile(source, "original");
  // A file the user already has under a "-min" name: it must neither be overwritten nor taken for
  // an output.
  writeFile(a + QStringLiteral("/photo-min.png"), "the user's");
  const QString alias = dir.filePath(QStringLiteral("alias"));
  // A symbolic link gives the same folder a second spelling, so comparing path text alone would
  // not recognise the source.
  ASSERT_TRUE(QFile::link(a, alias));
  FakeEngine engine;
  // The fake would produce a smaller file if it were asked to, so an unchanged source shows that
  // no output was delivered.
  scriptWrites(engine, "small");
  struct Case {
    const char* what;
    QString folder;
    CollisionPolicy policy;
  };
  const Case cases[] = {
      {"keep both", a, CollisionPolicy::keepBoth},
      {"overwrite", a, CollisionPolicy::overwrite},
      {"through a link to it", alias, CollisionPolicy::keepBoth},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const OutputMode mode = OutputMode::intoFolder(c.folder.toStdString());
    QSet<FilePath> reserved;
    // The name is taken, so keep both would normally give photo1.png. Here the row must keep
    // photo.png, otherwise the refusal below would never be reached and a second copy would
    // appear.
    const auto work = TempFolderRoute::nameOutputs({FileItem::make(FilePath::fromText(source), 1)}, mode, std::nullopt,
                                                   c.policy, reserved);
    ASSERT_EQ(work.size(), 1);
    // The destination is expected under the folder as given, so for the link it reads
    // alias/photo.png while the source reads a/photo.png.
    EXPECT_EQ(work[0].destination, FilePath::fromText(c.folder + QStringLiteral("/photo.png")));
    const FileResult result = TempFolderRoute::runOne(engine, work[0], mode, profile(false));
    EXPECT_EQ(result.error, std::optional<std::string>(zendrel::app::JobRecipe::kOutputIsSourceError));
    EXPECT_EQ(result.bytesAfter, 0u);
    EXPECT_EQ(readFile(source), "original");
    EXPECT_EQ(entries(a), (QStringList{QStringLiteral("photo-min.png"), QStringLiteral("photo.png")}));
    EXPECT_TRUE(leftovers(tmp.path()).isEmpty());
  }
}

// Unlike a conversion, an optimisation that yields no file is a normal outcome: it reports no
// error and creates no destination.
TEST(TempFolderOptimisation, MovesASmallerFileToItsFreeNameOrWritesNothing) {
  struct Case {
    const char* what;
    QByteArray output;
    std::optional<std::string> error;
    QByteArray expectedAtDestination;
  };
  // "<unreadable>" is the text expected from readFile when the destination does not exist.
  const Case cases[] = {
      {"a smaller file", "small", std::nullopt, "small"},
      {"already optimal", "", std::nullopt, "<unreadable>"},
      {"an engine error", "", "could not read: Permission denied", "<unreadable>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScopedTmpdir tmp;
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("a.png"));
    const QString destination = dir.filePath(QStringLiteral("out/a1.png"));
    writeFile(source, "original");
    // The fake names its output after its input, while the row's free name is a1.png. Delivering
    // under the plain name a.png would destroy this file.
    writeFile(dir.filePath(QStringLiteral("out/a.png")), "taken");
    FakeEngine engine;
    scriptWrites(engine, c.output, c.error);
    // The final false marks the destination as a free name that was picked, which the route must
    // not write over.
    const FileResult result = runOne(engine, source, destination, std::nullopt, profile(false), false);
    EXPECT_EQ(result.error, c.error);
    EXPECT_EQ(result.path, source.toStdString());
    EXPECT_EQ(readFile(destination), c.expectedAtDestination);
    EXPECT_EQ(readFile(source), "original");
    EXPECT_EQ(readFile(dir.filePath(QStringLiteral("out/a.png"))), "taken");
    EXPECT_TRUE(leftovers(tmp.path()).isEmpty());
  }
}

// ---- staging ------------------------------------------------------------------------------------------------

// Work on a file is staged in $TMPDIR, never beside the file, wherever $TMPDIR is: on the file's file system (a hard
// link), on another (a copy: the usual tmpfs), or nowhere (the system's folder serves). While the engine runs, the
// file's folder holds what it held, so a process killed then leaves nothing there; afterwards only the result is
// new. Both kinds of staged work: a conversion, and a name that is not text optimised in place.
TEST(TempFolderStaging, IsInTheTemporaryDirectoryAndNeverBesideTheFile) {
  QTemporaryDir dir;
  const QByteArray folder = QFile::encodeName(dir.path());
  // Empty when the machine offers no second file system; that place is then left out and the test
  // still runs with the others.
  const QString elsewhere = zendrel::app::testing::otherFileSystemFolder(dir.path());
  QTemporaryDir onThisFileSystem;
  std::optional<QTemporaryDir> onAnother;
  if (!elsewhere.isEmpty()) onAnother.emplace(elsewhere + QStringLiteral("/zendrel-test-XXXXXX"));
  struct Place {
    const char* what;
    std::optional<QByteArray> tmpdir;
    QByteArray expected;
  };
  // With a $TMPDIR that does not exist, staging is expected in /tmp, not in the file's own folder.
  std::vector<Place> places = {
      {"$TMPDIR on the file's file system", QFile::encodeName(onThisFileSystem.path()),
       QFile::encodeName(onThisFileSystem.path())},
      {"$TMPDIR that does not exist", QFile::encodeName(dir.path()) + "/missing", "/tmp"},
  };
  if (onAnother) {
    places.push_back(
        {"$TMPDIR on another file system", QFile::encodeName(onAnother->path()), QFile::encodeName(onAnother->path())});
  }
  struct Work {
    const char* what;
    QByteArray source;
    std::optional<Format> target;
    QByteArray destination;
  };
  // The byte \xe9 on its own is not valid UTF-8, so this name would not survive a round trip
  // through text. For that reason the paths stay byte arrays from here to the checks. The dot
  // after the escape also ends it, as a hexadecimal escape takes in every hex digit that follows.
  const Work works[] = {
      {"a conversion", folder + "/photo.jpg", Format::png, folder + "/photo.png"},
      {"in place, a name that is not text", folder + "/caf\xe9.png", std::nullopt, folder + "/caf\xe9.png"},
  };
  for (const Place& place : places) {
    for (const Work& work : works) {
      SCOPED_TRACE(std::string(place.what) + ", " + work.what);
      const zendrel::app::testing::ScopedEnv tmpdir("TMPDIR", place.tmpdir);
      zendrel::app::testing::writeNative(work.source, "original bytes");
      // Taken after the source is written, so the source belongs to the expected contents. The
      // unlinks at the end of each round empty the folder for the next one.
      const QList<QByteArray> before = zendrel::app::testing::nativeEntries(folder);
      FakeEngine engine;
      scriptWrites(engine, "result");
      // A copy of the script, made before the wrapper replaces it; calling through the engine
      // instead would make the wrapper call itself.
      const auto written = engine.jobScript;
      std::string engineInput;
      QList<QByteArray> besideWhileRunning;
      // Looks at the file's folder at the moment the engine is running, which the checks after the
      // run can no longer see. The captures by reference hold because the script is called only
      // within this round.
      engine.jobScript = [&](const zendrel::Job& job, const std::string& path) {
        engineInput = path;
        besideWhileRunning = zendrel::app::testing::nativeEntries(folder);
        return written(job, path);
      };
      const TempFolderRoute::Work item{QUuid::createUuid(), FilePath(work.source), FilePath(work.destination), true};
      const OutputMode mode = work.target ? OutputMode::convertTo(*work.target) : OutputMode::inPlace();
      const FileResult result = TempFolderRoute::runOne(engine, item, mode, profile(false));
      EXPECT_FALSE(result.error.has_value()) << *result.error;
      // The prefix covers both the place and the kind of folder: staging directly in $TMPDIR,
      // without a folder of its own, would fail too.
      EXPECT_TRUE(QByteArray::fromStdString(engineInput).startsWith(place.expected + "/Zendrel-")) << engineInput;
      EXPECT_EQ(besideWhileRunning, before);
      EXPECT_EQ(zendrel::app::testing::readNative(work.destination), "result");
      // The conversion adds one name, photo.png. In place the destination is the source's own
      // name, already in the list, so nothing is added.
      QList<QByteArray> after = before;
      if (!after.contains(FilePath(work.destination).name())) after << FilePath(work.destination).name();
      // The new name was appended at the end, and the two lists are compared element by element,
      // so the order has to be restored.
      std::sort(after.begin(), after.end());
      EXPECT_EQ(zendrel::app::testing::nativeEntries(folder), after);
      ::unlink(work.destination.constData());
      ::unlink(work.source.constData());
    }
  }
}

}  // namespace
