// Handing C++ objects to QML: each engine sees the object provided to it and no other, an engine without one gets
// none, and an object destroyed early reads as none instead of dangling.
#include "qml_provided.h"

#include <QQmlEngine>

#include <gtest/gtest.h>

#include <memory>

namespace {

class Counter : public QObject, public zendrel::qml::ProvidedSingleton<Counter> {
  Q_OBJECT

 public:
  explicit Counter(QObject* parent) : QObject(parent) {}
};

class Other : public QObject {
  Q_OBJECT

 public:
  explicit Other(QObject* parent) : QObject(parent) {}
};

TEST(QmlProvided, EachEngineGetsItsOwnObjectByType) {
  QQmlEngine first;
  QQmlEngine second;
  Counter a(nullptr);
  Counter b(nullptr);
  Other other(nullptr);
  zendrel::qml::provide(first, a);
  zendrel::qml::provide(second, b);
  zendrel::qml::provide(second, other);

  EXPECT_EQ(Counter::create(&first, &first), &a);
  EXPECT_EQ(Counter::create(&second, &second), &b);
  EXPECT_EQ(zendrel::qml::provided<Other>(&second), &other);
  EXPECT_EQ(zendrel::qml::provided<Other>(&first), nullptr);
  // The engine never owns what it was given.
  EXPECT_EQ(QJSEngine::objectOwnership(&a), QJSEngine::CppOwnership);

  QQmlEngine none;
  EXPECT_EQ(Counter::create(&none, &none), nullptr);
  EXPECT_EQ(Counter::create(nullptr, nullptr), nullptr);
}

TEST(QmlProvided, ALaterObjectReplacesAndADestroyedOneReadsAsNone) {
  QQmlEngine engine;
  Counter a(nullptr);
  auto b = std::make_unique<Counter>(nullptr);
  zendrel::qml::provide(engine, a);
  zendrel::qml::provide(engine, *b);
  EXPECT_EQ(zendrel::qml::provided<Counter>(&engine), b.get());
  b.reset();
  EXPECT_EQ(zendrel::qml::provided<Counter>(&engine), nullptr);
}

}  // namespace

#include "qml_provided_test.moc"
