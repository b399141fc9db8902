// Test entry: the platform starts headless and the user data folder is a fresh
// temporary folder, so no test reads or writes a real user's files.
#include <gtest/gtest.h>

#include "platform/application.h"
#include "shell/core_event_handlers.h"
#include "support/test_support.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  test_support::use_fresh_user_data_folder();
  install_core_event_handlers();
  platform::start_test_mode(argc, argv);
  return RUN_ALL_TESTS();
}
