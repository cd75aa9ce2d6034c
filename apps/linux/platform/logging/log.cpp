/*
 * Defines two log categories and a filter that turns off debug and info lines of names under
 * "org.zendrel.".
 */
#include "platform/logging/log.h"

Q_LOGGING_CATEGORY(zrIngest, "org.zendrel.Zendrel.ingest")
Q_LOGGING_CATEGORY(zrUpdates, "org.zendrel.Zendrel.updates")

namespace zendrel::app {

QString quietLogRules() { return QStringLiteral("org.zendrel.*.debug=false\norg.zendrel.*.info=false"); }

void quietByDefault() { QLoggingCategory::setFilterRules(quietLogRules()); }

}  // namespace zendrel::app
