#pragma once
// Test helper for the tests that build views from C++: a savings history to show, rows in any state to show, the
// visible items of a name in a view's item tree, whether a drawn pixel is the colour expected, and the wait for a
// window to be laid out.
//
// Rules a reader would get wrong:
// - Repeater and ListView delegates are items of the tree but not QObject children, so findChildren() misses them;
//   visibleNamed() walks childItems() instead, in tree order, skipping hidden branches.
// - Layouts and flows settle over several polish passes, each asking for the next on a later frame: a window is laid
//   out once none of its items waits to be polished (waitLaidOut), however long the frames take.

#include <QtQuickTest/quicktest.h>
#include <QColor>
#include <QList>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QTest>
#include <QVariantList>
#include <QVariantMap>

#include <gtest/gtest.h>

#include <cstdlib>

#include "batch/file_item_list_model.h"
#include "batch/main_view_model.h"
#include "test_support/sync_points.h"

namespace zendrel::app::testing {

// The window's list as its QML binds to it, where a view test puts rows in any state straight in (the program's
// own code only reads the list: runs change rows).
inline FileItemListModel& listedForViews(MainViewModel& model) {
  return *qobject_cast<FileItemListModel*>(model.property("items").value<QObject*>());
}

// Whether a drawn pixel is `expected`, give or take `tolerance` in each channel (edges are blended, the rasteriser
// rounds).
inline ::testing::AssertionResult near(const QColor& actual, const QColor& expected, int tolerance = 3) {
  if (std::abs(actual.red() - expected.red()) <= tolerance &&
      std::abs(actual.green() - expected.green()) <= tolerance &&
      std::abs(actual.blue() - expected.blue()) <= tolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "pixel " << actual.name().toStdString() << ", expected "
                                       << expected.name().toStdString();
}

// A year of savings as the history overview publishes it: twelve months (three without savings), the month, the
// year and all time, and the date of the first record.
inline QVariantMap yearOfSavings() {
  QVariantList months;
  const double saved[12] = {0, 1.2e6, 3.4e6, 0, 8.9e6, 12.5e6, 4.1e6, 0, 2.2e6, 15.8e6, 6.3e6, 9.7e6};
  double total = 0;
  for (int i = 0; i < 12; ++i) {
    months << QVariantMap{{"year", i < 5 ? 2024 : 2025}, {"month", (i + 7) % 12 + 1}, {"bytesSaved", saved[i]}};
    total += saved[i];
  }
  return {{"thisMonth", QVariantMap{{"files", 41}, {"bytesSaved", saved[11]}}},
          {"thisYear", QVariantMap{{"files", 388}, {"bytesSaved", total - 13.5e6}}},
          {"allTime", QVariantMap{{"files", 1204}, {"bytesSaved", 1.73e9}}},
          {"recentMonths", months},
          {"since", 1'690'000'000.0}};
}

// The visible items named `name` below `root`.
inline QList<QQuickItem*> visibleNamed(QQuickItem* root, const QString& name) {
  QList<QQuickItem*> found;
  for (QQuickItem* item : root->childItems()) {
    if (!item->isVisible()) continue;
    if (item->objectName() == name) found << item;
    found += visibleNamed(item, name);
  }
  return found;
}

// Waits until `window` is exposed and none of its items waits to be polished; false when that did not come.
inline bool waitLaidOut(QQuickWindow* window) {
  return QTest::qWaitForWindowExposed(window, zendrel_test::kPatienceMs) &&
         QQuickTest::qWaitForPolish(window, zendrel_test::kPatienceMs);
}

}  // namespace zendrel::app::testing
