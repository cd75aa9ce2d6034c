/*
 * Keeps a table of objects for each QML engine, found by the address of their type's meta-object.
 * provideObject() creates the table on first use, and providedObject() only reads it, giving null
 * without an engine, table or entry.
 */
#include "qml_provided.h"

#include <QHash>
#include <QPointer>

namespace zendrel::qml {

namespace {

// The objects provided to one engine, a child of the engine so that it ends with it.
class ProvidedObjects : public QObject {
 public:
  explicit ProvidedObjects(QQmlEngine& engine) : QObject(&engine) { setObjectName(name()); }
  static QString name() { return QStringLiteral("zendrel.qml.provided"); }

  static ProvidedObjects* of(const QQmlEngine& engine) {
    for (QObject* child : engine.children()) {
      if (child->objectName() == name()) {
        // The class has no Q_OBJECT, so dynamic_cast confirms what the name suggests.
        if (auto* objects = dynamic_cast<ProvidedObjects*>(child)) return objects;
      }
    }
    return nullptr;
  }

  // QPointer does not own the object and reads as null once it is destroyed.
  QHash<const QMetaObject*, QPointer<QObject>> byType;
};

}  // namespace

void provideObject(QQmlEngine& engine, const QMetaObject& type, QObject* object) {
  ProvidedObjects* objects = ProvidedObjects::of(engine);
  if (!objects) objects = new ProvidedObjects(engine);
  // Providing the same type again replaces the earlier object.
  objects->byType.insert(&type, object);
}

QObject* providedObject(QQmlEngine* engine, const QMetaObject& type) {
  const ProvidedObjects* objects = engine ? ProvidedObjects::of(*engine) : nullptr;
  return objects ? objects->byType.value(&type).data() : nullptr;
}

}  // namespace zendrel::qml
