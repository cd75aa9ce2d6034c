#include "shell/qml_prompter.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QVariantMap>

#include "shell/qml_component.h"
#include "vell_appearance.h"
#include "vell_palette.h"

namespace zendrel::app {

namespace {

constexpr int kOwnWindowWidth = 480;

// Carries one alert's answer back to its caller; lives as long as the alert.
class AlertSession : public QObject {
  Q_OBJECT

 public:
  AlertSession(QObject* context, std::function<void(AlertAnswer)> done)
      : m_context(context), m_hasContext(context != nullptr), m_done(std::move(done)) {}

  QPointer<QQuickWindow> ownWindow;

 public slots:
  void answer(int button, bool suppressed) {
    auto done = std::exchange(m_done, nullptr);
    if (done && (m_context || !m_hasContext)) done(AlertAnswer{button, suppressed});
    finish();
  }

  void finish() {
    if (ownWindow) ownWindow->deleteLater();
    deleteLater();
  }

 private:
  QPointer<QObject> m_context;
  bool m_hasContext;
  std::function<void(AlertAnswer)> m_done;
};

int styleNumber(Alert::Style style) {
  switch (style) {
    case Alert::Style::Informational: return 0;
    case Alert::Style::Warning: return 1;
    case Alert::Style::Critical: return 2;
  }
  return 0;
}

}  // namespace

QmlPrompter::QmlPrompter(QQmlEngine& engine, std::function<QQuickWindow*()> hostWindow)
    : m_engine(engine), m_hostWindow(std::move(hostWindow)) {}

void QmlPrompter::ask(const Alert& alert, QObject* context, std::function<void(AlertAnswer)> done) {
  auto* session = new AlertSession(context, std::move(done));
  QQuickWindow* host = m_hostWindow ? m_hostWindow() : nullptr;
  if (!host) {
    // No window to attach to: the alert gets a small window of its own.
    auto* window = new QQuickWindow;
    window->setTitle(alert.title);
    window->setFlag(Qt::Dialog);
    window->resize(kOwnWindowWidth, 240);
    const VellAppearance* appearance = zendrel::qml::provided<VellAppearance>(&m_engine);
    const VellPalette* palette = appearance ? appearance->palette() : VellPalette::light();
    window->setColor(palette->property("toolbar").value<QColor>());
    session->ownWindow = window;
    host = window;
  }

  QQmlComponent component(&m_engine, QUrl(QStringLiteral("qrc:/qt/qml/Zendrel/AlertDialog.qml")));
  const QVariantMap properties{
      {QStringLiteral("parent"), QVariant::fromValue(host->contentItem())},
      {QStringLiteral("title"), alert.title},
      {QStringLiteral("message"), alert.message},
      {QStringLiteral("buttons"), alert.buttons},
      {QStringLiteral("cancelButton"), alert.cancelButton},
      {QStringLiteral("alertStyle"), styleNumber(alert.style)},
      {QStringLiteral("showsSuppression"), alert.showsSuppression},
      {QStringLiteral("suppressionText"), alert.suppressionText},
  };
  QObject* dialog = createWithProperties(component, properties);
  if (!dialog) {
    // An alert that cannot be shown is answered as dismissed rather than never.
    QMetaObject::invokeMethod(session, "answer", Qt::QueuedConnection, Q_ARG(int, -1), Q_ARG(bool, false));
    return;
  }
  QQmlEngine::setObjectOwnership(dialog, QQmlEngine::CppOwnership);
  dialog->setParent(session);
  QObject::connect(dialog, SIGNAL(answered(int, bool)), session, SLOT(answer(int, bool)));
  if (context) QObject::connect(context, &QObject::destroyed, session, &AlertSession::finish);
  if (session->ownWindow) {
    // As wide as the alert's card with a margin, as tall as its content needs.
    const int height = qRound(dialog->property("implicitHeight").toReal()) + 40;
    session->ownWindow->resize(kOwnWindowWidth, std::max(height, 160));
    session->ownWindow->show();
    // The alert takes the keyboard at once, as it would as a sheet of an active window.
    session->ownWindow->requestActivate();
  }
  QMetaObject::invokeMethod(dialog, "open");
}

}  // namespace zendrel::app

#include "qml_prompter.moc"
