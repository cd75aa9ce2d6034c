// zendrel-probe run [--mode inplace|suffix:TEXT|folder:DIR|convert:FORMAT] [--collision overwrite|keep-both]
//                   [--threads N] [--profile FILE.json] [--cancel-after N] [--cancel-after-ms MS] [--stay-ms MS]
//                   FILES...
// Runs one batch and prints one JSON line per callback. --cancel-after-ms cancels the batch that long after it
// started and prints a "cancel" line then: the time from that line to "all_done" is how long a cancel takes.
// --stay-ms keeps the process that long after "all_done", as a program that runs on would, so that work still
// going behind the batch shows in the process's CPU time instead of ending with it.

#include <atomic>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <iostream>
#include <iterator>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "config/config_json.h"
#include "json/json.h"
#include "probe.h"
#include "runner/runner.h"

namespace zendrel_probe {
namespace {

using namespace zendrel_core;

// Builds a Job from the arguments, runs it, and prints what the listener is told. One handle is
// shared by the batch, the listener and an optional timer thread, so either a count of finished
// files or elapsed time can cancel the run. After the batch returns, run_command stops and joins
// the timer, waits out the stay time and only then reports a fault. Exit codes are 2 for bad
// arguments, 3 for a batch that returns an error and 0 otherwise; errors of single files show only
// in their "done" lines.
std::optional<Format> parse_format(const std::string& text) {
  static const std::pair<const char*, Format> kFormats[] = {
      {"jpeg", Format::Jpeg}, {"jpg", Format::Jpeg},       {"png", Format::Png},   {"gif", Format::Gif},
      {"webp", Format::WebP}, {"avif", Format::Avif},      {"heic", Format::Heic}, {"jxl", Format::Jxl},
      {"tiff", Format::Tiff}, {"bmp", Format::Bmp},        {"ico", Format::Ico},   {"svg", Format::Svg},
      {"raw", Format::Raw},   {"unknown", Format::Unknown}};
  for (const auto& [name, format] : kFormats) {
    if (text == name) return format;
  }
  return std::nullopt;
}

std::optional<OutputMode> parse_mode(const std::string& text) {
  if (text == "inplace") return InPlace{};
  // substr(7) drops the prefix: "suffix:-min" gives "-min". The prefix alone is accepted and gives
  // an empty text.
  if (text.rfind("suffix:", 0) == 0) return CopyWithSuffix{text.substr(7)};
  if (text.rfind("folder:", 0) == 0) return IntoFolder{text.substr(7)};
  // This prefix has 8 characters. An unlisted format name, as in "convert:foo", falls through to
  // nullopt, which run_command answers with the usage message.
  if (text.rfind("convert:", 0) == 0) {
    if (auto format = parse_format(text.substr(8))) return ConvertTo{*format};
  }
  return std::nullopt;
}

// Prints every callback as one line; cancels the batch after a given number of finished files.
class PrintingListener final : public ProgressListener {
 public:
  // The handle must be the one the batch runs with, or cancel() would not reach it. Without a
  // cancel_after value the listener never cancels.
  PrintingListener(std::shared_ptr<JobHandle> handle, std::optional<std::uint64_t> cancel_after)
      : m_handle(std::move(handle)), m_cancel_after(cancel_after) {}

  void on_file_start(const std::string& path) override {
    print("{\"event\":\"start\",\"path\":" + json_string(path) + "}");
  }

  void on_file_done(const FileResult& result) override {
    print("{\"event\":\"done\",\"path\":" + json_string(result.path) +
          ",\"bytes_before\":" + std::to_string(result.bytes_before) +
          ",\"bytes_after\":" + std::to_string(result.bytes_after) + ",\"winner\":" + json_string(result.winner) +
          ",\"error\":" + (result.error ? json_string(*result.error) : std::string("null")) + "}");
    // The atomic increment gives each finished file its own number even if callbacks overlap. With
    // a limit of 3 the third file cancels, and later ones call cancel() again; a limit of 0 acts
    // like 1.
    const auto done = ++m_done;
    if (m_cancel_after && done >= *m_cancel_after) m_handle->cancel();
  }

  void on_all_done(const BatchSummary& summary) override {
    print("{\"event\":\"all_done\",\"files_total\":" + std::to_string(summary.files_total) + ",\"bytes_before\":" +
          std::to_string(summary.bytes_before) + ",\"bytes_after\":" + std::to_string(summary.bytes_after) + "}");
  }

  // Public because the timer thread prints through it too. The lock keeps lines whole, and
  // std::endl flushes so that a reader sees each event as it happens.
  void print(const std::string& line) {
    std::lock_guard lock(m_mutex);
    std::cout << line << std::endl;
  }

 private:
  std::shared_ptr<JobHandle> m_handle;
  std::optional<std::uint64_t> m_cancel_after;
  std::atomic<std::uint64_t> m_done{0};
  std::mutex m_mutex;
};

// A whole decimal number that fits T, or nothing.
template <typename T>
std::optional<T> number_of(const std::string& text) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character that doesn't fit, so "8x" leaves end short of the
  // text's end and is refused. Empty text, "-1" for an unsigned T and 4294967296 for 32 bits set
  // error instead.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

int usage() {
  std::cerr << "usage: zendrel-probe run [--mode inplace|suffix:TEXT|folder:DIR|convert:FORMAT] "
               "[--collision overwrite|keep-both] [--threads N] [--profile FILE.json] [--cancel-after N] "
               "[--cancel-after-ms MS] [--stay-ms MS] FILES...\n";
  return 2;
}

int run_command(const std::vector<std::string>& args) {
  Job job;
  job.profile = default_profile("probe");
  std::optional<std::uint64_t> cancel_after;
  std::optional<std::uint64_t> cancel_after_ms;
  std::uint64_t stay_ms = 0;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const bool has_value = i + 1 < args.size();
    if (arg == "--mode" && has_value) {
      auto mode = parse_mode(args[++i]);
      if (!mode) return usage();
      job.output = *mode;
    } else if (arg == "--collision" && has_value) {
      const std::string& policy = args[++i];
      if (policy == "overwrite") {
        job.on_collision = CollisionPolicy::Overwrite;
      } else if (policy == "keep-both") {
        job.on_collision = CollisionPolicy::KeepBoth;
      } else {
        return usage();
      }
    } else if (arg == "--threads" && has_value) {
      const auto threads = number_of<std::uint32_t>(args[++i]);
      if (!threads) return usage();
      job.threads = *threads;
    } else if (arg == "--cancel-after" && has_value) {
      cancel_after = number_of<std::uint64_t>(args[++i]);
      if (!cancel_after) return usage();
    } else if (arg == "--cancel-after-ms" && has_value) {
      cancel_after_ms = number_of<std::uint64_t>(args[++i]);
      if (!cancel_after_ms) return usage();
    } else if (arg == "--stay-ms" && has_value) {
      const auto stay = number_of<std::uint64_t>(args[++i]);
      if (!stay) return usage();
      stay_ms = *stay;
    } else if (arg == "--profile" && has_value) {
      std::ifstream in(args[++i], std::ios::binary);
      const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      auto parsed = json::parse(text);
      auto profile = parsed.ok() ? config::read_profile(*parsed) : result<config::Profile>(parsed.error());
      // Reading through istreambuf_iterator leaves the stream's state alone, so !in stands for a
      // file that could not be opened. The index already points at the value, so args[i] below is
      // the file name.
      if (!in || !profile.ok()) {
        std::cerr << "could not read the profile " << args[i] << "\n";
        return 2;
      }
      job.profile = std::move(profile).value();
    } else if (arg.rfind("--", 0) == 0) {
      // Also reached by a known flag that comes last and so has no value, which keeps it from
      // being taken as a file name.
      return usage();
    } else {
      job.paths.push_back(arg);
    }
  }
  auto handle = JobHandle::make();
  PrintingListener listener(handle, cancel_after);
  std::mutex timer_mutex;
  std::condition_variable timer_wake;
  bool batch_over = false;
  std::thread canceller;
  if (cancel_after_ms) {
    // The lambda captures locals by reference, so the thread has to be joined before run_command
    // returns.
    canceller = std::thread([&] {
      std::unique_lock lock(timer_mutex);
      // True means batch_over was set and nothing is left to cancel; false means the time ran out.
      // The predicate ignores spurious wake-ups and also catches a batch that ended before the
      // wait began.
      if (timer_wake.wait_for(lock, std::chrono::milliseconds(*cancel_after_ms), [&] { return batch_over; })) return;
      handle->cancel();
      listener.print("{\"event\":\"cancel\"}");
    });
  }
  const status outcome = run_job_with_handle(std::move(job), listener, handle);
  if (canceller.joinable()) {
    {
      // Setting the flag under the mutex keeps the timer from missing it between its check and its
      // wait. If the timer is cancelling right now, this lock waits until its "cancel" line is
      // out.
      std::lock_guard lock(timer_mutex);
      batch_over = true;
    }
    timer_wake.notify_all();
    canceller.join();
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(stay_ms));
  if (!outcome.ok()) {
    std::cout << "{\"event\":\"fault\",\"error\":" << json_string(outcome.error().text()) << "}" << std::endl;
    return 3;
  }
  return 0;
}

// This usage text and the one in usage() are separate copies, so a new flag has to be added to
// both.
ZENDREL_PROBE_COMMAND("run",
                      "[--mode inplace|suffix:TEXT|folder:DIR|convert:FORMAT] "
                      "[--collision overwrite|keep-both] [--threads N] [--profile FILE.json] [--cancel-after N] "
                      "[--cancel-after-ms MS] [--stay-ms MS] FILES...",
                      run_command);

}  // namespace
}  // namespace zendrel_probe
