// The real program on SIGTERM, SIGINT and SIGHUP: each takes the Quit path (the event loop ends, running work is
// cancelled and waited for) and the program exits normally with status 0, instead of being killed mid-write; also
// while `zendrel --compress-in-place FOLDER` still walks its folder, before any window exists. A second signal cuts
// the wait short: what finished is recorded, the Trash keeps the copies of files replaced and of the file still
// being worked on (whose write may land as the program ends), and the status says work was left. SIGKILL, which
// nothing can catch, in the middle of a file leaves nothing of the work in the file's folder.
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>

#include "fakes/file_size_limit.h"
#include "fakes/temp_tree.h"
#include "platform/files/file_ops.h"
#include "test_support/sync_points.h"

namespace zendrel::app {
namespace {

using testing::writeFile;

// A drawing of `shapes` random triangles, which keeps the engine busy for seconds at 300,000.
QByteArray drawing(int shapes) {
  QByteArray svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="1000" height="1000">)";
  QRandomGenerator noise(7);
  const auto at = [&] { return QByteArray::number(noise.bounded(1000.0), 'f', 3); };
  for (int i = 0; i < shapes; ++i) {
    svg += "\n<path fill=\"#" + QByteArray::number(noise.bounded(0x1000000), 16).rightJustified(6, '0') + "\" d=\"M " +
           at() + ' ' + at() + " L " + at() + ' ' + at() + " L " + at() + ' ' + at() + " Z\"/>";
  }
  return svg + "\n</svg>\n";
}

// The program's environment in the home `home`, in English, without a session bus (the program runs on its own and
// never meets a desktop's instance), logging every line of ours to standard error as "category: text".
QProcessEnvironment programEnvironment(const QTemporaryDir& home) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  environment.insert(QStringLiteral("HOME"), home.path());
  environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
  environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
  environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
  environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                     QStringLiteral("unix:path=") + home.filePath("no-bus"));
  environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("org.zendrel.*=true"));
  environment.insert(QStringLiteral("QT_FORCE_STDERR_LOGGING"), QStringLiteral("1"));
  environment.insert(QStringLiteral("QT_MESSAGE_PATTERN"), QStringLiteral("%{category}: %{message}"));
  return environment;
}

// Waits until the program ends, killing it when it does not end within the patience ceiling.
void waitForEnd(QProcess& program) {
  EXPECT_TRUE(program.waitForFinished(zendrel_test::kPatienceMs)) << "the program did not end";
  if (program.state() != QProcess::NotRunning) {
    program.kill();
    program.waitForFinished(zendrel_test::kPatienceMs);
  }
}

TEST(QuitOnSignal, TerminationSignalsEndTheProgramAsQuitDoes) {
  for (const int signalNumber : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(signalNumber);
    QTemporaryDir home;
    QProcess program;
    // A log line of the launch tells when the program is up (its handlers are in place before the launch).
    program.setProcessEnvironment(programEnvironment(home));
    program.start(QStringLiteral(ZENDREL_APP_BINARY_DIR "/zendrel"), {});
    ASSERT_TRUE(program.waitForStarted(zendrel_test::kPatienceMs));
    QByteArray log;
    const bool up = QTest::qWaitFor(
        [&] {
          log += program.readAllStandardError();
          return log.contains("org.zendrel.Zendrel.updates:") || program.state() == QProcess::NotRunning;
        },
        zendrel_test::kPatienceMs);
    ASSERT_TRUE(up && program.state() == QProcess::Running) << log.toStdString();

    ASSERT_EQ(::kill(static_cast<pid_t>(program.processId()), signalNumber), 0);
    waitForEnd(program);
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << "the signal killed the program";
    EXPECT_EQ(program.exitCode(), 0) << (log + program.readAllStandardError()).toStdString();
  }
}

// A signal mask of the process's status (such as "SigCgt:"); none when it cannot be read.
qulonglong statusMask(qint64 pid, const QByteArray& field) {
  QFile status(QStringLiteral("/proc/%1/status").arg(pid));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (!line.startsWith(field)) continue;
    bool ok = false;
    const qulonglong mask = line.mid(field.size()).trimmed().toULongLong(&ok, 16);
    return ok ? mask : 0;
  }
  return 0;
}

// Whether the process has its own handler for `signalNumber` in place (the "SigCgt" mask of its status).
bool catches(qint64 pid, int signalNumber) { return (statusMask(pid, "SigCgt:") & (1ULL << (signalNumber - 1))) != 0; }

// The signal comes once the handlers are in place and before the walk of the request's folder has ended (it waits in
// the handlers' pipe until the walk's wait reads it): the request ends as a Quit ends, not as "no images found",
// and nothing of it is carried out.
TEST(QuitOnSignal, ASignalWhileTheRequestsFolderIsWalkedIsAQuit) {
  QTemporaryDir home;
  const QString folder = home.filePath(QStringLiteral("pictures"));
  // Enough folders that the walk is not over before the program reads the signal.
  for (int i = 0; i < 300; ++i) ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/a%1/b/c").arg(i)));
  const QString image = folder + QStringLiteral("/a299/b/c/photo.png");
  const QByteArray pixels = QByteArray::fromBase64(
      "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8DwHwAFBQIAX8jx0gAAAABJRU5ErkJggg==");
  writeFile(image, pixels);

  QProcess program;
  program.setProcessEnvironment(programEnvironment(home));
  program.start(QStringLiteral(ZENDREL_APP_BINARY_DIR "/zendrel"), {QStringLiteral("--compress-in-place"), folder});
  ASSERT_TRUE(program.waitForStarted(zendrel_test::kPatienceMs));
  const qint64 pid = program.processId();
  const bool ready = QTest::qWaitFor([&] { return catches(pid, SIGTERM) || program.state() == QProcess::NotRunning; },
                                     zendrel_test::kPatienceMs);
  ASSERT_TRUE(ready && program.state() == QProcess::Running) << program.readAllStandardError().toStdString();
  ASSERT_EQ(::kill(static_cast<pid_t>(pid), SIGTERM), 0);
  waitForEnd(program);

  const QString log = QString::fromUtf8(program.readAllStandardError());
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << "the signal killed the program";
  EXPECT_EQ(program.exitCode(), 0) << log.toStdString();
  EXPECT_FALSE(log.contains(QStringLiteral("No images found"))) << log.toStdString();
  QFile file(image);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(file.readAll() == pixels) << "the request ran although the program was quitting";
}

// The files of a folder (no dot files), by name.
QStringList namesIn(const QString& folder) {
  return QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
}

QByteArray digestOf(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QCryptographicHash hash(QCryptographicHash::Sha256);
  hash.addData(&file);
  return hash.result();
}

// Ten small PNGs written without compression are replaced at once; a drawing of 300,000 shapes (the largest file,
// which the engine starts first) keeps one worker busy for seconds, so it is still running when the signals come.
// Two signals at once: the first quits, the second ends the wait at its first look. The drawing stops within a
// fraction of a second of the cancel, so it is almost always still running then (work left: status 1, and its copy
// stays, since its write might have been landing); should it have stopped already, the wait ends as a plain quit
// (status 0, and its copy goes with the other unused ones). Either way nothing is lost or kept twice.
TEST(QuitOnSignal, ASecondSignalEndsTheWaitWithWhatFinishedRecordedAndOnlyNeededTrashCopies) {
  QTemporaryDir home;
  const QString folder = home.filePath(QStringLiteral("pictures"));
  ASSERT_TRUE(QDir().mkpath(folder));
  QStringList small;
  for (int i = 0; i < 10; ++i) {
    QImage image(48, 48, QImage::Format_RGB32);
    image.fill(QColor::fromHsv(i * 30, 200, 200));
    small << QStringLiteral("small-%1.png").arg(i);
    ASSERT_TRUE(image.save(folder + u'/' + small.back(), "PNG", 100));  // quality 100: stored, not deflated
  }
  const QString big = folder + QStringLiteral("/drawing.svg");
  writeFile(big, drawing(300000));
  const QByteArray bigBefore = digestOf(big);
  // The user has said not to be asked before originals are replaced.
  writeFile(home.filePath(QStringLiteral("config/Zendrel/preferences.json")),
            R"({"zr.pref.general.warnOverwriteOriginals": false})");

  QProcess program;
  program.setProcessEnvironment(programEnvironment(home));
  program.start(QStringLiteral(ZENDREL_APP_BINARY_DIR "/zendrel"), {QStringLiteral("--compress-in-place"), folder});
  ASSERT_TRUE(program.waitForStarted(zendrel_test::kPatienceMs));
  QByteArray log;
  // Every small file replaced (a plain square shrinks to a fraction), while the drawing still runs.
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        log += program.readAllStandardError();
        if (program.state() == QProcess::NotRunning) return true;
        return std::all_of(small.begin(), small.end(),
                           [&](const QString& name) { return QFileInfo(folder + u'/' + name).size() < 2000; });
      },
      zendrel_test::kPatienceMs))
      << log.toStdString();
  ASSERT_EQ(program.state(), QProcess::Running) << log.toStdString();
  ASSERT_EQ(digestOf(big), bigBefore) << "the drawing finished too soon for this test";

  // Two of a kind pending at once are one: the second telling is another signal.
  const auto pid = static_cast<pid_t>(program.processId());
  ASSERT_EQ(::kill(pid, SIGINT), 0);
  ASSERT_EQ(::kill(pid, SIGTERM), 0);
  waitForEnd(program);
  log += program.readAllStandardError();

  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << "the second signal killed the program";
  const bool workLeft = log.contains("quedan trabajos en curso");
  EXPECT_EQ(program.exitCode(), workLeft ? 1 : 0) << log.toStdString();

  // The history holds the ten files that were replaced.
  QFile history(home.filePath(QStringLiteral("data/Zendrel/history.jsonl")));
  ASSERT_TRUE(history.open(QIODevice::ReadOnly)) << log.toStdString();
  qint64 recorded = 0;
  for (const QByteArray& line : history.readAll().split('\n'))
    if (!line.trimmed().isEmpty()) recorded += QJsonDocument::fromJson(line).object().value("n").toInteger();
  EXPECT_EQ(recorded, 10);

  // The Trash keeps a copy of each replaced file. The drawing was never replaced: its copy goes, unless work was
  // still running as the wait ended, which may have been the drawing itself (its copy then stays, whole) or only
  // what its cancelled end set going (withdrawing that very copy, say); the drawing itself is untouched.
  const QString trash = home.filePath(QStringLiteral("data/Trash"));
  QStringList kept = namesIn(trash + QStringLiteral("/files"));
  const bool drawingKept = kept.removeAll(QStringLiteral("drawing.svg")) > 0;
  EXPECT_EQ(kept, small);
  EXPECT_TRUE(!drawingKept || workLeft) << "a copy of a file nothing replaced outlived a quit that waited for all";
  EXPECT_EQ(namesIn(trash + QStringLiteral("/info")).size(), kept.size() + (drawingKept ? 1 : 0));
  if (drawingKept) {
    EXPECT_EQ(digestOf(trash + QStringLiteral("/files/drawing.svg")), bigBefore);
  }
  EXPECT_EQ(digestOf(big), bigBefore);
}

// In place with the Trash copies on, one original cannot be copied (the program's files are capped below its size),
// so the program asks whether to go on without that copy; the user quits instead. Nothing was replaced: none of the
// copies made for the question stays in the Trash, and the quit is a plain one.
TEST(QuitOnSignal, AQuitWhileTheBackupQuestionIsOpenLeavesNoCopyInTheTrash) {
  QTemporaryDir home;
  const QString folder = home.filePath(QStringLiteral("pictures"));
  ASSERT_TRUE(QDir().mkpath(folder));
  for (int i = 0; i < 5; ++i) {
    QImage image(32, 32, QImage::Format_RGB32);
    image.fill(QColor::fromHsv(i * 60, 200, 200));
    ASSERT_TRUE(image.save(folder + QStringLiteral("/small-%1.png").arg(i), "PNG", 100));
  }
  const QString large = folder + QStringLiteral("/large.png");
  writeFile(large, QByteArray(32 * 1024 * 1024, '\0'));
  writeFile(home.filePath(QStringLiteral("config/Zendrel/preferences.json")),
            R"({"zr.pref.general.warnOverwriteOriginals": false})");

  QProcess program;
  program.setProcessEnvironment(programEnvironment(home));
  program.setChildProcessModifier([] { testing::capFileSize(16 * 1024 * 1024); });
  program.start(QStringLiteral(ZENDREL_APP_BINARY_DIR "/zendrel"), {QStringLiteral("--compress-in-place"), folder});
  ASSERT_TRUE(program.waitForStarted(zendrel_test::kPatienceMs));
  QByteArray log;
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        log += program.readAllStandardError();
        return log.contains("backup a Papelera incompleto") || program.state() == QProcess::NotRunning;
      },
      zendrel_test::kPatienceMs))
      << log.toStdString();
  ASSERT_EQ(program.state(), QProcess::Running) << log.toStdString();
  ASSERT_TRUE(log.contains("backup a Papelera incompleto: 1 de 6")) << log.toStdString();
  const QString trash = home.filePath(QStringLiteral("data/Trash"));
  ASSERT_EQ(namesIn(trash + QStringLiteral("/files")).size(), 5) << "the copies made before the question";

  ASSERT_EQ(::kill(static_cast<pid_t>(program.processId()), SIGTERM), 0);
  waitForEnd(program);
  log += program.readAllStandardError();
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << log.toStdString();
  EXPECT_EQ(program.exitCode(), 0) << log.toStdString();
  EXPECT_EQ(namesIn(trash + QStringLiteral("/files")), QStringList()) << "copies of files never replaced";
  EXPECT_EQ(namesIn(trash + QStringLiteral("/info")), QStringList());
  EXPECT_EQ(QFileInfo(large).size(), 32 * 1024 * 1024);
}

// Killed (SIGKILL) while it compresses in place a file whose name is not text, the program leaves nothing in the
// file's folder: the work is staged in $TMPDIR (on another file system when the machine has one, as a tmpfs usually
// is), never beside the file, and the file is as it was.
TEST(QuitOnSignal, AKilledProgramLeavesNothingOfItsWorkBesideTheFile) {
  QTemporaryDir home;
  // The picture and its copy in the Trash are named by their bytes, which the temporary folder cannot remove.
  const struct RemovedByBytes {
    QByteArray path;
    ~RemovedByBytes() { files::removeTree(FilePath(path)); }
  } removed{QFile::encodeName(home.path())};
  const QString elsewhere = testing::otherFileSystemFolder(home.path());
  QTemporaryDir tmpdir(elsewhere.isEmpty() ? home.filePath(QStringLiteral("tmp-XXXXXX"))
                                           : elsewhere + QStringLiteral("/zendrel-test-XXXXXX"));
  ASSERT_TRUE(tmpdir.isValid());
  const QString folder = home.filePath(QStringLiteral("pictures"));
  ASSERT_TRUE(QDir().mkpath(folder));
  const QByteArray picture = QFile::encodeName(folder) + "/drawing\xe9.svg";
  const QByteArray bytes = drawing(300000);
  testing::writeNative(picture, bytes);
  writeFile(home.filePath(QStringLiteral("config/Zendrel/preferences.json")),
            R"({"zr.pref.general.warnOverwriteOriginals": false})");

  QProcess program;
  QProcessEnvironment environment = programEnvironment(home);
  environment.insert(QStringLiteral("TMPDIR"), tmpdir.path());
  program.setProcessEnvironment(environment);
  program.start(QStringLiteral(ZENDREL_APP_BINARY_DIR "/zendrel"), {QStringLiteral("--compress-in-place"), folder});
  ASSERT_TRUE(program.waitForStarted(zendrel_test::kPatienceMs));
  // The engine is at work once the whole file is staged.
  const auto staged = [&] {
    for (const QString& work : QDir(tmpdir.path()).entryList({QStringLiteral("Zendrel-*")}, QDir::Dirs)) {
      if (QFileInfo(tmpdir.path() + u'/' + work + QStringLiteral("/source.svg")).size() == bytes.size()) return true;
    }
    return false;
  };
  QByteArray log;
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        log += program.readAllStandardError();
        return staged() || program.state() == QProcess::NotRunning;
      },
      zendrel_test::kPatienceMs))
      << log.toStdString();
  ASSERT_EQ(program.state(), QProcess::Running) << log.toStdString();
  ASSERT_EQ(::kill(static_cast<pid_t>(program.processId()), SIGKILL), 0);
  waitForEnd(program);

  EXPECT_EQ(testing::nativeEntries(QFile::encodeName(folder)), QList<QByteArray>{"drawing\xe9.svg"});
  EXPECT_EQ(testing::readNative(picture), bytes);
}

}  // namespace
}  // namespace zendrel::app
