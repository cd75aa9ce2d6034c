#include "shell/key_names.h"

#include <cstring>

namespace zendrel::app {

namespace {

constexpr char kContext[] = "QShortcut";

// For lupdate: the keys of the program's shortcuts, in Qt's context for them.
[[maybe_unused]] const char* const kKeyNames[] = {
    //: The Control key as menus write it in a shortcut ("Ctrl+Q"), as it is printed on the keyboard.
    QT_TRANSLATE_NOOP("QShortcut", "Ctrl"),
    //: The Shift key as menus write it in a shortcut ("Ctrl+Shift+P"), as it is printed on the keyboard.
    QT_TRANSLATE_NOOP("QShortcut", "Shift"),
};

}  // namespace

QString KeyNamesTranslator::translate(const char* context, const char* sourceText, const char* disambiguation,
                                      int n) const {
  if (context == nullptr || std::strcmp(context, kContext) != 0) return {};
  return QTranslator::translate(context, sourceText, disambiguation, n);
}

}  // namespace zendrel::app
