// The rules editor's and the play-tree editor's dialogs, opened by the tests
// since nothing else opens them: their controls by id send the editors'
// commands, the dialogs show the rule or node after each one, hands are picked
// from the table, and the tree editor's steps play and take back the cards.
#include <gtest/gtest.h>

#include "deals/play_editors.h"
#include "platform/controls.h"
#include "platform/test_mode.h"
#include "script/match_record.h"
#include "script/token_state.h"
#include "play_fixture.h"

namespace {

using platform::test::choose_item;
using platform::test::click_item;

void show_all_hands() {
  for (int seat = 1; seat <= 4; ++seat) seat_visibility[seat] = -1;
}

TEST(EditorDialogs, RulesDialogEditsTheRules) {
  clear_fixture();
  set_hands("A32.AK2.AK32.432", "KQJT9.QJT.QJ.T95", "654.543.654.AKQJ", "87.9876.T987.876");
  open_rules_editor();
  platform::WindowHandle d = rules_editor_window;
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(platform::window_text(d), "Rules");
  EXPECT_EQ(platform::list_count(d, rules_list_id), 0);
  EXPECT_FALSE(platform::item_enabled(d, rules_delete_rule));
  EXPECT_FALSE(platform::item_visible(d, rules_done));

  click_item(d, rules_add_rule);
  EXPECT_EQ(platform::list_count(d, rules_list_id), 1);
  EXPECT_EQ(platform::list_selection(d, rules_list_id), 0);
  EXPECT_EQ(platform::item_text(d, rules_text_id), "If West is to play\nWest: Pitch\n");
  EXPECT_EQ(platform::item_checked(d, rules_action_pitch), 1);
  EXPECT_FALSE(platform::item_enabled(d, rules_rank_low)) << "a pitch has no rank";

  click_item(d, rules_action_spade + 1);  // Heart
  EXPECT_EQ(platform::item_checked(d, rules_rank_low), 1);
  click_item(d, rules_rank_low + 12);  // the king
  click_item(d, rules_actor_east);
  EXPECT_EQ(defender_rules[0][36], 100 + 2 * 20 + 13);
  EXPECT_EQ(platform::item_text(d, rules_text_id), "If West is to play\nEast: Heart K\n");
  EXPECT_EQ(platform::item_checked(d, rules_actor_east), 1);
  click_item(d, rules_add_condition);
  EXPECT_EQ(platform::item_text(d, rules_text_id), "If West is to play\nAND West is to play\nEast: Heart K\n");

  // West's hand from the table: the spade nine to East, East's heart nine to West.
  EXPECT_EQ(editor_pick_card(1, 9), 0) << "no pick under way";
  click_item(d, rules_west_hand);
  EXPECT_TRUE(platform::item_visible(d, rules_done));
  EXPECT_FALSE(platform::item_enabled(d, rules_add_rule));
  EXPECT_EQ(editor_pick_card(1, 9), 1);
  EXPECT_EQ(editor_pick_card(2, 9), 1);
  EXPECT_EQ(editor_pick_card(1, 14), 0) << "South's card stays";
  EXPECT_EQ(suit_length[2][1], 4);
  click_item(d, rules_done);
  EXPECT_FALSE(platform::item_visible(d, rules_done));
  bool west_has_h9 = false, west_has_s9 = false;
  for (int i = 37; i < 50; ++i) {
    west_has_h9 = west_has_h9 || defender_rules[0][i] == card("H9");
    west_has_s9 = west_has_s9 || defender_rules[0][i] == card("S9");
  }
  EXPECT_TRUE(west_has_h9);
  EXPECT_FALSE(west_has_s9);

  // A second rule; choosing the first in the list deals its West hand again.
  click_item(d, rules_add_rule);
  EXPECT_EQ(platform::list_count(d, rules_list_id), 2);
  EXPECT_EQ(platform::item_checked(d, rules_actor_west), 1) << "the new rule's actor is West";
  card_owner[2][9] = 4;
  card_owner[1][9] = 2;
  choose_item(d, rules_list_id, 0);
  EXPECT_EQ(rules_editor_rule, 0);
  EXPECT_EQ(card_owner[2][9], 2);
  EXPECT_EQ(card_owner[1][9], 4);
  EXPECT_EQ(platform::item_checked(d, rules_actor_east), 1);

  click_item(d, rules_delete_rule);
  EXPECT_EQ(platform::list_count(d, rules_list_id), 1);
  open_rules_editor();
  EXPECT_EQ(rules_editor_window, d) << "a second open keeps the one dialog";

  // Escape or the frame closes it.
  platform::send_message(d, platform::msg_command, platform::answer_cancel, 0);
  EXPECT_EQ(rules_editor_window, nullptr);
  EXPECT_FALSE(platform::is_window(d));
  clear_fixture();
}

TEST(EditorDialogs, TreeDialogShowsNodesAndStepsPlayTheCards) {
  DealA deal = load_deal_a();
  program_mode = 1;
  declarer = 1;
  dummy = 3;
  show_all_hands();
  start_play();
  open_tree_editor();
  platform::WindowHandle d = tree_editor_window;
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(platform::window_text(d), "LRT");
  EXPECT_EQ(platform::item_text(d, tree_card_id), "SK");
  EXPECT_EQ(platform::item_text(d, tree_who_id), "Who: West");
  EXPECT_EQ(platform::item_text(d, tree_level_id), "Level: 1");
  EXPECT_EQ(platform::item_text(d, tree_west_hand_id), "West: S KQJT9 H QJT D QJ C T95");
  EXPECT_EQ(platform::list_selection(d, tree_type_list_id), node_bound);
  EXPECT_FALSE(platform::item_enabled(d, tree_start_line)) << "the line has its lead";
  EXPECT_FALSE(platform::item_enabled(d, tree_to_parent));

  // Forward plays the lead and North's card; again, East's.
  click_item(d, tree_to_child);
  EXPECT_EQ(tree_editor_node, deal.north_low);
  EXPECT_EQ(card_owner[1][13], -2);
  EXPECT_EQ(card_owner[1][4], -3);
  click_item(d, tree_to_child);
  EXPECT_EQ(tree_editor_node, deal.east);
  EXPECT_EQ(card_owner[1][8], -4);
  EXPECT_EQ(platform::item_text(d, tree_in_trick_id), "In trick: 3");
  // Back takes East's card back.
  click_item(d, tree_to_parent);
  EXPECT_EQ(tree_editor_node, deal.north_low);
  EXPECT_EQ(card_owner[1][8], 4);
  EXPECT_EQ(trick_position, 3);

  // The type from the list; the pitch lists picked from the table.
  choose_item(d, tree_type_list_id, node_free);
  EXPECT_EQ(deal.north_low->node_type, node_free);
  click_item(d, tree_pitch_lists);
  EXPECT_TRUE(platform::item_visible(d, tree_done));
  EXPECT_FALSE(platform::item_enabled(d, tree_to_child));
  EXPECT_EQ(editor_pick_card(4, 9), 1);  // West's club nine to East,
  EXPECT_EQ(editor_pick_card(4, 6), 1);  // East's club six to West
  click_item(d, tree_done);
  EXPECT_FALSE(platform::item_visible(d, tree_done));
  EXPECT_EQ(platform::item_text(d, tree_pitch_id),
            "West pitches: S QJT9 H QJT D QJ C T65\nEast pitches: S 87 H 9876 D T987 C 987");

  click_item(d, tree_add_child);
  EXPECT_EQ(tree_editor_node->parent, deal.north_low);
  EXPECT_EQ(platform::item_text(d, tree_card_id), "--");
  EXPECT_EQ(platform::item_text(d, tree_who_id), "Who: East");
  click_item(d, tree_delete_branch);
  EXPECT_EQ(tree_editor_node, deal.north_low);
  EXPECT_EQ(deal.north_low->last_child, 0);

  platform::destroy_window(d);
  EXPECT_EQ(tree_editor_window, nullptr);
  tree_editor_node = nullptr;
  clear_fixture();
}

}  // namespace

// The "TrickEnd" claim prompt: up to five typed characters give the tricks
// claimed; a match being edited takes them as the board's result and swing.
TEST(TrickEndClaim, TakesUpToFiveCharactersAsTheTricksClaimed) {
  match_editor = 0;
  struct Case {
    const char* typed;
    int taken, tricks;
  } cases[] = {{"9", 1, 9}, {" 7", 1, 7}, {"13", 1, 13}, {"14", 0, -1}, {"x3", 0, -1},
               {"123456", 0, -1}, {"000001", 1, 0}, {"", 0, -1}};
  for (const Case& c : cases) {
    claimed_tricks = -1;
    EXPECT_EQ(take_claimed_tricks(c.typed), c.taken) << c.typed;
    EXPECT_EQ(claimed_tricks, c.tricks) << c.typed;
  }

  // Through the prompt's item handlers: OK with a number ends it, else a beep.
  platform::DialogSpec spec;
  spec.caption = "TrickEnd";
  platform::ControlSpec edit, ok;
  edit.kind = platform::ControlKind::edit_box;
  edit.id = trick_end_claim_id;
  edit.rect = platform::rect_of_size(10, 10, 60, 20);
  ok.kind = platform::ControlKind::push_button;
  ok.id = trick_end_ok_id;
  ok.text = "OK";
  ok.rect = platform::rect_of_size(80, 10, 60, 20);
  spec.controls = {edit, ok};
  platform::test::set_dialog_hook([](platform::WindowHandle d, const platform::DialogSpec&) {
    platform::set_item_text(d, trick_end_claim_id, "ten");
    click_item(d, trick_end_ok_id);
    platform::set_item_text(d, trick_end_claim_id, "10");
    click_item(d, trick_end_ok_id);
    return -1;
  });
  claimed_tricks = -1;
  const int beeps = platform::test::beep_count();
  EXPECT_EQ(platform::run_dialog(nullptr, spec, trick_end_claim_proc), 1);
  EXPECT_EQ(claimed_tricks, 10);
  EXPECT_EQ(platform::test::beep_count() - beeps, 1);
  platform::test::set_dialog_hook(nullptr);
}

TEST(TrickEndClaim, AnEditedMatchTakesTheClaimAsTheBoardsResult) {
  reset_match_record();
  first_board = 1;
  last_board = 1;
  current_board = 1;
  current_room = 1;
  // Board 1, nobody vulnerable: 4S by South making 10 in the open room.
  for (int room = 0; room <= 1; ++room) {
    board_tricks_needed[room][0] = 10;
    board_strains[room][0] = 1;
    board_declarers[room][0] = 1;
    board_doubling[room][0] = 0;
  }
  board_tricks_made[0][0] = 10;
  match_editor = 1;
  claimed_tricks = -1;
  EXPECT_EQ(take_claimed_tricks("9"), 1);
  match_editor = 0;
  EXPECT_EQ(board_tricks_made[1][0], 9);
  EXPECT_EQ(claimed_tricks, -1);
  EXPECT_EQ(board_swings[0], 10) << "420 and 50: 470, ten IMPs to the open room's North-South";
  reset_match_record();
}
