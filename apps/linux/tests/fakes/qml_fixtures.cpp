/*
 * Gives Qt Quick tests profile view models over one fake engine, and registers the types with QML.
 * Each builder replaces the engine's stored profiles before it makes its model, so a later call
 * also changes what an earlier model's engine holds.
 */
#include "fakes/qml_fixtures.h"

#include <QQmlEngine>

#include "fakes/main_window_models.h"

#include <limits>

namespace zendrel::app::testing {

ProfilesViewModel* QmlFixtures::oddProfiles() {
  zendrel::Profile odd = engine.defaultProfile("Odd");
  odd.formats.png.action = zendrel::FormatAction::convert;
  odd.formats.png.convertTo = zendrel::Format::webP;
  odd.formats.png.lossy = true;
  // Above the 256 colours a PNG palette can hold, as the 250 below is above JPEG's usual top
  // quality of 100.
  odd.formats.png.quantize.colors = 300;
  odd.formats.png.quantize.dithering = std::numeric_limits<float>::max();
  odd.formats.jpeg.lossy = true;
  odd.formats.jpeg.quality = 250;
  odd.formats.webp.lossy = true;
  odd.formats.webp.method = 3;
  engine.storedProfiles = {odd};
  // The parent keeps the model out of the QML engine's garbage collection, which may take
  // parentless objects returned to a script.
  auto* model = new ProfilesViewModel(engine, this);
  // The presets fill positions 0 to 2, so the one stored profile is at 3.
  model->selectDraft(model->drafts().at(3).id.toString(QUuid::WithoutBraces));
  return model;
}

ProfilesViewModel* QmlFixtures::profilesWith(const QStringList& names) {
  engine.storedProfiles.clear();
  for (const QString& name : names) engine.storedProfiles.push_back(engine.defaultProfile(name.toStdString()));
  return new ProfilesViewModel(engine, this);
}

QVariantMap QmlFixtures::selectedCore(ProfilesViewModel* model) const {
  // Without a model or a selection the map is empty, and a script reads its keys as undefined.
  if (!model) return {};
  const auto draft = model->selected();
  if (!draft) return {};
  const auto& f = draft->core.formats;
  const char* action = f.png.action == zendrel::FormatAction::convert  ? "convert"
                       : f.png.action == zendrel::FormatAction::ignore ? "ignore"
                                                                       : "optimize";
  return {{"pngAction", QString::fromLatin1(action)},
          {"pngColors", f.png.quantize.colors},
          {"jpegQuality", f.jpeg.quality},
          {"webpMethod", f.webp.method},
          {"gifColors", f.gif.colors}};
}

void registerQmlFixtures(QQmlEngine& engine) {
  // QML types are registered for the whole process, not per engine, so later calls do nothing.
  static bool registered = false;
  if (!registered) {
    qmlRegisterSingletonType<QmlFixtures>("Zendrel.Testing", 1, 0, "Fixtures",
                                          [](QQmlEngine*, QJSEngine*) -> QObject* { return new QmlFixtures; });
    qmlRegisterType<MainWindowModels>("Zendrel.Testing", 1, 0, "MainWindowModels");
    registered = true;
  }
  (void)engine;
}

}  // namespace zendrel::app::testing
