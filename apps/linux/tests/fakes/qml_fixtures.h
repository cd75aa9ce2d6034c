#pragma once
// Test-only QML fixtures (module Zendrel.Testing: the singleton Fixtures, and MainWindowModels, main_window_models.h):
// models over a FakeEngine that Qt Quick tests drive through the real views.

#include <QObject>
#include <QVariantMap>

#include "fakes/fake_engine.h"
#include "profiles/profiles_view_model.h"
#include "test_support/sync_points.h"

class QQmlEngine;

namespace zendrel::app::testing {

class QmlFixtures : public QObject {
  Q_OBJECT
  // The ceiling of a test's wait for a state it expects (tryCompare, tryVerify), in milliseconds: a busy machine can
  // be many times slower than an idle one.
  Q_PROPERTY(int patience READ patience CONSTANT)

 public:
  explicit QmlFixtures(QObject* parent = nullptr) : QObject(parent) {}

  [[nodiscard]] static int patience() { return zendrel_test::kPatienceMs; }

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
