#pragma once
// Finds the windows that host panels and alerts, and centres one window over another. The windows are the
// application's top-level windows in creation order; a window's identifier is its objectName ("main" for the main
// window, "settings" for the settings window). Main thread only; keeps no state.
//
// Screen coordinates here grow downwards. Centring clamps the window into the visible area of the host's screen
// with the right and the top edge applied last, so a window larger than that area sticks to its right and top edges
// and reaches past its left and bottom ones (the title bar stays reachable).

#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <optional>

class QWindow;

namespace zendrel::app {

class AppWindows {
 public:
  AppWindows() = delete;

  // The first window that can be the main window: a shown, not minimised, top-level normal window whose
  // identifier is empty or does not contain "settings" (any case). nullptr when there is none.
  [[nodiscard]] static QWindow* main();
  // The first window whose identifier contains "settings" (any case), shown or not. nullptr when there is none.
  [[nodiscard]] static QWindow* settings();
  // Moves `window` (keeping its size) so that its centre meets the host's, clamped into the visible area of the
  // host's screen, else of the window's own screen.
  static void center(QWindow& window, const QWindow& host);
  // Brings the application's first normal, not minimised window to the front and gives it focus; failing that the
  // first window at all. Unlike main(), this does not pass over the settings window.
  static void activateMainWindow();

  // The top-left corner of a window of `size` centred on `host` and clamped into `visible` when given.
  [[nodiscard]] static QPointF centeredOrigin(const QRectF& host, const QSizeF& size,
                                              const std::optional<QRectF>& visible);
  [[nodiscard]] static bool isSettingsIdentifier(const QString& identifier);
};

}  // namespace zendrel::app
