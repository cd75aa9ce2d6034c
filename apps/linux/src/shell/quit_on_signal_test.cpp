// The real program on SIGTERM, SIGINT and SIGHUP: each takes the Quit path (the event loop ends, running work is
// cancelled and waited for) and the program exits normally with status 0, instead of being killed mid-write; also
// while `zendrel --compress-in-place FOLDER` still walks its folder, before any window exists.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>

namespace zendrel::app {
namespace {

// The program's environment in the home `home`, in English, without a session bus (the program runs on its own and
// never meets a desktop's instance), logging every line of ours to standard error as "category: text".
QProcessEnvironment programEnvironment(const QTemporaryDir& home) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
  environment.remove(QStringLiteral("LANGUAGE"));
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

// Waits until the program ends, killing it when it does not end within 20 s.
void waitForEnd(QProcess& program) {
  EXPECT_TRUE(program.waitForFinished(20000)) << "the program did not end";
  if (program.state() != QProcess::NotRunning) {
    program.kill();
    program.waitForFinished();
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
    ASSERT_TRUE(program.waitForStarted(5000));
    QByteArray log;
    const bool up = QTest::qWaitFor(
        [&] {
          log += program.readAllStandardError();
          return log.contains("org.zendrel.Zendrel.updates:") || program.state() == QProcess::NotRunning;
        },
        30000);
    ASSERT_TRUE(up && program.state() == QProcess::Running) << log.toStdString();

    ASSERT_EQ(::kill(static_cast<pid_t>(program.processId()), signalNumber), 0);
    waitForEnd(program);
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << "the signal killed the program";
    EXPECT_EQ(program.exitCode(), 0) << (log + program.readAllStandardError()).toStdString();
  }
}

// Whether the process has its own handler for `signalNumber` in place (the "SigCgt" mask of its status).
bool catches(qint64 pid, int signalNumber) {
  QFile status(QStringLiteral("/proc/%1/status").arg(pid));
  if (!status.open(QIODevice::ReadOnly)) return false;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (!line.startsWith("SigCgt:")) continue;
    bool ok = false;
    const qulonglong mask = line.mid(7).trimmed().toULongLong(&ok, 16);
    return ok && (mask & (1ULL << (signalNumber - 1))) != 0;
  }
  return false;
}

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
  {
    QFile file(image);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(pixels);
  }

  QProcess program;
  program.setProcessEnvironment(programEnvironment(home));
  program.start(QStringLiteral(ZENDREL_APP_BINARY_DIR "/zendrel"), {QStringLiteral("--compress-in-place"), folder});
  ASSERT_TRUE(program.waitForStarted(5000));
  const qint64 pid = program.processId();
  const bool ready =
      QTest::qWaitFor([&] { return catches(pid, SIGTERM) || program.state() == QProcess::NotRunning; }, 30000);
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

}  // namespace
}  // namespace zendrel::app
