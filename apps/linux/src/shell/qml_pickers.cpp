/*
 * Shows the QML image and folder dialogs and passes what the user chose to a callback. Both entry
 * points build their dialog through makeDialog() and give it to runSession(), where a PanelSession
 * owns it, hears accepted() or rejected(), and calls a lambda that reads the choice from the
 * dialog's properties. Cancelling yields the same empty result as a dialog that could not be made,
 * which answerLater() delivers through the event loop.
 */
#include "shell/qml_pickers.h"

#include <QDir>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTimer>
#include <QVariantMap>

namespace zendrel::app {

namespace {

// Waits for one dialog's accepted() or rejected() and answers once; owns the dialog.
class PanelSession : public QObject {
  Q_OBJECT

 public:
  PanelSession(QObject* context, std::function<void(QObject* dialog, bool accepted)> answer)
      : m_context(context), m_hasContext(context != nullptr), m_answer(std::move(answer)) {}

  QPointer<QObject> dialog;

 public slots:
  void accepted() { finish(true); }
  void rejected() { finish(false); }

 private:
  void finish(bool accepted) {
    // Emptying m_answer before the call means a second signal, say rejected() after accepted(),
    // finds nothing left to call.
    auto answer = std::exchange(m_answer, nullptr);
    if (answer && (m_context || !m_hasContext)) answer(dialog, accepted);
    // The dialog is this session's child and may still be emitting the signal that led here, so
    // deletion waits for the event loop.
    deleteLater();
  }

  QPointer<QObject> m_context;
  // A null m_context alone could mean either that none was given or that it has died; only the
  // second must silence the answer.
  bool m_hasContext;
  std::function<void(QObject*, bool)> m_answer;
};

// A failure answered on the next turn of the event loop, as a closed dialog would be.
void answerLater(QObject* context, std::function<void()> answer) {
  if (context) {
    // Qt drops a queued call whose receiver is destroyed first, so a dead context gets no answer
    // here either.
    QMetaObject::invokeMethod(context, std::move(answer), Qt::QueuedConnection);
  } else {
    QTimer::singleShot(0, std::move(answer));
  }
}

void runSession(QObject* dialog, QObject* context, std::function<void(QObject*, bool)> answer) {
  auto* session = new PanelSession(context, std::move(answer));
  session->dialog = dialog;
  dialog->setParent(session);
  // The dialog's type is defined in QML and seen here as a plain QObject, so its signals and
  // open() are reached by name.
  QObject::connect(dialog, SIGNAL(accepted()), session, SLOT(accepted()));
  QObject::connect(dialog, SIGNAL(rejected()), session, SLOT(rejected()));
  if (context) QObject::connect(context, &QObject::destroyed, session, &QObject::deleteLater);
  QMetaObject::invokeMethod(dialog, "open");
}

}  // namespace

QmlPickers::QmlPickers(QQmlEngine& engine, std::function<QQuickWindow*()> hostWindow)
    : m_engine(engine), m_hostWindow(std::move(hostWindow)) {}

QObject* QmlPickers::makeDialog(const QString& file, const QVariantMap& properties) {
  QVariantMap all = properties;
  if (QQuickWindow* host = m_hostWindow ? m_hostWindow() : nullptr) {
    all.insert(QStringLiteral("parentWindow"), QVariant::fromValue(static_cast<QWindow*>(host)));
  }
  QQmlComponent component(&m_engine, QUrl(QStringLiteral("qrc:/qt/qml/Zendrel/") + file));
  QObject* dialog = component.createWithInitialProperties(all);
  if (!dialog) {
    for (const QQmlError& error : component.errors()) qWarning("%s", qPrintable(error.toString()));
    return nullptr;
  }
  // Without this the QML engine's garbage collector could delete the dialog while it is in use.
  QQmlEngine::setObjectOwnership(dialog, QQmlEngine::CppOwnership);
  return dialog;
}

void QmlPickers::openImages(QObject* context, std::function<void(QList<QUrl>)> done) {
  QObject* dialog = makeDialog(QStringLiteral("ImagePanel.qml"), {});
  if (!dialog) {
    answerLater(context, [done = std::move(done)] { done({}); });
    return;
  }
  runSession(dialog, context, [done = std::move(done)](QObject* panel, bool accepted) {
    done(accepted && panel ? panel->property("selectedFiles").value<QList<QUrl>>() : QList<QUrl>());
  });
}

void QmlPickers::chooseFolder(const FolderRequest& request, QObject* context,
                              std::function<void(std::optional<QString>)> done) {
  QVariantMap properties;
  if (!request.title.isEmpty()) properties.insert(QStringLiteral("title"), request.title);
  if (!request.prompt.isEmpty()) properties.insert(QStringLiteral("acceptLabel"), request.prompt);
  if (!request.startFolder.isEmpty() && QDir(request.startFolder).exists()) {
    properties.insert(QStringLiteral("currentFolder"), QUrl::fromLocalFile(request.startFolder));
  }
  QObject* dialog = makeDialog(QStringLiteral("FolderPanel.qml"), properties);
  if (!dialog) {
    answerLater(context, [done = std::move(done)] { done(std::nullopt); });
    return;
  }
  runSession(dialog, context, [done = std::move(done)](QObject* panel, bool accepted) {
    const QUrl folder = panel ? panel->property("selectedFolder").toUrl() : QUrl();
    // A folder with no local path, such as an smb: URL, counts as no choice.
    if (accepted && folder.isLocalFile()) {
      done(folder.toLocalFile());
    } else {
      done(std::nullopt);
    }
  });
}

}  // namespace zendrel::app

#include "qml_pickers.moc"
