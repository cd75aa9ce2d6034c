#pragma once
// Work in a process of its own, where a cancel can end it. A library call that cannot be stopped from inside (an
// AVIF or HEIC encoding, one libdeflate compression of tens of megabytes, a block of Zopfli's) runs in a short-lived
// process of one of our small helper programs; at a cancel the caller kills that process (SIGKILL) and waits for
// it, so the cores and the memory of the call are given back at once instead of when the call would have ended.
// The helper's inputs reach it in one memory file, its output comes back in another; a helper never outlives the
// thread that started it (it is killed when that thread ends, with its program or not). A helper serves one call,
// or, kept in a HelperCrew, the calls of one piece of work one after another (the compressions of one image), so
// that they pay for one start and one fresh heap between them.
//
// The rules a reader would get wrong:
// - A helper costs a process start (a few milliseconds, more for programs that load big libraries) and a fresh
//   process's first touch of all the memory its call uses, so only calls that can run long go to one; callers
//   decide by size, as for abandonable work, and may abandon shorter calls instead.
// - What a helper computes must be what the caller would compute itself: an operation is one function of the
//   engine's that the helper program calls, and the caller calls the same function itself when no helper can be
//   started (a missing program, no process to be had). The bytes never depend on where a call ran.
// - A helper's answer is checked before it is used (HelperCall::answer_valid): a program that ends well with an
//   empty or foreign output is a broken helper, never an output that reaches a file.
// - A helper keeps to the CPUs its program was allowed: libraries that would move their threads onto other CPUs
//   (x265 puts its workers on every CPU of a NUMA node) are refused that, so a program pinned to two CPUs stays
//   on them.

#include <charconv>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "util/bytes.h"
#include "util/result.h"

namespace zendrel_core::thread_pool {

// Our helper programs (each built with zendrel_add_helper under this name), by what they run.
inline constexpr std::string_view encoder_helper = "zendrel-encoder";  // the PNG optimiser's long compressions, WebP
// AVIF encodings, in a program of their own: loading the AV1 codecs makes its start the slowest.
inline constexpr std::string_view avif_encoder_helper = "zendrel-avif-encoder";
inline constexpr std::string_view heif_encoder_helper = "zendrel-heif-encoder";  // the application's HEIC encodings

// Where the helper program `name` is, or nullopt when it is not there: beside the code that asks (the engine
// library, installed or in the build tree), else where an installed program finds the engine library's folder,
// else, for code that runs from the build tree (tests, the probe), in the build tree's folder of helpers.
[[nodiscard]] std::optional<std::string> helper_program(std::string_view name);

struct HelperCall {
  std::string program;                                // a path, as helper_program gives it
  std::vector<std::string> arguments;                 // the operation's name, then its own arguments
  std::vector<std::span<const std::uint8_t>> inputs;  // copied into the helper's input file, in this order
  // Whether an output is an answer the caller can use (its format's signature, the size asked for); an output it
  // refuses ends the call as Broken, "the helper's answer is not " + answer_is. Every caller gives one.
  std::function<bool(std::span<const std::uint8_t>)> answer_valid;
  std::string answer_is;
};

struct HelperOutcome {
  enum class End {
    Done,        // the operation gave its output
    Failed,      // the operation failed; `text` says why
    Stopped,     // the caller's stop came first: the helper was killed
    NotStarted,  // no helper could be started: the caller does the work itself
    Broken,      // the helper ended some other way (killed from outside, a crash) or its answer was not valid; `text`
                 // says how
  };
  End end = End::NotStarted;
  Bytes output;
  std::string text;
};

// Helpers kept between the calls of one piece of work: a call given the crew takes an idle helper of its program
// from it (or starts one) and hands it back once answered, so calls that follow one another, or run side by side,
// reuse processes whose heaps are already warm. A helper that broke, was stopped or ended while it waited is never
// handed back. Ending the crew kills its idle helpers and waits for them: none outlives the work. Thread-safe.
class HelperCrew {
 public:
  HelperCrew();
  ~HelperCrew();
  HelperCrew(const HelperCrew&) = delete;
  HelperCrew& operator=(const HelperCrew&) = delete;

  struct Helper;

 private:
  friend HelperOutcome run_helper(const HelperCall&, const std::function<bool()>&, const std::function<void(int)>&,
                                  HelperCrew*);
  std::unique_ptr<Helper> take(const std::string& program);
  void put_back(std::unique_ptr<Helper> helper);

  std::mutex m_mutex;
  std::vector<std::unique_ptr<Helper>> m_idle;
};

// Runs `call` and waits for it, asking `stop` every few milliseconds; when it answers true the helper is killed
// and waited for, so nothing of it is left when this returns. A stop before the start starts nothing. `started`,
// when given, is told the helper's process id as soon as it has the call (tests use it to see a helper end); the
// inputs are not read after that, so it may free them. With a crew, the helper may be one that served an earlier
// call, and is kept for a later one.
[[nodiscard]] HelperOutcome run_helper(const HelperCall& call, const std::function<bool()>& stop,
                                       const std::function<void(int)>& started = {}, HelperCrew* crew = nullptr);

// The helper program's side. An operation reads its arguments (after its name) and its inputs (mapped, not
// copied) and returns its output or an error, whose text reaches the caller.
using HelperOperation = result<Bytes> (*)(std::span<const std::string_view> arguments,
                                          std::span<const std::span<const std::uint8_t>> inputs);
struct NamedOperation {
  std::string_view name;
  HelperOperation run;
};

// Argument `at` as a whole decimal number of type T, or nullopt when it is missing or not one.
template <typename T>
[[nodiscard]] std::optional<T> number_argument(std::span<const std::string_view> arguments, std::size_t at) {
  if (at >= arguments.size()) return std::nullopt;
  T value{};
  const std::string_view text = arguments[at];
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The whole main() of a helper program: reads the call that run_helper made, runs the operation it names and hands
// back its output. Returns the process's exit status.
[[nodiscard]] int helper_main(int argc, char** argv, std::span<const NamedOperation> operations);

}  // namespace zendrel_core::thread_pool
