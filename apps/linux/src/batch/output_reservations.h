#pragma once
// The output names a window's running batches have promised to rows that keep both: a name taken here is never
// picked as a free name by another row, of this batch or of another one of the window, before it is written. One per
// window; forgotten when a batch over the whole list begins (every other batch of the window has ended by then).
//
// Rules a reader might get wrong:
// - Naming a batch's outputs is done off the UI thread, and several batches may name theirs at once: a batch names
//   all of its outputs inside one use(), so a name it picks as free is promised before anyone else looks.

#include <QSet>

#include <mutex>

#include "platform/files/file_path.h"

namespace zendrel::app {

class OutputReservations {
 public:
  using Names = QSet<FilePath>;

  // Runs `name` with the promised names, nobody else's hands on them meanwhile. Any thread.
  template <typename Naming>
  decltype(auto) use(Naming&& name) {
    std::lock_guard lock(m_lock);
    return name(m_names);
  }
  void clear() {
    std::lock_guard lock(m_lock);
    m_names = {};
  }

 private:
  std::mutex m_lock;
  Names m_names;
};

}  // namespace zendrel::app
