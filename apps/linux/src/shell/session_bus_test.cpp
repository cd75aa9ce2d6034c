// One running instance per session, tried on a private session bus (the shell_dbus test runs this executable under
// dbus-run-session with ZENDREL_TEST_SESSION_BUS=1; elsewhere these tests skip, so they never touch a desktop's own
// bus). The second instances are the real program.

#include <QDBusConnection>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/dbus/session_instance.h"
#include "platform/files/native_path.h"
#include "test_support/sync_points.h"

namespace zendrel::app {
namespace {

using dbus::ServicesObject;
using dbus::SessionInstance;

class SessionBus : public ::testing::Test {
 protected:
  void SetUp() override {
    if (qEnvironmentVariable("ZENDREL_TEST_SESSION_BUS") != QLatin1String("1")) {
      GTEST_SKIP() << "runs on a private session bus only (ctest -R shell_dbus)";
    }
    ASSERT_TRUE(QDBusConnection::sessionBus().isConnected());
  }

  struct Run {
    int exitCode = -1;
    QString standardError;
  };

  // Runs the program and keeps this process's event loop turning, so an instance living here can answer it.
  static Run runProgram(const QStringList& arguments, const QString& folder = QString(),
                        const QString& busAddress = QString()) {
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    if (!busAddress.isEmpty()) environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress);
    program.setProcessEnvironment(environment);
    if (!folder.isEmpty()) program.setWorkingDirectory(folder);
    program.start(QStringLiteral(ZENDREL_APP_BINARY_DIR "/zendrel"), arguments);
    EXPECT_TRUE(program.waitForStarted(zendrel_test::kPatienceMs));
    EXPECT_TRUE(QTest::qWaitFor([&] { return program.state() == QProcess::NotRunning; }, zendrel_test::kPatienceMs));
    if (program.state() != QProcess::NotRunning) {
      program.kill();
      program.waitForFinished(zendrel_test::kPatienceMs);
    }
    return Run{program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
               QString::fromUtf8(program.readAllStandardError())};
  }
};

// Files the program is given must be there: a path that names nothing is a usage error.
void touch(const QTemporaryDir& folder, const QByteArray& relative) {
  const QByteArray path = QFile::encodeName(folder.path()) + '/' + relative;
  QDir().mkpath(QFile::decodeName(path.left(path.lastIndexOf('/'))));
  const int fd = ::open(path.constData(), O_WRONLY | O_CREAT, 0644);
  ASSERT_GE(fd, 0) << path.constData();
  ::close(fd);
}

// An instance of the program's bus objects living in this test, recording what reaches it.
struct RecordingInstance {
  SessionInstance instance;
  int activations = 0;
  std::vector<QList<app::FilePath>> opened;
  std::vector<std::pair<QList<app::FilePath>, bool>> compressed;

  RecordingInstance() {
    instance.application().onActivate = [this] { ++activations; };
    instance.application().onOpen = [this](const app::files::LocalFiles& files) -> std::optional<dbus::BusError> {
      opened.push_back(files.paths);
      return std::nullopt;
    };
    instance.services().handler = [this](const app::files::LocalFiles& files, bool inPlace,
                                         const ServicesObject::Reply& reply) {
      bool any = false;
      for (const app::FilePath& file : files.paths) any = any || file.bytes().endsWith(".png");
      if (!any) {
        reply(dbus::BusError{QStringLiteral("org.zendrel.Zendrel.Error.NoImages"),
                             QStringLiteral("No images found to compress.")});
        return;
      }
      compressed.emplace_back(files.paths, inPlace);
      reply(std::nullopt);
    };
  }
};

TEST_F(SessionBus, ASecondProgramHandsItsFilesToTheRunningInstanceAndExitsZero) {
  RecordingInstance running;
  ASSERT_EQ(running.instance.claim(), SessionInstance::Claim::Owned);
  QTemporaryDir folder;
  touch(folder, "d.png");
  touch(folder, "sub/e f.jpg");

  const Run open = runProgram({QStringLiteral("d.png"), QStringLiteral("sub/e f.jpg")}, folder.path());
  EXPECT_EQ(open.exitCode, 0) << open.standardError.toStdString();
  ASSERT_EQ(running.opened.size(), 1u);
  EXPECT_EQ(running.opened[0],
            QList<app::FilePath>({app::FilePath::fromText(folder.filePath(QStringLiteral("d.png"))),
                                  app::FilePath::fromText(folder.filePath(QStringLiteral("sub/e f.jpg")))}));

  const Run activate = runProgram({});
  EXPECT_EQ(activate.exitCode, 0);
  EXPECT_EQ(running.activations, 1);
}

TEST_F(SessionBus, FileManagerActionsReachTheServiceAndItsRefusalBecomesExitStatusOne) {
  RecordingInstance running;
  ASSERT_EQ(running.instance.claim(), SessionInstance::Claim::Owned);
  QTemporaryDir folder;
  touch(folder, "a.png");
  touch(folder, "notes.txt");

  const Run inPlace = runProgram({QStringLiteral("--compress-in-place"), QStringLiteral("a.png")}, folder.path());
  EXPECT_EQ(inPlace.exitCode, 0) << inPlace.standardError.toStdString();
  ASSERT_EQ(running.compressed.size(), 1u);
  EXPECT_EQ(running.compressed[0].first,
            QList<app::FilePath>({app::FilePath::fromText(folder.filePath(QStringLiteral("a.png")))}));
  EXPECT_TRUE(running.compressed[0].second);

  const Run refused = runProgram({QStringLiteral("--compress"), QStringLiteral("notes.txt")}, folder.path());
  EXPECT_EQ(refused.exitCode, 1);
  // The answer's text is the last line (Qt may warn about the environment before it).
  EXPECT_EQ(refused.standardError.trimmed().split(QLatin1Char('\n')).constLast().toStdString(),
            "No images found to compress.");
  EXPECT_EQ(running.compressed.size(), 1u);

  // A path that names nothing is a usage error: nothing is asked of the instance.
  const Run missing = runProgram({QStringLiteral("--compress"), QStringLiteral("missing.png")}, folder.path());
  EXPECT_EQ(missing.exitCode, 2);
  EXPECT_EQ(missing.standardError.trimmed().split(QLatin1Char('\n')).constLast(),
            QStringLiteral("zendrel: No such file or folder: ") + folder.filePath(QStringLiteral("missing.png")));
  EXPECT_EQ(running.compressed.size(), 1u);
  EXPECT_TRUE(running.opened.empty());
}

// A file URI on the command line gives its path's bytes ("%E9" is the byte, not U+FFFD, whose bytes would name the
// twin beside it); an argument that names no local file stops the program before it asks anything of anyone.
TEST_F(SessionBus, FileUrisKeepTheirBytesAndAnArgumentThatIsNoLocalFileIsRefused) {
  RecordingInstance running;
  ASSERT_EQ(running.instance.claim(), SessionInstance::Claim::Owned);
  QTemporaryDir folder;
  touch(folder, "caf\xe9.png");
  touch(folder, "a.png");
  const QString uri = QStringLiteral("file://") +
                      QString::fromLatin1(QFile::encodeName(folder.path()).toPercentEncoding("/")) +
                      QStringLiteral("/caf%E9.png");

  const Run named = runProgram({QStringLiteral("--compress"), uri}, folder.path());
  EXPECT_EQ(named.exitCode, 0) << named.standardError.toStdString();
  ASSERT_EQ(running.compressed.size(), 1u);
  ASSERT_EQ(running.compressed[0].first.size(), 1);
  EXPECT_EQ(running.compressed[0].first[0], app::FilePath(QFile::encodeName(folder.path()) + "/caf\xe9.png"));

  const Run refused =
      runProgram({QStringLiteral("--compress"), QStringLiteral("a.png"), QStringLiteral("https://example.org/b.png")},
                 folder.path());
  EXPECT_EQ(refused.exitCode, 2);
  EXPECT_EQ(refused.standardError.trimmed().split(QLatin1Char('\n')).constLast().toStdString(),
            "zendrel: Not a file on this computer: https://example.org/b.png");
  EXPECT_EQ(running.compressed.size(), 1u) << "a refused request reached the instance";
}

TEST_F(SessionBus, CompressWithNoInstanceRunningStartsOneThatAnswersItself) {
  // Nothing here owns the name: the program becomes the instance, finds nothing usable and says so.
  QTemporaryDir folder;
  touch(folder, "notes.txt");
  const Run refused = runProgram({QStringLiteral("--compress"), QStringLiteral("notes.txt")}, folder.path());
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_TRUE(refused.standardError.contains(QLatin1String("No images found to compress.")))
      << refused.standardError.toStdString();
}

TEST_F(SessionBus, WithoutABusTheProgramAnswersItsOwnRequest) {
  // Even while an instance runs on the session bus, a program that cannot reach that bus works alone.
  RecordingInstance running;
  ASSERT_EQ(running.instance.claim(), SessionInstance::Claim::Owned);
  QTemporaryDir folder;
  touch(folder, "notes.txt");
  const Run alone = runProgram({QStringLiteral("--compress"), QStringLiteral("notes.txt")}, folder.path(),
                               QStringLiteral("unix:path=") + folder.filePath(QStringLiteral("no-bus")));
  EXPECT_EQ(alone.exitCode, 1);
  EXPECT_TRUE(alone.standardError.contains(QLatin1String("No images found to compress.")))
      << alone.standardError.toStdString();
  EXPECT_TRUE(running.compressed.empty());
}

TEST_F(SessionBus, ARelaunchGivesTheNameUpForTheNewInstance) {
  SessionInstance first;
  ASSERT_EQ(first.claim(), SessionInstance::Claim::Owned);
  SessionInstance rival(QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("rival")));
  EXPECT_TRUE(rival.nameTakenByOther());
  EXPECT_EQ(rival.claim(), SessionInstance::Claim::Taken);

  first.releaseName();
  EXPECT_FALSE(first.ownsName());
  EXPECT_EQ(rival.claim(), SessionInstance::Claim::Owned);
  // The old instance cannot take it back from the new one (a failed relaunch finds it free again).
  EXPECT_FALSE(first.reclaimName());
}

}  // namespace
}  // namespace zendrel::app
