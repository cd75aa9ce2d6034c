#pragma once
// The application's two log categories. Info lines go out with qCInfo, error lines with qCCritical, each text
// exactly as written at its call site (numbers as plain decimals). QT_FORCE_STDERR_LOGGING=1 sends them to standard
// error; QT_LOGGING_RULES can silence a category.

#include <QLoggingCategory>

// File intake, routing and batches.
Q_DECLARE_LOGGING_CATEGORY(zrIngest)
// Software update.
Q_DECLARE_LOGGING_CATEGORY(zrUpdates)
