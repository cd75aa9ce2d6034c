#include "shell/app_services.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>

#include "platform/appearance/desktop_appearance.h"
#include "seams/bridge_engine.h"
#include "shell/qml_pickers.h"
#include "shell/qml_prompter.h"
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

// The desktop around the program. Relaunching goes through the frame, which first lets go of the bus name.
class ShellWorkspace final : public Workspace {
 public:
  explicit ShellWorkspace(std::function<bool()> relaunch) : m_relaunch(std::move(relaunch)) {}

  void reveal(const QStringList& paths) override {
    if (paths.isEmpty()) return;
    QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(paths.constFirst()).absolutePath()));
  }
  void beep() override { QApplication::beep(); }
  bool openUrl(const QUrl& url) override { return QDesktopServices::openUrl(url); }
  bool relaunch() override { return m_relaunch && m_relaunch(); }
  bool reduceMotion() const override { return VellAppearance::instance()->reduceMotion(); }

 private:
  std::function<bool()> m_relaunch;
};

}  // namespace

std::unique_ptr<AppServices> makeProductionServices(QQmlEngine& qml, ShellHooks hooks) {
  zendrel::ensureEngineInitialized();
  auto services = std::make_unique<AppServices>();
  services->engine = std::make_unique<BridgeEngine>();
  services->prompter = std::make_unique<QmlPrompter>(qml, hooks.hostWindow);
  services->pickers = std::make_unique<QmlPickers>(qml, hooks.hostWindow);
  services->workspace = std::make_unique<ShellWorkspace>(hooks.relaunch);
  return services;
}

void addQmlImports(QQmlEngine& engine) { engine.addImportPath(QStringLiteral("qrc:/qt/qml")); }

void followDesktopAppearance(QObject* owner) {
  auto* desktop = new DesktopAppearance(owner);
  VellAppearance* appearance = VellAppearance::instance();
  QObject::connect(desktop, &DesktopAppearance::schemeChanged, appearance,
                   [appearance](DesktopAppearance::Scheme scheme) { appearance->setDesktopScheme(toVell(scheme)); });
  QObject::connect(desktop, &DesktopAppearance::reduceMotionChanged, appearance, &VellAppearance::setReduceMotion);
  desktop->start();
}

}  // namespace zendrel::app
