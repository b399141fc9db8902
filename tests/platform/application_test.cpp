/*
 * Checks that the platform layer reports test mode inside the test program.
 */
#include <gtest/gtest.h>

#include "platform/application.h"

TEST(Application, StartsHeadlessInTests) { EXPECT_TRUE(platform::in_test_mode()); }
