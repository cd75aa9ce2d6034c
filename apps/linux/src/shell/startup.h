#pragma once

class QQmlApplicationEngine;

namespace zendrel::app {

// Makes the application's QML modules importable by the engine (from the resources linked into the program).
void addQmlImports(QQmlApplicationEngine& engine);

// Connects the appearance to the desktop, then loads the main window. Returns false when the window failed to load.
bool loadMainWindow(QQmlApplicationEngine& engine);

}  // namespace zendrel::app
