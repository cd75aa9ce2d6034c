#include "thread_pool/helper_process.h"

#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "test_support/process_watch.h"
#include "test_support/sync_points.h"
#include "util/file_io.h"

namespace zendrel_core::thread_pool {
namespace {

using End = HelperOutcome::End;

std::string test_helper() {
  const auto program = helper_program("zendrel-test-helper");
  return program.value_or("");
}

std::span<const std::uint8_t> bytes_of(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

bool any_answer(std::span<const std::uint8_t>) { return true; }

// A call whose every answer is one the caller takes.
HelperCall taking_any(std::string program, std::vector<std::string> arguments,
                      std::vector<std::span<const std::uint8_t>> inputs = {}) {
  return {std::move(program), std::move(arguments), std::move(inputs), any_answer, "anything"};
}

// Whether the process has put its seccomp rule in place.
bool under_its_cpu_rule(int pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("Seccomp:", 0) == 0) return line.find('2') != std::string::npos;
  }
  return false;
}

TEST(HelperProcess, FoundInTheBuildTreeByName) {
  EXPECT_FALSE(test_helper().empty());
  EXPECT_FALSE(helper_program("zendrel-no-such-helper").has_value());
}

TEST(HelperProcess, EndsAsItsOperationEnds) {
  const std::string program = test_helper();
  ASSERT_FALSE(program.empty());
  const std::string big(5'000'000, 'x');
  const std::string none;
  const auto starts_with_a = [](std::span<const std::uint8_t> out) { return !out.empty() && out[0] == 'a'; };
  struct Case {
    const char* name;
    std::vector<std::string> arguments;
    std::vector<std::span<const std::uint8_t>> inputs;
    std::function<bool(std::span<const std::uint8_t>)> answer_valid;
    End end;
    std::string output;
    std::string text;
  };
  const Case cases[] = {
      {"inputs come back in order",
       {"echo"},
       {bytes_of("ab"), bytes_of(none), bytes_of("c")},
       starts_with_a,
       End::Done,
       "abc",
       ""},
      {"no inputs, no output", {"echo"}, {}, any_answer, End::Done, "", ""},
      {"a large input", {"echo"}, {bytes_of(big)}, any_answer, End::Done, big, ""},
      {"an answer the caller refuses",
       {"echo"},
       {bytes_of("ba")},
       starts_with_a,
       End::Broken,
       "",
       "the helper's answer is not a test answer"},
      {"no answer where one is needed",
       {"echo"},
       {},
       starts_with_a,
       End::Broken,
       "",
       "the helper's answer is not a test answer"},
      {"no check of the answer",
       {"echo"},
       {bytes_of("a")},
       nullptr,
       End::Broken,
       "",
       "the helper's answer is not a test answer"},
      {"a failure's text", {"fail", "no good"}, {}, starts_with_a, End::Failed, "", "no good"},
      {"an unknown operation", {"frobnicate"}, {}, any_answer, End::Broken, "", "helper ended with status 2"},
      {"an abnormal end", {"crash"}, {}, any_answer, End::Broken, "", "helper ended by signal 6"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const HelperOutcome outcome =
        run_helper({program, c.arguments, c.inputs, c.answer_valid, "a test answer"}, [] { return false; });
    EXPECT_EQ(outcome.end, c.end);
    EXPECT_EQ(std::string(outcome.output.begin(), outcome.output.end()), c.output);
    EXPECT_EQ(outcome.text, c.text);
  }
}

// A crew keeps its helper from one call to the next: the later calls are answered by the same process, each with
// its own inputs alone; a failure keeps it, a helper that broke or ended while it waited is replaced, and ending the
// crew leaves no helper behind.
TEST(HelperProcess, ACrewKeepsItsHelperBetweenCallsAndEndsItWithItself) {
  const std::string program = test_helper();
  ASSERT_FALSE(program.empty());
  auto crew = std::make_unique<HelperCrew>();
  const std::string longer(100'000, 'a');
  int last = -1;
  const auto call = [&](std::vector<std::string> arguments, std::vector<std::span<const std::uint8_t>> inputs = {}) {
    return run_helper(
        taking_any(program, std::move(arguments), std::move(inputs)), [] { return false; },
        [&](int pid) { last = pid; }, crew.get());
  };
  struct Step {
    const char* name;
    std::vector<std::string> arguments;
    std::vector<std::span<const std::uint8_t>> inputs;
    End end;
    std::string output;
    bool same_helper;  // as the step before
  };
  const Step steps[] = {
      {"first call", {"echo"}, {bytes_of(longer)}, End::Done, longer, false},
      {"a shorter input after a longer one", {"echo"}, {bytes_of("b")}, End::Done, "b", true},
      {"a failure", {"fail", "no good"}, {}, End::Failed, "no good", true},
      {"after the failure", {"echo"}, {bytes_of("c")}, End::Done, "c", true},
      {"a crash", {"crash"}, {}, End::Broken, "", true},
      {"after the crash", {"echo"}, {bytes_of("d")}, End::Done, "d", false},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    const int before = last;
    const HelperOutcome outcome = call(step.arguments, step.inputs);
    EXPECT_EQ(outcome.end, step.end) << outcome.text;
    const std::string said =
        step.end == End::Failed ? outcome.text : std::string(outcome.output.begin(), outcome.output.end());
    if (step.end != End::Broken) {
      EXPECT_EQ(said, step.output);
    }
    EXPECT_EQ(last == before, step.same_helper);
  }

  // Killed from outside while it waits for a call (and dead before the call comes): the next call has a fresh one.
  zendrel_test::ProcessWatch idle(last);
  const UniqueFd ended(static_cast<int>(::syscall(SYS_pidfd_open, last, 0)));
  ASSERT_TRUE(ended.valid());
  ASSERT_EQ(::kill(last, SIGKILL), 0);
  pollfd dead{ended.get(), POLLIN, 0};
  ASSERT_EQ(::poll(&dead, 1, zendrel_test::kPatienceMs), 1);
  const int killed = last;
  const HelperOutcome after_kill = call({"echo"}, {bytes_of("e")});
  EXPECT_EQ(after_kill.end, End::Done) << after_kill.text;
  EXPECT_NE(last, killed);
  EXPECT_TRUE(idle.gone());

  zendrel_test::ProcessWatch kept(last);
  crew.reset();
  EXPECT_TRUE(kept.gone());
  EXPECT_TRUE(zendrel_test::no_child_processes());
}

TEST(HelperProcess, AProgramThatCannotRunIsNotStarted) {
  const HelperOutcome outcome = run_helper(taking_any("/nonexistent/zendrel-helper", {"echo"}), [] { return false; });
  EXPECT_EQ(outcome.end, End::NotStarted);
}

TEST(HelperProcess, AStopBeforeTheStartStartsNothing) {
  bool started = false;
  const HelperOutcome outcome = run_helper(
      taking_any(test_helper(), {"echo"}), [] { return true; }, [&](int) { started = true; });
  EXPECT_EQ(outcome.end, End::Stopped);
  EXPECT_FALSE(started);
}

// A helper that would never end on its own: the stop kills it, and it is gone (waited for) when the call returns.
TEST(HelperProcess, AStopKillsTheHelperAndLeavesNothingRunning) {
  std::atomic<bool> stop{false};
  zendrel_test::ProcessWatch helper;
  const HelperOutcome outcome = run_helper(
      taking_any(test_helper(), {"hold"}), [&] { return stop.load(); },
      [&](int pid) {
        helper = zendrel_test::ProcessWatch(pid);
        stop = true;
      });
  EXPECT_EQ(outcome.end, End::Stopped);
  ASSERT_TRUE(helper.watching());
  EXPECT_TRUE(helper.gone());
}

// A program that ends while its helper runs takes the helper with it.
TEST(HelperProcess, AHelperEndsWithTheProgramThatStartedIt) {
  const std::string program = test_helper();
  ASSERT_FALSE(program.empty());
  int pipe_fds[2];
  ASSERT_EQ(::pipe2(pipe_fds, O_CLOEXEC), 0);
  const UniqueFd read_end(pipe_fds[0]);
  UniqueFd write_end(pipe_fds[1]);
  const pid_t program_pid = ::fork();
  ASSERT_GE(program_pid, 0);
  if (program_pid == 0) {
    // The starting program: once the helper runs its operation (it has passed its checks when its CPU rule is in
    // place), it tells the helper's number and ends without stopping it.
    (void)run_helper(
        taking_any(program, {"hold"}), [] { return false; },
        [&](int pid) {
          while (!under_its_cpu_rule(pid)) std::this_thread::sleep_for(std::chrono::milliseconds(5));
          (void)::write(write_end.get(), &pid, sizeof pid);
          ::_exit(0);
        });
    ::_exit(1);
  }
  write_end = UniqueFd();
  int helper_pid = 0;
  ASSERT_EQ(::read(read_end.get(), &helper_pid, sizeof helper_pid), static_cast<ssize_t>(sizeof helper_pid));
  const UniqueFd helper(static_cast<int>(::syscall(SYS_pidfd_open, helper_pid, 0)));
  int status = 0;
  ASSERT_EQ(::waitpid(program_pid, &status, 0), program_pid);
  if (!helper.valid()) {
    // Already gone and reaped by whoever inherited it.
    EXPECT_EQ(errno, ESRCH);
    return;
  }
  pollfd ended{helper.get(), POLLIN, 0};
  EXPECT_EQ(::poll(&ended, 1, 120'000), 1) << "the helper outlived the program that started it";
}

// A thread allowed one CPU starts a helper that asks for every CPU: it keeps the one.
TEST(HelperProcess, AHelperKeepsToTheCpusItsStarterWasAllowed) {
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  ASSERT_EQ(::sched_getaffinity(0, sizeof allowed, &allowed), 0);
  int first = 0;
  while (first < CPU_SETSIZE && !CPU_ISSET(first, &allowed)) ++first;
  ASSERT_LT(first, CPU_SETSIZE);
  HelperOutcome outcome;
  std::thread pinned([&] {
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(first, &one);
    if (::sched_setaffinity(0, sizeof one, &one) != 0) return;
    outcome = run_helper(taking_any(test_helper(), {"widen"}), [] { return false; });
  });
  pinned.join();
  ASSERT_EQ(outcome.end, End::Done) << outcome.text;
  EXPECT_EQ(std::string(outcome.output.begin(), outcome.output.end()), "1");
}

}  // namespace
}  // namespace zendrel_core::thread_pool
