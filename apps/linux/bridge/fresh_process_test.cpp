// Every failure at the interface ends the application with its message. Each death test runs in a freshly
// started process, so that the one-time handshake has not run there yet.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine.h"
#include "progress_listener.h"
#include "transport.h"

namespace zendrel {
namespace {

class FreshProcess : public ::testing::Test {
 protected:
  void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

void check(CallStatus status) {
  bridge::fatalOnInterfaceError([&] { checkCallStatus(status); });
}

TEST_F(FreshProcess, AContractVersionMismatchStopsEveryCall) {
  EXPECT_DEATH(
      {
        bridge::expectContractForTesting(31, bridge::builtChecksums());
        (void)defaultProfile("x");
      },
      "Fatal error: The interface contract version of the engine library \\(30\\) differs from the application's "
      "\\(31\\): clean the project and rebuild it");
}

TEST_F(FreshProcess, AChecksumMismatchNamesTheOperation) {
  EXPECT_DEATH(
      {
        auto checksums = bridge::builtChecksums();
        checksums[5] ^= 1;
        bridge::expectContractForTesting(30, checksums);
        JobHandle handle;
      },
      "Fatal error: The interface checksum of the engine operation run_job_with_handle differs from the "
      "application's: clean the project and rebuild it");
}

TEST_F(FreshProcess, StatusCodesOtherThanSuccessEndTheApplication) {
  EXPECT_DEATH(check(CallStatus{1, {}}), "Fatal error: CALL_ERROR but no errorClass specified");
  EXPECT_DEATH(check(CallStatus{3, {}}), "Fatal error: Cancellation not supported yet");
  EXPECT_DEATH(check(CallStatus{7, {}}), "Fatal error: Unexpected call status code 7");
  EXPECT_DEATH(check(CallStatus{2, {}}), "Fatal error: The engine reported an unexpected fault without a message");
}

// A byte-array argument of three bytes: too short even for its count.
void detectWithoutACount() {
  const std::uint8_t threeBytes[3] = {};
  CallStatus status{};
  (void)zendrel_core_fn_func_detect_image_format(bridge::bufferFromBytes(threeBytes), &status);
  check(status);
}

TEST_F(FreshProcess, AnEngineFaultEndsTheApplicationWithItsMessage) {
  EXPECT_DEATH(detectWithoutACount(),
               "Fatal error: Failed to convert arg 'bytes':\nnot enough bytes remaining in buffer \\(3 < 4\\)");
}

#if ZENDREL_BRIDGE_TEST_RUNNER
struct Throwing final : ProgressListener {
  void onFileStart(const std::string&) override {}
  void onFileDone(const FileResult&) override { throw std::runtime_error("the row is gone"); }
  void onAllDone(const BatchSummary&) override {}
};

// A listener that fails turns into a fault of the batch call, which ends the application.
TEST_F(FreshProcess, AFailingListenerEndsTheBatchAndTheApplication) {
  EXPECT_DEATH(
      {
        const Job job({"/nonexistent/a.png"}, defaultProfile("x"), OutputMode::inPlace(), 1,
                      CollisionPolicy::overwrite);
        runJobWithHandle(job, std::make_shared<Throwing>(), JobHandle());
      },
      "Fatal error: .*ProgressListener callback threw: the row is gone");
}
#endif

// Threads that arrive while the handshake runs wait for it; every one of them then reaches the engine.
TEST_F(FreshProcess, TheHandshakeRunsOnceUnderConcurrentFirstUse) {
  EXPECT_EXIT(
      {
        std::atomic<int> named{0};
        std::vector<std::thread> threads;
        for (int i = 0; i < 8; ++i) {
          threads.emplace_back([&named] {
            if (defaultProfile("p").name == "p") {
              ++named;
            }
          });
        }
        for (auto& thread : threads) {
          thread.join();
        }
        std::exit(named == 8 ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(FreshProcess, TheFirstHandlesOfAProcessAreOneAndThree) {
  EXPECT_EXIT(
      {
        struct Quiet final : ProgressListener {
          void onFileStart(const std::string&) override {}
          void onFileDone(const FileResult&) override {}
          void onAllDone(const BatchSummary&) override {}
        };
        auto listener = std::make_shared<Quiet>();
        const bool ok =
            CallbackHandleMap::shared().insert(listener) == 1 && CallbackHandleMap::shared().insert(listener) == 3;
        std::exit(ok ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace zendrel
