// A press on a defender's card while the rules editor picks West's hand moves
// the card to the other defender; without a pick under way it does nothing.
#include "deals/play_editors.h"
#include "platform/test_mode.h"
#include "platform/window.h"
#include "table_fixture.h"

namespace {

using namespace table_fixture;

TEST(EditorPick, APressOnADefendersCardMovesItToTheOtherDefender) {
  english_plain_table();
  deal_cards();
  contract(3, 0, 1);
  play_window_shown = 0;
  create_play_window();
  ASSERT_NE(play_window, nullptr);
  platform::show_window(play_window, platform::Show::normal);
  platform::deliver_pending_messages();
  repaint_play_window(1);
  const platform::Rect ace = card_rects[2][14];  // West's heart ace
  ASSERT_FALSE(ace.empty());
  const int x = ace.left + 3, y = ace.top + 20;

  platform::test::left_down(play_window, x, y);
  platform::test::left_up(play_window, x, y);
  EXPECT_EQ(card_owner[2][14], 2) << "no pick under way";

  defender_rules_last = -1;
  open_rules_editor();
  ASSERT_NE(rules_editor_window, nullptr);
  platform::test::click_item(rules_editor_window, rules_add_rule);
  platform::test::click_item(rules_editor_window, rules_west_hand);
  platform::test::left_down(play_window, x, y);
  platform::test::left_up(play_window, x, y);
  EXPECT_EQ(card_owner[2][14], 4);
  EXPECT_EQ(suit_length[4][2], 1);
  platform::test::click_item(rules_editor_window, rules_done);
  for (int i = 37; i < 50; ++i) EXPECT_NE(defender_rules[0][i], card_code(2, 14)) << "West's hand lost the ace";
  EXPECT_EQ(defender_rules[0][37], card_code(2, 2));

  platform::destroy_window(rules_editor_window);
  defender_rules_last = -1;
  platform::destroy_window(play_window);
  play_window = nullptr;
  play_window_shown = 0;
  platform::set_screen_size_for_tests(0, 0);
}

}  // namespace
