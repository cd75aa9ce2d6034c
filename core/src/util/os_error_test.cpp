/*
 * Checks the exact texts and kinds that os_error, make_error and with_context produce, and that
 * result tells a value from an Error.
 */
#include <gtest/gtest.h>

#include "util/result.h"

namespace zendrel_core {
namespace {

TEST(OsError, DisplaysSystemMessageAndCode) {
  const Error missing = os_error(ENOENT);
  EXPECT_EQ(missing.message, "No such file or directory (os error 2)");
  EXPECT_EQ(missing.kind, ErrorKind::NotFound);
  EXPECT_EQ(os_error(EEXIST).kind, ErrorKind::AlreadyExists);
}

TEST(Result, CarriesValueOrError) {
  result<int> good = 5;
  ASSERT_TRUE(good.ok());
  EXPECT_EQ(*good, 5);
  result<int> bad = make_error("broken");
  ASSERT_FALSE(bad.ok());
  EXPECT_EQ(bad.error().text(), "broken");
  // The step is put in front of the inner text, which keeps its own error number at the end.
  EXPECT_EQ(with_context("could not read", os_error(ENOENT)).text(),
            "could not read: No such file or directory (os error 2)");
}

}  // namespace
}  // namespace zendrel_core
