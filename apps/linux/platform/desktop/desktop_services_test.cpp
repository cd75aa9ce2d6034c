/*
 * Tests how files are revealed, with a recorder in place of the folder opener and a small file
 * manager object on a private bus. The cases run from the path helpers alone, through a connection
 * that does not exist, to a real bus without and then with the file manager's service. Reveals are
 * answered from the event loop, so the tests wait for an outcome before they check what was
 * recorded.
 */
#include "platform/desktop/desktop_services.h"

#include <QDBusConnection>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

#include "fakes/private_bus.h"
#include "test_support/sync_points.h"

namespace {

using zendrel::app::DesktopServices;
using zendrel::app::FilePath;
using zendrel::app::testing::PrivateBus;

// A stand-in for the file manager's D-Bus interface.
class FakeFileManager : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")

 public:
  QList<QStringList> shown;
  QStringList startupIds;

 public slots:
  // The parameter types form the D-Bus signature (a string list, then a string); with others Qt
  // would find no slot for the call.
  void ShowItems(const QStringList& uris, const QString& startupId) {
    shown.append(uris);
    startupIds.append(startupId);
  }
};

// Records the folders asked for. The opener keeps a pointer to this struct, so the struct is
// declared before the DesktopServices that uses it and outlives it.
struct OpenedFolders {
  QList<QUrl> urls;
  bool opens = true;  // what the desktop's opener answers
  DesktopServices::Opener opener() {
    // The answer is read at each call, so a test can change it between two reveals.
    return [this](const QUrl& url) {
      urls.append(url);
      return opens;
    };
  }
};

// The outcomes a reveal reported, in order.
struct Outcomes {
  QList<DesktopServices::RevealOutcome> heard;
  // The callback points at this object, which must therefore still exist when the answer arrives.
  std::function<void(DesktopServices::RevealOutcome)> record() {
    return [this](DesktopServices::RevealOutcome outcome) { heard.append(outcome); };
  }
  // Runs the event loop until something was heard. It returns at once when an earlier outcome is
  // still in the list, so waiting for a second one needs a test of the size.
  bool wait() {
    return QTest::qWaitFor([this] { return !heard.isEmpty(); }, zendrel_test::kPatienceMs);
  }
};

using Outcome = DesktopServices::RevealOutcome;

// Four files in three folders: the first two share one. Between them they hold a space, a letter
// outside ASCII and a lone byte E9, which is not valid UTF-8.
const QList<FilePath> kPaths = {FilePath::fromText(QStringLiteral("/p/a b/é.png")), FilePath("/p/a b/x-min.png"),
                                FilePath("/q/y.png"), FilePath("/p/caf\xe9/z.png")};

TEST(DesktopReveal, FileUrisAreEncodedAndFoldersCountOnce) {
  // The é given as text is stored as the bytes C3 A9 and becomes %C3%A9, while the lone byte E9
  // stays %E9.
  EXPECT_EQ(DesktopServices::fileUris(kPaths),
            (QStringList{QStringLiteral("file:///p/a%20b/%C3%A9.png"), QStringLiteral("file:///p/a%20b/x-min.png"),
                         QStringLiteral("file:///q/y.png"), QStringLiteral("file:///p/caf%E9/z.png")}))
      << "a name that is not text is shown as itself, never as its twin";
  EXPECT_EQ(DesktopServices::foldersOf(kPaths),
            (QList<FilePath>{FilePath("/p/a b"), FilePath("/q"), FilePath("/p/caf\xe9")}));
}

TEST(DesktopReveal, WithoutABusEachFolderIsOpened) {
  OpenedFolders opened;
  // No connection was opened under this name, so the object is not connected and reveal() takes
  // its path without a bus.
  DesktopServices desktop(QDBusConnection(QStringLiteral("zendrel-no-bus")), opened.opener());
  Outcomes outcomes;
  desktop.reveal(kPaths, outcomes.record());
  EXPECT_TRUE(outcomes.heard.isEmpty()) << "answered later, never inside the call";
  ASSERT_TRUE(outcomes.wait());
  EXPECT_EQ(outcomes.heard, QList<Outcome>{Outcome::FoldersOpened});
  EXPECT_EQ(opened.urls, (QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("/p/a b")),
                                      QUrl::fromLocalFile(QStringLiteral("/q")), FilePath("/p/caf\xe9").url()}));
  // An empty list does nothing: a reveal after it is the next one answered.
  desktop.reveal({}, outcomes.record());
  opened.opens = false;
  desktop.reveal(kPaths, outcomes.record());
  // An answer to the empty list would have been queued ahead of this one and would stand in the
  // list as an extra outcome.
  ASSERT_TRUE(QTest::qWaitFor([&] { return outcomes.heard.size() >= 2; }, zendrel_test::kPatienceMs));
  EXPECT_EQ(outcomes.heard, (QList<Outcome>{Outcome::FoldersOpened, Outcome::Failed}));
}

// Nothing on the bus and no opener for folders: the reveal failed, and says so.
TEST(DesktopReveal, WhenNothingCanShowTheFilesTheRevealFails) {
  OpenedFolders opened;
  opened.opens = false;
  DesktopServices desktop(QDBusConnection(QStringLiteral("zendrel-no-bus")), opened.opener());
  Outcomes outcomes;
  desktop.reveal(kPaths, outcomes.record());
  ASSERT_TRUE(outcomes.wait());
  EXPECT_EQ(outcomes.heard, QList<Outcome>{Outcome::Failed});
  // A refusal does not end the round: all three folders were tried.
  EXPECT_EQ(opened.urls.size(), 3);
}

TEST(DesktopReveal, TheFileManagerShowsTheItemsElseTheFoldersOpen) {
  PrivateBus bus;
  if (!bus.ok()) GTEST_SKIP() << "dbus-daemon could not be started";
  QDBusConnection client = bus.connect(QStringLiteral("zendrel-client"));
  ASSERT_TRUE(client.isConnected());

  {
    SCOPED_TRACE("no file manager on the bus");
    OpenedFolders opened;
    DesktopServices desktop(client, opened.opener());
    Outcomes outcomes;
    // The bus is connected here, so the call goes out, and it is its error that leads to the
    // folders.
    desktop.reveal(kPaths, outcomes.record());
    ASSERT_TRUE(outcomes.wait());
    EXPECT_EQ(outcomes.heard, QList<Outcome>{Outcome::FoldersOpened});
    EXPECT_EQ(opened.urls.size(), 3);
  }
  {
    SCOPED_TRACE("a file manager on the bus");
    // A second connection makes the call cross the bus. Both ends live on this thread, so the loop
    // that waits for the outcome also serves ShowItems.
    QDBusConnection service = bus.connect(QStringLiteral("zendrel-file-manager"));
    FakeFileManager fileManager;
    ASSERT_TRUE(service.registerObject(QStringLiteral("/org/freedesktop/FileManager1"), &fileManager,
                                       QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(service.registerService(QStringLiteral("org.freedesktop.FileManager1")));
    OpenedFolders opened;
    DesktopServices desktop(client, opened.opener());
    Outcomes outcomes;
    desktop.reveal(kPaths, outcomes.record());
    ASSERT_TRUE(outcomes.wait());
    EXPECT_EQ(outcomes.heard, QList<Outcome>{Outcome::ShownByFileManager});
    // Once the file manager has answered, no folder may be opened beside it.
    EXPECT_TRUE(opened.urls.isEmpty());
    ASSERT_EQ(fileManager.shown.size(), 1);
    EXPECT_EQ(fileManager.shown.at(0), DesktopServices::fileUris(kPaths));
    EXPECT_EQ(fileManager.startupIds.at(0), QString());
  }
}

}  // namespace

#include "desktop_services_test.moc"
