// Test entry of the core's tests: nothing above the core is linked, so there
// is no platform to start; the user data folder is a fresh temporary folder.
#include <gtest/gtest.h>

#include "support/test_support.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  test_support::use_fresh_user_data_folder();
  return RUN_ALL_TESTS();
}
