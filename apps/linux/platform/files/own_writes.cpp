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

void OwnWrites::begin(const QByteArray& path) { begin(path, false); }

void OwnWrites::end(const QByteArray& path) { end(path, false); }

void OwnWrites::begin(const QString& path) {
  begin(QFile::encodeName(path), path.contains(QChar::ReplacementCharacter));
}

void OwnWrites::end(const QString& path) { end(QFile::encodeName(path), path.contains(QChar::ReplacementCharacter)); }

void OwnWrites::begin(const QByteArray& path, bool fromText) {
  if (path.isEmpty()) return;
  const auto now = m_clock();
  std::lock_guard lock(m_lock);
  pruneLocked(now);
  Entry& entry = m_entries[key(path)];
  ++entry.active;
  entry.fromText = entry.fromText || fromText;
}

void OwnWrites::end(const QByteArray& path, bool fromText) {
  if (path.isEmpty()) return;
  const auto now = m_clock();
  std::lock_guard lock(m_lock);
  const QByteArray cleaned = key(path);
  const auto it = m_entries.find(cleaned);
  // An end without a begin still shields the path for the grace period: the write happened.
  if (it == m_entries.end()) {
    m_entries.insert(cleaned, Entry{0, now, fromText});
  } else {
    if (it->active > 0) --it->active;
    it->endedAt = now;
    it->fromText = it->fromText || fromText;
  }
  m_ends.emplace_back(now, cleaned);
  pruneLocked(now);
}

bool OwnWrites::heldLocked(const QByteArray& cleaned, bool onlyFromText,
                           std::chrono::steady_clock::time_point now) const {
  const auto it = m_entries.constFind(cleaned);
  if (it == m_entries.constEnd() || (onlyFromText && !it->fromText)) return false;
  return it->active > 0 || now - it->endedAt < kGrace;
}

bool OwnWrites::isOwnWrite(const QByteArray& path) const {
  if (path.isEmpty()) return false;
  const auto now = m_clock();
  const QByteArray cleaned = key(path);
  std::lock_guard lock(m_lock);
  if (heldLocked(cleaned, false, now)) return true;
  // A name that is not valid UTF-8, as a path given as text would have spelt it.
  return !files::isTextPath(cleaned) && heldLocked(QFile::encodeName(QFile::decodeName(cleaned)), true, now);
}

bool OwnWrites::isOwnWrite(const QString& path) const { return isOwnWrite(QFile::encodeName(path)); }

int OwnWrites::size() const {
  std::lock_guard lock(m_lock);
  return static_cast<int>(m_entries.size());
}

}  // namespace zendrel::app
