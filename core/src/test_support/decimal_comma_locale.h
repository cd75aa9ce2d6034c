#pragma once
// The tests run with the C library's locale set to one that writes a decimal comma, as the application's process
// has it for a German or Spanish user (Qt sets it from the environment). A number written or read through that
// locale (printf, strtod, iostreams under a global locale) then shows up as a wrong file, not as a passing test.
//
// The locale must exist (scripts/setup makes it): without it the tests cannot show such a fault, so the caller
// fails rather than runs them in the C locale.

#include <clocale>
#include <cstdio>
#include <cstring>

namespace zendrel::testing {

// The one the setup script generates; any other decimal-comma locale in the environment serves as well.
inline constexpr const char* kDecimalCommaLocale = "de_DE.UTF-8";

inline bool decimal_comma_in_effect() {
  const std::lconv* conventions = std::localeconv();
  return conventions != nullptr && std::strcmp(conventions->decimal_point, ",") == 0;
}

// Takes the environment's locale, as a program does, and a decimal-comma one when the environment's writes a point.
// False, with a message on standard error, when no such locale exists on this machine.
inline bool use_decimal_comma_locale() {
  std::setlocale(LC_ALL, "");
  if (decimal_comma_in_effect()) return true;
  if (std::setlocale(LC_ALL, kDecimalCommaLocale) != nullptr && decimal_comma_in_effect()) return true;
  std::fprintf(stderr, "The tests need the locale %s (a decimal comma), which this machine lacks: run scripts/setup.\n",
               kDecimalCommaLocale);
  return false;
}

}  // namespace zendrel::testing
