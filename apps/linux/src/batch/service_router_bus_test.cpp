// The Services interface of the real program, called with gdbus on a session bus of the test's own: a copy, an
// in-place replacement with its original left in the Trash, a request with nothing usable in it, and a name that is
// not valid UTF-8.

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <memory>

#include "fakes/batch_kit.h"
#include "fakes/private_bus.h"
#include "fakes/temp_tree.h"
#include "platform/files/native_path.h"
#include "test_support/sync_points.h"

namespace {

using zendrel::app::testing::readFile;
using zendrel::app::testing::waitUntil;

namespace files = zendrel::app::files;

// Each test gets a bus, a home folder and a running program of its own. SetUp() ends only once the
// program owns its bus name, so a test body can call it straight away.
class ServicesOverTheBus : public ::testing::Test {
 protected:
  void SetUp() override {
    m_program = QStringLiteral(ZENDREL_APP_BINARY_DIR) + QStringLiteral("/zendrel");
    m_gdbus = QStandardPaths::findExecutable(QStringLiteral("gdbus"));
    // A skip leaves SetUp() before the bus and the program exist, yet TearDown() still runs; it
    // copes because m_app is then not running and m_bus is null.
    if (!QFileInfo(m_program).isExecutable() || m_gdbus.isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty())
      GTEST_SKIP() << "needs the built program, gdbus and dbus-daemon";

    m_bus = std::make_unique<zendrel::app::testing::PrivateBus>();
    m_address = m_bus->address();
    ASSERT_FALSE(m_address.isEmpty());

    QDir().mkpath(path(QStringLiteral("config/Zendrel")));
    QDir().mkpath(path(QStringLiteral("data")));
    QDir().mkpath(path(QStringLiteral("images")));
    QFile preferences(path(QStringLiteral("config/Zendrel/preferences.json")));
    ASSERT_TRUE(preferences.open(QIODevice::WriteOnly));
    // Written and closed before the program starts, so that the setting is already on disk at its
    // first look.
    preferences.write(R"({"zr.pref.general.warnOverwriteOriginals": false})");
    preferences.close();

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_address);
    // HOME and the XDG folders all lie inside the temporary folder, so the tests find the history
    // and the Trash under data/ and the user's own stay untouched.
    environment.insert(QStringLiteral("HOME"), m_dir.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), path(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), path(QStringLiteral("data")));
    // With the offscreen platform and the software renderer the window needs neither a display nor
    // a GPU.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    // Keeps Qt's messages on stderr even though no terminal is attached; the merged channels then
    // bring them to log().
    environment.insert(QStringLiteral("QT_FORCE_STDERR_LOGGING"), QStringLiteral("1"));
    // The program's info lines are off unless asked for; this test reads the router's.
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("org.zendrel.*=true"));
    m_app.setProcessEnvironment(environment);
    m_app.setProcessChannelMode(QProcess::MergedChannels);
    m_app.start(m_program, {});
    ASSERT_TRUE(m_app.waitForStarted(zendrel_test::kPatienceMs));

    QDBusConnection probe = QDBusConnection::connectToBus(m_address, QStringLiteral("zendrel-services-probe"));
    ASSERT_TRUE(probe.isConnected());
    // waitForStarted() only tells that the process exists. A call made before the name is
    // registered would find nobody at the destination, so the name is waited for as well.
    ASSERT_TRUE(waitUntil([&] {
      return probe.interface()->isServiceRegistered(QStringLiteral("org.zendrel.Zendrel"));
    })) << m_app.readAll().toStdString();
    QDBusConnection::disconnectFromBus(QStringLiteral("zendrel-services-probe"));
  }

  void TearDown() override {
    // SIGTERM comes first, and SIGKILL only when the program outlasts the wait; the second wait
    // lets QProcess collect a killed process.
    if (m_app.state() != QProcess::NotRunning) {
      m_app.terminate();
      if (!m_app.waitForFinished(zendrel_test::kPatienceMs)) m_app.kill();
      m_app.waitForFinished(zendrel_test::kPatienceMs);
    }
    // The bus goes last, so the program still has its connection while it shuts down.
    m_bus.reset();
  }

  QString path(const QString& relative) const { return m_dir.filePath(relative); }

  // An uncompressed PNG, which the engine always makes smaller.
  QString image(const QString& name) const {
    // The size keeps the colour ramps below within a byte: red ends at 39 * 6 = 234 and green at
    // 29 * 8 = 232.
    QImage picture(40, 30, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, qRgb(x * 6, y * 8, 120));
    const QString file = path(QStringLiteral("images/") + name);
    EXPECT_TRUE(picture.save(file, "PNG", 100));
    return file;
  }

  struct Call {
    int status;
    QString output;
  };
  // Writes the paths as the text of a GVariant string array, such as ['/t/a.png','/t/b.png'].
  // Nothing is escaped, so a path must hold no single quote or backslash.
  Call call(const QString& method, const QStringList& paths) {
    QStringList quoted;
    for (const QString& p : paths) quoted << QLatin1Char('\'') + p + QLatin1Char('\'');
    QProcess gdbus;
    gdbus.setProcessChannelMode(QProcess::MergedChannels);
    gdbus.start(m_gdbus, {QStringLiteral("call"), QStringLiteral("--address"), m_address, QStringLiteral("--dest"),
                          QStringLiteral("org.zendrel.Zendrel"), QStringLiteral("--object-path"),
                          QStringLiteral("/ZendrelDozidu"), QStringLiteral("--method"),
                          QStringLiteral("org.zendrel.Zendrel.Services.") + method,
                          QLatin1Char('[') + quoted.join(QLatin1Char(',')) + QLatin1Char(']')});
    // Blocks the test's thread, which is fine because the program answers from a process of its
    // own.
    gdbus.waitForFinished(zendrel_test::kPatienceMs);
    // A crashed gdbus gives -1, so it cannot pass for success; an error reply from the program
    // shows as a non-zero exit code with its text in the output.
    return {gdbus.exitStatus() == QProcess::NormalExit ? gdbus.exitCode() : -1, QString::fromUtf8(gdbus.readAll())};
  }

  // readAll() hands out each byte only once, so the pieces are gathered in m_log and every call
  // returns the whole log so far.
  QByteArray log() {
    m_log += m_app.readAll();
    return m_log;
  }

 private:
  // Declared first and so destroyed last: the folder is removed after the process and bus objects
  // are gone.
  QTemporaryDir m_dir;
  QString m_program;
  QString m_gdbus;
  std::unique_ptr<zendrel::app::testing::PrivateBus> m_bus;
  QString m_address;
  QProcess m_app;
  QByteArray m_log;
};

TEST_F(ServicesOverTheBus, CompressAndCompressInPlaceReachTheBatch) {
  const QString a = image(QStringLiteral("a.png"));
  const Call copy = call(QStringLiteral("Compress"), {a});
  ASSERT_EQ(copy.status, 0) << copy.output.toStdString();
  const QString copyPath = path(QStringLiteral("images/a-min.png"));
  const QString history = path(QStringLiteral("data/Zendrel/history.jsonl"));
  // The file exists a moment before its line is in it.
  ASSERT_TRUE(waitUntil([&] { return readFile(history).count('\n') == 1; })) << log().toStdString();
  EXPECT_LT(QFileInfo(copyPath).size(), QFileInfo(a).size());
  // The wording must match the router's own message. It also shows that the batch went straight to
  // a registered model, since a parked one logs a different line.
  EXPECT_TRUE(log().contains("router: entrega 1 URL(s) al modelo")) << log().toStdString();

  const QString b = image(QStringLiteral("b.png"));
  // Read before the call, because the call replaces this very file; these bytes are later compared
  // with what lies in the Trash.
  const QByteArray original = readFile(b);
  const Call inPlace = call(QStringLiteral("CompressInPlace"), {b});
  ASSERT_EQ(inPlace.status, 0) << inPlace.output.toStdString();
  // The history grows over the whole test: the copy above left one line, so the second line marks
  // the end of this request.
  ASSERT_TRUE(waitUntil([&] { return readFile(history).count('\n') == 2; })) << log().toStdString();
  EXPECT_LT(QFileInfo(b).size(), original.size());
  // An in-place request must leave no copy beside the file, unlike the first call, which made
  // a-min.png.
  EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("images/b-min.png"))));
  EXPECT_EQ(readFile(path(QStringLiteral("data/Trash/files/b.png"))), original);

  // This file is never created, so the request expands to nothing and must come back as an error
  // rather than a silent success.
  const Call nothing = call(QStringLiteral("Compress"), {path(QStringLiteral("images/notes.txt"))});
  EXPECT_NE(nothing.status, 0);
  EXPECT_TRUE(nothing.output.contains(QStringLiteral("No images found to compress."))) << nothing.output.toStdString();
}

// A file whose name is not valid UTF-8 reaches the engine from the bus (as a file URI, which a D-Bus string can
// carry) and its copy is written beside it by the name's bytes.
TEST_F(ServicesOverTheBus, ANameThatIsNotValidUtf8IsCompressedByItsBytes) {
  const QByteArray folder = QFile::encodeName(path(QStringLiteral("images")));
  const QByteArray latin1 = folder + "/caf\xe9.png";
  // Qt cannot write to this name, so the picture is saved under a plain one and renamed by its
  // bytes.
  ASSERT_EQ(::rename(QFile::encodeName(image(QStringLiteral("plain.png"))).constData(), latin1.constData()), 0);
  // The encoded URL is pure ASCII, with the byte 0xE9 written as %E9, so reading it as Latin-1
  // loses nothing.
  const QString uri = QString::fromLatin1(files::fileUrlOfNative(latin1).toEncoded());
  const Call copy = call(QStringLiteral("Compress"), {uri});
  ASSERT_EQ(copy.status, 0) << copy.output.toStdString();
  const QByteArray written = folder + "/caf\xe9-min.png";
  struct stat source {};
  struct stat output {};
  // The stat() that ends the wait also fills `output`, whose size is compared below.
  ASSERT_TRUE(waitUntil([&] { return ::stat(written.constData(), &output) == 0; })) << log().toStdString();
  ASSERT_EQ(::stat(latin1.constData(), &source), 0);
  EXPECT_LT(output.st_size, source.st_size);
  ::unlink(written.constData());
  ::unlink(latin1.constData());
}

}  // namespace
