#include "thread_pool/abandonable.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

namespace zendrel_core::thread_pool {
namespace {

// How often a waiting caller looks at the flag: short against the second a cancel may take, long enough that a
// pool of waiting workers costs nothing.
constexpr std::chrono::milliseconds look_every{10};

// What the two sides share; the last one to let go frees it.
struct Rendezvous {
  std::function<void()> work;  // touched only by the thread that runs it once it has started
  std::mutex mutex;
  std::condition_variable ended;
  bool done = false;
  std::exception_ptr error;
};

}  // namespace

bool run_abandonable(const CancelFlag& cancel, std::function<void()> work) {
  if (cancel.raised()) return false;
  auto rendezvous = std::make_shared<Rendezvous>();
  rendezvous->work = std::move(work);
  try {
    std::thread([rendezvous] {
      std::exception_ptr error;
      try {
        rendezvous->work();
      } catch (...) {
        error = std::current_exception();  // handed to the caller, when it still waits
      }
      // The work's state goes before the end is announced: whoever sees `done` holds the only copy of it.
      rendezvous->work = nullptr;
      std::lock_guard lock(rendezvous->mutex);
      rendezvous->done = true;
      rendezvous->error = error;
      rendezvous->ended.notify_all();
    }).detach();
  } catch (const std::system_error&) {
    // No thread to be had: the work runs here, to its end.
    rendezvous->work();
    return true;
  }
  std::unique_lock lock(rendezvous->mutex);
  while (!rendezvous->done) {
    if (rendezvous->ended.wait_for(lock, look_every, [&] { return rendezvous->done; })) break;
    if (cancel.raised()) return false;
  }
  if (rendezvous->error) std::rethrow_exception(rendezvous->error);
  return true;
}

}  // namespace zendrel_core::thread_pool
