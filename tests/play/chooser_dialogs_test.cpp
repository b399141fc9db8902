// The install dialog, opened by a test since nothing else opens it: its texts
// in the current language, CD-ROM chosen, Install changing nothing and Exit
// closing it; the status texts for the states nothing sets.
#include <gtest/gtest.h>

#include <string>

#include "deals/deal_tools.h"
#include "deals/hand_generator.h"
#include "deals/install_dialog.h"
#include "platform/controls.h"
#include "platform/test_mode.h"
#include "shell/languages.h"

namespace {

TEST(InstallDialog, ShowsItsTextsAndClosesWithExit) {
  platform::test::reset();
  language_id = language_german;
  std::string caption, install;
  int cd = -1, floppy = -1;
  platform::test::set_dialog_hook([&](platform::WindowHandle dialog, const platform::DialogSpec& spec) {
    caption = spec.caption;
    install = platform::item_text(dialog, install_button_id);
    cd = platform::item_checked(dialog, install_cd_id);
    floppy = platform::item_checked(dialog, install_floppy_id);
    platform::test::click_item(dialog, install_button_id);
    platform::test::click_item(dialog, install_exit_id);
    return 0;
  });
  open_install_dialog();
  EXPECT_EQ(caption, "Installieren zus\xe4tzlicher Bl\xe4tter");
  EXPECT_EQ(install, "Installieren");
  EXPECT_EQ(cd, 1);
  EXPECT_EQ(floppy, 0);
  platform::test::reset();
  language_id = language_english;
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
  install_state = 2;
  EXPECT_EQ(install_status_text(), "Installation complete.");
  language_id = language_german;
  EXPECT_EQ(install_status_text(), "Installation abgeschlossen.");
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
  hand_generator_command(124);
  hand_generator_command(124);  // the only set is reset, not deleted
  EXPECT_EQ(constraint_set_count[2], 1);
  EXPECT_EQ(count_ranges[2][0].values[10], 0);
  hand_generator_command(104);
  EXPECT_EQ(generation_flags[2], -1);
}

}  // namespace
