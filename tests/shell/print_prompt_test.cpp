// Printing the table window to a PDF (and nothing when the dialog is
// cancelled), and the text prompt's reply, cancel and one-prompt limit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "lessons/book.h"
#include "platform/controls.h"
#include "platform/test_mode.h"
#include "shell/about_dialog.h"
#include "shell/printing.h"
#include "shell/prompt_dialog.h"
#include "shell/startup.h"
#include "shell_test_support.h"
#include "support/test_support.h"
#include "table/play_window.h"

namespace {

// The program started on the shell's small book, with its table window; and
// its end.
void start_program() {
  shell_test::use_fixture_folders();
  platform::test::reset();
  ASSERT_EQ(register_window_classes(1), 1);
  ASSERT_EQ(init_instance(1), 1);
  ASSERT_NE(play_window, nullptr);
}
void end_program() {
  platform::test::reset();
  close_book(0);
  platform::destroy_window(play_window);
  play_window = nullptr;
}

TEST(Printing, PrintsThePictureToThePrinterOrNothingWhenCancelled) {
  start_program();
  if (HasFatalFailure()) return;

  platform::test::set_print_output({});  // the dialog is cancelled
  EXPECT_EQ(print_window(play_window), 0);

  auto pdf = test_support::output_folder() / "shell_print.pdf";
  std::filesystem::remove(pdf);
  platform::test::set_print_output(pdf);
  EXPECT_EQ(print_window(play_window), 1);
  EXPECT_TRUE(std::filesystem::exists(pdf));
  EXPECT_GT(std::filesystem::file_size(pdf), 1000u);
  EXPECT_EQ(print_window(nullptr), 0);

  end_program();
}

// The one picture of a page that the print job writes into the PDF: the
// page's raster image (a JPEG stream), with the size the PDF gives it.
platform::Bitmap page_picture(const std::filesystem::path& pdf) {
  std::ifstream in(pdf, std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const std::size_t image = text.find("/Subtype /Image");
  if (image == std::string::npos) return {};
  const std::size_t filter = text.find("/Filter /DCTDecode", image);
  const std::size_t stream = text.find("stream\n", image);
  const std::size_t end = text.find("endstream", stream);
  if (filter == std::string::npos || filter > stream || stream == std::string::npos || end == std::string::npos)
    return {};
  const std::size_t begin = stream + 7;
  return platform::test::decode_picture(std::vector<std::uint8_t>(text.begin() + static_cast<long>(begin),
                                                                  text.begin() + static_cast<long>(end)));
}

bool near(platform::Colour a, platform::Colour b, int tolerance) {
  return std::abs(platform::red_of(a) - platform::red_of(b)) <= tolerance &&
         std::abs(platform::green_of(a) - platform::green_of(b)) <= tolerance &&
         std::abs(platform::blue_of(a) - platform::blue_of(b)) <= tolerance;
}

bool white(platform::Colour c) { return near(c, platform::rgb(255, 255, 255), 24); }

// The printed picture is the window less its toolbar, 80% of the printable
// width from 10% in, in the window's proportions; white around it.
TEST(Printing, ThePictureIsTheWindowWithoutItsToolbarAt80PercentOfTheWidth) {
  start_program();
  if (HasFatalFailure()) return;
  auto pdf = test_support::output_folder() / "shell_print_picture.pdf";
  std::filesystem::remove(pdf);
  platform::test::set_print_output(pdf);
  // The strip under the toolbar marked red: it must not reach the paper.
  const platform::Rect client = platform::client_rect(play_window);
  platform::window_canvas(play_window)
      .fill_rect({0, client.height() - toolbar_height, client.width(), client.height()}, platform::rgb(255, 0, 0));
  ASSERT_EQ(print_window(play_window), 1);
  const platform::Bitmap window = platform::test::window_picture(play_window);
  const platform::Bitmap page = page_picture(pdf);
  ASSERT_TRUE(page.valid()) << "no page picture in " << pdf;

  const int capture_width = window.width();
  const int capture_height = platform::client_rect(play_window).height() - toolbar_height;
  ASSERT_GT(capture_height, 0);
  const int x = page.width() / 10, y = page.height() / 10;
  const int w = page.width() * 8 / 10, h = w * capture_height / capture_width;

  // Points of the picture show the window's pixel at the same place.
  int matched = 0, sampled = 0;
  for (int i = 1; i < 40; ++i) {
    for (int j = 1; j < 40; ++j) {
      const int px = x + i * w / 40, py = y + j * h / 40;
      const platform::Colour printed = page.pixel(px, py);
      const platform::Colour shown = window.pixel((px - x) * capture_width / w, (py - y) * capture_height / h);
      ++sampled;
      if (near(printed, shown, 60)) ++matched;
    }
  }
  EXPECT_GE(matched * 100, sampled * 90) << matched << " of " << sampled;
  // White beside the picture and just below it, where a toolbar would be.
  for (int j = 1; j < 10; ++j) {
    EXPECT_TRUE(white(page.pixel(x - 4, y + j * h / 10))) << j;
    EXPECT_TRUE(white(page.pixel(x + w + 4, y + j * h / 10))) << j;
  }
  // (the notice line under the picture's left half is text)
  for (int i = 6; i < 10; ++i)
    for (int below = 2; below < 24; below += 4) EXPECT_TRUE(white(page.pixel(x + i * w / 10, y + h + below))) << i;
  EXPECT_FALSE(white(page.pixel(x + w / 2, y + h - 4)));

  end_program();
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

namespace {

struct SeenPrompt {
  platform::Rect place;
  platform::Rect edit;
  int limit = -1;
  bool hidden = false;
  bool all_selected = false;
};

// Answers the prompt with OK and notes where it stood and what its edit box was.
SeenPrompt& seen() {
  static SeenPrompt s;
  return s;
}
platform::Rect& chooser_place() {
  static platform::Rect r;
  return r;
}
int note_prompt(platform::WindowHandle dialog) {
  SeenPrompt& s = seen();
  s.place = platform::window_rect(dialog);
  s.edit = platform::window_rect(platform::dialog_item(dialog, 1066));
  s.limit = platform::item_text_limit(dialog, 1066);
  s.hidden = platform::item_text_hidden(dialog, 1066);
  s.all_selected = platform::item_text_all_selected(dialog, 1066);
  platform::test::click_item(dialog, 1);
  return 1;
}

TEST(PromptPlacement, ByTheOwnerPromptXAndYInsideItsRightEdge) {
  start_program();
  if (HasFatalFailure()) return;
  platform::move_window(play_window, 100, 50, 800, 553);
  const platform::Rect owner = platform::window_rect(play_window);
  platform::test::set_dialog_hook([](platform::WindowHandle dialog, const platform::DialogSpec& spec) {
    if (spec.caption != "Question") {
      // The "Open" chooser: a prompt asked over it with placement 3.
      std::strcpy(prompt_request.prompt_caption, "Question");
      prompt_request.placement = 3;
      prompt_request.prompt_x = 5;
      prompt_request.prompt_y = 6;
      prompt_text();
      chooser_place() = platform::window_rect(dialog);
      return platform::answer_cancel;
    }
    return note_prompt(dialog);
  });
  std::memset(&prompt_request, 0, sizeof prompt_request);
  std::strcpy(prompt_request.prompt_caption, "Question");
  std::strcpy(prompt_request.prompt_initial_text, "12");
  prompt_request.prompt_x = 30;
  prompt_request.prompt_y = 40;
  prompt_text();
  EXPECT_EQ(seen().place.left, owner.left + 30);
  EXPECT_EQ(seen().place.top, owner.top + 40);
  EXPECT_EQ(seen().limit, 480);
  EXPECT_FALSE(seen().hidden);
  EXPECT_TRUE(seen().all_selected);
  const int normal_edit_width = seen().edit.width();

  // Too far right: moved left to end at the owner's right edge. A limit, the
  // hidden text and placement 5's wider edit box hold for one prompt.
  prompt_request.prompt_x = 700;
  prompt_request.limit = 5;
  prompt_request.password = 1;
  prompt_request.placement = 5;
  prompt_text();
  EXPECT_EQ(seen().place.right, owner.right);
  EXPECT_EQ(seen().limit, 5);
  EXPECT_TRUE(seen().hidden);
  EXPECT_GT(seen().edit.width(), normal_edit_width);
  prompt_text();
  EXPECT_EQ(seen().limit, 480);
  EXPECT_FALSE(seen().hidden);
  EXPECT_EQ(seen().edit.width(), normal_edit_width);

  // Placement 3 over the chooser takes the chooser as its owner.
  show_about_dialog(4);
  const platform::Rect chooser = chooser_place();
  ASSERT_GT(chooser.width(), 0);
  EXPECT_EQ(seen().place.left, std::min(chooser.left + 5, chooser.right - seen().place.width()));
  EXPECT_EQ(seen().place.top, chooser.top + 6);
  EXPECT_NE(chooser.top + 6, owner.top + 6);

  end_program();
}

}  // namespace
