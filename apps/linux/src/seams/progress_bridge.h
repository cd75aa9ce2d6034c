#pragma once
// The engine's progress listener as three closures. The engine calls them on its workers (start, done) and on the
// batch's thread (all done); each closure must be callable from any thread and return at once.

#include <functional>
#include <utility>

#include "progress_listener.h"

namespace zendrel::app {

class ProgressBridge final : public zendrel::ProgressListener {
 public:
  ProgressBridge(std::function<void(const std::string&)> onStart,
                 std::function<void(const zendrel::FileResult&)> onDone,
                 std::function<void(const zendrel::BatchSummary&)> onAll)
      : m_start(std::move(onStart)), m_done(std::move(onDone)), m_all(std::move(onAll)) {}

  void onFileStart(const std::string& path) override { m_start(path); }
  void onFileDone(const zendrel::FileResult& result) override { m_done(result); }
  void onAllDone(const zendrel::BatchSummary& summary) override { m_all(summary); }

 private:
  std::function<void(const std::string&)> m_start;
  std::function<void(const zendrel::FileResult&)> m_done;
  std::function<void(const zendrel::BatchSummary&)> m_all;
};

}  // namespace zendrel::app
