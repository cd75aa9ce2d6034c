// The real program on SIGTERM, SIGINT and SIGHUP: each takes the Quit path (the event loop ends, running work is
// cancelled and waited for) and the program exits normally with status 0, instead of being killed mid-write.
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>

namespace zendrel::app {
namespace {

TEST(QuitOnSignal, TerminationSignalsEndTheProgramAsQuitDoes) {
  for (const int signalNumber : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(signalNumber);
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
    // No session bus: the program runs on its own and never meets a desktop's instance.
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                       QStringLiteral("unix:path=") + home.filePath("no-bus"));
    // A log line of the launch tells when the program is up (its handlers are in place before the launch).
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("org.zendrel.*=true"));
    environment.insert(QStringLiteral("QT_FORCE_STDERR_LOGGING"), QStringLiteral("1"));
    environment.insert(QStringLiteral("QT_MESSAGE_PATTERN"), QStringLiteral("%{category}: %{message}"));

    QProcess program;
    program.setProcessEnvironment(environment);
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
    EXPECT_TRUE(program.waitForFinished(20000));
    if (program.state() != QProcess::NotRunning) {
      program.kill();
      program.waitForFinished();
    }
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << "the signal killed the program";
    EXPECT_EQ(program.exitCode(), 0) << (log + program.readAllStandardError()).toStdString();
  }
}

}  // namespace
}  // namespace zendrel::app
