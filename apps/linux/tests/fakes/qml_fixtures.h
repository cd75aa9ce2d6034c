#pragma once
// Test-only QML fixtures (module Zendrel.Testing: the singleton Fixtures, and MainWindowModels, main_window_models.h):
// models over a FakeEngine that Qt Quick tests drive through the real views.

#include <QObject>
#include <QVariantMap>

#include "fakes/fake_engine.h"
#include "profiles/profiles_view_model.h"

class QQmlEngine;

namespace zendrel::app::testing {

class QmlFixtures : public QObject {
  Q_OBJECT

 public:
  explicit QmlFixtures(QObject* parent = nullptr) : QObject(parent) {}

  // A profile manager whose selected draft "Odd" was edited by hand: PNG action convert, 300 colours, JPEG quality
  // 250, WebP method 3, a dithering beyond any percentage.
  Q_INVOKABLE zendrel::app::ProfilesViewModel* oddProfiles();
  // A profile manager over stored profiles of these names (after the presets), the first preset selected.
  Q_INVOKABLE zendrel::app::ProfilesViewModel* profilesWith(const QStringList& names);
  // The selected draft's stored fields, as stored: pngAction ("optimize", "convert" or "ignore"), pngColors,
  // jpegQuality, webpMethod, gifColors.
  Q_INVOKABLE QVariantMap selectedCore(zendrel::app::ProfilesViewModel* model) const;

  FakeEngine engine;
};

// Registers the fixtures with a test's QML engine.
void registerQmlFixtures(QQmlEngine& engine);

}  // namespace zendrel::app::testing
