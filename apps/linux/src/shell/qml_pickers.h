#pragma once
// The production Pickers: the toolkit's file and folder dialogs (ImagePanel.qml, FolderPanel.qml), attached to the
// host window when one is open. Answers arrive after the user closes the dialog; nothing arrives when the caller's
// context was destroyed first.

#include <functional>

#include "seams/pickers.h"

class QQmlEngine;
class QQuickWindow;

namespace zendrel::app {

class QmlPickers final : public Pickers {
 public:
  QmlPickers(QQmlEngine& engine, std::function<QQuickWindow*()> hostWindow);

  void openImages(QObject* context, std::function<void(QList<QUrl>)> done) override;
  void chooseFolder(const FolderRequest& request, QObject* context,
                    std::function<void(std::optional<QString>)> done) override;

 private:
  QObject* makeDialog(const QString& file, const QVariantMap& properties);

  QQmlEngine& m_engine;
  std::function<QQuickWindow*()> m_hostWindow;
};

}  // namespace zendrel::app
