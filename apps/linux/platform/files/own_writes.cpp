#include "platform/files/own_writes.h"

#include <QFile>

#include "platform/files/native_path.h"

namespace zendrel::app {

OwnWrites::OwnWrites() : OwnWrites([] { return std::chrono::steady_clock::now(); }) {}

OwnWrites::OwnWrites(Clock clock) : m_clock(std::move(clock)) {}

QByteArray OwnWrites::key(const QByteArray& path) { return files::cleanPath(path); }

// A record older than the grace period removes its path only when the entry is still the one it recorded: a path
// begun again is held until its next end, and a path ended again later has a later record of its own.
void OwnWrites::pruneLocked(std::chrono::steady_clock::time_point now) {
  while (!m_ends.empty() && now - m_ends.front().first >= kGrace) {
    const auto& [endedAt, path] = m_ends.front();
    const auto it = m_entries.find(path);
    if (it != m_entries.end() && it->active == 0 && it->endedAt == endedAt) m_entries.erase(it);
    m_ends.pop_front();
  }
}

void OwnWrites::begin(const QByteArray& path) {
  if (path.isEmpty()) return;
  const auto now = m_clock();
  std::lock_guard lock(m_lock);
  pruneLocked(now);
  ++m_entries[key(path)].active;
}

void OwnWrites::end(const QByteArray& path) {
  if (path.isEmpty()) return;
  const auto now = m_clock();
  std::lock_guard lock(m_lock);
  const QByteArray cleaned = key(path);
  const auto it = m_entries.find(cleaned);
  // An end without a begin still shields the path for the grace period: the write happened.
  if (it == m_entries.end()) {
    m_entries.insert(cleaned, Entry{0, now});
  } else {
    if (it->active > 0) --it->active;
    it->endedAt = now;
  }
  m_ends.emplace_back(now, cleaned);
  pruneLocked(now);
}

bool OwnWrites::isOwnWrite(const QByteArray& path) const {
  if (path.isEmpty()) return false;
  const auto now = m_clock();
  std::lock_guard lock(m_lock);
  const auto it = m_entries.constFind(key(path));
  return it != m_entries.constEnd() && (it->active > 0 || now - it->endedAt < kGrace);
}

void OwnWrites::begin(const QString& path) { begin(QFile::encodeName(path)); }

void OwnWrites::end(const QString& path) { end(QFile::encodeName(path)); }

bool OwnWrites::isOwnWrite(const QString& path) const { return isOwnWrite(QFile::encodeName(path)); }

int OwnWrites::size() const {
  std::lock_guard lock(m_lock);
  return static_cast<int>(m_entries.size());
}

}  // namespace zendrel::app
