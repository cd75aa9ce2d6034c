// A file's name is its bytes at every entry of the assembled program: the desktop's actions, Open and the compression
// service on the bus, a drop, the command line of a second program, the open panel. Each is tried with "caf\xE9.png" (a
// name that is not valid UTF-8) beside its twin "caf\uFFFD.png" (another picture, whose name reads the same as text):
// the program acts on the file named and never on the twin, and an entry that names no local file makes the request
// fail, acting on nothing. Folders are names too ("caf\xE9/a.png" beside "caf\uFFFD/a.png"; an output folder and a
// watched folder whose names are not text), a byte string names its bytes, and ".." is read as the kernel reads it.

#include <QBuffer>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QJsonObject>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <iterator>

#include "fakes/private_bus.h"
#include "harness/assembled_app.h"
#include "platform/bookmarks/bookmark_codec.h"
#include "platform/files/file_ops.h"
#include "platform/files/file_path.h"
#include "platform/files/native_path.h"
#include "shell/app_services.h"
#include "shell/zendrel_app.h"
#include "test_support/sync_points.h"
#include "watch/watch_folder_manager.h"
#include "watch/watch_folder_store.h"

namespace zendrel::app::testing {
namespace {

QString joined(const QStringList& lines) { return lines.join(QLatin1Char('\n')); }

QByteArray readNative(const QByteArray& path) {
  std::ifstream file(path.constData(), std::ios::binary);
  return file ? QByteArray::fromStdString(std::string(std::istreambuf_iterator<char>(file), {})) : QByteArray();
}

bool existsNative(const QByteArray& path) { return ::access(path.constData(), F_OK) == 0; }

// An uncompressed PNG, which the engine always makes smaller, written at `path` by its bytes.
void writePicture(const QByteArray& path, int shade) {
  QImage picture(48, 32, QImage::Format_RGB32);
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, qRgb(x * 5, y * 7, shade));
  QByteArray png;
  QBuffer buffer(&png);
  ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
  ASSERT_TRUE(picture.save(&buffer, "PNG", 100));
  std::ofstream file(path.constData(), std::ios::binary);
  file.write(png.constData(), png.size());
  ASSERT_TRUE(file.good());
}

// Removes a tree by its bytes (the temporary home cannot name what is not text).
void removeNative(const QByteArray& path) { files::removeTree(FilePath(path)); }

// Pictures of their own in a folder of the home: "caf\xE9.png", its twin "caf\uFFFD.png", "café.png" (the text name
// a raw "é" in a URI stands for) and "ok.png", each an uncompressed PNG the engine always makes smaller. The names
// that are not text are removed by their bytes at the end (the temporary home cannot spell them), with whatever the
// program wrote for them.
struct Pictures {
  explicit Pictures(const QString& where) : folder(QFile::encodeName(where)) {
    int shade = 0;
    for (const QByteArray& path : {latin1(), twin(), utf8(), ok()}) {
      QImage picture(48, 32, QImage::Format_RGB32);
      shade += 50;
      for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, qRgb(x * 5, y * 7, shade));
      const QString written = QFile::decodeName(folder) + QStringLiteral("/written.png");
      EXPECT_TRUE(picture.save(written, "PNG", 100));
      EXPECT_EQ(::rename(QFile::encodeName(written).constData(), path.constData()), 0);
    }
  }
  ~Pictures() {
    for (const QByteArray& path : {latin1(), minOf(latin1())}) ::unlink(path.constData());
  }

  QByteArray latin1() const { return folder + "/caf\xe9.png"; }
  QByteArray twin() const { return folder + "/caf\xef\xbf\xbd.png"; }
  QByteArray utf8() const { return folder + "/caf\xc3\xa9.png"; }
  QByteArray ok() const { return folder + "/ok.png"; }
  static QByteArray minOf(const QByteArray& path) { return path.left(path.size() - 4) + "-min.png"; }
  static QString uri(const QByteArray& path) { return files::fileUrlOfNative(path).toString(QUrl::FullyEncoded); }

  QByteArray folder;
};

QDBusMessage applicationCall(const QString& method) {
  return QDBusMessage::createMethodCall(QStringLiteral("org.zendrel.Zendrel"), QStringLiteral("/org/zendrel/Zendrel"),
                                        QStringLiteral("org.freedesktop.Application"), method);
}

QDBusMessage actionCall(const QString& action, const QStringList& files) {
  return applicationCall(QStringLiteral("ActivateAction")) << action << QVariantList{QVariant(files)} << QVariantMap{};
}

QDBusMessage actionCallWith(const QString& action, const QVariantList& parameters) {
  return applicationCall(QStringLiteral("ActivateAction")) << action << parameters << QVariantMap{};
}

QDBusMessage openCall(const QStringList& uris) {
  return applicationCall(QStringLiteral("Open")) << uris << QVariantMap{};
}

QDBusMessage compressCall(const QStringList& entries) {
  return QDBusMessage::createMethodCall(QStringLiteral("org.zendrel.Zendrel"), QStringLiteral("/ZendrelDozidu"),
                                        QStringLiteral("org.zendrel.Zendrel.Services"), QStringLiteral("Compress"))
         << entries;
}

class AssembledNames : public ::testing::Test {
 protected:
  void SetUp() override {
    if (m_bus.address().isEmpty()) GTEST_SKIP() << "needs dbus-daemon";
    AssembledOptions options;
    options.busAddress = m_bus.address();
    options.preferences.insert(QStringLiteral("zr.pref.general.warnOverwriteOriginals"), false);
    m_program = std::make_unique<AssembledApp>(options);
    ASSERT_TRUE(m_program->started()) << joined(m_program->warnings()).toStdString();
    m_caller = QDBusConnection::connectToBus(m_bus.address(), QStringLiteral("names-caller"));
    ASSERT_TRUE(m_caller.isConnected());
  }

  void TearDown() override {
    if (m_program) {
      EXPECT_EQ(m_program->warnings(), QStringList()) << joined(m_program->warnings()).toStdString();
    }
    m_program.reset();
    QDBusConnection::disconnectFromBus(QStringLiteral("names-caller"));
  }

  // The call's answer: nullopt for success, else the error's name and message.
  std::optional<std::pair<QString, QString>> send(const QDBusMessage& message) {
    const QDBusPendingCall answer = m_caller.asyncCall(message);
    EXPECT_TRUE(QTest::qWaitFor([&] { return answer.isFinished(); }, zendrel_test::kPatienceMs));
    if (!answer.isError()) return std::nullopt;
    return std::pair{answer.error().name(), answer.error().message()};
  }

  Pictures pictures(const QString& name) { return Pictures(m_program->home().folder(name)); }

  // A second program on the bus, `program` with `arguments` (the real zendrel, or a shell that starts it), run to its
  // end and ended well. This process's event loop turns meanwhile: the program it asks lives here.
  void runSecondProgram(const QString& program, const QStringList& arguments) {
    QProcess second;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_bus.address());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    second.setProcessEnvironment(environment);
    second.start(program, arguments);
    EXPECT_TRUE(QTest::qWaitFor([&] { return second.state() == QProcess::NotRunning; }, zendrel_test::kPatienceMs));
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();
  }

  PrivateBus m_bus;
  std::unique_ptr<AssembledApp> m_program;
  QDBusConnection m_caller{QString()};
};

// The issue's own case: an in-place action on "caf%E9.png" and "ok.png", with the twin beside them. Both named files
// are replaced; the twin, which nobody named, is left as it was and never goes to the Trash.
TEST_F(AssembledNames, AnInPlaceDesktopActionReplacesTheFileNamedAndNeverItsTwin) {
  const Pictures named = pictures(QStringLiteral("in place"));
  const QByteArray latin1Before = readNative(named.latin1());
  const QByteArray twinBefore = readNative(named.twin());
  const QByteArray okBefore = readNative(named.ok());
  const QByteArray trash = QFile::encodeName(m_program->home().dataHome()) + "/Trash";
  struct RemovedAtEnd {
    QByteArray trash;
    ~RemovedAtEnd() {
      ::unlink((trash + "/files/caf\xe9.png").constData());
      ::unlink((trash + "/info/caf\xe9.png.trashinfo").constData());
    }
  } removed{trash};

  const auto error =
      send(actionCall(QStringLiteral("compress-in-place"), {Pictures::uri(named.latin1()), Pictures::uri(named.ok())}));
  ASSERT_FALSE(error.has_value()) << error->second.toStdString();
  EXPECT_TRUE(QTest::qWaitFor(
      [&] {
        return readNative(named.latin1()).size() < latin1Before.size() &&
               readNative(named.ok()).size() < okBefore.size();
      },
      zendrel_test::kPatienceMs))
      << "the file named was not replaced";
  ASSERT_TRUE(m_program->waitForFinishedRow());
  ASSERT_TRUE(m_program->waitForQuiet());  // whatever else the request started has run too
  EXPECT_EQ(readNative(named.twin()), twinBefore) << "the twin nobody named was replaced";
  EXPECT_EQ(readNative(trash + "/files/caf\xe9.png"), latin1Before);
  EXPECT_FALSE(existsNative(trash + "/files/caf\xef\xbf\xbd.png"));
}

// Every road in from outside, each in a folder of its own with the twin beside the file: the copy is written for the
// file named, by its bytes, and for no other.
TEST_F(AssembledNames, EveryEntryActsOnTheFileNamedByItsBytes) {
  struct Case {
    const char* name;
    std::function<void(const Pictures&)> send;
    std::function<QByteArray(const Pictures&)> named;
  };
  const auto latin1 = [](const Pictures& p) { return p.latin1(); };
  const auto byBus = [this](QDBusMessage message) {
    const auto error = send(message);
    EXPECT_FALSE(error.has_value()) << error->second.toStdString();
  };
  const std::vector<Case> cases = {
      {"the desktop's action", [&](const Pictures& p) { byBus(actionCall("compress", {Pictures::uri(p.latin1())})); },
       latin1},
      {"Open", [&](const Pictures& p) { byBus(openCall({Pictures::uri(p.latin1())})); }, latin1},
      {"the compression service", [&](const Pictures& p) { byBus(compressCall({Pictures::uri(p.latin1())})); }, latin1},
      // Unescaped in a URI, "é" stands for its UTF-8 bytes: "café.png", neither "caf\xE9.png" nor the twin.
      {"the compression service, an unescaped character",
       [&](const Pictures& p) {
         byBus(compressCall(
             {QStringLiteral("file://") + QFile::decodeName(p.folder) + QStringLiteral("/caf\u00e9.png")}));
       },
       [](const Pictures& p) { return p.utf8(); }},
      {"a drop",
       [&](const Pictures& p) {
         AssembledApp::dropFiles(m_program->mainWindow(), {files::fileUrlOfNative(p.latin1())});
       },
       latin1},
      {"the command line of a second program",
       [&](const Pictures& p) {
         // A QString argument cannot hold the byte 0xE9: the shell writes it.
         runSecondProgram(
             QStringLiteral("/bin/sh"),
             {QStringLiteral("-c"), QStringLiteral("exec \"$0\" --compress \"$1/caf$(printf '\\351').png\""),
              QStringLiteral(ZENDREL_APP_BINARY_DIR "/zendrel"), QFile::decodeName(p.folder)});
       },
       latin1},
  };
  int folder = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Pictures named = pictures(QStringLiteral("entry %1").arg(++folder));
    c.send(named);
    const QByteArray copy = Pictures::minOf(c.named(named));
    EXPECT_TRUE(QTest::qWaitFor([&] { return existsNative(copy); }, zendrel_test::kPatienceMs))
        << "the file named was not compressed";
    ASSERT_TRUE(m_program->waitForFinishedRow());
    ASSERT_TRUE(m_program->waitForQuiet());  // whatever else the request started has run too
    for (const QByteArray& other : {named.latin1(), named.twin(), named.utf8()}) {
      if (other != c.named(named)) {
        EXPECT_FALSE(existsNative(Pictures::minOf(other)))
            << "a file nobody named was compressed: " << other.toPercentEncoding("/").toStdString();
      }
    }
  }
}

// A request naming anything no local file can be fails with the entries in its error, and nothing of it runs: not
// even the file of the same path here that "file://server/..." would have been taken for.
TEST_F(AssembledNames, ARequestNamingNoLocalFileFailsAndActsOnNothing) {
  const Pictures named = pictures(QStringLiteral("refused"));
  const QString remote = QStringLiteral("file://server") + QFile::decodeName(named.ok());
  const QString escapedSlash =
      QStringLiteral("file://") + QFile::decodeName(named.folder) + QStringLiteral("%2Fok.png");
  struct Case {
    const char* name;
    QDBusMessage message;
    QString refused;
  };
  const Case cases[] = {
      {"the compression service", compressCall({Pictures::uri(named.latin1()), remote}), remote},
      {"the desktop's action",
       actionCall(QStringLiteral("compress-in-place"),
                  {Pictures::uri(named.latin1()), QStringLiteral("https://example.org/a.png")}),
       QStringLiteral("https://example.org/a.png")},
      {"Open", openCall({Pictures::uri(named.latin1()), escapedSlash}), escapedSlash},
  };
  const QByteArray latin1Before = readNative(named.latin1());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto error = send(c.message);
    ASSERT_TRUE(error.has_value()) << "the request was taken";
    EXPECT_EQ(error->first, QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs"));
    EXPECT_EQ(error->second, QStringLiteral("Not a file on this computer: ") + c.refused);
  }
  AssembledApp::dropFiles(m_program->mainWindow(),
                          {files::fileUrlOfNative(named.latin1()), QUrl(remote, QUrl::StrictMode)});
  // Whatever the drop started (the walk of what was dropped, a batch) has run its course.
  ASSERT_TRUE(m_program->waitForQuiet());
  EXPECT_FALSE(existsNative(Pictures::minOf(named.ok())));
  EXPECT_FALSE(existsNative(Pictures::minOf(named.latin1())));
  EXPECT_EQ(readNative(named.latin1()), latin1Before);
}

// Qt's own file dialog lists "caf\xE9.png" as "caf\uFFFD.png", and hands over that text, which is the twin's name.
// The panel refuses the choice with a warning and stays open; a plain name beside it is taken as usual.
TEST_F(AssembledNames, TheOpenPanelRefusesANameItCannotPassOnAndNeverOpensTheTwin) {
  const Pictures named = pictures(QStringLiteral("panel"));
  m_program->trigger(QStringLiteral("open"));
  QFileDialog* dialog = AssembledApp::waitForFileDialog();
  ASSERT_TRUE(dialog);
  dialog->setDirectory(QFile::decodeName(named.folder));
  dialog->selectFile(QFile::decodeName(named.twin()));
  QMetaObject::invokeMethod(dialog, "accept");
  QMessageBox* warning = nullptr;
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        warning = dialog->findChild<QMessageBox*>(QStringLiteral("unusableChoices"));
        return warning && warning->isVisible();
      },
      zendrel_test::kPatienceMs));
  EXPECT_TRUE(warning->informativeText().startsWith(QStringLiteral("“caf\ufffd.png”: the name is not valid UTF-8")))
      << warning->informativeText().toStdString();
  EXPECT_TRUE(dialog->isVisible()) << "the panel closed: choose again is not possible";
  warning->close();

  dialog->selectFile(QFile::decodeName(named.ok()));
  QMetaObject::invokeMethod(dialog, "accept");
  EXPECT_TRUE(QTest::qWaitFor([&] { return existsNative(Pictures::minOf(named.ok())); }, zendrel_test::kPatienceMs));
  ASSERT_TRUE(m_program->waitForFinishedRow());
  ASSERT_TRUE(m_program->waitForQuiet());  // whatever else the request started has run too
  for (const QByteArray& other : {named.latin1(), named.twin()})
    EXPECT_FALSE(existsNative(Pictures::minOf(other))) << other.toPercentEncoding("/").toStdString();
}

// A file inside a folder whose name is not text ("caf\xE9/a.png"), beside its twin folder "caf\uFFFD/" holding a
// picture of the same name: every road in names the file in "caf\xE9", and that file is the one processed.
struct TwinFolders {
  explicit TwinFolders(const QString& where) : base(QFile::encodeName(where)) {
    for (const QByteArray& folder : {latin1(), twin()}) EXPECT_EQ(::mkdir(folder.constData(), 0700), 0);
    writePicture(latin1() + "/a.png", 60);
    writePicture(twin() + "/a.png", 160);
  }
  ~TwinFolders() { removeNative(latin1()); }

  QByteArray latin1() const { return base + "/caf\xe9"; }
  QByteArray twin() const { return base + "/caf\xef\xbf\xbd"; }
  QByteArray named() const { return latin1() + "/a.png"; }

  QByteArray base;
};

TEST_F(AssembledNames, AFileInAFolderThatIsNotTextIsTheFileProcessedThroughEveryEntry) {
  struct Case {
    const char* name;
    std::function<void(const TwinFolders&)> send;
  };
  const auto byBus = [this](QDBusMessage message) {
    const auto error = send(message);
    EXPECT_FALSE(error.has_value()) << error->second.toStdString();
  };
  const std::vector<Case> cases = {
      {"the desktop's action",
       [&](const TwinFolders& t) { byBus(actionCall("compress", QStringList{Pictures::uri(t.named())})); }},
      {"Open", [&](const TwinFolders& t) { byBus(openCall({Pictures::uri(t.named())})); }},
      {"the compression service", [&](const TwinFolders& t) { byBus(compressCall({Pictures::uri(t.named())})); }},
      {"a drop",
       [&](const TwinFolders& t) { AssembledApp::dropFiles(m_program->mainWindow(), {FilePath(t.named()).url()}); }},
      {"the folder dropped",
       [&](const TwinFolders& t) { AssembledApp::dropFiles(m_program->mainWindow(), {FilePath(t.latin1()).url()}); }},
  };
  int folder = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TwinFolders folders(m_program->home().folder(QStringLiteral("folders %1").arg(++folder)));
    const QByteArray twinBefore = readNative(folders.twin() + "/a.png");
    c.send(folders);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return existsNative(folders.latin1() + "/a-min.png"); }, zendrel_test::kPatienceMs))
        << "the file named was not compressed";
    ASSERT_TRUE(m_program->waitForFinishedRow());
    EXPECT_FALSE(existsNative(folders.twin() + "/a-min.png")) << "the twin folder's file was compressed";
    EXPECT_EQ(readNative(folders.twin() + "/a.png"), twinBefore);
  }
}

// In place, through the desktop's action: the file in "caf\xE9" is replaced (its original in the Trash), the file of
// the same name in "caf\uFFFD" is left as it was, and no hidden folder is left beside either.
TEST_F(AssembledNames, AnInPlaceActionReplacesTheFileInAFolderThatIsNotTextAndNeverItsTwin) {
  const TwinFolders folders(m_program->home().folder(QStringLiteral("in place folders")));
  const QByteArray before = readNative(folders.named());
  const QByteArray twinBefore = readNative(folders.twin() + "/a.png");
  const auto error = send(actionCall(QStringLiteral("compress-in-place"), QStringList{Pictures::uri(folders.named())}));
  ASSERT_FALSE(error.has_value()) << error->second.toStdString();
  EXPECT_TRUE(
      QTest::qWaitFor([&] { return readNative(folders.named()).size() < before.size(); }, zendrel_test::kPatienceMs))
      << "the file named was not replaced";
  ASSERT_TRUE(m_program->waitForFinishedRow());
  EXPECT_EQ(readNative(folders.twin() + "/a.png"), twinBefore) << "the twin folder's file was replaced";
  EXPECT_EQ(readNative(QFile::encodeName(m_program->home().dataHome()) + "/Trash/files/a.png"), before);
  const QStringList beside = QDir(QFile::decodeName(folders.base)).entryList(QDir::AllEntries | QDir::Hidden);
  EXPECT_FALSE(beside.join(u' ').contains(QStringLiteral("Zendrel"))) << beside.join(u' ').toStdString();
}

// GLib's own type for a file name is a byte string ("ay"). Its bytes are the path: "caf\xE9.png" is replaced, and
// its twin "caf\uFFFD.png", which the bytes read as text would name, is left alone. A list of byte strings names
// each; a parameter that is no file name fails the call and acts on nothing.
TEST_F(AssembledNames, AByteStringParameterNamesItsOwnFileAndAnyOtherShapeIsRefused) {
  const Pictures named = pictures(QStringLiteral("byte strings"));
  const QByteArray latin1Before = readNative(named.latin1());
  const QByteArray twinBefore = readNative(named.twin());

  const auto refused = send(actionCallWith(QStringLiteral("compress-in-place"), QVariantList{42}));
  ASSERT_TRUE(refused.has_value()) << "a number was taken for a file";
  EXPECT_EQ(refused->first, QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs"));

  const auto error =
      send(actionCallWith(QStringLiteral("compress-in-place"), QVariantList{QByteArray(named.latin1() + '\0')}));
  ASSERT_FALSE(error.has_value()) << error->second.toStdString();
  EXPECT_TRUE(QTest::qWaitFor([&] { return readNative(named.latin1()).size() < latin1Before.size(); },
                              zendrel_test::kPatienceMs))
      << "the file named was not replaced";
  ASSERT_TRUE(m_program->waitForFinishedRow());
  EXPECT_EQ(readNative(named.twin()), twinBefore) << "the twin nobody named was replaced";
  ::unlink((QFile::encodeName(m_program->home().dataHome()) + "/Trash/files/caf\xe9.png").constData());
  ::unlink((QFile::encodeName(m_program->home().dataHome()) + "/Trash/info/caf\xe9.png.trashinfo").constData());

  // A list of them, as "aay".
  QDBusArgument list;
  list.beginArray(QMetaType::fromType<QByteArray>());
  list << QByteArray(named.ok() + '\0') << QByteArray(named.utf8() + '\0');
  list.endArray();
  const auto listed = send(actionCallWith(QStringLiteral("compress"), QVariantList{QVariant::fromValue(list)}));
  ASSERT_FALSE(listed.has_value()) << listed->second.toStdString();
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return existsNative(Pictures::minOf(named.ok())) && existsNative(Pictures::minOf(named.utf8())); },
      zendrel_test::kPatienceMs));
  ASSERT_TRUE(m_program->waitForFinishedRow());
  EXPECT_FALSE(existsNative(Pictures::minOf(named.twin())));
  EXPECT_EQ(readNative(named.twin()), twinBefore);
}

// The file-manager scripts run the program in the folder, with bare names. In "caf\xE9", beside its twin "caf\uFFFD"
// holding a picture of the same name, a bare name is the file in "caf\xE9" for every mode of the command line: the
// working folder is its bytes, never the text that spells the twin.
TEST_F(AssembledNames, ABareNameInAFolderThatIsNotTextIsTheFileOfThatFolder) {
  struct Case {
    const char* name;
    QString option;  // empty: plain `zendrel FILE`
    bool inPlace;
  };
  const Case cases[] = {
      {"--compress", QStringLiteral("--compress"), false},
      {"--compress-in-place", QStringLiteral("--compress-in-place"), true},
      {"zendrel FILE", QString(), false},
  };
  int round = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TwinFolders folders(m_program->home().folder(QStringLiteral("bare %1").arg(++round)));
    const QByteArray before = readNative(folders.named());
    const QByteArray twinBefore = readNative(folders.twin() + "/a.png");
    // Neither the folder nor a working folder can be given to QProcess as text: the shell goes there by its bytes.
    runSecondProgram(QStringLiteral("/bin/sh"),
                     {QStringLiteral("-c"), QStringLiteral("cd \"$1/caf$(printf '\\351')\" && exec \"$0\" $2 a.png"),
                      QStringLiteral(ZENDREL_APP_BINARY_DIR "/zendrel"), QFile::decodeName(folders.base), c.option});
    if (c.inPlace) {
      EXPECT_TRUE(QTest::qWaitFor([&] { return readNative(folders.named()).size() < before.size(); },
                                  zendrel_test::kPatienceMs))
          << "the file named was not replaced";
    } else {
      EXPECT_TRUE(
          QTest::qWaitFor([&] { return existsNative(folders.latin1() + "/a-min.png"); }, zendrel_test::kPatienceMs))
          << "the file named was not compressed";
    }
    ASSERT_TRUE(m_program->waitForFinishedRow());
    ASSERT_TRUE(m_program->waitForQuiet());  // whatever else the request started has run too
    EXPECT_FALSE(existsNative(folders.twin() + "/a-min.png")) << "the twin folder's file was compressed";
    EXPECT_EQ(readNative(folders.twin() + "/a.png"), twinBefore) << "the twin folder's file was replaced";
  }
}

// With E/ldir a link to O/inner, "E/ldir/../ok.png" is O/ok.png, the file opening it opens; cleaned as text it would
// be E/ok.png. Through every entry the file compressed is O/ok.png. "ok.png/" names no file: nothing is compressed.
TEST_F(AssembledNames, DotDotAfterALinkedFolderNamesTheFileTheKernelOpens) {
  struct Case {
    const char* name;
    std::function<void(const QByteArray& path)> send;
  };
  const auto byBus = [this](QDBusMessage message) {
    const auto error = send(message);
    EXPECT_FALSE(error.has_value()) << error->second.toStdString();
  };
  const auto uri = [](const QByteArray& path) { return QString::fromLatin1("file://" + path.toPercentEncoding("/")); };
  const std::vector<Case> cases = {
      {"the desktop's action", [&](const QByteArray& path) { byBus(actionCall("compress", QStringList{uri(path)})); }},
      {"Open", [&](const QByteArray& path) { byBus(openCall({uri(path)})); }},
      {"the compression service", [&](const QByteArray& path) { byBus(compressCall({QString::fromUtf8(path)})); }},
      {"the command line of a second program",
       [&](const QByteArray& path) {
         runSecondProgram(QStringLiteral(ZENDREL_APP_BINARY_DIR "/zendrel"),
                          {QStringLiteral("--compress"), QString::fromUtf8(path)});
       }},
  };
  int round = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QByteArray base = QFile::encodeName(m_program->home().folder(QStringLiteral("links %1").arg(++round)));
    for (const QByteArray& folder : {base + "/E", base + "/O", base + "/O/inner"})
      ASSERT_EQ(::mkdir(folder.constData(), 0700), 0);
    ASSERT_EQ(::symlink((base + "/O/inner").constData(), (base + "/E/ldir").constData()), 0);
    writePicture(base + "/E/ok.png", 40);
    writePicture(base + "/O/ok.png", 140);
    c.send(base + "/E/ldir/../ok.png");
    EXPECT_TRUE(QTest::qWaitFor([&] { return existsNative(base + "/O/ok-min.png"); }, zendrel_test::kPatienceMs))
        << "the file the path opens was not compressed";
    ASSERT_TRUE(m_program->waitForFinishedRow());
    EXPECT_FALSE(existsNative(base + "/E/ok-min.png")) << "the file the path's text names was compressed";
  }

  const QByteArray base = QFile::encodeName(m_program->home().folder(QStringLiteral("links 1")));
  const auto refused = send(compressCall({QString::fromUtf8(base + "/E/ok.png/")}));
  ASSERT_TRUE(refused.has_value()) << "a file named as a folder was taken";
  EXPECT_EQ(refused->first, QStringLiteral("org.zendrel.Zendrel.Error.NoImages"));
}

// Folders of any name work as folders: "exp\xE9" as the output folder and "watch\xE9" as a watched folder, stored
// before the program starts (their bookmarks keep their bytes, the watched folder's path is stored as its file URI),
// with their twins spelt with U+FFFD beside them. The output lands in "exp\xE9", and a file written into "watch\xE9"
// is processed there.
TEST_F(AssembledNames, FoldersWhoseNamesAreNotTextServeAsOutputAndWatchedFolders) {
  QTemporaryDir outside;
  const QByteArray base = QFile::encodeName(QDir(outside.path()).canonicalPath());
  const QByteArray output = base + "/exp\xe9";
  const QByteArray watched = base + "/watch\xe9";
  for (const QByteArray& folder :
       {output, watched, base + "/exp\xef\xbf\xbd", base + "/watch\xef\xbf\xbd", base + "/src"})
    ASSERT_EQ(::mkdir(folder.constData(), 0700), 0);
  struct RemovedAtEnd {
    QList<QByteArray> paths;
    ~RemovedAtEnd() {
      for (const QByteArray& path : paths) removeNative(path);
    }
  } removed{{output, watched}};
  writePicture(base + "/src/a.png", 90);

  const std::optional<QByteArray> outputBookmark = makeBookmark(FilePath(output));
  const std::optional<QByteArray> watchedBookmark = makeBookmark(FilePath(watched));
  ASSERT_TRUE(outputBookmark && watchedBookmark);
  const QByteArray watchList =
      WatchFolderStore::encode({WatchedFolder{QUuid::createUuid(), *watchedBookmark, FilePath(watched),
                                              QStringLiteral("Lossless"), WatchOutputMode::keepCopy, true}});
  const auto data = [](const QByteArray& bytes) {
    return QJsonObject{{"$data", QString::fromLatin1(bytes.toBase64())}};
  };
  AssembledOptions options;
  options.busAddress = m_bus.address();
  options.preferences.insert(QStringLiteral("zr.pref.general.defaultOutput"), QStringLiteral("folder"));
  options.preferences.insert(QStringLiteral("zr.bookmarks.keyed"),
                             QJsonObject{{QStringLiteral("zr.pref.output.folder"), data(*outputBookmark)}});
  options.preferences.insert(QStringLiteral("zr.watchfolders.v1"), data(watchList));
  m_program.reset();
  m_program = std::make_unique<AssembledApp>(options);
  ASSERT_TRUE(m_program->started()) << joined(m_program->warnings()).toStdString();

  AssembledApp::dropFiles(m_program->mainWindow(), {FilePath(base + "/src/a.png").url()});
  EXPECT_TRUE(QTest::qWaitFor([&] { return existsNative(output + "/a.png"); }, zendrel_test::kPatienceMs))
      << "nothing was written into the output folder";
  ASSERT_TRUE(m_program->waitForFinishedRow());
  EXPECT_FALSE(existsNative(base + "/exp\xef\xbf\xbd/a.png")) << "written into the twin folder";

  WatchFolderManager& watch = *m_program->app().services().watchFolders;
  ASSERT_EQ(watch.folders().size(), 1);
  EXPECT_EQ(watch.folders().at(0).displayPath, FilePath(watched));
  ASSERT_TRUE(QTest::qWaitFor([&] { return watch.isWatching(watch.folders().at(0).id); }, zendrel_test::kPatienceMs))
      << watch.state(watch.folders().at(0).id).message().toStdString();
  writePicture(watched + "/new.png", 30);
  EXPECT_TRUE(QTest::qWaitFor([&] { return existsNative(watched + "/new-min.png"); }, zendrel_test::kPatienceMs))
      << "the watched folder's new file was not processed";
  EXPECT_FALSE(existsNative(base + "/watch\xef\xbf\xbd/new-min.png"));
}

}  // namespace
}  // namespace zendrel::app::testing
