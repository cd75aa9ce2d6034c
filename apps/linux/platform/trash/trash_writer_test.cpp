/*
 * Runs TrashWriter against real folders and checks what is on disk afterwards, along with the
 * Result it returns. Most tests build a throwaway tree, let a writer with its home trash inside
 * that tree copy a file, then read back files/ and info/. Where the way a process dies matters, a
 * forked child does the writing and is killed. Elsewhere debris is planted by hand, and the debris
 * age given to the writer decides whether it counts as old. Tables whose rows share one writer
 * depend on row order, because earlier rows take the names that later rows find occupied.
 */
#include "platform/trash/trash_writer.h"
#include "fakes/temp_tree.h"
#include "platform/files/native_path.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include <chrono>

namespace {

using zendrel::app::testing::deadPid;
using zendrel::app::testing::entries;
using zendrel::app::testing::readFile;
using zendrel::app::testing::readNative;
using zendrel::app::testing::writeFile;
using zendrel::app::testing::writeNative;

using zendrel::app::TrashWriter;
namespace files = zendrel::app::files;

QString uid() { return QString::number(::getuid()); }

// The two helpers are inverses only for names that are valid in the locale's encoding. A name with
// stray bytes has to stay a QByteArray throughout, as a trip through QString would not give the
// same bytes back.
QByteArray native(const QString& path) { return QFile::encodeName(path); }
QString text(const QByteArray& path) { return QFile::decodeName(path); }

// Every record of the trash names a file in files/ with exactly `contents`.
void expectEveryRecordNamesACompleteCopy(const QString& trash, const QByteArray& contents) {
  // A failed ASSERT in here returns from this helper only, and the calling test goes on. The check
  // runs from records to files, so a file without a record passes unnoticed and needs its own
  // check.
  for (const QString& record : entries(trash + QStringLiteral("/info"))) {
    SCOPED_TRACE(record.toStdString());
    ASSERT_TRUE(record.endsWith(QStringLiteral(".trashinfo")));
    // ".trashinfo" is 10 characters, so "small.png.trashinfo" becomes files/small.png.
    const QString copy = trash + QStringLiteral("/files/") + record.chopped(10);
    ASSERT_TRUE(QFileInfo::exists(copy)) << "a record without its file";
    ASSERT_EQ(QFileInfo(copy).size(), contents.size()) << "a record naming a partial copy";
    // Compared as a bool, because EXPECT_EQ would print both arrays on a mismatch, and these are
    // 64 MiB each in the kill test.
    EXPECT_TRUE(readFile(copy) == contents);
  }
}

TEST(TrashPath, EncodesEveryByteButUnreservedCharactersAndSlashes) {
  // The letter é is two bytes in UTF-8, C3 A9, and each byte gets its own escape. The "#" must be
  // escaped too, or a reader of the path as a URL would take the rest for a fragment.
  EXPECT_EQ(TrashWriter::encodePath("/home/a/My Photos/été #1.png"), "/home/a/My%20Photos/%C3%A9t%C3%A9%20%231.png");
  EXPECT_EQ(TrashWriter::encodePath("/a-b_c.d~e/100%"), "/a-b_c.d~e/100%25");
  EXPECT_EQ(TrashWriter::encodePath("/x/\xff\n"), "/x/%FF%0A");
}

TEST(TrashWriter, WritesTheRecordAndTheCopyAndLeavesTheOriginal) {
  QTemporaryDir dir;
  const QString original = dir.filePath(QStringLiteral("My Photos/été #1.png"));
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("My Photos")));
  writeFile(original, "original pixels");
  const TrashWriter writer(dir.filePath(QStringLiteral("data/Trash")));

  // The margin of one second on both sides absorbs the record's resolution, which is whole
  // seconds.
  const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
  const TrashWriter::Result result = writer.trashCopy(original);
  const QDateTime after = QDateTime::currentDateTime().addSecs(1);
  ASSERT_TRUE(result.ok) << result.error.toStdString();

  EXPECT_EQ(result.trashedPath, native(dir.filePath(QStringLiteral("data/Trash/files/été #1.png"))));
  EXPECT_EQ(result.infoPath, native(dir.filePath(QStringLiteral("data/Trash/info/été #1.png.trashinfo"))));
  EXPECT_EQ(readNative(result.trashedPath), "original pixels");
  EXPECT_EQ(readFile(original), "original pixels");

  const QList<QByteArray> lines = readNative(result.infoPath).split('\n');
  // Three lines that each end in a newline split into four parts, the last one empty. This also
  // fails when the final newline is missing or a further line is added.
  ASSERT_EQ(lines.size(), 4) << readNative(result.infoPath).toStdString();
  EXPECT_EQ(lines[0], "[Trash Info]");
  EXPECT_EQ(lines[1], "Path=" + TrashWriter::encodePath(QFile::encodeName(original)));
  EXPECT_TRUE(lines[1].contains("/My%20Photos/%C3%A9t%C3%A9%20%231.png"));
  ASSERT_TRUE(lines[2].startsWith("DeletionDate="));
  // "DeletionDate=" is 13 characters. The text carries no zone, so it is parsed as local time, the
  // same kind as the two bounds.
  const QDateTime deleted =
      QDateTime::fromString(QString::fromLatin1(lines[2].mid(13)), QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
  ASSERT_TRUE(deleted.isValid()) << lines[2].toStdString();
  // The milliseconds are dropped from the lower bound: 12:00:04.700 becomes 12:00:04.000, so a
  // record cut to whole seconds cannot fall below it by its missing fraction.
  EXPECT_GE(deleted, before.addMSecs(-before.time().msec()));
  EXPECT_LE(deleted, after);
  EXPECT_EQ(lines[3], "");

  struct stat st {};
  ASSERT_EQ(::stat(QFile::encodeName(dir.filePath(QStringLiteral("data/Trash"))).constData(), &st), 0);
  // The mask leaves just the permission bits. Only the owner may list the trash, since its names
  // and records reveal what was deleted and from where.
  EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST(TrashWriter, TakenNamesGetANumberAndEachCopyItsOwnRecord) {
  QTemporaryDir dir;
  const TrashWriter writer(dir.filePath(QStringLiteral("Trash")));
  const QString photo = dir.filePath(QStringLiteral("photo.png"));
  const QString readme = dir.filePath(QStringLiteral("README"));
  writeFile(photo, "one");
  writeFile(readme, "text");
  // A copy left without its record still holds its name.
  ASSERT_TRUE(writer.trashCopy(readme).ok);
  // With the record gone, creating info/README.trashinfo exclusively would succeed, so the name is
  // free in info/ but taken in files/. The last row expects README.2, which requires files/ to be
  // consulted as well.
  ASSERT_TRUE(QFile::remove(dir.filePath(QStringLiteral("Trash/info/README.trashinfo"))));

  struct Case {
    QString path;
    QByteArray contents;
    QString expectedName;
  };
  // The rows build on each other in one trash: each photo.png finds the names of the rows before
  // it taken. A name without an extension gets its number at the end.
  const Case cases[] = {
      {photo, "one", QStringLiteral("photo.png")},
      {photo, "two", QStringLiteral("photo.2.png")},
      {photo, "three", QStringLiteral("photo.3.png")},
      {readme, "text", QStringLiteral("README.2")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expectedName.toStdString());
    // The original is rewritten with new contents before each copy, so an earlier copy that was
    // returned or overwritten by mistake would show in the comparison below.
    writeFile(c.path, c.contents);
    const TrashWriter::Result result = writer.trashCopy(c.path);
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_EQ(QFileInfo(text(result.trashedPath)).fileName(), c.expectedName);
    EXPECT_EQ(readNative(result.trashedPath), c.contents);
    EXPECT_TRUE(readNative(result.infoPath).contains("Path=" + QFile::encodeName(c.path)));
  }
}

// The process dies (SIGKILL) while the original is being copied: whatever it leaves, no record names a partial or
// missing file, nothing part-written is ever in files/ (where file managers would count and list it), and the next
// write into that trash removes the leftovers.
TEST(TrashWriter, AKillDuringTheCopyLeavesNothingInFilesAndNoRecordNamingAPartialFile) {
  QTemporaryDir dir;
  const QString trash = dir.filePath(QStringLiteral("Trash"));
  const QString filesDir = trash + QStringLiteral("/files");
  const QString original = dir.filePath(QStringLiteral("big.png"));
  // 64 MiB makes the copy last long enough for the parent to catch it part-written.
  QByteArray contents(64 << 20, '\0');
  // The first byte of each 4096-byte block holds the block's number, modulo 256: offset 8192 gets
  // 2, and block 256 starts again at 0. Blocks that are swapped or left as zeros therefore change
  // the comparison.
  for (int i = 0; i < contents.size(); i += 4096) contents[i] = static_cast<char>(i / 4096);
  writeFile(original, contents);
  ASSERT_TRUE(QDir().mkpath(filesDir));
  ASSERT_TRUE(QDir().mkpath(trash + QStringLiteral("/info")));

  // A copy part-written anywhere in the trash (its own folder or files/).
  const auto partialCopy = [&]() -> QString {
    for (const QString& folder : {trash, filesDir}) {
      for (const QString& name : entries(folder)) {
        const QFileInfo file(folder + QLatin1Char('/') + name);
        // Both bounds are strict. A file just created is still empty and a finished copy has the
        // full size, so neither counts as part-written. A file that vanished since the listing is
        // not a file any more and is passed over.
        if (file.isFile() && file.size() > 0 && file.size() < contents.size()) return file.filePath();
      }
    }
    return {};
  };
  bool killedMidCopy = false;
  // The copy may finish before the parent sees it partial, so the race is run up to five times. A
  // finished attempt leaves a whole copy under its own name, which later looks ignore because of
  // its size.
  for (int attempt = 0; attempt < 5 && !killedMidCopy; ++attempt) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The child leaves through _exit, so it runs neither the destructor of the QTemporaryDir,
      // which would delete the tree the parent is still using, nor the test framework's exit work.
      const bool ok = TrashWriter(trash).trashCopy(original).ok;
      ::_exit(ok ? 0 : 1);
    }
    // Kill the writer as soon as a copy is part-written.
    for (bool running = true; running && !killedMidCopy;) {
      // Polled without a pause, as a sleep could outlast the copy.
      const QString partial = partialCopy();
      if (!partial.isEmpty()) {
        ::kill(child, SIGKILL);
        killedMidCopy = true;
        EXPECT_FALSE(partial.startsWith(filesDir)) << "a partial copy in files/: " << partial.toStdString();
        break;
      }
      // With WNOHANG, waitpid gives 0 while the child is still running. Any other value ends the
      // loop: the child finished by itself and this attempt caught nothing.
      running = ::waitpid(child, nullptr, WNOHANG) == 0;
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    // The child is dead and reaped at this point, so the trash holds still while it is examined.
    expectEveryRecordNamesACompleteCopy(trash, contents);
    // The opposite direction to the helper above: whatever stands in files/, with or without a
    // record, must be of full size and not hidden.
    for (const QString& name : entries(filesDir)) {
      SCOPED_TRACE(name.toStdString());
      EXPECT_FALSE(name.startsWith(QLatin1Char('.'))) << "staging debris in files/";
      EXPECT_EQ(QFileInfo(filesDir + QLatin1Char('/') + name).size(), contents.size());
    }
  }
  // Without a kill in mid-copy the checks above prove nothing about interruption, so the test
  // fails instead of passing on finished copies.
  ASSERT_TRUE(killedMidCopy) << "the copy always finished before it could be interrupted";

  // The next write (debris of any age counts as old here) leaves only whole copies with their records.
  const QString small = dir.filePath(QStringLiteral("small.png"));
  writeFile(small, "small");
  // A new writer has no memory of earlier sweeps, so kSweepInterval does not hold this one back.
  // The killed child was reaped, so the pid in its staging name belongs to no running writer.
  ASSERT_TRUE(TrashWriter(trash, std::chrono::seconds(0)).trashCopy(small).ok);
  for (const QString& folder : {trash, filesDir}) {
    for (const QString& name : entries(folder)) {
      SCOPED_TRACE(name.toStdString());
      EXPECT_FALSE(name.startsWith(QLatin1Char('.'))) << "a staged copy was left";
    }
  }
  // An exact list, so that leftovers under a name not starting with a dot would be noticed as
  // well.
  EXPECT_EQ(entries(trash), QStringList({QStringLiteral("files"), QStringLiteral("info")}));
  for (const QString& name : entries(filesDir)) {
    EXPECT_TRUE(QFileInfo::exists(trash + QStringLiteral("/info/") + name + QStringLiteral(".trashinfo")));
  }
  EXPECT_EQ(readFile(filesDir + QStringLiteral("/small.png")), "small");
}

TEST(TrashWriter, TheNextWriteRemovesOnlyTheDebrisOfDeadWriters) {
  const QString dead = QString::number(deadPid());
  // The parent of the test process serves as a live writer that is not the writer under test.
  const QString alive = QString::number(::getppid());
  const QString staged = QStringLiteral(".zendrel-staging-");
  struct Case {
    const char* name;
    QString file;    // relative to the trash folder, empty for none
    QString record;  // in info/, empty for none
    // This is the debris age handed to the writer, not the age of the planted files, which are all
    // brand new. Zero makes them count as old at once; kDebrisAge, 600 seconds, makes them count
    // as fresh.
    std::chrono::seconds age;
    // Applies to the file and the record alike: a row that has both expects them to share one
    // fate.
    bool removed;
  };
  // Each removal has neighbours that differ in one condition: the pid is alive, or the debris is
  // fresh. The name ending in "-1" has the prefix and a dead pid but not the 16 hex digits of the
  // others, and it has a record, so it is a user's file and must stay.
  const Case cases[] = {
      {"a staged copy of a dead process", staged + dead + "-00ff00ff00ff00ff", "", std::chrono::seconds(0), true},
      {"a staged copy of a live process", staged + alive + "-00ff00ff00ff00ff", "", std::chrono::seconds(0), false},
      {"a fresh staged copy of a dead process", staged + dead + "-00ff00ff00ff00ff", "", TrashWriter::kDebrisAge,
       false},
      // Where earlier versions staged their copies.
      {"a staged copy of a dead process in files/", "files/" + staged + dead + "-00ff00ff00ff00ff", "",
       std::chrono::seconds(0), true},
      {"a staged copy of a live process in files/", "files/" + staged + alive + "-00ff00ff00ff00ff", "",
       std::chrono::seconds(0), false},
      {"a fresh staged copy of a dead process in files/", "files/" + staged + dead + "-00ff00ff00ff00ff", "",
       TrashWriter::kDebrisAge, false},
      {"a trashed file that only looks staged", "files/" + staged + dead + "-1", staged + dead + "-1.trashinfo",
       std::chrono::seconds(0), false},
      {"a record without its file", "", "gone.png.trashinfo", std::chrono::seconds(0), true},
      {"a fresh record without its file (another program between its steps)", "", "gone.png.trashinfo",
       TrashWriter::kDebrisAge, false},
      {"a record with its file", "files/kept.png", "kept.png.trashinfo", std::chrono::seconds(0), false},
      {"another program's file in the trash folder", "directorysizes", "", std::chrono::seconds(0), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row gets its own trash and its own writer. A shared writer would sweep a shared trash
    // in the first row and then not again within kSweepInterval.
    QTemporaryDir dir;
    const QString trash = dir.filePath(QStringLiteral("Trash"));
    ASSERT_TRUE(QDir().mkpath(trash + QStringLiteral("/files")));
    ASSERT_TRUE(QDir().mkpath(trash + QStringLiteral("/info")));
    const QString file = c.file.isEmpty() ? QString() : trash + QLatin1Char('/') + c.file;
    const QString record = c.record.isEmpty() ? QString() : trash + QStringLiteral("/info/") + c.record;
    if (!file.isEmpty()) writeFile(file, "partial");
    // The text is the same for kept.png, although its Path= names gone.png. What keeps a record is
    // the file of the matching name in files/, not the path written inside.
    if (!record.isEmpty()) writeFile(record, "[Trash Info]\nPath=/x/gone.png\nDeletionDate=2024-01-01T00:00:00\n");
    const QString original = dir.filePath(QStringLiteral("photo.png"));
    writeFile(original, "pixels");

    // Copying an unrelated file is what sets off the sweep; there is no public call for it.
    ASSERT_TRUE(TrashWriter(trash, c.age).trashCopy(original).ok);
    if (!file.isEmpty()) {
      EXPECT_EQ(QFileInfo::exists(file), !c.removed);
    }
    if (!record.isEmpty()) {
      EXPECT_EQ(QFileInfo::exists(record), !c.removed);
    }
    // With an age of zero the writer's own new entry is old enough to be debris too, so this also
    // checks that it does not sweep away what it has just written.
    EXPECT_EQ(readFile(trash + QStringLiteral("/files/photo.png")), "pixels");
  }
}

// A name that is not valid UTF-8 (written by another system) is backed up by its bytes: the copy keeps the name,
// and Path= percent-encodes each byte, so "Restore" puts it back under the very same name.
TEST(TrashWriter, ANameThatIsNotValidUtf8IsCopiedAndRecordedByItsBytes) {
  QTemporaryDir dir;
  const QByteArray folder = native(dir.filePath(QStringLiteral("Fotos")));
  ASSERT_EQ(::mkdir(folder.constData(), 0700), 0);
  const TrashWriter writer(dir.filePath(QStringLiteral("Trash")));
  const QByteArray trash = native(dir.filePath(QStringLiteral("Trash")));
  struct Case {
    QByteArray name;
    QByteArray trashedName;
    QByteArray encodedName;
  };
  // The byte E9 is é in Latin-1 but is incomplete as UTF-8, and FF and FE occur nowhere in UTF-8.
  // The second row repeats the first name and relies on running after it; its Path= is unchanged,
  // as the number belongs to the trashed name only.
  const Case cases[] = {
      {"caf\xe9 #1.png", "caf\xe9 #1.png", "caf%E9%20%231.png"},
      {"caf\xe9 #1.png", "caf\xe9 #1.2.png", "caf%E9%20%231.png"},  // taken: numbered like any other
      {"\xff\xfe", "\xff\xfe", "%FF%FE"},
  };
  for (const Case& c : cases) {
    // Percent-encoded for the trace, since the raw bytes would not print as text.
    SCOPED_TRACE(c.trashedName.toPercentEncoding().toStdString());
    const QByteArray original = folder + '/' + c.name;
    writeNative(original, "pixels of " + c.trashedName);
    const TrashWriter::Result result = writer.trashCopy(original);
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_EQ(result.trashedPath, trash + "/files/" + c.trashedName);
    EXPECT_EQ(result.infoPath, trash + "/info/" + c.trashedName + ".trashinfo");
    EXPECT_EQ(readNative(result.trashedPath), "pixels of " + c.trashedName);
    EXPECT_EQ(readNative(original), "pixels of " + c.trashedName);
    const QByteArray record = readNative(result.infoPath);
    // The newlines on both sides pin the whole line. The folder and the name can be encoded apart
    // and joined with "/", because the encoding works byte by byte and leaves slashes alone.
    EXPECT_TRUE(record.contains("\nPath=" + TrashWriter::encodePath(folder) + '/' + c.encodedName + '\n'))
        << record.toStdString();
  }

  // Taken back out by the same bytes.
  const TrashWriter::Result entry = writer.trashCopy(folder + "/\xff\xfe");
  ASSERT_TRUE(entry.ok);
  // The loop already took this name, so the entry withdrawn here is a second, numbered one.
  TrashWriter::withdraw(entry);
  struct stat st {};
  // lstat takes the bytes as they are, where a QFileInfo would need the name as text first.
  EXPECT_NE(::lstat(entry.trashedPath.constData(), &st), 0);
  EXPECT_NE(::lstat(entry.infoPath.constData(), &st), 0);
}

TEST(TrashWriter, AVeryLongNameStillGetsARecord) {
  QTemporaryDir dir;
  const TrashWriter writer(dir.filePath(QStringLiteral("Trash")));
  // Plain letters, and two-byte letters that must not be cut in half.
  for (const QString& stem : {QString(250, QLatin1Char('a')), QString(124, QChar(0x00E9))}) {
    SCOPED_TRACE(stem.size());
    // 250 letters plus ".png" make 254 bytes, a legal name, but ".trashinfo" would take the record
    // to 264, past the limit of 255. The name must shrink to 245 bytes, leaving 241 for the stem.
    // The second stem is 124 letters of two bytes; 241 is odd, so cutting at exactly that byte
    // would split a letter.
    const QString original = dir.filePath(stem + QStringLiteral(".png"));
    writeFile(original, "long");
    const TrashWriter::Result result = writer.trashCopy(original);
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    const QByteArray recordName = result.infoPath.mid(result.infoPath.lastIndexOf('/') + 1);
    EXPECT_LE(recordName.size(), 255);
    EXPECT_TRUE(result.trashedPath.endsWith(".png"));
    EXPECT_TRUE(files::isTextPath(result.trashedPath)) << "a letter was cut in half";
    // Only the name in the trash is shortened. Path= keeps the full original, or a restore would
    // bring the file back under the cut name.
    EXPECT_TRUE(readNative(result.infoPath).contains(TrashWriter::encodePath(QFile::encodeName(original))));
  }
}

TEST(TrashWriter, ATrashThatCannotBeWrittenFailsAndWritesNothing) {
  QTemporaryDir dir;
  const QString original = dir.filePath(QStringLiteral("a.png"));
  writeFile(original, "keep");

  struct Case {
    const char* name;
    // Returns nothing because ASSERT macros need a void function; a failure in it ends the lambda,
    // not the test.
    std::function<void(const QString& trash)> spoil;
  };
  const Case cases[] = {
      {"a regular file named Trash", [](const QString& trash) { writeFile(trash, "not a folder"); }},
      {"a regular file named files",
       [](const QString& trash) {
         ASSERT_TRUE(QDir().mkpath(trash + QStringLiteral("/info")));
         writeFile(trash + QStringLiteral("/files"), "not a folder");
       }},
      {"info is a link to another folder",
       [&](const QString& trash) {
         ASSERT_TRUE(QDir().mkpath(trash + QStringLiteral("/files")));
         ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("elsewhere"))));
         ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("elsewhere")), trash + QStringLiteral("/info")));
       }},
  };
  int index = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row has a parent folder of its own, data0, data1 and data2, so one row's spoiled trash
    // cannot affect the next.
    const QString trash = dir.filePath(QStringLiteral("data%1/Trash").arg(index++));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(trash).dir().path()));
    c.spoil(trash);
    // Listed after the spoiling and one level above the trash, so anything the failed write leaves
    // beside the trash shows up as a difference.
    const QStringList before = entries(QFileInfo(trash).dir().path());
    const TrashWriter::Result result = TrashWriter(trash).trashCopy(original);
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.isEmpty());
    EXPECT_EQ(readFile(original), "keep");
    EXPECT_EQ(entries(QFileInfo(trash).dir().path()), before);
  }
  // Shows that the linked info/ was refused and not followed: no record landed in the link's
  // target.
  EXPECT_TRUE(entries(dir.filePath(QStringLiteral("elsewhere"))).isEmpty());
}

TEST(TrashWriter, RefusesWhatIsNotARegularFile) {
  QTemporaryDir dir;
  const TrashWriter writer(dir.filePath(QStringLiteral("Trash")));
  EXPECT_FALSE(writer.trashCopy(dir.filePath(QStringLiteral("missing.png"))).ok);
  // Opening a pipe for reading normally blocks until a writer appears, so a copy that opened it
  // like a plain file could hang here instead of failing.
  ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("pipe.png"))).constData(), 0600), 0);
  EXPECT_FALSE(writer.trashCopy(dir.filePath(QStringLiteral("pipe.png"))).ok);
  EXPECT_FALSE(writer.trashCopy(dir.path()).ok);
}

TEST(VolumeTrash, PrefersASharedStickyTrashAndRefusesALinkedOne) {
  struct Case {
    const char* name;
    std::function<void(const QString& top)> prepare;
    // For uid 1000 the two possible outcomes are .Trash/1000 and .Trash-1000.
    QString expected;  // relative to the top folder
  };
  const Case cases[] = {
      {"no .Trash", [](const QString&) {}, QStringLiteral(".Trash-") + uid()},
      {"a sticky .Trash",
       [](const QString& top) {
         // The mode given to mkdir is reduced by the umask, 01777 becoming 01755 under 022, so the
         // chmod after it sets the exact mode.
         ASSERT_EQ(::mkdir(QFile::encodeName(top + QStringLiteral("/.Trash")).constData(), 01777), 0);
         ::chmod(QFile::encodeName(top + QStringLiteral("/.Trash")).constData(), 01777);
       },
       QStringLiteral(".Trash/") + uid()},
      {".Trash without the sticky bit",
       [](const QString& top) {
         ASSERT_EQ(::mkdir(QFile::encodeName(top + QStringLiteral("/.Trash")).constData(), 0777), 0);
       },
       QStringLiteral(".Trash-") + uid()},
      {".Trash is a link to a sticky folder",
       [](const QString& top) {
         // The target meets the sticky-bit rule, so a check that follows the link would accept it.
         // The expected fallback shows that the link itself is what counts.
         ASSERT_EQ(::mkdir(QFile::encodeName(top + QStringLiteral("/real")).constData(), 01777), 0);
         ::chmod(QFile::encodeName(top + QStringLiteral("/real")).constData(), 01777);
         ASSERT_TRUE(QFile::link(top + QStringLiteral("/real"), top + QStringLiteral("/.Trash")));
       },
       QStringLiteral(".Trash-") + uid()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir top;
    c.prepare(top.path());
    const auto location = TrashWriter::volumeTrash(native(top.path()));
    ASSERT_TRUE(location.has_value());
    EXPECT_EQ(location->trashDir, native(top.filePath(c.expected)));
    EXPECT_EQ(location->topDir, native(top.path()));
    EXPECT_TRUE(QFileInfo(text(location->trashDir) + QStringLiteral("/files")).isDir());
    EXPECT_TRUE(QFileInfo(text(location->trashDir) + QStringLiteral("/info")).isDir());
  }
}

// A file on another file system than the home trash goes to its own mount's trash, with a relative Path=.
TEST(VolumeTrash, AFileOnAnotherFileSystemGoesToItsMountsTrash) {
  QTemporaryDir home;
  const QString shm = QStringLiteral("/dev/shm");
  struct stat a {};
  struct stat b {};
  // Both stat calls must succeed before the device numbers are compared. Equal numbers mean one
  // file system, where the file would rightly go to the home trash and the test would show
  // nothing.
  if (::stat("/dev/shm", &a) != 0 || ::stat(QFile::encodeName(home.path()).constData(), &b) != 0 ||
      a.st_dev == b.st_dev || ::access("/dev/shm", W_OK) != 0)
    GTEST_SKIP() << "no second file system";
  // The mount's top folder is found by walking up; /dev/shm is a mount of its own on Linux.
  const QString ownTrash = shm + QStringLiteral("/.Trash-") + uid();
  // This test writes into the machine's real /dev/shm trash, so it notes beforehand whether one
  // was there, to decide on the clean-up at the end.
  const bool trashExisted = QFileInfo::exists(ownTrash) || QFileInfo::exists(shm + QStringLiteral("/.Trash"));

  QTemporaryDir volume(shm + QStringLiteral("/zendrel-trash-XXXXXX"));
  const QString original = volume.filePath(QStringLiteral("b c.png"));
  writeFile(original, "on the volume");
  const TrashWriter::Result result = TrashWriter(home.filePath(QStringLiteral("Trash"))).trashCopy(original);
  ASSERT_TRUE(result.ok) << result.error.toStdString();
  // The prefix fits both .Trash/<uid> and .Trash-<uid>, as either may apply on the machine running
  // the test.
  EXPECT_TRUE(result.trashedPath.startsWith(native(shm) + "/.Trash")) << result.trashedPath.toStdString();
  EXPECT_FALSE(QFileInfo::exists(home.filePath(QStringLiteral("Trash")))) << "the home trash was touched";
  const QByteArray record = readNative(result.infoPath);
  // "/dev/shm" is 8 characters and one more drops the slash, which leaves the path relative to the
  // mount: the temporary folder's name, then "/b c.png", recorded as "/b%20c.png".
  EXPECT_TRUE(
      record.contains("\nPath=" + TrashWriter::encodePath(QFile::encodeName(original.mid(shm.size() + 1))) + "\n"))
      << record.toStdString();

  // The entry is taken out in either case, but the trash folder is deleted only if this test
  // brought it into being; one that existed before may hold the user's files.
  TrashWriter::withdraw(result);
  if (!trashExisted) QDir(ownTrash).removeRecursively();
}

}  // namespace
