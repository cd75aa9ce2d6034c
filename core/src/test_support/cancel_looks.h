#pragma once
// The check every cancellable step's tests make: a cancel at any of its looks at the flag stops it.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "util/cancel_flag.h"
#include "util/result.h"

namespace zendrel_test {

// Runs `run` (a callable taking a CancelFlag and giving a result or a status) with a flag never raised but counted,
// expecting success and at least `at_least` looks; then with the cancel coming at the first, a middle and the last
// of those looks, expecting each run to fail with the cancel's own error. Gives back the uncounted run's outcome, so
// the caller can check that looking changed nothing.
template <typename Run>
auto expect_a_cancel_at_any_look_stops(Run run, std::uint64_t at_least = 3) {
  zendrel_core::ScriptedCancel counting;
  auto whole = run(counting.flag());
  if (!whole) {
    ADD_FAILURE() << "the uncancelled run failed: " << whole.error().text();
  }
  const std::uint64_t looks = counting.looks();
  EXPECT_GE(looks, at_least);
  for (const std::uint64_t at : {std::uint64_t{1}, (looks + 1) / 2, looks}) {
    SCOPED_TRACE("cancelled at look " + std::to_string(at) + " of " + std::to_string(looks));
    zendrel_core::ScriptedCancel script(at);
    const auto out = run(script.flag());
    EXPECT_FALSE(out);
    if (!out) {
      EXPECT_EQ(out.error().kind, zendrel_core::ErrorKind::Interrupted) << out.error().text();
    }
  }
  return whole;
}

}  // namespace zendrel_test
