/*
 * Runs the linked tests once the locale is set.
 */
#include <gtest/gtest.h>

#include "decimal_comma_locale.h"

int main(int argc, char** argv) {
  // Failure exits with 1, running no test.
  if (!zendrel::testing::use_decimal_comma_locale()) return 1;
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
