#include <utility>

#include "ffi/buffer.h"
#include "ffi/history_codec.h"

namespace zendrel_core::ffi {
namespace {

#if !ZENDREL_FFI_HAVE_HISTORY
[[noreturn]] void missing() { throw internal_fault("the history store is not part of this build of the engine"); }
#endif

}  // namespace

bool record_history(std::string store_path, history_entries entries) {
#if ZENDREL_FFI_HAVE_HISTORY
  return history::history_record(std::move(store_path), std::move(entries));
#else
  (void)store_path;
  (void)entries;
  missing();
#endif
}

history_summary_record summarise_history(std::string store_path, history_period period,
                                         std::int32_t utc_offset_seconds) {
#if ZENDREL_FFI_HAVE_HISTORY
  return history::history_summary(std::move(store_path), period, utc_offset_seconds);
#else
  (void)store_path;
  (void)period;
  (void)utc_offset_seconds;
  missing();
#endif
}

history_overview_record overview_of_history(std::string store_path, std::int64_t now,
                                            std::int32_t utc_offset_seconds, std::uint32_t months) {
#if ZENDREL_FFI_HAVE_HISTORY
  return history::history_overview(std::move(store_path), now, utc_offset_seconds, months);
#else
  (void)store_path;
  (void)now;
  (void)utc_offset_seconds;
  (void)months;
  missing();
#endif
}

bool clear_history(std::string store_path) {
#if ZENDREL_FFI_HAVE_HISTORY
  return history::history_clear(std::move(store_path));
#else
  (void)store_path;
  missing();
#endif
}

}  // namespace zendrel_core::ffi
