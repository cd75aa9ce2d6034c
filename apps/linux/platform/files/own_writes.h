#pragma once
// The paths this process is writing, so that the folder watcher can tell our own writes from the user's: inotify
// reports both alike. A path counts as ours from begin() until 8 seconds after the matching end(); begin() may be
// called several times for one path (two batches predicting the same output), and the path stays ours until the
// last of them has ended.
//
// One registry per process, made by the composition root and passed by reference; every member may be called
// from any thread. Paths are the file system's bytes, compared after lexical cleaning ("a/./b" and "a/b" are one
// path), never through symbolic links: a name that is not valid UTF-8 and its twin spelt with U+FFFD are two files,
// and writing one given by its bytes never hides the other.
//
// A path given as text stands for its UTF-8 bytes. Text that holds U+FFFD may be a name whose bytes were lost on the
// way (the main window's batches still hand their paths over as text), so it also covers every name that is not
// valid UTF-8 and reads as it: our own write is then never taken for the user's, at the cost of shielding the twin
// too. Paths given as bytes hold exactly one file each.
//
// Every call costs the same however many paths a batch has written: ended paths expire in the order they ended,
// from the front of a queue, never by a walk over the whole table.

#include <QByteArray>
#include <QHash>
#include <QString>

#include <chrono>
#include <deque>
#include <functional>
#include <mutex>
#include <utility>

namespace zendrel::app {

class OwnWrites {
 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;

  static constexpr std::chrono::seconds kGrace{8};

  OwnWrites();
  // For tests: a clock of their own.
  explicit OwnWrites(Clock clock);

  void begin(const QByteArray& path);
  void end(const QByteArray& path);
  [[nodiscard]] bool isOwnWrite(const QByteArray& path) const;
  // A name that is valid UTF-8, as text.
  void begin(const QString& path);
  void end(const QString& path);
  [[nodiscard]] bool isOwnWrite(const QString& path) const;
  // Paths held, written or within their grace period (expired ones may linger until the next begin() or end()).
  [[nodiscard]] int size() const;

 private:
  struct Entry {
    int active = 0;
    std::chrono::steady_clock::time_point endedAt;
    // Given as text holding U+FFFD: it covers the names that are not valid UTF-8 and read as it too.
    bool fromText = false;
  };

  static QByteArray key(const QByteArray& path);
  void begin(const QByteArray& path, bool fromText);
  void end(const QByteArray& path, bool fromText);
  bool heldLocked(const QByteArray& key, bool onlyFromText, std::chrono::steady_clock::time_point now) const;
  void pruneLocked(std::chrono::steady_clock::time_point now);

  Clock m_clock;
  mutable std::mutex m_lock;
  QHash<QByteArray, Entry> m_entries;
  // Every end(), in the order of the calls: the path's entry expires with the last of its records, unless it was
  // begun again meanwhile.
  std::deque<std::pair<std::chrono::steady_clock::time_point, QByteArray>> m_ends;
};

}  // namespace zendrel::app
