#pragma once
// The application's log categories and the program's default filter. Info lines go out with qCInfo, error lines with
// qCCritical, each text exactly as written at its call site (numbers as plain decimals). QT_FORCE_STDERR_LOGGING=1
// sends them to standard error.
//
// A terminal launch is quiet unless asked: quietByDefault() switches the info and debug lines of every
// "org.zendrel.*" category off, warnings and errors stay on. The rules of QT_LOGGING_RULES are applied after ours,
// so QT_LOGGING_RULES="org.zendrel.*=true" brings the lines back. Tests never call it: a category's own default
// (everything on) holds there.

#include <QLoggingCategory>

// File intake, routing and batches.
Q_DECLARE_LOGGING_CATEGORY(zrIngest)
// Software update.
Q_DECLARE_LOGGING_CATEGORY(zrUpdates)

namespace zendrel::app {

// The filter rules quietByDefault() installs.
[[nodiscard]] QString quietLogRules();
// Installs quietLogRules() as the program's own filter rules (they replace any set before).
void quietByDefault();

}  // namespace zendrel::app
