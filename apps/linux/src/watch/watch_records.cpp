/*
 * Turns watch modes and folder states into stored keys or localised text, and tells an output name
 * from a source name. Stored keys are plain literals that no translation touches, so a saved mode
 * reads back under any language. Labels are looked up at each call, with the English text as the
 * key.
 */
#include "watch/watch_records.h"

#include <QCoreApplication>

namespace zendrel::app {

QString watchOutputModeRawValue(WatchOutputMode mode) {
  switch (mode) {
    case WatchOutputMode::keepCopy: return QStringLiteral("keepCopy");
    case WatchOutputMode::overwrite: return QStringLiteral("overwrite");
  }
  // Reached only by a value outside the enumerators. With no default label, compilers that check
  // enum switches can point out a new mode left unhandled here.
  return QStringLiteral("keepCopy");
}

std::optional<WatchOutputMode> watchOutputModeFromRawValue(const QString& raw) {
  if (raw == QLatin1String("keepCopy")) return WatchOutputMode::keepCopy;
  if (raw == QLatin1String("overwrite")) return WatchOutputMode::overwrite;
  // An unknown key gives no mode instead of a default, so the caller decides what it means. The
  // match is exact, including case.
  return std::nullopt;
}

QString watchOutputModeLabel(WatchOutputMode mode) {
  switch (mode) {
    case WatchOutputMode::keepCopy: return QCoreApplication::translate("Zendrel", "Keep a copy (-min)");
    case WatchOutputMode::overwrite: return QCoreApplication::translate("Zendrel", "Overwrite originals");
  }
  return {};
}

QString WatchFolderState::label() const {
  switch (m_kind) {
    case Kind::idle:
      //: A watched folder that is switched off.
      return QCoreApplication::translate("Zendrel", "Paused");
    case Kind::watching: return QCoreApplication::translate("Zendrel", "Watching");
    case Kind::processing: return QCoreApplication::translate("Zendrel", "Processing…");
    case Kind::error: return QCoreApplication::translate("Zendrel", "Error");
    case Kind::notWatched:
      //: A watched folder that is switched on but cannot be watched; the reason is shown below it.
      return QCoreApplication::translate("Zendrel", "Not watched");
  }
  return {};
}

bool WatchOutputName::isOwnOutput(const QString& stem, const QString& suffix) {
  // Every string ends with an empty suffix, so without this check every name would count as an
  // output.
  if (suffix.isEmpty()) return false;
  // "photo-min12" has 11 characters; the loop drops two digits, end is 9, and "photo-min" ends
  // with "-min". A stem of digits alone stops at 0.
  qsizetype end = stem.size();
  while (end > 0 && stem.at(end - 1) >= QLatin1Char('0') && stem.at(end - 1) <= QLatin1Char('9')) --end;
  return QStringView(stem).first(end).endsWith(suffix, Qt::CaseSensitive);
}

}  // namespace zendrel::app
