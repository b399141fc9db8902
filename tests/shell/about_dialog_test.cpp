// The About box and the splash: the box is never narrower than 420 pixels,
// a book with a splash picture shows it at its size and closes it after 5
// seconds (its timer), a book without one shows the About box with OK.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "deals/deal_model.h"
#include "lessons/book.h"
#include "platform/canvas.h"
#include "platform/controls.h"
#include "platform/test_mode.h"
#include "shell/about_dialog.h"
#include "shell/pictures.h"
#include "platform/files.h"
#include "shell/startup.h"
#include "shell_test_support.h"
#include "support/test_support.h"

namespace {

// Builds a black, uncompressed 24-bit BMP: 54 bytes of headers, then the pixels. Rows are padded
// to a multiple of 4 bytes, so 100 pixels take 300 bytes and a 100 by 50 picture takes 54 + 15000.
// Header fields not set here stay zero.
void write_bmp(const std::string& path, int width, int height) {
  std::vector<std::uint8_t> bytes(54 + static_cast<std::size_t>(((width * 3 + 3) / 4 * 4) * height), 0);
  auto put32 = [&](int at, std::uint32_t v) {
    // BMP numbers are stored low byte first, whatever the byte order of the machine.
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
  };
  bytes[0] = 'B';
  bytes[1] = 'M';
  put32(2, static_cast<std::uint32_t>(bytes.size()));
  put32(10, 54);
  put32(14, 40);
  put32(18, static_cast<std::uint32_t>(width));
  put32(22, static_cast<std::uint32_t>(height));
  // Planes and bits per pixel are 16-bit fields. Their high bytes are already zero, so one byte
  // each is enough.
  bytes[26] = 1;
  bytes[28] = 24;
  shell_test::write_user_file(path, bytes);
}

class AboutBox : public testing::Test {
 protected:
  void SetUp() override {
    shell_test::use_fixture_folders();
    platform::test::reset();
    // Picture slots are global, and a splash left by an earlier test would turn the About box into
    // a splash. They are emptied before and after each test.
    delete_all_pictures();
    program_mode = 5;
    std::strcpy(book_code, "STB");
    std::strcpy(title_picture, "STB.bmp");
  }
  void TearDown() override {
    platform::test::reset();
    delete_all_pictures();
    program_mode = 0;
  }
};

TEST_F(AboutBox, WithoutSplashTheAboutBoxWithOk) {
  platform::DialogSpec shown;
  // Starts as true, the opposite of what is expected, so the check also fails if the hook is not
  // called.
  bool timed = true;
  // The hook plays the user: it sees the dialog while it is open, and its return value is the
  // answer that closes it. The spec is copied out for the checks after the call.
  platform::test::set_dialog_hook([&](platform::WindowHandle dialog, const platform::DialogSpec& spec) {
    shown = spec;
    timed = platform::timer_running(dialog, 1);
    return platform::answer_ok;
  });
  show_about_dialog(0);
  EXPECT_FALSE(timed);  // the book's About box stays until it is closed
  // Asked for mode 0 without a splash picture, the dialog falls back to mode 1, the About box.
  EXPECT_EQ(about_mode, 1);
  EXPECT_EQ(about_is_splash, 0);
  EXPECT_EQ(shown.caption, "About Selvarin");
  EXPECT_GE(shown.width, 420);
  ASSERT_EQ(shown.controls.size(), 1u);
  EXPECT_EQ(shown.controls[0].text, "&OK");
  EXPECT_EQ(shown.controls[0].id, 1u);
}

TEST_F(AboutBox, PictureOfTheBoxWithTheLogo) {
  platform::set_program_folder(SELVARIN_SOURCE_CONTENT);
  std::vector<std::uint8_t> bytes;
  ASSERT_TRUE(platform::load_resource("OSTRL", bytes));
  logo_bitmap = platform::load_bmp(bytes);
  ASSERT_EQ(logo_bitmap.width(), 393);
  platform::Colour corner = 0;
  platform::test::set_dialog_hook([&](platform::WindowHandle dialog, const platform::DialogSpec&) {
    // Painting is forced here so that the pixel and the saved picture show the finished box.
    platform::invalidate(dialog);
    platform::update_window(dialog);
    corner = platform::test::window_pixel(dialog, 2, 2);
    platform::test::save_window_png(dialog, test_support::output_folder() / "shell_about_box.png");
    return platform::answer_ok;
  });
  show_about_dialog(1);
  EXPECT_EQ(corner, platform::rgb(0, 255, 255));
  // The logo is a global, so it is cleared for the tests that follow.
  logo_bitmap = platform::Bitmap();
}

TEST_F(AboutBox, NarrowTitlePictureStillGivesA420PixelBox) {
  write_bmp("HANDS/STB/STB.bmp", 100, 50);
  platform::DialogSpec shown;
  platform::test::set_dialog_hook([&](platform::WindowHandle, const platform::DialogSpec& spec) {
    shown = spec;
    return platform::answer_ok;
  });
  show_about_dialog(1);
  EXPECT_EQ(shown.width, 420);
  // The height grows with the picture: 50 for the picture, 20 and 260 more make 330. The width of
  // 100 is raised to the minimum.
  EXPECT_EQ(shown.height, 50 + 20 + 260);
  EXPECT_EQ(slot_has_picture(1), 0);  // the title picture goes with the box
}

TEST_F(AboutBox, SplashTakesThePictureSizeAndClosesAfterFiveSeconds) {
  write_bmp("hands/STB/spSTB.bmp", 300, 200);
  // load_dib takes its slot and path from these globals, so both are set before the call.
  image_slot = splash_picture_slot;
  std::strcpy(image_path, "hands\\STB\\spSTB.bmp");
  load_dib(nullptr);
  ASSERT_EQ(slot_has_picture(splash_picture_slot), 1);
  platform::DialogSpec shown;
  bool timed = false;
  platform::test::set_dialog_hook([&](platform::WindowHandle dialog, const platform::DialogSpec& spec) {
    shown = spec;
    timed = platform::timer_running(dialog, 1);
    return platform::answer_cancel;
  });
  show_about_dialog(0);
  EXPECT_EQ(about_is_splash, 1);
  EXPECT_EQ(shown.width, 300);
  EXPECT_EQ(shown.height, 200);
  // Without any button the timer is what ends the splash. The test checks that it is running and
  // does not wait the five seconds.
  EXPECT_TRUE(shown.controls.empty());
  EXPECT_TRUE(timed);
}

// The launcher (mode 2) and the main menu (mode 3): their buttons stacked at
// a tenth of the width, each 80% wide and 80% / count of the height high.
TEST_F(AboutBox, LauncherAndMainMenuStackTheirButtons) {
  // The picture is 100 high, so the launcher is 250 high: five buttons step by 250 * 8 / 10 / 5 =
  // 40, with tops at 25, 65 and so on to 185. The main menu is 320 high with three buttons: 256 /
  // 3 gives a step of 85 and tops at 32, 117 and 202.
  write_bmp("HANDS/STB/STB.bmp", 300, 100);
  struct Mode {
    int mode;
    const char* caption;
    std::vector<unsigned> ids;
    int height;
    bool title_picture;
  };
  for (const Mode& m : {Mode{2, "Selvarin", {100, 101, 102, 110, 103}, 100 + 20 + 130, true},
                        Mode{3, "Main menu", {108, 107, 103}, 190 + 130, false}}) {
    SCOPED_TRACE(m.mode);
    platform::DialogSpec shown;
    bool picture = false;
    platform::test::set_dialog_hook([&](platform::WindowHandle, const platform::DialogSpec& spec) {
      shown = spec;
      // The slot is read while the dialog is open, because the title picture is released when the
      // box closes.
      picture = slot_has_picture(1) == 1;
      // Both modes have a button with id 103, so one answer closes either.
      return 103;
    });
    show_about_dialog(m.mode);
    EXPECT_EQ(picture, m.title_picture);
    EXPECT_EQ(shown.caption, m.caption);
    EXPECT_EQ(shown.height, m.height);
    ASSERT_EQ(shown.controls.size(), m.ids.size());
    const int count = static_cast<int>(m.ids.size());
    // The order of the integer divisions matters: taking 80% first and then dividing by the count
    // gives the rounded step that the buttons must match.
    const int step = shown.height * 8 / 10 / count;
    for (int i = 0; i < count; ++i) {
      const platform::ControlSpec& button = shown.controls[static_cast<std::size_t>(i)];
      EXPECT_EQ(button.id, m.ids[static_cast<std::size_t>(i)]);
      EXPECT_EQ(button.rect.left, shown.width / 10);
      EXPECT_EQ(button.rect.top, shown.height / 10 + i * step);
      EXPECT_EQ(button.rect.width(), shown.width * 8 / 10);
      EXPECT_EQ(button.rect.height(), step);
    }
  }
}

}  // namespace
