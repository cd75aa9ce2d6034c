// The portal check, tried on a private session bus (ctest -R shell_dbus) against a stand-in portal that answers from
// a thread of its own, as a real portal answers from its own process.

#include "shell/dialog_theme.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QObject>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>

#include "test_support/sync_points.h"

namespace zendrel::app {
namespace {

// Qt answers a property Get by matching the interface named in Q_CLASSINFO and reading `version`
// through the meta-object.
class FileChooserStandIn : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.FileChooser")
  Q_PROPERTY(uint version READ version)

 public:
  explicit FileChooserStandIn(uint version) : m_version(version) {}
  uint version() const { return m_version; }

 private:
  uint m_version;
};

// The stand-in portal on its own connection, living on its own thread.
class PortalStandIn {
 public:
  // The probe blocks the test's thread while it waits, so the chooser needs a running thread of
  // its own to answer. It moves there before it is registered, and the service name is claimed
  // last, so whoever sees the name finds the object already in place.
  explicit PortalStandIn(uint version)
      : m_bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("portal-stand-in"))),
        m_chooser(std::make_unique<FileChooserStandIn>(version)) {
    m_thread.start();
    m_chooser->moveToThread(&m_thread);
    m_bus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), m_chooser.get(),
                         QDBusConnection::ExportAllProperties);
    m_registered = m_bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop"));
  }

  ~PortalStandIn() {
    m_bus.unregisterService(QStringLiteral("org.freedesktop.portal.Desktop"));
    m_bus.unregisterObject(QStringLiteral("/org/freedesktop/portal/desktop"));
    m_thread.quit();
    m_thread.wait();
    QDBusConnection::disconnectFromBus(QStringLiteral("portal-stand-in"));
  }

  [[nodiscard]] bool registered() const { return m_registered; }

 private:
  QDBusConnection m_bus;
  QThread m_thread;
  std::unique_ptr<FileChooserStandIn> m_chooser;
  bool m_registered = false;
};

class SessionBusPortal : public ::testing::Test {
 protected:
  void SetUp() override {
    // Checked before the session bus is first touched, so an ordinary run leaves the desktop's own
    // bus alone.
    if (qEnvironmentVariable("ZENDREL_TEST_SESSION_BUS") != QLatin1String("1")) {
      GTEST_SKIP() << "runs on a private session bus only (ctest -R shell_dbus)";
    }
    // A machine with a real portal installed would start it on this bus at the first question.
    if (QDBusConnection::sessionBus().interface()->activatableServiceNames().value().contains(kPortal)) {
      GTEST_SKIP() << "a real desktop portal is installed here; the stand-in cannot take its name";
    }
  }

  static inline const QString kPortal = QStringLiteral("org.freedesktop.portal.Desktop");
};

TEST_F(SessionBusPortal, OnlyAChooserThatCanChooseFoldersCounts) {
  const QDBusConnection bus = QDBusConnection::sessionBus();
  constexpr std::chrono::milliseconds wait = zendrel_test::kPatience;
  EXPECT_FALSE(portalFileChooserAnswers(bus, wait)) << "no portal at all";
  {
    PortalStandIn portal(3);
    ASSERT_TRUE(portal.registered());
    EXPECT_TRUE(portalFileChooserAnswers(bus, wait));
  }
  {
    // Version 2 gives a well-formed reply and fails only the comparison with 3.
    PortalStandIn portal(2);
    ASSERT_TRUE(portal.registered());
    EXPECT_FALSE(portalFileChooserAnswers(bus, wait));
  }
  // A connection name that was never opened gives an unconnected handle, so the check returns
  // before it sends or waits.
  EXPECT_FALSE(portalFileChooserAnswers(QDBusConnection(QStringLiteral("not-connected")), wait));
}

TEST_F(SessionBusPortal, TheThemeIsAskedForWhileTheChoiceLivesAndTheUsersOwnChoiceWins) {
  // An inherited value would make each constructor return before it probes.
  qunsetenv("QT_QPA_PLATFORMTHEME");
  {
    const DialogThemeChoice choice(zendrel_test::kPatience);
    EXPECT_FALSE(choice.portal());
    EXPECT_FALSE(qEnvironmentVariableIsSet("QT_QPA_PLATFORMTHEME"));
  }
  // Lives to the end of the test, so the gtk3 case below is decided by the variable and not by a
  // missing portal.
  PortalStandIn portal(4);
  ASSERT_TRUE(portal.registered());
  {
    const DialogThemeChoice choice(zendrel_test::kPatience);
    EXPECT_TRUE(choice.portal());
    EXPECT_EQ(qgetenv("QT_QPA_PLATFORMTHEME"), QByteArray("xdgdesktopportal"));
  }
  EXPECT_FALSE(qEnvironmentVariableIsSet("QT_QPA_PLATFORMTHEME"));
  qputenv("QT_QPA_PLATFORMTHEME", "gtk3");
  {
    // The constructor returns early and m_portal stays false, so the destructor leaves gtk3 in
    // place and the test clears it itself.
    const DialogThemeChoice choice(zendrel_test::kPatience);
    EXPECT_FALSE(choice.portal());
    EXPECT_EQ(qgetenv("QT_QPA_PLATFORMTHEME"), QByteArray("gtk3"));
  }
  qunsetenv("QT_QPA_PLATFORMTHEME");
}

}  // namespace
}  // namespace zendrel::app

#include "dialog_theme_test.moc"
