#include "platform/logging/log.h"

Q_LOGGING_CATEGORY(zrIngest, "org.zendrel.Zendrel.ingest")
Q_LOGGING_CATEGORY(zrUpdates, "org.zendrel.Zendrel.updates")
