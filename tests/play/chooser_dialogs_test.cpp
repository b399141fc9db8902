// The install dialog, opened by a test since nothing else opens it: its texts
// in the current language, CD-ROM chosen, Install changing nothing and Exit
// closing it; the status texts for the states nothing sets.
#include <gtest/gtest.h>

#include <string>

#include "deals/deal_tools.h"
#include "deals/hand_generator.h"
#include "deals/hand_types.h"
#include "deals/install_dialog.h"
#include "lessons/panel_quiz.h"
#include "platform/canvas.h"
#include "platform/controls.h"
#include "platform/test_mode.h"
#include "shell/languages.h"

namespace {

TEST(InstallDialog, ShowsItsTextsAndClosesWithExit) {
  platform::test::reset();
  language_id = language_german;
  std::string caption, install;
  // Both start at -1, a value neither check below accepts, so the test fails if the hook never
  // runs.
  int cd = -1, floppy = -1;
  // The hook must be in place before the dialog opens. It writes to this test's locals by
  // reference, so it must not run once the test has returned.
  platform::test::set_dialog_hook([&](platform::WindowHandle dialog, const platform::DialogSpec& spec) {
    caption = spec.caption;
    install = platform::item_text(dialog, install_button_id);
    cd = platform::item_checked(dialog, install_cd_id);
    floppy = platform::item_checked(dialog, install_floppy_id);
    // Texts and check marks are read before these clicks, because Exit takes the dialog and its
    // items away. Install comes first and has to leave the dialog open for Exit.
    platform::test::click_item(dialog, install_button_id);
    platform::test::click_item(dialog, install_exit_id);
    return 0;
  });
  open_install_dialog();
  // The umlauts are single Latin-1 bytes, not UTF-8. A hex escape swallows every hex digit after
  // it; here the letter t ends each one.
  EXPECT_EQ(caption, "Installieren zus\xe4tzlicher Bl\xe4tter");
  EXPECT_EQ(install, "Installieren");
  EXPECT_EQ(cd, 1);
  EXPECT_EQ(floppy, 0);
  platform::test::reset();
  language_id = language_english;
}

// The subclassed controls still get their own handling: a close sent to a
// control reaches its own procedure, which destroys it.
TEST(InstallDialog, SubclassedControlsForwardTheirMessages) {
  platform::test::reset();
  // Each flag starts opposite to its expected value, so a hook that never runs cannot pass.
  bool was_window = false, still_window = true;
  platform::test::set_dialog_hook([&](platform::WindowHandle dialog, const platform::DialogSpec&) {
    platform::WindowHandle install = platform::dialog_item(dialog, install_button_id);
    was_window = platform::is_window(install);
    platform::send_message(install, platform::msg_close);
    still_window = platform::is_window(install);
    return 0;
  });
  open_install_dialog();
  EXPECT_TRUE(was_window);
  EXPECT_FALSE(still_window);
  platform::test::reset();
}

TEST(InstallDialog, LogoHandTypeListAndMonthlyNames) {
  platform::Canvas canvas = platform::Canvas::create(200, 100);
  paint_install_logo(canvas, 10, 10);
  EXPECT_EQ(canvas.pixel(70, 62), platform::rgb(255, 255, 0)) << "inside the polygon";
  EXPECT_EQ(canvas.pixel(12, 12), platform::rgb(0, 0, 0)) << "outside its slanted edge";
  int lettering = 0;
  // Counts the dark blue pixels in the 120 by 60 area from the logo's origin. A lower bound rather
  // than an exact count leaves room for differences in letter shapes.
  for (int y = 10; y < 70; ++y)
    for (int x = 10; x < 130; ++x) lettering += canvas.pixel(x, y) == platform::rgb(0, 0, 128);
  EXPECT_GT(lettering, 100) << "the initial and the name";

  const char list[] = "TST,Test deals\r\nPLY,Play practice\r\n";
  // The length leaves out the literal's closing null, which is not part of the list's data.
  read_hand_types_bytes(reinterpret_cast<const unsigned char*>(list), sizeof list - 1);
  platform::DialogSpec spec;
  platform::ControlSpec box;
  box.kind = platform::ControlKind::list_box;
  box.id = 120;
  box.rect = platform::rect_of_size(0, 0, 200, 100);
  spec.controls = {box};
  platform::WindowHandle d = platform::create_modeless_dialog(nullptr, spec, [](platform::WindowHandle, unsigned, std::uintptr_t, std::intptr_t) -> long { return 0; });
  ASSERT_NE(d, nullptr);
  // The lookup goes by code and gives the row: TST is row 0, PLY row 1. The box shows only the
  // names, so chosen_hand_type has to lead from the row back to the code.
  EXPECT_EQ(select_hand_type_list(d, 120, "PLY"), 1);
  EXPECT_EQ(platform::list_count(d, 120), 2);
  EXPECT_EQ(platform::list_text(d, 120, 1), "Play practice");
  EXPECT_EQ(chosen_hand_type(d, 120), "PLY");
  EXPECT_EQ(select_hand_type_list(d, 120, "ply"), -1) << "codes compare exactly";
  platform::destroy_window(d);
  hand_type_last = -1;

  // The cases fix the century split: 39 gives 2039 and 40 gives 1940. Letter case does not matter,
  // text after the two digits is ignored, and a rejected name must leave month and year at 0.
  struct Name {
    const char* text;
    bool ok;
    int month, year;
  } names[] = {{"JAN26", true, 1, 2026}, {"dec40.tpq", true, 12, 1940}, {"Mar39", true, 3, 2039},
               {"JUN2", false, 0, 0}, {"XYZ26", false, 0, 0}, {"", false, 0, 0}};
  for (const Name& n : names) {
    int month = 0, year = 0;
    EXPECT_EQ(parse_month_and_year(n.text, month, year), n.ok) << n.text;
    EXPECT_EQ(month, n.month) << n.text;
    EXPECT_EQ(year, n.year) << n.text;
  }
}

TEST(InstallDialog, StatusTextsByState) {
  language_id = language_english;
  install_state = 0;
  EXPECT_EQ(install_status_text(), "");
  install_state = 1;
  install_skill = 2;
  install_series = 'B';
  install_deal = 14;
  EXPECT_EQ(install_status_text(), "Installing:\nSkill 2  Series B  Deal 14");
  // Skill, series and deal are still set here, yet the finished text must not show them.
  install_state = 2;
  EXPECT_EQ(install_status_text(), "Installation complete.");
  language_id = language_german;
  EXPECT_EQ(install_status_text(), "Installation abgeschlossen.");
  // Polish expects the English wording for this text.
  language_id = language_polish;
  EXPECT_EQ(install_status_text(), "Installation complete.");
  install_state = 0;
  language_id = language_english;
}

}  // namespace

namespace {

TEST(HandGenerator, CommandsWorkOnTheConstraintSets) {
  open_hand_generator();
  for (int seat = 1; seat <= 4; ++seat) EXPECT_EQ(generation_flags[seat], 1);
  EXPECT_EQ(count_ranges[1][0].values[11], 37);
  hand_generator_command(113);  // West
  EXPECT_EQ(hand_generator_seat, 2);
  // A marker value: the copied set must carry the 12, while the fresh set must show 0.
  count_ranges[2][0].values[10] = 12;
  hand_generator_command(123);  // copy to a new set
  EXPECT_EQ(constraint_set_count[2], 2);
  EXPECT_EQ(hand_generator_set, 1);
  EXPECT_EQ(count_ranges[2][1].values[10], 12);
  hand_generator_command(122);  // a fresh set
  EXPECT_EQ(constraint_set_count[2], 3);
  EXPECT_EQ(count_ranges[2][2].values[10], 0);
  hand_generator_command(116);  // set 0, deleted: set 1 moves up
  hand_generator_command(124);
  EXPECT_EQ(constraint_set_count[2], 2);
  EXPECT_EQ(count_ranges[2][0].values[10], 12);
  // The first of these takes the count from 2 to 1; the second finds a single set and leaves the
  // count at 1.
  hand_generator_command(124);
  hand_generator_command(124);  // the only set is reset, not deleted
  EXPECT_EQ(constraint_set_count[2], 1);
  EXPECT_EQ(count_ranges[2][0].values[10], 0);
  // Acts on the seat still selected, West, whose flag was 1 on opening.
  hand_generator_command(104);
  EXPECT_EQ(generation_flags[2], -1);
}

}  // namespace
