#include "fakes/test_desktop.h"

#include <QByteArray>
#include <QtGlobal>

namespace zendrel::app::testing {

void shutOutTheDesktop() {
  // A bus address nothing listens at: without any, the D-Bus library would look for the desktop's bus itself.
  if (qEnvironmentVariableIsEmpty("ZENDREL_TEST_SESSION_BUS"))
    qputenv("DBUS_SESSION_BUS_ADDRESS", QByteArrayLiteral("unix:path=/nonexistent/zendrel-test-bus"));
  for (const char* name : {"QT_QPA_PLATFORMTHEME", "QT_QUICK_CONTROLS_STYLE", "QT_QUICK_CONTROLS_CONF",
                           "QT_STYLE_OVERRIDE", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI"})
    qunsetenv(name);
}

}  // namespace zendrel::app::testing
