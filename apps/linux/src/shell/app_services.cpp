#include "shell/app_services.h"

#include <QQmlApplicationEngine>
#include <QUrl>
#include <QtQml/qqmlextensionplugin.h>

#include "output/preference_choices.h"
#include "platform/appearance/desktop_appearance.h"
#include "seams/bridge_engine.h"
#include "transport.h"
#include "vell_appearance.h"

Q_IMPORT_QML_PLUGIN(Zendrel_DesignSystemPlugin)
Q_IMPORT_QML_PLUGIN(ZendrelPlugin)

namespace zendrel::app {

namespace {

VellAppearance::DesktopScheme toVell(DesktopAppearance::Scheme scheme) {
  switch (scheme) {
    case DesktopAppearance::Scheme::Light:
      return VellAppearance::DesktopScheme::Light;
    case DesktopAppearance::Scheme::Dark:
      return VellAppearance::DesktopScheme::Dark;
    case DesktopAppearance::Scheme::Unknown:
      break;
  }
  return VellAppearance::DesktopScheme::Unknown;
}

}  // namespace

std::unique_ptr<AppServices> makeProductionServices() {
  zendrel::ensureEngineInitialized();
  auto services = std::make_unique<AppServices>();
  services->engine = std::make_unique<BridgeEngine>();
  makePreferenceServices(*services, PreferencesStore::defaultFilePath());
  return services;
}

void makePreferenceServices(AppServices& services, const QString& preferencesPath) {
  services.preferences = std::make_unique<PreferencesStore>(preferencesPath);
  migrateLegacyCollisionPref(*services.preferences);
  services.bookmarks = std::make_unique<BookmarkStore>(*services.preferences);
  if (services.pickers) {
    services.outputSettings =
        std::make_unique<OutputSettings>(*services.preferences, *services.bookmarks, *services.pickers);
    services.sourceFolderAccess = std::make_unique<SourceFolderAccess>(*services.bookmarks, *services.pickers);
  }
}

void addQmlImports(QQmlApplicationEngine& engine) { engine.addImportPath(QStringLiteral("qrc:/qt/qml")); }

bool loadMainWindow(QQmlApplicationEngine& engine, AppServices& services) {
  addQmlImports(engine);
  auto* desktop = new DesktopAppearance(&engine);
  VellAppearance* appearance = VellAppearance::instance();
  if (services.preferences) applyAppearanceFromDefaults(*services.preferences, *appearance);
  if (services.outputSettings) OutputSettings::provide(engine, *services.outputSettings);
  QObject::connect(desktop, &DesktopAppearance::schemeChanged, appearance,
                   [appearance](DesktopAppearance::Scheme scheme) { appearance->setDesktopScheme(toVell(scheme)); });
  QObject::connect(desktop, &DesktopAppearance::reduceMotionChanged, appearance, &VellAppearance::setReduceMotion);
  desktop->start();
  engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Zendrel/Main.qml")));
  return !engine.rootObjects().isEmpty();
}

}  // namespace zendrel::app
