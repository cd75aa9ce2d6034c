/*
 * Turns inotify events on a set of folders into a single changed() signal per wake-up. watch()
 * brings m_watches, folder to watch descriptor, in line with the wanted list; the notifier runs
 * drain(), which empties the queue and forgets watches the kernel has dropped. If inotify cannot
 * start, m_fd stays negative and watch() does nothing.
 */
#include "platform/files/folder_changes.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace zendrel::app::files {

namespace {

// IN_ONLYDIR makes adding a watch fail on anything but a folder.
constexpr std::uint32_t kMask =
    IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;

}  // namespace

FolderChanges::FolderChanges(QObject* parent) : QObject(parent) {
  m_fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (m_fd < 0) return;
  m_notifier = std::make_unique<QSocketNotifier>(m_fd, QSocketNotifier::Read);
  connect(m_notifier.get(), &QSocketNotifier::activated, this, &FolderChanges::drain);
}

FolderChanges::~FolderChanges() {
  // The notifier goes before the descriptor it polls is closed.
  m_notifier.reset();
  if (m_fd >= 0) ::close(m_fd);
}

void FolderChanges::watch(const QList<FilePath>& folders) {
  if (m_fd < 0) return;
  for (auto it = m_watches.begin(); it != m_watches.end();) {
    if (folders.contains(it.key())) {
      ++it;
      continue;
    }
    ::inotify_rm_watch(m_fd, it.value());
    it = m_watches.erase(it);
  }
  for (const FilePath& folder : folders) {
    if (m_watches.contains(folder)) continue;
    const int watch = ::inotify_add_watch(m_fd, folder.data(), kMask);
    // A folder that fails is not recorded, so the next watch() tries it again.
    if (watch >= 0) m_watches.insert(folder, watch);
  }
}

void FolderChanges::drain() {
  alignas(inotify_event) std::array<char, 4096> buffer{};
  bool any = false;
  for (;;) {
    const ssize_t got = ::read(m_fd, buffer.data(), buffer.size());
    if (got < 0 && errno == EINTR) continue;
    // The descriptor is non-blocking: an empty queue ends the loop with an error instead of
    // waiting.
    if (got <= 0) break;
    any = true;
    // A folder gone or moved away takes its watch with it: the next watch() puts one back on what is there then.
    for (ssize_t offset = 0; offset < got;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + offset);
      if (event->mask & IN_IGNORED) {
        for (auto it = m_watches.begin(); it != m_watches.end(); ++it) {
          if (it.value() == event->wd) {
            m_watches.erase(it);
            break;
          }
        }
      }
      // Records vary in length: a 16-byte header with a 16-byte padded name advances 32.
      offset += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
  }
  if (any) emit changed();
}

}  // namespace zendrel::app::files
