// Printing the table window to a PDF (and nothing when the dialog is
// cancelled), and the text prompt's reply, cancel and one-prompt limit.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "lessons/book.h"
#include "platform/controls.h"
#include "platform/test_mode.h"
#include "shell/printing.h"
#include "shell/prompt_dialog.h"
#include "shell/startup.h"
#include "shell_test_support.h"
#include "support/test_support.h"
#include "table/play_window.h"

namespace {

TEST(Printing, PrintsThePictureToThePrinterOrNothingWhenCancelled) {
  shell_test::use_fixture_folders();
  platform::test::reset();
  ASSERT_EQ(register_window_classes(1), 1);
  ASSERT_EQ(init_instance(1), 1);
  ASSERT_NE(play_window, nullptr);

  platform::test::set_print_output({});  // the dialog is cancelled
  EXPECT_EQ(print_window(play_window), 0);

  auto pdf = test_support::output_folder() / "shell_print.pdf";
  std::filesystem::remove(pdf);
  platform::test::set_print_output(pdf);
  EXPECT_EQ(print_window(play_window), 1);
  EXPECT_TRUE(std::filesystem::exists(pdf));
  EXPECT_GT(std::filesystem::file_size(pdf), 1000u);
  EXPECT_EQ(print_window(nullptr), 0);

  platform::test::reset();
  close_book(0);
  platform::destroy_window(play_window);
  play_window = nullptr;
}

class Prompt : public testing::Test {
 protected:
  void SetUp() override {
    platform::test::reset();
    std::memset(&prompt_request, 0, sizeof prompt_request);
    std::strcpy(prompt_request.prompt_caption, "Tricks claimed:");
    prompt_request.placement = -1;
  }
  void TearDown() override { platform::test::reset(); }
};

TEST_F(Prompt, OkCopiesTheTextAndCancelLeavesNothing) {
  platform::test::set_dialog_hook([](platform::WindowHandle dialog, const platform::DialogSpec& spec) {
    EXPECT_EQ(spec.caption, "Tricks claimed:");
    platform::set_item_text(dialog, 1066, "9");
    platform::test::click_item(dialog, 1);
    return 1;
  });
  EXPECT_EQ(prompt_text(), 1);
  EXPECT_STREQ(prompt_request.prompt_reply, "9");
  EXPECT_EQ(prompt_request.prompt_cancelled, 0);
  EXPECT_EQ(prompt_request.modified, 1);

  platform::test::set_dialog_hook([](platform::WindowHandle dialog, const platform::DialogSpec&) {
    platform::set_item_text(dialog, 1066, "10");
    platform::test::click_item(dialog, 2);
    return 2;
  });
  EXPECT_EQ(prompt_text(), 1);
  EXPECT_STREQ(prompt_request.prompt_reply, "");
  EXPECT_EQ(prompt_request.prompt_cancelled, 1);
  EXPECT_EQ(prompt_request.running, 0);
}

TEST_F(Prompt, LimitHoldsForOnePromptOnly) {
  const std::string long_text(600, 'a');
  platform::test::set_dialog_hook([&](platform::WindowHandle dialog, const platform::DialogSpec&) {
    platform::set_item_text(dialog, 1066, long_text);
    platform::test::click_item(dialog, 1);
    return 1;
  });
  prompt_request.limit = 5;
  prompt_text();
  EXPECT_STREQ(prompt_request.prompt_reply, "aaaaa");
  EXPECT_EQ(prompt_request.limit, 0);
  EXPECT_EQ(prompt_request.placement, 0);
  prompt_text();  // no limit given: 480
  EXPECT_EQ(std::strlen(prompt_request.prompt_reply), 480u);
}

}  // namespace
