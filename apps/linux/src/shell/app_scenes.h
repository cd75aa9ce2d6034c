#pragma once
// The program's windows, made by C++ on demand from one QML engine:
// - the main window (objectName "main", title "Zendrel", at least 720 x 560), made with a new model each time it is
//   opened and destroyed with its model when it is closed, so a reopened window starts empty;
// - the settings window (objectName "settings", 600 x 500), one at a time, centred over the main window the first
//   time it becomes active during each opening while a main window exists.
// The main window's model goes in as the window's required property `model`.

#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QUrl>
#include <QVariantMap>

#include <functional>

class QQmlEngine;
class QWindow;

namespace zendrel::app {

class AppScenes : public QObject {
  Q_OBJECT

 public:
  struct Hooks {
    // Makes the model of a new main window; null for a window without one. The scenes own it and destroy it after
    // its window.
    std::function<QObject*()> make;
    // Called with each new model once its window is on screen (the router's registration).
    std::function<void(QObject*)> made;
    // Further initial properties of every main window ("settings": the shared output settings).
    QVariantMap mainProperties;
  };

  AppScenes(QQmlEngine& engine, Hooks hooks, QObject* parent = nullptr);
  ~AppScenes() override;

  [[nodiscard]] QQuickWindow* mainWindow() const { return m_main; }
  [[nodiscard]] QObject* mainModel() const { return m_mainModel; }
  [[nodiscard]] QQuickWindow* settingsWindow() const { return m_settings; }

  // Shows the main window, making it (and its model) when none exists. Null when the window failed to load.
  QQuickWindow* openMainWindow();
  // Opens the main window when needed, raises it and asks for the keyboard.
  void bringMainWindowForward();
  // The desktop activated the program: raises its windows, opening the main window when none is visible.
  void reopen();
  // The settings window's tabs, in the order it shows them.
  enum class SettingsTab { General, Originals, Integration, WatchFolders, Advanced };
  // Opens the settings window (or raises the open one) on the tab it shows, or on `tab`.
  void openSettings();
  void openSettings(SettingsTab tab);
  // Hides every window without destroying it (safe inside a window's own handlers); from then on hidden windows
  // stay until closeAll(), so the main window's model is still there for the quit's bounded wait.
  void hideAll();
  // Destroys every window and the main window's model.
  void closeAll();

  // Moves `window` so that its centre meets the centre of `host`, kept inside the host screen's available area
  // (the right and top edges win when the window is larger than that area). Centres of the client areas meet.
  static void center(QWindow* window, const QWindow* host);

 signals:
  void mainWindowChanged();

 private:
  QQuickWindow* createWindow(const QUrl& source, const QVariantMap& properties);
  void destroyMainWindow();
  void destroySettingsWindow();
  void focusWindowChanged(QWindow* window);
  void positionSettings();

  QQmlEngine& m_engine;
  Hooks m_hooks;
  QPointer<QQuickWindow> m_main;
  QPointer<QObject> m_mainModel;
  QPointer<QQuickWindow> m_settings;
  bool m_settingsPositioned = false;
  bool m_quitting = false;
};

}  // namespace zendrel::app
