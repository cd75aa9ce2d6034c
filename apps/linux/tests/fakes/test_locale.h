#pragma once
// What the application's tests run under, whatever the machine's own settings: their assertions are written in
// English and in the C number format ("2.4 MB"), so the language and Qt's locale are pinned; the C library's locale
// is a decimal-comma one, as a German or Spanish user's process has it, so that a number written or read through it
// anywhere in the program or the engine shows up as a failing test.

namespace zendrel::app::testing {

// Before the application object is built (it reads the environment then). Child processes inherit it.
void pinTestLanguage();

// After the application object is built (which sets the C library's locale from the environment). False, with a
// message, when this machine lacks the locale (scripts/setup makes it).
[[nodiscard]] bool useDecimalCommaLocale();

}  // namespace zendrel::app::testing
