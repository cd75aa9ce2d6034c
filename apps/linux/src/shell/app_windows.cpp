/*
 * Picks windows by walking Qt's top-level list afresh on each call and taking the first match, so
 * no pointer can go stale between calls. The lookups differ only in their filters. center()
 * collects the geometry and leaves the arithmetic to centeredOrigin(), which needs no real window.
 */
#include "shell/app_windows.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace zendrel::app {

namespace {

// Normal top-level windows; dialogs, popups, tool windows and tooltips never host the program's panels.
bool isNormalTopLevel(const QWindow* window) { return window->isTopLevel() && window->type() == Qt::Window; }

bool isMinimised(const QWindow* window) { return window->windowStates().testFlag(Qt::WindowMinimized); }

}  // namespace

bool AppWindows::isSettingsIdentifier(const QString& identifier) {
  return identifier.contains(QLatin1String("settings"), Qt::CaseInsensitive);
}

QWindow* AppWindows::main() {
  for (QWindow* window : QGuiApplication::topLevelWindows()) {
    // A hidden window cannot show a sheet: an alert attached to it could never be answered.
    if (isNormalTopLevel(window) && window->isVisible() && !isMinimised(window) &&
        !isSettingsIdentifier(window->objectName())) {
      return window;
    }
  }
  return nullptr;
}

QWindow* AppWindows::settings() {
  for (QWindow* window : QGuiApplication::topLevelWindows()) {
    if (isSettingsIdentifier(window->objectName())) return window;
  }
  return nullptr;
}

QPointF AppWindows::centeredOrigin(const QRectF& host, const QSizeF& size, const std::optional<QRectF>& visible) {
  qreal x = host.center().x() - size.width() * 0.5;
  qreal y = host.center().y() - size.height() * 0.5;
  // The order of min and max decides which edge wins when the window does not fit. With an area
  // from 0 to 1440 and a width of 1600, x = -400 is raised to 0, then lowered to 1440 - 1600 =
  // -160.
  if (visible) {
    x = std::min(std::max(x, visible->left()), visible->right() - size.width());
    y = std::max(std::min(y, visible->bottom() - size.height()), visible->top());
  }
  return {x, y};
}

void AppWindows::center(QWindow& window, const QWindow& host) {
  QScreen* screen = host.screen() ? host.screen() : window.screen();
  std::optional<QRectF> visible;
  if (screen) visible = QRectF(screen->availableGeometry());
  // Frame sizes include the title bar and borders, matching setFramePosition() below.
  const QRect frame = window.frameGeometry();
  const QPointF origin = centeredOrigin(QRectF(host.frameGeometry()), QSizeF(frame.size()), visible);
  window.setFramePosition(origin.toPoint());
}

void AppWindows::activateMainWindow() {
  const QWindowList windows = QGuiApplication::topLevelWindows();
  QWindow* target = nullptr;
  for (QWindow* window : windows) {
    // Visibility is not asked for, so a hidden window can be chosen; show() below then opens it.
    if (isNormalTopLevel(window) && !isMinimised(window)) {
      target = window;
      break;
    }
  }
  if (!target && !windows.isEmpty()) target = windows.first();
  if (!target) return;
  // Clears only the minimised flag, so a maximised window comes back maximised.
  if (isMinimised(target)) target->setWindowStates(target->windowStates() & ~Qt::WindowMinimized);
  target->show();
  target->raise();
  target->requestActivate();
}

}  // namespace zendrel::app
