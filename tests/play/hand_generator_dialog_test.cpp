// The constraint dialog's procedure, run over a stand-in of its controls since
// its own template does not exist: opening it shows nothing; the check boxes
// show the seats' flags, the buttons send the commands, 2 closes it.
#include <gtest/gtest.h>

#include "deals/deal_tools.h"
#include "deals/hand_generator.h"
#include "platform/controls.h"
#include "platform/test_mode.h"

namespace {

TEST(HandGeneratorDialog, OpensNothingAndItsProcedureSendsTheCommands) {
  platform::test::reset();
  int hooked = 0;
  platform::test::set_dialog_hook([&](platform::WindowHandle, const platform::DialogSpec&) { return ++hooked; });
  open_hand_generator();
  EXPECT_EQ(hooked, 0) << "no template, no dialog";

  platform::DialogSpec spec;
  spec.caption = "HandGen";
  for (unsigned id = 103; id <= 106; ++id) {
    platform::ControlSpec box;
    box.kind = platform::ControlKind::check_box;
    box.id = id;
    spec.controls.push_back(box);
  }
  for (unsigned id : {2u, 111u, 113u, 122u}) {
    platform::ControlSpec button;
    button.kind = platform::ControlKind::push_button;
    button.id = id;
    spec.controls.push_back(button);
  }
  int west_box = -1;
  platform::test::set_dialog_hook([&](platform::WindowHandle dialog, const platform::DialogSpec&) {
    EXPECT_EQ(platform::item_checked(dialog, 103), 1);
    platform::test::click_item(dialog, 104);  // West's flag off
    west_box = platform::item_checked(dialog, 104);
    platform::test::click_item(dialog, 113);  // West's sets
    platform::test::click_item(dialog, 122);  // a new set
    platform::test::click_item(dialog, 2);
    return 0;
  });
  EXPECT_EQ(platform::run_dialog(nullptr, spec, hand_generator_proc), 2);
  EXPECT_EQ(west_box, 0);
  EXPECT_EQ(generation_flags[2], -1);
  EXPECT_EQ(hand_generator_seat, 2);
  EXPECT_EQ(constraint_set_count[2], 2);
  platform::test::reset();
}

}  // namespace
