#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QObject>
#include <QPalette>

// One of the two fixed colour palettes. Both are built once per process and never change, so QML binds to the
// tokens as constants; a subtree switches palettes by switching which object it reads (see VellTheme).
class VellPalette : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Use VellAppearance.light, VellAppearance.dark or VellTheme.palette")

  Q_PROPERTY(QColor bg MEMBER m_bg CONSTANT FINAL)
  Q_PROPERTY(QColor toolbar MEMBER m_toolbar CONSTANT FINAL)
  Q_PROPERTY(QColor control MEMBER m_control CONSTANT FINAL)
  Q_PROPERTY(QColor control2 MEMBER m_control2 CONSTANT FINAL)
  Q_PROPERTY(QColor sidebar MEMBER m_sidebar CONSTANT FINAL)
  Q_PROPERTY(QColor menu MEMBER m_menu CONSTANT FINAL)
  Q_PROPERTY(QColor text MEMBER m_text CONSTANT FINAL)
  Q_PROPERTY(QColor subtext MEMBER m_subtext CONSTANT FINAL)
  Q_PROPERTY(QColor faint MEMBER m_faint CONSTANT FINAL)
  Q_PROPERTY(QColor border MEMBER m_border CONSTANT FINAL)
  Q_PROPERTY(QColor rowLine MEMBER m_rowLine CONSTANT FINAL)
  Q_PROPERTY(QColor winEdge MEMBER m_winEdge CONSTANT FINAL)
  Q_PROPERTY(QColor accent MEMBER m_accent CONSTANT FINAL)
  Q_PROPERTY(QColor accentText MEMBER m_accentText CONSTANT FINAL)
  Q_PROPERTY(QColor gold MEMBER m_gold CONSTANT FINAL)
  Q_PROPERTY(QColor savings MEMBER m_savings CONSTANT FINAL)
  Q_PROPERTY(QColor goodDot MEMBER m_goodDot CONSTANT FINAL)
  Q_PROPERTY(QColor track MEMBER m_track CONSTANT FINAL)
  Q_PROPERTY(QColor badgeBg MEMBER m_badgeBg CONSTANT FINAL)
  Q_PROPERTY(QColor badgeText MEMBER m_badgeText CONSTANT FINAL)
  Q_PROPERTY(QColor errorBg MEMBER m_errorBg CONSTANT FINAL)
  Q_PROPERTY(QColor error MEMBER m_error CONSTANT FINAL)
  Q_PROPERTY(QColor dropBorder MEMBER m_dropBorder CONSTANT FINAL)
  Q_PROPERTY(QColor dropBg MEMBER m_dropBg CONSTANT FINAL)
  Q_PROPERTY(QColor dragWash MEMBER m_dragWash CONSTANT FINAL)
  Q_PROPERTY(QColor proBg MEMBER m_proBg CONSTANT FINAL)

 public:
  // The shared palettes; the first call from any thread builds each one exactly once.
  static VellPalette* light();
  static VellPalette* dark();

  QColor bg() const { return m_bg; }
  QColor accentText() const { return m_accentText; }

  // These colours as a palette for Qt's own controls (the menu bar and its menus, scroll bars, tooltips, the file
  // and folder dialogs), so what the program does not draw itself follows the light or dark palette too: chrome in
  // `toolbar`, lists and fields on `bg`, text in `text` (in `faint` when disabled), selection in `accent`.
  [[nodiscard]] QPalette controlsPalette() const;

 private:
  enum class Scheme { Light, Dark };
  explicit VellPalette(Scheme scheme);

  QColor m_bg, m_toolbar, m_control, m_control2, m_sidebar, m_menu, m_text, m_subtext, m_faint, m_border, m_rowLine,
      m_winEdge, m_accent, m_accentText, m_gold, m_savings, m_goodDot, m_track, m_badgeBg, m_badgeText, m_errorBg,
      m_error, m_dropBorder, m_dropBg, m_dragWash, m_proBg;
};
