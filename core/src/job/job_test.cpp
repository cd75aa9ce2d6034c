/*
 * Checks the job records that other code relies on: the cancel flag shared through JobHandle, the
 * exact contents of failed and cancelled results, and the numbering of the output and collision
 * choices.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "job/job.h"

namespace zendrel_core {
namespace {

TEST(JobHandle, CancelIsOneWayAndSharedByEveryHolder) {
  const std::shared_ptr<JobHandle> handle = JobHandle::make();
  EXPECT_FALSE(handle->is_cancelled());
  const std::shared_ptr<JobHandle> batch = handle;  // the running batch's reference
  EXPECT_EQ(handle.use_count(), 2);

  std::vector<std::thread> cancellers;
  // Each lambda copies the shared pointer, so every thread holds its own reference. Joining before
  // the check makes sure that all four calls have finished.
  for (int i = 0; i < 4; ++i) cancellers.emplace_back([batch] { batch->cancel(); });
  for (std::thread& thread : cancellers) thread.join();
  EXPECT_TRUE(handle->is_cancelled());
  handle->cancel();
  EXPECT_TRUE(handle->is_cancelled());
  EXPECT_TRUE(batch->is_cancelled());
}

// A failure carries the same size twice, so it shows no saving. A cancelled file has no error text
// and is told apart by its winner.
TEST(FileResult, FailureAndCancelledOutcomes) {
  const FileResult failed = orchestrator::failure("/a/x.png", 1234, "could not write: Disk full");
  EXPECT_EQ(failed, (FileResult{"/a/x.png", 1234, 1234, "", std::string("could not write: Disk full")}));

  const FileResult unread = orchestrator::failure("b", 0, "could not read: No such file or directory (os error 2)");
  EXPECT_TRUE(unread.winner.empty());
  EXPECT_EQ(unread.bytes_before, 0u);
  EXPECT_EQ(unread.bytes_after, 0u);

  const FileResult stopped = orchestrator::cancelled("/a/x.png");
  EXPECT_EQ(stopped, (FileResult{"/a/x.png", 0, 0, "cancelled", std::nullopt}));
}

TEST(OutputMode, CasesKeepTheirDeclarationOrder) {
  // The interface numbers the cases by this order.
  EXPECT_EQ(OutputMode(InPlace{}).index(), 0u);
  EXPECT_EQ(OutputMode(CopyWithSuffix{"-min"}).index(), 1u);
  EXPECT_EQ(OutputMode(IntoFolder{"/out"}).index(), 2u);
  EXPECT_EQ(OutputMode(ConvertTo{Format::Png}).index(), 3u);
  // Variants holding the same case are compared by content, so a differing suffix makes them
  // unequal.
  EXPECT_NE(OutputMode(CopyWithSuffix{"-min"}), OutputMode(CopyWithSuffix{"-min1"}));
  EXPECT_EQ(static_cast<int>(CollisionPolicy::Overwrite), 0);
  EXPECT_EQ(static_cast<int>(CollisionPolicy::KeepBoth), 1);
}

}  // namespace
}  // namespace zendrel_core
