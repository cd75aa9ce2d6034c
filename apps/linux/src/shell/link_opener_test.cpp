// Links by the Workspace: opened, or told to the user with their address when nothing opened them.
#include "shell/link_opener.h"

#include <QTest>

#include <gtest/gtest.h>

#include "fakes/fake_seams.h"

namespace zendrel::app {
namespace {

using testing::FakePrompter;
using testing::FakeWorkspace;

TEST(LinkOpener, ALinkNothingOpenedIsToldWithItsAddress) {
  struct Case {
    const char* url;
    bool opens;
    const char* shown;  // the address the alert gives; null: no alert
  };
  const Case cases[] = {
      {"https://zendrel.org/privacy", true, nullptr},
      {"https://zendrel.org/privacy", false, "https://zendrel.org/privacy"},
      {"mailto:support@zendrel.org?subject=Zendrel", false, "support@zendrel.org"},
      {"https://user:secret@zendrel.org/", false, "https://zendrel.org/"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.url) + (c.opens ? " opens" : " opens nothing"));
    FakeWorkspace workspace;
    workspace.openSucceeds = c.opens;
    FakePrompter prompter;
    LinkOpener links(workspace, prompter);
    links.open(QUrl(QString::fromLatin1(c.url)));
    ASSERT_EQ(workspace.opened.size(), 1u);
    EXPECT_EQ(workspace.opened.front(), QUrl(QString::fromLatin1(c.url)));
    if (!c.shown) {
      EXPECT_TRUE(prompter.asked.empty());
      continue;
    }
    ASSERT_EQ(prompter.asked.size(), 1u);
    const Alert& alert = prompter.asked.front();
    EXPECT_EQ(alert.title, QStringLiteral("The link could not be opened"));
    EXPECT_TRUE(alert.message.endsWith(QStringLiteral(":\n") + QLatin1String(c.shown))) << alert.message.toStdString();
    EXPECT_FALSE(alert.message.contains(QStringLiteral("secret")));
    // One button, which Return and Escape both press.
    EXPECT_TRUE(alert.buttons.isEmpty());
  }
}

TEST(LinkOpener, AnInvalidAddressIsNotHandedOnAndIsTold) {
  FakeWorkspace workspace;
  FakePrompter prompter;
  LinkOpener links(workspace, prompter);
  links.open(QUrl());
  EXPECT_TRUE(workspace.opened.empty());
  EXPECT_EQ(prompter.asked.size(), 1u);
}

}  // namespace
}  // namespace zendrel::app
