#include "fakes/test_locale.h"

#include <QByteArray>
#include <QtGlobal>

#include "decimal_comma_locale.h"

namespace zendrel::app::testing {

void pinTestLanguage() {
  qputenv("LC_ALL", QByteArrayLiteral("C.UTF-8"));
  qputenv("LANG", QByteArrayLiteral("C.UTF-8"));
  // Read before LC_ALL for the list of interface languages.
  qunsetenv("LANGUAGE");
}

bool useDecimalCommaLocale() { return zendrel::testing::use_decimal_comma_locale(); }

}  // namespace zendrel::app::testing
