/*
 * Checks the order of the relaunch steps by replacing all four with functions that note their
 * names in a list. No process is started and the test program does not quit.
 */
#include "seams/desktop_workspace.h"

#include <QDBusConnection>

#include <gtest/gtest.h>

namespace {

using zendrel::app::DesktopServices;
using zendrel::app::DesktopWorkspace;

TEST(DesktopWorkspace, RelaunchReleasesFirstAndQuitsOnlyWhenTheNewProcessStarted) {
  struct Case {
    bool starts;
    QStringList expected;
  };
  const Case cases[] = {
      {true, {QStringLiteral("release"), QStringLiteral("start"), QStringLiteral("quit")}},
      {false, {QStringLiteral("release"), QStringLiteral("start"), QStringLiteral("reclaim")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.starts);
    // A bus name that was never connected gives an unconnected QDBusConnection, so the test needs
    // no session bus.
    DesktopServices desktop(QDBusConnection(QStringLiteral("zendrel-no-bus")), [](const QUrl&) { return true; });
    DesktopWorkspace workspace(desktop);
    QStringList steps;
    // The steps are given by position in the order of the struct's fields: release, reclaim,
    // start, quit. That is not the order they run in, so swapping two fields of the same type
    // would compile and change the meaning.
    workspace.setRelaunchSteps({[&] { steps << QStringLiteral("release"); },
                                [&] { steps << QStringLiteral("reclaim"); },
                                [&] {
                                  steps << QStringLiteral("start");
                                  return c.starts;
                                },
                                [&] { steps << QStringLiteral("quit"); }});
    EXPECT_EQ(workspace.relaunch(), c.starts);
    EXPECT_EQ(steps, c.expected);
  }
}

}  // namespace
