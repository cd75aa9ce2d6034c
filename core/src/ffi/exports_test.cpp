/*
 * Drives the C exports as an application would: arguments are encoded into engine buffers, passed
 * over, and results or fault messages are decoded and released. A fake batch runner replaces the
 * engine's, and a callback table records what it reports. The callbacks reach the running test's
 * record through a global pointer, so the fixture must set that pointer, the table and the runner
 * before a batch starts. After each test the fixture checks that the number of live job handles is
 * back where it began.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ffi/codec.h"
#include "ffi/engine_ops.h"
#include "ffi/history_codec.h"
#include "ffi/job_handle_object.h"
#include "ffi/listener_proxy.h"
#include "test_support/sync_points.h"
#include "zendrel_core.h"

namespace zendrel_core::ffi {
namespace {

using bytes = std::vector<std::uint8_t>;

// The result is handed to an export, which takes it over, so tests do not free it themselves.
EngineBuffer to_buffer(const bytes& data) {
  CallStatus status{};
  EngineBuffer buffer =
      zendrel_core_buffer_from_bytes(BorrowedBytes{static_cast<std::int32_t>(data.size()), data.data()}, &status);
  EXPECT_EQ(status.code, 0);
  return buffer;
}

EngineBuffer to_buffer(const std::string& text) { return to_buffer(bytes(text.begin(), text.end())); }

// Copies the bytes out and frees the buffer, so a buffer can be passed here once. Non-null data is
// expected even at length 0, since null marks a failed call.
bytes take_bytes(EngineBuffer buffer) {
  EXPECT_NE(buffer.data, nullptr);
  bytes out(buffer.data, buffer.data + buffer.len);
  CallStatus status{};
  zendrel_core_buffer_free(buffer, &status);
  EXPECT_EQ(status.code, 0);
  return out;
}

// The message of a failed call (status 2), its buffer released.
std::string fault_message(CallStatus& status) {
  EXPECT_EQ(status.code, 2);
  const bytes message = take_bytes(status.errorBuf);
  return std::string(message.begin(), message.end());
}

// What the application's callback table received.
struct calls {
  // A batch may run on a thread of its own, so the callbacks lock before they add to the lists.
  std::mutex lock;
  std::vector<std::string> started;
  std::vector<FileResult> done;
  std::vector<BatchSummary> all_done;
  std::vector<std::uint64_t> freed;
  // A nonzero value makes on_done fail with that status code instead of recording the result.
  std::atomic<int> fail_done_with{0};
};
// The callbacks get a handle number and no context pointer, so this is how they find the current
// test's record.
calls* g_calls = nullptr;

// Keeps every release in a list, so that a listener freed twice shows as a second entry.
void on_free(std::uint64_t handle) {
  std::lock_guard guard(g_calls->lock);
  g_calls->freed.push_back(handle);
}
std::uint64_t on_clone(std::uint64_t handle) { return handle; }
void on_start(std::uint64_t, EngineBuffer path, std::uint8_t*, CallStatus*) {
  // The callback owns the buffer it receives and has to release it, which take_bytes does.
  const bytes text = take_bytes(path);
  std::lock_guard guard(g_calls->lock);
  g_calls->started.emplace_back(text.begin(), text.end());
}
void on_done(std::uint64_t, EngineBuffer result, std::uint8_t*, CallStatus* status) {
  // Decoded before the failure switch is looked at, so the buffer is released on the failing path
  // too.
  const FileResult value = lift_value<FileResult>(take_bytes(result));
  if (const int code = g_calls->fail_done_with.load(); code != 0) {
    status->code = static_cast<std::int8_t>(code);
    // The engine takes over this buffer. The text is supplied for either code, but just code 2 is
    // expected to carry it into the fault message.
    status->errorBuf = buffer_from(std::string("the row is gone"));
    return;
  }
  std::lock_guard guard(g_calls->lock);
  g_calls->done.push_back(value);
}
void on_all(std::uint64_t, EngineBuffer summary, std::uint8_t*, CallStatus*) {
  const BatchSummary value = lift_value<BatchSummary>(take_bytes(summary));
  std::lock_guard guard(g_calls->lock);
  g_calls->all_done.push_back(value);
}
const ProgressListenerVTable kTable{&on_free, &on_clone, &on_start, &on_done, &on_all};

// Stands in for the batch runner: reports every path, cancelled ones as the engine does.
status echo_runner(Job job, ProgressListener& listener, std::shared_ptr<JobHandle> handle) {
  // The file count covers all paths from the start, cancelled ones included, while the byte totals
  // grow with processed files. Three cancelled paths give {3, 0, 0}.
  BatchSummary summary{job.paths.size(), 0, 0};
  for (const std::string& path : job.paths) {
    // Asked again for each path, so a cancel that arrives midway affects the remaining ones. A
    // cancelled path is reported as done without ever being reported as started.
    if (handle->is_cancelled()) {
      listener.on_file_done(orchestrator::cancelled(path));
      continue;
    }
    listener.on_file_start(path);
    listener.on_file_done(FileResult{path, 10, 5, "fake", std::nullopt});
    summary.bytes_before += 10;
    summary.bytes_after += 5;
  }
  listener.on_all_done(summary);
  return {};
}

// Tells the test that the batch is inside the runner, so that its cancel lands during the run and
// not before it.
std::atomic<bool> g_runner_started{false};

// Waits for cancellation before reporting anything.
status waiting_runner(Job job, ProgressListener& listener, std::shared_ptr<JobHandle> handle) {
  g_runner_started = true;
  // The wait is bounded, so a cancel that gets lost ends in failed expectations about the results
  // rather than in a test that hangs.
  const auto deadline = std::chrono::steady_clock::now() + zendrel_test::kPatience;
  while (!handle->is_cancelled() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return echo_runner(std::move(job), listener, std::move(handle));
}

class Exports : public ::testing::Test {
 protected:
  void SetUp() override {
    g_calls = &m_calls;
    zendrel_core_fn_init_callback_vtable_progresslistener(&kTable);
    set_batch_runner(&echo_runner);
    // Taken as a baseline because the count belongs to the whole process; the tests compare
    // differences, not absolute numbers.
    m_live_before = live_job_handles();
  }
  void TearDown() override {
    set_batch_runner(nullptr);
    EXPECT_EQ(live_job_handles(), m_live_before) << "job-handle references do not balance";
  }

  calls m_calls;
  std::uint64_t m_live_before = 0;
};

// The collision policy is the last field, so the last byte of an encoded job belongs to it. A test
// below relies on that to make a job invalid.
Job job_of(std::vector<std::string> paths) {
  return Job{std::move(paths), default_profile("t"), CopyWithSuffix{"-min"}, std::nullopt, CollisionPolicy::KeepBoth};
}

TEST_F(Exports, BufferExportsKeepTheirInvariants) {
  CallStatus status{};
  const bytes data{1, 2, 3};
  EngineBuffer copy = zendrel_core_buffer_from_bytes(BorrowedBytes{3, data.data()}, &status);
  EXPECT_EQ(copy.capacity, 3u);
  EXPECT_EQ(copy.len, 3u);
  EngineBuffer empty = zendrel_core_buffer_from_bytes(BorrowedBytes{0, nullptr}, &status);
  EXPECT_NE(empty.data, nullptr);
  EXPECT_EQ(empty.len, 0u);
  EngineBuffer zeros = zendrel_core_buffer_alloc(5, &status);
  EXPECT_EQ(take_bytes(zeros), bytes(5, 0));
  // This call takes copy over, so from here just grown is read and freed. Three bytes plus 100
  // more need a capacity of at least 103, and the three bytes must still be there.
  EngineBuffer grown = zendrel_core_buffer_reserve(copy, 100, &status);
  EXPECT_GE(grown.capacity, 103u);
  EXPECT_EQ(status.code, 0);
  EXPECT_EQ(take_bytes(grown), data);
  EXPECT_TRUE(take_bytes(empty).empty());

  struct Case {
    const char* what;
    std::function<void(CallStatus*)> call;
  };
  std::uint8_t byte = 0;
  const Case broken[] = {
      {"negative borrowed length",
       [](CallStatus* s) {
         (void)zendrel_core_buffer_from_bytes({-1, nullptr}, s);
       }},
      {"borrowed null with length",
       [](CallStatus* s) {
         (void)zendrel_core_buffer_from_bytes({2, nullptr}, s);
       }},
      {"len above capacity",
       [&](CallStatus* s) {
         // The fields are capacity, length and data. The memory is a local variable, so the export
         // has to refuse the buffer before trying to release it.
         zendrel_core_buffer_free(EngineBuffer{1, 2, &byte}, s);
       }},
      {"null data with capacity",
       [](CallStatus* s) {
         zendrel_core_buffer_free(EngineBuffer{4, 0, nullptr}, s);
       }},
      {"argument len above capacity",
       [&](CallStatus* s) {
         (void)zendrel_core_fn_func_default_profile(EngineBuffer{0, 1, &byte}, s);
       }},
  };
  for (const Case& c : broken) {
    SCOPED_TRACE(c.what);
    // A fresh status for each case, since a successful call would leave an old failure standing
    // and hide that nothing was refused.
    CallStatus failed{};
    c.call(&failed);
    EXPECT_NE(fault_message(failed).find("invariant broken"), std::string::npos) << c.what;
  }
  // A fault message in a broken-invariant report is still a proper buffer; the count is also checked above.
  CallStatus ok{};
  // The all-zero buffer is what a failed call returns, and freeing it must be accepted as doing
  // nothing.
  EngineBuffer nothing{0, 0, nullptr};
  zendrel_core_buffer_free(nothing, &ok);
  EXPECT_EQ(ok.code, 0);
}

TEST_F(Exports, HandshakeValuesAreTheSharedOnes) {
  // Written as a number on purpose: comparing with the shared constant would let a changed version
  // pass unnoticed.
  EXPECT_EQ(zendrel_core_contract_version(), 30u);
  EXPECT_EQ(zendrel_core_checksum_func_run_job_with_handle(), zendrel_contract::kChecksumFuncRunJobWithHandle);
  // The two functions have similar names; distinct values make sure that one export returning the
  // other's checksum is caught.
  EXPECT_NE(zendrel_contract::kChecksumFuncRunJob, zendrel_contract::kChecksumFuncRunJobWithHandle);
}

TEST_F(Exports, DefaultProfileAndFormatDetection) {
  CallStatus status{};
  const bytes profile = take_bytes(zendrel_core_fn_func_default_profile(to_buffer(std::string("Mine")), &status));
  EXPECT_EQ(profile, encode(default_profile("Mine")));
  // An encoded profile with an empty name takes 155 bytes, its count included, and "Mine" adds
  // four.
  EXPECT_EQ(profile.size(), 155u + 4u);

  // Top-level strings take the bytes as they are: even invalid UTF-8 goes through.
  const bytes raw_name = take_bytes(zendrel_core_fn_func_default_profile(to_buffer(bytes{0xFF, 0x41}), &status));
  // The name comes first: a big-endian count of 2, then the two bytes unchanged. They are compared
  // raw because text inside a record is checked for UTF-8 when lifted.
  EXPECT_EQ(bytes(raw_name.begin(), raw_name.begin() + 6), (bytes{0, 0, 0, 2, 0xFF, 0x41}));
  EXPECT_EQ(status.code, 0);
  const bytes empty_name = take_bytes(zendrel_core_fn_func_default_profile(to_buffer(bytes{}), &status));
  EXPECT_EQ(lift_value<config::Profile>(empty_name).name, "");

  // A count of 0 means an empty image, which is answered with an ordinary enum value and not with
  // a fault.
  EXPECT_EQ(take_bytes(zendrel_core_fn_func_detect_image_format(to_buffer(bytes{0, 0, 0, 0}), &status)),
            (bytes{0, 0, 0, 13}));
  // A count of 8 followed by the eight-byte PNG signature, which is enough for the format to be
  // recognised.
  const bytes png{0, 0, 0, 8, 0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  EXPECT_EQ(take_bytes(zendrel_core_fn_func_detect_image_format(to_buffer(png), &status)), (bytes{0, 0, 0, 2}));
  EXPECT_EQ(status.code, 0);

  CallStatus failed{};
  // Three bytes cannot hold the four-byte count, so the failure comes from the reader before any
  // image is looked at.
  const EngineBuffer none = zendrel_core_fn_func_detect_image_format(to_buffer(bytes{0, 0, 0}), &failed);
  EXPECT_EQ(none.data, nullptr);
  EXPECT_EQ(fault_message(failed), "Failed to convert arg 'bytes':\nnot enough bytes remaining in buffer (3 < 4)");
}

TEST_F(Exports, ArgumentFailuresNameTheArgument) {
  struct Case {
    const char* what;
    std::function<void(CallStatus*)> call;
    const char* expected;
  };
  bytes junk_profile = encode(default_profile("p"));
  // One byte beyond a complete profile, hence the count of 1 in the expected message.
  junk_profile.push_back(0x00);
  history_entries entries{{1, "png", 1, 10, 5}};
  bytes bad_entries = encode(entries);
  // Index 16 is where the first entry's format text begins: 4 bytes of list count, 8 of timestamp
  // and 4 of text count. The message therefore speaks of byte 0 of the string.
  bad_entries.at(4 + 8 + 4) = 0x80;  // the format text's only byte: a lone continuation byte
  const Case cases[] = {
      {"junk after profile", [&](CallStatus* s) { zendrel_core_fn_func_save_profile(to_buffer(junk_profile), s); },
       "Failed to convert arg 'profile':\njunk data left in buffer after lifting (count: 1)"},
      {"period 4",
       [](CallStatus* s) {
         (void)zendrel_core_fn_func_history_summary(to_buffer(std::string("/nonexistent/h.jsonl")),
                                                    to_buffer(bytes{0, 0, 0, 4}), 0, s);
       },
       "Failed to convert arg 'period':\nInvalid HistoryPeriod enum value: 4"},
      {"period of five bytes",
       [](CallStatus* s) {
         (void)zendrel_core_fn_func_history_summary(to_buffer(std::string("/nonexistent/h.jsonl")),
                                                    to_buffer(bytes{0, 0, 0, 1, 0}), 0, s);
       },
       "Failed to convert arg 'period':\njunk data left in buffer after lifting (count: 1)"},
      {"second argument",
       [&](CallStatus* s) {
         (void)zendrel_core_fn_func_history_record(to_buffer(std::string("/nonexistent/h.jsonl")),
                                                   to_buffer(bad_entries), s);
       },
       "Failed to convert arg 'entries':\ninvalid utf-8 sequence starting at byte 0 of the string"},
      {"job with collision 3",
       [](CallStatus* s) {
         bytes job = encode(job_of({"/a.png"}));
         // Enum values are four bytes, big-endian, so changing the last byte turns the policy into
         // 3, a value outside the enum.
         job.back() = 3;
         (void)zendrel_core_fn_func_run_job(to_buffer(job), 1, s);
       },
       "Failed to convert arg 'job':\nInvalid CollisionPolicy enum value: 3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CallStatus status{};
    c.call(&status);
    EXPECT_EQ(fault_message(status), c.expected);
  }
  // No batch ran for the refused job; the listener was released all the same.
  EXPECT_TRUE(m_calls.started.empty());
  EXPECT_TRUE(m_calls.done.empty());
  // Just the job case passes a listener, numbered 1, and it must be released once although its job
  // was never decoded.
  EXPECT_EQ(m_calls.freed, (std::vector<std::uint64_t>{1}));
}

// Points the profile store at an empty folder for the length of a test. The variable is
// process-wide, so an instance must exist before the first store call and two must not overlap.
class ScopedConfigDir {
 public:
  ScopedConfigDir() {
    // The process id keeps parallel test processes apart, and the counter keeps successive
    // instances in one process apart.
    m_dir = std::filesystem::temp_directory_path() /
            ("zendrel-ffi-" + std::to_string(::getpid()) + "-" + std::to_string(++s_counter));
    std::filesystem::create_directories(m_dir);
    ::setenv("ZENDREL_CONFIG_DIR", m_dir.c_str(), 1);
  }
  ~ScopedConfigDir() {
    ::unsetenv("ZENDREL_CONFIG_DIR");
    std::error_code ignored;
    // Uses the error-code form so that a failed clean-up does not throw out of the destructor.
    std::filesystem::remove_all(m_dir, ignored);
  }
  [[nodiscard]] std::filesystem::path file() const { return m_dir / "profiles.json"; }

 private:
  static inline int s_counter = 0;
  std::filesystem::path m_dir;
};

TEST_F(Exports, ARefusedProfileNeverReachesTheStore) {
  ScopedConfigDir config;
  config::Profile profile = default_profile("Kept");
  profile.formats.jpeg.quality = 61;
  const bytes full = encode(profile);
  // Tries every incomplete length from 0 to one byte short of the whole profile, so each field
  // gets cut at each of its bytes.
  for (std::size_t cut = 0; cut < full.size(); ++cut) {
    SCOPED_TRACE(cut);
    CallStatus status{};
    zendrel_core_fn_func_save_profile(to_buffer(bytes(full.begin(), full.begin() + static_cast<long>(cut))), &status);
    // The numbers in the message differ with each cut, so just its beginning is compared: rfind
    // from position 0 finds a match at the very start or nowhere.
    EXPECT_EQ(
        fault_message(status).rfind("Failed to convert arg 'profile':\nnot enough bytes remaining in buffer (", 0), 0u);
  }
  bytes bad_bool = full;
  // The index is 22 and counts the four bytes of "Kept", so it has to change if the name's length
  // does. A Boolean is 0 or 1 on the wire, and 2 must be refused.
  bad_bool.at(4 + 4 + 4 + 10) = 2;  // preserve_dates
  CallStatus refused{};
  zendrel_core_fn_func_save_profile(to_buffer(bad_bool), &refused);
  EXPECT_EQ(fault_message(refused), "Failed to convert arg 'profile':\nunexpected byte for Boolean");
  // None of the refused calls may have created even an empty store file.
  EXPECT_FALSE(std::filesystem::exists(config.file()));

  CallStatus status{};
  zendrel_core_fn_func_save_profile(to_buffer(full), &status);
  EXPECT_EQ(status.code, 0);
  const auto listed = lift_value<std::vector<config::Profile>>(take_bytes(zendrel_core_fn_func_load_profiles(&status)));
  // The changed quality makes the profile differ from the default, so the comparison below shows
  // that the stored values came back and not freshly made ones.
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0], profile);
  zendrel_core_fn_func_delete_profile(to_buffer(std::string("Kept")), &status);
  EXPECT_EQ(take_bytes(zendrel_core_fn_func_load_profiles(&status)), (bytes{0, 0, 0, 0}));
  EXPECT_EQ(status.code, 0);
}

TEST_F(Exports, HistoryRecordsAndReadsBack) {
  const auto dir = std::filesystem::temp_directory_path() / ("zendrel-ffi-history-" + std::to_string(::getpid()));
  // The folder is not created here, so recording also has to cope with a missing one.
  const std::string path = (dir / "history.jsonl").string();
  CallStatus status{};
  // The second entry has a file count of 0 and must not add to the totals. With it, the bytes
  // saved would be 150005; the expected value is 500000 - 350000 = 150000.
  const history_entries entries{{1710000000, "JPEG", 3, 500000, 350000}, {1710000000, "png", 0, 10, 5}};
  EXPECT_EQ(zendrel_core_fn_func_history_record(to_buffer(path), to_buffer(encode(entries)), &status), 1);
  const auto summary = lift_value<history_summary_record>(take_bytes(
      zendrel_core_fn_func_history_summary(to_buffer(path), to_buffer(encode(history_period::All)), 0, &status)));
  ASSERT_EQ(summary.buckets.size(), 1u);
  EXPECT_EQ(summary.total.files, 3u);
  EXPECT_EQ(summary.total.bytes_saved, 150000u);
  EXPECT_EQ(summary.first_timestamp, std::optional<std::int64_t>(1710000000));
  const bytes overview_bytes =
      take_bytes(zendrel_core_fn_func_history_overview(to_buffer(path), 1710000000, 0, 12, &status));
  // Twelve recent months and three totals make 15 buckets of 40 bytes, or 600; the list count adds
  // 4 and the optional start time 9.
  EXPECT_EQ(overview_bytes.size(), 613u);
  const auto overview = lift_value<history_overview_record>(overview_bytes);
  // With an offset of 0 the timestamp 1710000000 falls on 9 March 2024.
  EXPECT_EQ(overview.this_month.year, 2024);
  EXPECT_EQ(overview.this_month.month, 3u);
  EXPECT_EQ(overview.this_month.bytes_after, 350000u);
  EXPECT_EQ(zendrel_core_fn_func_history_clear(to_buffer(path), &status), 1);
  // Declining is a plain 0 with the status still at 0, not a fault.
  EXPECT_EQ(zendrel_core_fn_func_history_clear(to_buffer(dir.string()), &status), 0);  // a folder stays
  EXPECT_EQ(status.code, 0);
  std::filesystem::remove_all(dir);
}

TEST_F(Exports, JobHandleReferencesAndFlag) {
  CallStatus status{};
  const std::uint64_t handle = zendrel_core_fn_constructor_jobhandle_new(&status);
  EXPECT_EQ(live_job_handles(), m_live_before + 1);
  EXPECT_EQ(zendrel_core_fn_clone_jobhandle(handle, &status), handle);
  // Clones share one number, so it does not matter which copy is passed: the call lowers the count
  // by one and the original reference remains.
  EXPECT_EQ(zendrel_core_fn_method_jobhandle_is_cancelled(handle, &status), 0);  // consumes the clone
  zendrel_core_fn_method_jobhandle_cancel(zendrel_core_fn_clone_jobhandle(handle, &status), &status);
  EXPECT_EQ(zendrel_core_fn_method_jobhandle_is_cancelled(zendrel_core_fn_clone_jobhandle(handle, &status), &status),
            1);
  // Three clones were made and three calls consumed them, which leaves the constructor's
  // reference.
  EXPECT_EQ(job_handle_at(handle).references.load(), 1u);
  zendrel_core_fn_free_jobhandle(handle, &status);
  EXPECT_EQ(status.code, 0);
  EXPECT_EQ(live_job_handles(), m_live_before);

  CallStatus failed{};
  zendrel_core_fn_method_jobhandle_cancel(0, &failed);
  EXPECT_EQ(fault_message(failed), "a job handle of 0 was passed to the engine");
}

TEST_F(Exports, RunJobReportsThroughTheCallbackTable) {
  CallStatus status{};
  const std::uint64_t handle =
      zendrel_core_fn_func_run_job(to_buffer(encode(job_of({"/a.png", "/b.jpg"}))), 7, &status);
  ASSERT_EQ(status.code, 0);
  EXPECT_EQ(zendrel_core_fn_method_jobhandle_is_cancelled(handle, &status), 0);  // consumes the only reference
  EXPECT_EQ(m_calls.started, (std::vector<std::string>{"/a.png", "/b.jpg"}));
  ASSERT_EQ(m_calls.done.size(), 2u);
  EXPECT_EQ(m_calls.done[1], (FileResult{"/b.jpg", 10, 5, "fake", std::nullopt}));
  // Two files at 10 bytes before and 5 after give the totals 20 and 10.
  EXPECT_EQ(m_calls.all_done, (std::vector<BatchSummary>{{2, 20, 10}}));
  EXPECT_EQ(m_calls.freed, (std::vector<std::uint64_t>{7}));
}

TEST_F(Exports, AFailingCallbackEndsTheBatchAsAFault) {
  struct Case {
    int code;
    const char* expected;
  };
  // Code 2 carries the application's message into the fault, while code 1 gets a fixed text.
  for (const Case& c : {Case{2, "Callback interface failure: the application reported: the row is gone"},
                        Case{1, "Callback interface method returned unexpected error"}}) {
    SCOPED_TRACE(c.code);
    m_calls.fail_done_with = c.code;
    // Both cases share one fixture, so the first release has to be cleared or the second round
    // would see {9, 9}.
    m_calls.freed.clear();
    CallStatus status{};
    const std::uint64_t handle = zendrel_core_fn_func_run_job(to_buffer(encode(job_of({"/a.png"}))), 9, &status);
    EXPECT_EQ(handle, 0u);
    EXPECT_EQ(fault_message(status), c.expected);
    // The fault leaves the runner at the failing callback, so the closing summary is never sent,
    // yet the listener is still released once.
    EXPECT_TRUE(m_calls.all_done.empty());
    EXPECT_EQ(m_calls.freed, (std::vector<std::uint64_t>{9}));
  }
}

TEST_F(Exports, AMissingCallbackTableIsAFault) {
  // Undoes the registration made in SetUp, so the batch has no callbacks to reach the application
  // with.
  zendrel_core_fn_init_callback_vtable_progresslistener(nullptr);
  CallStatus status{};
  (void)zendrel_core_fn_func_run_job(to_buffer(encode(job_of({"/a.png"}))), 3, &status);
  zendrel_core_fn_init_callback_vtable_progresslistener(&kTable);
  EXPECT_EQ(fault_message(status), "the application's progress-listener callback table was never registered");
}

TEST_F(Exports, CancelFromAnotherThreadWhileTheCallerDropsItsHandle) {
  set_batch_runner(&waiting_runner);
  // Repeated because the order in which the threads cancel, run and release varies between rounds.
  for (int round = 0; round < 20; ++round) {
    g_runner_started = false;
    CallStatus status{};
    const std::uint64_t handle = zendrel_core_fn_constructor_jobhandle_new(&status);
    // The batch consumes one reference, so it gets its own. It is cloned before the thread starts,
    // while the original is certain to be alive.
    const std::uint64_t for_batch = zendrel_core_fn_clone_jobhandle(handle, &status);
    std::thread batch([&] {
      CallStatus batch_status{};
      zendrel_core_fn_func_run_job_with_handle(to_buffer(encode(job_of({"/a", "/b", "/c"}))), 11, for_batch,
                                               &batch_status);
      EXPECT_EQ(batch_status.code, 0);
    });
    while (!g_runner_started) {
      std::this_thread::yield();
    }
    // The capture is evaluated on this thread, before the free below. Cloning inside the new
    // thread could come after the last reference had gone.
    std::thread canceller([&, reference = zendrel_core_fn_clone_jobhandle(handle, &status)] {
      CallStatus cancel_status{};
      zendrel_core_fn_method_jobhandle_cancel(reference, &cancel_status);
    });
    zendrel_core_fn_free_jobhandle(handle, &status);  // the caller lets go while the batch still runs
    canceller.join();
    batch.join();
    // Checked after both joins, when the batch, the canceller and the caller have each given up
    // their reference.
    EXPECT_EQ(live_job_handles(), m_live_before);
  }
  // 20 rounds of three paths. Reading without the lock is fine here because the threads that
  // called back have been joined.
  ASSERT_EQ(m_calls.done.size(), 60u);
  for (const FileResult& result : m_calls.done) {
    EXPECT_EQ(result.winner, "cancelled");
  }
  // The runner waits for the flag before its first path, so no file may be reported as started.
  EXPECT_TRUE(m_calls.started.empty());
  EXPECT_EQ(m_calls.all_done.size(), 20u);
}

}  // namespace
}  // namespace zendrel_core::ffi
