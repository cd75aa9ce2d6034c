/*
 * Decides whether the program is dark or light and hands out the matching palette, fonts, colours
 * and switch animation. Three inputs feed the decision, in falling priority: the user's choice,
 * the scheme reported by the desktop and the application's own palette. The setters and the
 * application event filter all lead to update(), which works out the result afresh and signals
 * only a real change. One object serves each QML engine, either provided from outside or made on
 * first request.
 */
#include "vell_appearance.h"

#include "hex_color.h"
#include "spring_easing.h"
#include "vell_palette.h"
#include "word_fit.h"

#include <QEvent>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QJSEngine>
#include <QPalette>
#include <QPointer>
#include <QQmlEngine>
#include <QScreen>

namespace {

constexpr qreal pointsPerInch = 72.0;

// Qt sizes fonts in points against the screen's logical DPI; the design system speaks logical pixels.
qreal pointsForPixels(qreal pixels) {
  // Used when there is no screen or it reports no usable DPI. At 96 DPI, 16 pixels become 16 * 72
  // / 96 = 12 points.
  qreal dpi = 96.0;
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    if (screen->logicalDotsPerInchY() > 0) dpi = screen->logicalDotsPerInchY();
  }
  return pixels * pointsPerInch / dpi;
}

bool applicationPaletteIsDark() {
  const QColor window = QGuiApplication::palette().color(QPalette::Window);
  // Judged by the window background: a lightness below one half counts as dark.
  return window.lightnessF() < 0.5;
}

}  // namespace

VellAppearance::VellAppearance(QObject* parent) : QObject(parent) {
  // Filtering the application object is how a palette change at run time reaches this class.
  if (auto* app = QCoreApplication::instance()) app->installEventFilter(this);
  // Assigned directly, since nothing can be connected to the signals during construction.
  m_dark = applicationPaletteIsDark();
}

VellAppearance* VellAppearance::create(QQmlEngine* engine, QJSEngine*) {
  VellAppearance* appearance = zendrel::qml::provided<VellAppearance>(engine);
  if (!appearance && engine) {
    appearance = new VellAppearance(engine);
    // Registering the new object lets of() and later calls find this same instance. Its parent is
    // the engine, so it goes when the engine does.
    zendrel::qml::provide(*engine, *appearance);
  }
  // Keeps the JavaScript garbage collector from deleting the object.
  if (appearance) QJSEngine::setObjectOwnership(appearance, QJSEngine::CppOwnership);
  return appearance;
}

VellAppearance* VellAppearance::of(const QObject* object) {
  // An object that was not created in a QML context has no engine, and the caller then gets null.
  QQmlEngine* engine = object ? qmlEngine(object) : nullptr;
  if (!engine) return nullptr;
  if (VellAppearance* appearance = zendrel::qml::provided<VellAppearance>(engine)) return appearance;
  // The engine's singleton, made (and kept by the engine) the first time anything asks.
  return engine->singletonInstance<VellAppearance*>(qmlTypeId("Zendrel.DesignSystem", 1, 0, "VellAppearance"));
}

void VellAppearance::setChoice(const QString& choice) {
  if (choice == m_choice) return;
  m_choice = choice;
  emit choiceChanged();
  // Runs after choiceChanged, so listeners to that signal may still see the old palette.
  update();
}

void VellAppearance::setDesktopScheme(DesktopScheme scheme) {
  if (scheme == m_desktopScheme) return;
  m_desktopScheme = scheme;
  emit desktopSchemeChanged();
  update();
}

void VellAppearance::setReduceMotion(bool reduce) {
  if (reduce == m_reduceMotion) return;
  m_reduceMotion = reduce;
  emit reduceMotionChanged();
}

VellPalette* VellAppearance::palette() const { return m_dark ? VellPalette::dark() : VellPalette::light(); }

VellPalette* VellAppearance::light() { return VellPalette::light(); }

VellPalette* VellAppearance::dark() { return VellPalette::dark(); }

void VellAppearance::update() {
  bool dark = false;
  if (m_choice == QLatin1String("dark")) {
    dark = true;
  } else if (m_choice == QLatin1String("light")) {
    // Any choice other than dark or light, the empty string included, leaves the decision to the
    // desktop.
    dark = false;
  } else if (m_desktopScheme != DesktopScheme::Unknown) {
    dark = m_desktopScheme == DesktopScheme::Dark;
  } else {
    dark = applicationPaletteIsDark();
  }
  // Several inputs can change without changing the outcome, for example a new desktop scheme while
  // the choice is fixed, and bindings to the palette should not be re-evaluated then.
  if (dark == m_dark) return;
  m_dark = dark;
  emit paletteChanged();
}

bool VellAppearance::eventFilter(QObject* watched, QEvent* event) {
  // A filter on the application sees events for other objects too, hence the check of the
  // receiver.
  if (watched == QCoreApplication::instance() && event->type() == QEvent::ApplicationPaletteChange) update();
  // Passing the event on keeps the application's own handling of it.
  return QObject::eventFilter(watched, event);
}

QEasingCurve VellAppearance::switchSpring() { return zendrel::design::switchSpringCurve(); }

int VellAppearance::switchSpringDuration() { return zendrel::design::switchSpringMs; }

QFont VellAppearance::font(qreal pixels, int weight, qreal tracking) const {
  QFont f = QGuiApplication::font();
  f.setPointSizeF(pointsForPixels(pixels));
  f.setWeight(static_cast<QFont::Weight>(weight));
  // Tracking is an absolute distance in pixels, not a percentage; zero leaves the spacing of the
  // application font alone.
  if (tracking != 0.0) f.setLetterSpacing(QFont::AbsoluteSpacing, tracking);
  return f;
}

QFont VellAppearance::monospaceFont(qreal pixels, int weight) const {
  // Starts from the system's fixed-width font, so the family follows the desktop's setting.
  QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  f.setPointSizeF(pointsForPixels(pixels));
  f.setWeight(static_cast<QFont::Weight>(weight));
  return f;
}

QFont VellAppearance::fontFittingWords(const QString& text, qreal width, qreal pixels, int weight) const {
  // As far as the About sheet's links shrink before they are cut.
  constexpr qreal smallest = 0.85;
  return zendrel::design::fontFittingWords(text, font(pixels, weight), width, smallest);
}

QColor VellAppearance::hexColor(const QString& text, qreal opacity) const {
  return zendrel::design::colorFromHex(text, opacity);
}
