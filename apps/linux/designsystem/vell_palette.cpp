/*
 * Fills the two fixed colour palettes from hex values and translates either one into a QPalette
 * for Qt's own controls. light() and dark() each build their object on the first call and return
 * the same pointer afterwards. The constructor sets the tokens, then claims the object for C++ and
 * moves it to the application's thread; no token changes after that.
 */
#include "vell_palette.h"

#include "hex_color.h"

#include <QCoreApplication>
#include <QJSEngine>
#include <QThread>

using zendrel::design::colorFromHex;

namespace {

// A QObject belongs to the thread that creates it, and the first call to light() or dark() may
// come from a worker. moveToThread has to be called from the object's current thread, which holds
// here because the constructor runs this on the creating thread. Without an application instance
// the object stays where it was made.
void moveToApplicationThread(QObject* object) {
  if (auto* app = QCoreApplication::instance(); app && object->thread() != app->thread())
    object->moveToThread(app->thread());
}

}  // namespace

VellPalette::VellPalette(Scheme scheme) {
  const QColor white = QColor::fromRgbF(1.0f, 1.0f, 1.0f, 1.0f);
  // Both branches must set the same 26 tokens: one left out would stay an invalid QColor.
  if (scheme == Scheme::Light) {
    m_bg = colorFromHex(u"#FBFAF7");
    m_toolbar = colorFromHex(u"#F3EFE8");
    m_control = colorFromHex(u"#FFFDFA");
    m_control2 = colorFromHex(u"#F3EFE8");
    m_sidebar = colorFromHex(u"#F0EBE2");
    m_menu = colorFromHex(u"#FFFDFA");
    m_text = colorFromHex(u"#211C16");
    m_subtext = colorFromHex(u"#6E6558");
    m_faint = colorFromHex(u"#7D7364");
    m_border = colorFromHex(u"#3C2D19", 0.12);
    m_rowLine = colorFromHex(u"#3C2D19", 0.06);
    m_winEdge = colorFromHex(u"#28190A", 0.16);
    m_accent = colorFromHex(u"#E8590C");
    m_accentText = white;
    m_gold = colorFromHex(u"#F59E0B");
    m_savings = colorFromHex(u"#E8590C");
    m_goodDot = colorFromHex(u"#37B56A");
    m_track = colorFromHex(u"#EBE4D8");
    m_badgeBg = colorFromHex(u"#F0E7D8");
    m_badgeText = colorFromHex(u"#7A5F39");
    m_errorBg = colorFromHex(u"#F9E6E3");
    m_error = colorFromHex(u"#C0392B");
    m_dropBorder = colorFromHex(u"#E8590C", 0.32);
    m_dropBg = colorFromHex(u"#E8590C", 0.035);
    m_dragWash = colorFromHex(u"#FBFAF7", 0.82);
    m_proBg = colorFromHex(u"#E8590C", 0.1);
  } else {
    m_bg = colorFromHex(u"#1A1611");
    m_toolbar = colorFromHex(u"#241F18");
    m_control = colorFromHex(u"#322A20");
    m_control2 = colorFromHex(u"#2A2319");
    m_sidebar = colorFromHex(u"#16120D");
    m_menu = colorFromHex(u"#2A2319");
    m_text = colorFromHex(u"#F7F1E8");
    m_subtext = colorFromHex(u"#A89B89");
    m_faint = colorFromHex(u"#948872");
    m_border = colorFromHex(u"#FFEBC8", 0.12);
    m_rowLine = colorFromHex(u"#FFEBC8", 0.06);
    m_winEdge = colorFromHex(u"#000000", 0.7);
    m_accent = colorFromHex(u"#FF7A1A");
    m_accentText = white;
    m_gold = colorFromHex(u"#FFC24B");
    m_savings = colorFromHex(u"#FF8A2B");
    m_goodDot = colorFromHex(u"#37B56A");
    m_track = colorFromHex(u"#3A3225");
    m_badgeBg = colorFromHex(u"#322A20");
    m_badgeText = colorFromHex(u"#B5A488");
    m_errorBg = colorFromHex(u"#3A211B");
    m_error = colorFromHex(u"#FF8366");
    m_dropBorder = colorFromHex(u"#FF8C32", 0.4);
    m_dropBg = colorFromHex(u"#FF8C32", 0.05);
    m_dragWash = colorFromHex(u"#281C10", 0.78);
    m_proBg = colorFromHex(u"#FF8C32", 0.16);
  }
  // The palettes have no parent, so a QML engine that received one from a method call could take
  // ownership and garbage-collect it. Explicit C++ ownership keeps the shared object alive for the
  // other readers.
  QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
  moveToApplicationThread(this);
}

QPalette VellPalette::controlsPalette() const {
  // Built from the button and window colours, which gives the bevel and frame roles (light, midlight, mid, dark,
  // shadow) shades of the control face; the roles that carry content are then set from the tokens.
  QPalette palette(m_control, m_toolbar);
  palette.setColor(QPalette::Window, m_toolbar);
  palette.setColor(QPalette::WindowText, m_text);
  palette.setColor(QPalette::Base, m_bg);
  palette.setColor(QPalette::AlternateBase, m_control2);
  palette.setColor(QPalette::Text, m_text);
  palette.setColor(QPalette::Button, m_control);
  palette.setColor(QPalette::ButtonText, m_text);
  palette.setColor(QPalette::BrightText, m_accentText);
  palette.setColor(QPalette::Highlight, m_accent);
  palette.setColor(QPalette::HighlightedText, m_accentText);
  palette.setColor(QPalette::ToolTipBase, m_menu);
  palette.setColor(QPalette::ToolTipText, m_text);
  palette.setColor(QPalette::PlaceholderText, m_faint);
  palette.setColor(QPalette::Link, m_accent);
  palette.setColor(QPalette::LinkVisited, m_accent);
  // The calls above write a role into all three colour groups at once, so the disabled shades have
  // to come after them; set earlier, they would be overwritten.
  for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    palette.setColor(QPalette::Disabled, role, m_faint);
  }
  // A disabled selection loses the accent colour but keeps the highlighted text colour set above.
  palette.setColor(QPalette::Disabled, QPalette::Highlight, m_track);
  return palette;
}

// Process-wide constants, deliberately never destroyed: QML may still read them while the application shuts down.
VellPalette* VellPalette::light() {
  static VellPalette* const palette = new VellPalette(Scheme::Light);
  return palette;
}

VellPalette* VellPalette::dark() {
  static VellPalette* const palette = new VellPalette(Scheme::Dark);
  return palette;
}
