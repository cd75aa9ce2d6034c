#include "platform/files/own_writes.h"

#include <QDir>

namespace zendrel::app {

OwnWrites::OwnWrites() : OwnWrites([] { return std::chrono::steady_clock::now(); }) {}

OwnWrites::OwnWrites(Clock clock) : m_clock(std::move(clock)) {}

QString OwnWrites::key(const QString& path) { return QDir::cleanPath(path); }

void OwnWrites::pruneLocked(std::chrono::steady_clock::time_point now) {
  for (auto it = m_entries.begin(); it != m_entries.end();) {
    if (it->active == 0 && now - it->endedAt >= kGrace)
      it = m_entries.erase(it);
    else
      ++it;
  }
}

void OwnWrites::begin(const QString& path) {
  if (path.isEmpty()) return;
  const auto now = m_clock();
  std::lock_guard lock(m_lock);
  pruneLocked(now);
  ++m_entries[key(path)].active;
}

void OwnWrites::end(const QString& path) {
  if (path.isEmpty()) return;
  const auto now = m_clock();
  std::lock_guard lock(m_lock);
  const auto it = m_entries.find(key(path));
  // An end without a begin still shields the path for the grace period: the write happened.
  if (it == m_entries.end()) {
    m_entries.insert(key(path), Entry{0, now});
  } else {
    if (it->active > 0) --it->active;
    it->endedAt = now;
  }
  pruneLocked(now);
}

bool OwnWrites::isOwnWrite(const QString& path) const {
  if (path.isEmpty()) return false;
  const auto now = m_clock();
  std::lock_guard lock(m_lock);
  const auto it = m_entries.constFind(key(path));
  if (it == m_entries.constEnd()) return false;
  return it->active > 0 || now - it->endedAt < kGrace;
}

}  // namespace zendrel::app
