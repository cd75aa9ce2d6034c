/*
 * Forwards the history calls of the interface to the history module one for one and hands the
 * result back unchanged, adding no checks, locking or state of its own.
 */
#include <utility>

#include "ffi/buffer.h"
#include "ffi/history_codec.h"

namespace zendrel_core::ffi {

bool record_history(std::string store_path, history_entries entries) {
  return history::history_record(std::move(store_path), std::move(entries));
}

history_summary_record summarise_history(std::string store_path, history_period period,
                                         std::int32_t utc_offset_seconds) {
  return history::history_summary(std::move(store_path), period, utc_offset_seconds);
}

history_overview_record overview_of_history(std::string store_path, std::int64_t now, std::int32_t utc_offset_seconds,
                                            std::uint32_t months) {
  return history::history_overview(std::move(store_path), now, utc_offset_seconds, months);
}

// True also when there was no file to remove, since history_clear counts a missing file as
// cleared.
bool clear_history(std::string store_path) { return history::history_clear(std::move(store_path)); }

}  // namespace zendrel_core::ffi
