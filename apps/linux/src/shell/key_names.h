#pragma once
// The names of the keys in the shortcuts the menus show ("Ctrl+Shift+P"). Qt writes them through its own catalogue,
// whose Spanish says "Control" and "Mayúsculas" where the desktop, the keyboard and the program's own texts say
// "Ctrl" and "Mayús". Our catalogues carry the names of the keys our shortcuts use, in Qt's context for them
// ("QShortcut"), and this translator, which answers that context alone from our catalogue, is installed after Qt's
// so that it is asked first: the menu bar and the tray write the same names. Every other text stays Qt's.
//
// Rule a reader might get wrong: the names are only looked up by Qt (QKeySequence::toString); the markers in
// key_names.cpp are what puts them into the catalogues.

#include <QTranslator>

namespace zendrel::app {

class KeyNamesTranslator final : public QTranslator {
 public:
  using QTranslator::QTranslator;

  QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                    int n = -1) const override;
};

}  // namespace zendrel::app
