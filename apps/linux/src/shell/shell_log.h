#pragma once
// The shell's log categories, under the names every part of the program logs with.

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(shellIngest)
Q_DECLARE_LOGGING_CATEGORY(shellUpdates)
