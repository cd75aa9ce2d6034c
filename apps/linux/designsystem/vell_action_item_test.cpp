// VellActionItem as assistive technology reads it, through Qt's accessibility interfaces: the element Qt Quick would
// make (role, name, description and states from the Accessible properties, a child of its accessible ancestor,
// with the accessible items under it as its children) plus its own named actions, heard in the user's language,
// each one emitted when invoked; and its focused state following `accessibleFocus`. (The focus event a screen reader
// follows needs a desktop's accessibility layer, which the offscreen platform lacks: screen_reader_test.py reads
// the program from outside.)
#include "vell_action_item.h"

#include <QAccessible>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

#include "shell/app_services.h"
#include "test_support/sync_points.h"

namespace {

const char* const kTree = R"(
import QtQuick
import Zendrel.DesignSystem
Item {
    width: 400
    height: 200
    Item {
        objectName: "list"
        anchors.fill: parent
        Accessible.role: Accessible.List
        Accessible.name: "Files"
        Item {
            // Not accessible: the row is the list's child all the same.
            anchors.fill: parent
            VellActionItem {
                objectName: "row"
                width: 400
                height: 50
                Accessible.role: Accessible.ListItem
                Accessible.name: "a.png, queued"
                Accessible.description: "waiting"
                Accessible.selectable: true
                Accessible.selected: true
                actions: ["Cancel", "Keep"]
                actionTexts: ["Abbrechen"]
                Text { text: "a.png"; Accessible.ignored: true }
                Item {
                    Rectangle {
                        objectName: "button"
                        width: 10
                        height: 10
                        Accessible.role: Accessible.Button
                        Accessible.name: "Stop"
                    }
                }
            }
        }
    }
}
)";

class VellActionItemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    zendrel::app::addQmlImports(engine);
    QQmlComponent component(&engine);
    component.setData(kTree, QUrl());
    root.reset(qobject_cast<QQuickItem*>(component.create()));
    ASSERT_TRUE(root) << component.errorString().toStdString();
    root->setParentItem(window.contentItem());
    window.resize(400, 200);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, zendrel_test::kPatienceMs));
    row = root->findChild<VellActionItem*>(QStringLiteral("row"));
    ASSERT_TRUE(row);
  }

  void TearDown() override { root.reset(); }

  QQuickWindow window;
  QQmlApplicationEngine engine;
  std::unique_ptr<QQuickItem> root;
  VellActionItem* row = nullptr;
};

TEST_F(VellActionItemTest, IsTheElementItsAccessiblePropertiesDescribe) {
  QAccessibleInterface* element = QAccessible::queryAccessibleInterface(row);
  ASSERT_TRUE(element);
  EXPECT_EQ(element->role(), QAccessible::ListItem);
  EXPECT_EQ(element->text(QAccessible::Name), QStringLiteral("a.png, queued"));
  EXPECT_EQ(element->text(QAccessible::Description), QStringLiteral("waiting"));
  EXPECT_TRUE(element->state().selectable);
  EXPECT_TRUE(element->state().selected);
  EXPECT_FALSE(element->state().invisible);
  EXPECT_EQ(element->rect().size(), QSize(400, 50));
  EXPECT_EQ(element->window(), &window);

  // In the tree both ways: its parent is the list, which lists it; its children are the accessible items under it.
  QAccessibleInterface* list = element->parent();
  ASSERT_TRUE(list);
  EXPECT_EQ(list->text(QAccessible::Name), QStringLiteral("Files"));
  const int index = list->indexOfChild(element);
  ASSERT_GE(index, 0);
  EXPECT_EQ(list->child(index), element);
  ASSERT_EQ(element->childCount(), 1);
  QAccessibleInterface* button = element->child(0);
  ASSERT_TRUE(button);
  EXPECT_EQ(button->text(QAccessible::Name), QStringLiteral("Stop"));
  EXPECT_EQ(element->indexOfChild(button), 0);
  EXPECT_EQ(button->parent(), element);

  QQmlProperty(row, QStringLiteral("Accessible.selected"), qmlContext(row)).write(false);
  EXPECT_FALSE(element->state().selected);
  row->setVisible(false);
  EXPECT_TRUE(element->state().invisible);
}

TEST_F(VellActionItemTest, OffersItsActionsHeardInTheUsersLanguage) {
  QAccessibleActionInterface* actions = QAccessible::queryAccessibleInterface(row)->actionInterface();
  ASSERT_TRUE(actions);
  EXPECT_EQ(actions->actionNames(), (QStringList{QStringLiteral("Cancel"), QStringLiteral("Keep")}));
  EXPECT_EQ(actions->localizedActionName(QStringLiteral("Cancel")), QStringLiteral("Abbrechen"));
  // Without a text of its own, an action is heard by its name.
  EXPECT_EQ(actions->localizedActionName(QStringLiteral("Keep")), QStringLiteral("Keep"));

  QSignalSpy triggered(row, &VellActionItem::actionTriggered);
  actions->doAction(QStringLiteral("Cancel"));
  actions->doAction(QStringLiteral("Press"));  // not one of its actions: nothing
  ASSERT_EQ(triggered.size(), 1);
  EXPECT_EQ(triggered.at(0).at(0).toString(), QStringLiteral("Cancel"));
}

TEST_F(VellActionItemTest, IsFocusedWhileItHoldsTheScreenReadersFocus) {
  QAccessibleInterface* element = QAccessible::queryAccessibleInterface(row);
  EXPECT_FALSE(element->state().focused);
  row->setAccessibleFocus(true);
  EXPECT_TRUE(element->state().focused);
  row->setAccessibleFocus(false);
  EXPECT_FALSE(element->state().focused);
}

}  // namespace
