#pragma once
// The one way the program's C++ objects reach QML. The composition root (or a test) builds an object and provides
// it to a QML engine, provide(engine, object); in that engine, QML's singleton of that type is that very object.
// Objects are kept per engine and per type: two engines (the program's and a test's) never see each other's, and
// providing another object of a type replaces the first for singletons not yet made.
//
// Rules a reader gets wrong:
// - QML constructs a singleton itself whenever its type is default-constructible and never calls create() then, so
//   a type deriving from ProvidedSingleton must not be default-constructible (it takes its dependencies, or at least
//   its parent); the static_assert below holds that.
// - The engine never owns a provided object: whoever provides it keeps it alive as long as the engine may use it. A
//   provided object destroyed early reads as none (null), never as a dangling pointer.
// - A type's singleton is made the first time QML reads it: provide before loading the first component.

#include <QJSEngine>
#include <QObject>
#include <QQmlEngine>

#include <type_traits>

namespace zendrel::qml {

void provideObject(QQmlEngine& engine, const QMetaObject& type, QObject* object);
[[nodiscard]] QObject* providedObject(QQmlEngine* engine, const QMetaObject& type);

template <class T>
void provide(QQmlEngine& engine, T& object) {
  provideObject(engine, T::staticMetaObject, &object);
}

// The object of type T provided to `engine`; null when none (or no engine).
template <class T>
[[nodiscard]] T* provided(QQmlEngine* engine) {
  return qobject_cast<T*>(providedObject(engine, T::staticMetaObject));
}

// Gives T (declared QML_SINGLETON) the create() that QML's registration calls: the provided object, null when the
// engine has none.
template <class T>
class ProvidedSingleton {
 public:
  static T* create(QQmlEngine* engine, QJSEngine*) {
    static_assert(!std::is_default_constructible_v<T>,
                  "QML would construct a default-constructible singleton itself and never ask create()");
    T* object = provided<T>(engine);
    if (object) QJSEngine::setObjectOwnership(object, QJSEngine::CppOwnership);
    return object;
  }
};

}  // namespace zendrel::qml
