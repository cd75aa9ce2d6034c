#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QEasingCurve>
#include <QFont>
#include <QObject>
#include <QString>

#include "qml_provided.h"
#include "vell_palette.h"

class QJSEngine;
class QQmlEngine;

// The program's appearance: which palette the windows use and whether motion is reduced. The effective scheme is
// the stored choice when it is "light" or "dark", else the desktop's colour scheme when the desktop reported one,
// else the lightness of the application palette.
//
// The composition root makes the one appearance and provides it to its QML engine (zendrel::qml::provide), where it
// is the singleton VellAppearance and what every VellTheme follows. An engine that was given none (a view shown
// alone, in a test) gets a default appearance of its own, so a design-system control never lacks one.
class VellAppearance : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

  Q_PROPERTY(QString choice READ choice WRITE setChoice NOTIFY choiceChanged FINAL)
  Q_PROPERTY(DesktopScheme desktopScheme READ desktopScheme WRITE setDesktopScheme NOTIFY desktopSchemeChanged FINAL)
  Q_PROPERTY(bool darkScheme READ isDarkScheme NOTIFY paletteChanged FINAL)
  Q_PROPERTY(VellPalette* palette READ palette NOTIFY paletteChanged FINAL)
  Q_PROPERTY(VellPalette* light READ light CONSTANT FINAL)
  Q_PROPERTY(VellPalette* dark READ dark CONSTANT FINAL)
  Q_PROPERTY(bool reduceMotion READ reduceMotion WRITE setReduceMotion NOTIFY reduceMotionChanged FINAL)
  Q_PROPERTY(QEasingCurve switchSpring READ switchSpring CONSTANT FINAL)
  Q_PROPERTY(int switchSpringDuration READ switchSpringDuration CONSTANT FINAL)

 public:
  enum class DesktopScheme { Unknown, Light, Dark };
  Q_ENUM(DesktopScheme)

  explicit VellAppearance(QObject* parent);

  // QML's singleton: the appearance provided to `engine`, else a default one the engine keeps.
  static VellAppearance* create(QQmlEngine* engine, QJSEngine*);
  // The appearance of the QML engine that made `object`; null for an object QML did not make.
  static VellAppearance* of(const QObject* object);

  // "system", "light" or "dark"; any other text counts as "system" (the stored text is kept as given).
  QString choice() const { return m_choice; }
  void setChoice(const QString& choice);

  DesktopScheme desktopScheme() const { return m_desktopScheme; }
  void setDesktopScheme(DesktopScheme scheme);

  bool isDarkScheme() const { return m_dark; }
  VellPalette* palette() const;
  static VellPalette* light();
  static VellPalette* dark();

  bool reduceMotion() const { return m_reduceMotion; }
  void setReduceMotion(bool reduce);

  static QEasingCurve switchSpring();
  static int switchSpringDuration();

  // The system font at a size in logical pixels (fractional sizes allowed) and a QML Font.Weight value.
  Q_INVOKABLE QFont font(qreal pixels, int weight = QFont::Normal, qreal tracking = 0.0) const;
  Q_INVOKABLE QFont monospaceFont(qreal pixels, int weight = QFont::Normal) const;
  // font(pixels, weight) for a text wrapped in `width` that must break between words only: made smaller, to no less
  // than 85 %, when a word of `text` is wider than the line (word_fit.h).
  Q_INVOKABLE QFont fontFittingWords(const QString& text, qreal width, qreal pixels, int weight = QFont::Normal) const;
  // A fixed colour that is not a palette token.
  Q_INVOKABLE QColor hexColor(const QString& text, qreal opacity = 1.0) const;

 signals:
  void choiceChanged();
  void desktopSchemeChanged();
  void paletteChanged();
  void reduceMotionChanged();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void update();

  QString m_choice = QStringLiteral("system");
  DesktopScheme m_desktopScheme = DesktopScheme::Unknown;
  bool m_dark = false;
  bool m_reduceMotion = false;
};
