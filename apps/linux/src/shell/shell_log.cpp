/*
 * Defines the shell's logging categories once for everything that includes the header.
 */
#include "shell/shell_log.h"

Q_LOGGING_CATEGORY(shellIngest, "org.zendrel.Zendrel.ingest")
Q_LOGGING_CATEGORY(shellUpdates, "org.zendrel.Zendrel.updates")
