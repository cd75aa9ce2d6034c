#include "shell/app_scenes.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QScreen>
#include <QVariantMap>

#include <optional>

#include "shell/app_windows.h"
#include "shell/qml_component.h"

namespace zendrel::app {

namespace {

const QString kModulePath = QStringLiteral(":/qt/qml/Zendrel/");

QUrl moduleUrl(const QString& file) { return QUrl(QStringLiteral("qrc") + kModulePath + file); }

}  // namespace

AppScenes::AppScenes(QQmlEngine& engine, Hooks hooks, QObject* parent)
    : QObject(parent), m_engine(engine), m_hooks(std::move(hooks)) {
  connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &AppScenes::focusWindowChanged);
}

AppScenes::~AppScenes() {
  delete m_settings.data();
  delete m_main.data();
  delete m_mainModel.data();
}

QQuickWindow* AppScenes::createWindow(const QUrl& source, const QVariantMap& properties) {
  QQmlComponent component(&m_engine, source);
  QObject* object = createWithProperties(component, properties);
  auto* window = qobject_cast<QQuickWindow*>(object);
  if (!window) {
    delete object;
    return nullptr;
  }
  QQmlEngine::setObjectOwnership(window, QQmlEngine::CppOwnership);
  return window;
}

QQuickWindow* AppScenes::openMainWindow() {
  if (m_quitting) return nullptr;
  if (m_main) {
    m_main->show();
    return m_main;
  }
  QObject* model = m_hooks.make ? m_hooks.make() : nullptr;
  QVariantMap properties = m_hooks.mainProperties;
  if (model) properties.insert(QStringLiteral("model"), QVariant::fromValue(model));
  QQuickWindow* window = createWindow(moduleUrl(QStringLiteral("Main.qml")), properties);
  if (!window) {
    delete model;
    return nullptr;
  }
  m_main = window;
  m_mainModel = model;
  window->show();
  // Closing ends the window and its model; the next opening makes both anew.
  connect(window, &QWindow::visibleChanged, this, [this, window](bool visible) {
    if (!visible && window == m_main) {
      QMetaObject::invokeMethod(this, &AppScenes::destroyMainWindow, Qt::QueuedConnection);
    }
  });
  emit mainWindowChanged();
  if (model && m_hooks.made) m_hooks.made(model);
  return window;
}

void AppScenes::destroyMainWindow() {
  if (m_quitting || !m_main || m_main->isVisible()) return;
  QQuickWindow* window = m_main;
  QObject* model = m_mainModel;
  m_main = nullptr;
  m_mainModel = nullptr;
  // The view goes before the model it binds to.
  delete window;
  delete model;
  emit mainWindowChanged();
}

void AppScenes::bringMainWindowForward() {
  QQuickWindow* window = openMainWindow();
  if (!window) return;
  if (window->windowStates() & Qt::WindowMinimized)
    window->setWindowStates(window->windowStates() & ~Qt::WindowMinimized);
  window->raise();
  window->requestActivate();
}

void AppScenes::reopen() {
  // A main window, even a minimised one, comes forward; else an open settings window; else a new main window.
  if (!m_main && m_settings && m_settings->isVisible()) {
    m_settings->raise();
    m_settings->requestActivate();
    return;
  }
  bringMainWindowForward();
}

void AppScenes::openSettings() {
  if (m_quitting) return;
  if (!m_settings) {
    QQuickWindow* window = createWindow(moduleUrl(QStringLiteral("SettingsWindow.qml")), {});
    if (!window) return;
    m_settings = window;
    m_settingsPositioned = false;
    connect(window, &QWindow::visibleChanged, this, [this, window](bool visible) {
      if (!visible && window == m_settings) {
        QMetaObject::invokeMethod(this, &AppScenes::destroySettingsWindow, Qt::QueuedConnection);
      }
    });
    // Placed before it is mapped, so the window manager does not show it elsewhere first.
    positionSettings();
  }
  m_settings->show();
  m_settings->raise();
  m_settings->requestActivate();
}

void AppScenes::openSettings(SettingsTab tab) {
  openSettings();
  if (m_settings) m_settings->setProperty("selectedTab", static_cast<int>(tab));
}

void AppScenes::destroySettingsWindow() {
  if (m_quitting || !m_settings || m_settings->isVisible()) return;
  delete m_settings.data();
  m_settingsPositioned = false;
}

void AppScenes::focusWindowChanged(QWindow* window) {
  if (window && window == m_settings) positionSettings();
}

void AppScenes::positionSettings() {
  // Once per opening, and only over a main window: opened without one, it stays where the system put it until it
  // becomes active again while one exists.
  if (!m_settings || m_settingsPositioned || !m_main || !m_main->isVisible()) return;
  m_settingsPositioned = true;
  center(m_settings, m_main);
}

void AppScenes::center(QWindow* window, const QWindow* host) {
  // Client areas: a window not yet on screen has no frame, and both windows wear the same decorations.
  const QScreen* screen = host->screen() ? host->screen() : window->screen();
  std::optional<QRectF> visible;
  if (screen) visible = QRectF(screen->availableGeometry());
  const QPointF origin = AppWindows::centeredOrigin(QRectF(host->geometry()), QSizeF(window->size()), visible);
  window->setPosition(origin.toPoint());
}

void AppScenes::hideAll() {
  m_quitting = true;
  for (QQuickWindow* window : {m_settings.data(), m_main.data()}) {
    if (window) window->hide();
  }
}

void AppScenes::closeAll() {
  const bool hadMain = m_main;
  delete m_settings.data();
  delete m_main.data();
  delete m_mainModel.data();
  if (hadMain) emit mainWindowChanged();
}

}  // namespace zendrel::app
