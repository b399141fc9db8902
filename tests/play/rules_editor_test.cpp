// The rules editor's commands, reached without its dialog: adding and
// deleting rules and conditions, the action by seat, suit and rank, and West's
// hand from the table; the texts it would list.
#include <gtest/gtest.h>

#include <cstring>

#include "deals/play_editors.h"
#include "play_fixture.h"

TEST(RulesEditor, CommandsEditTheDealsRules) {
  clear_fixture();
  set_hands("A32.AK2.AK32.432", "KQJT9.QJT.QJ.T95", "654.543.654.AKQJ", "87.9876.T987.876");
  rules_editor_command(rules_add_rule);
  ASSERT_EQ(defender_rules_last, 0);
  char text[400];
  show_rule_text(0, text, sizeof text);
  EXPECT_STREQ(text, "If West is to play\nWest: Pitch\n");
  rules_editor_command(rules_add_condition);
  EXPECT_EQ(defender_rules[0][0], 1);
  rules_editor_command(rules_actor_east);
  rules_editor_command(rules_action_spade + 1);  // Heart
  rules_editor_command(rules_rank_high);
  EXPECT_EQ(defender_rules[0][36], 100 + 2 * 20 + 15);
  rules_editor_command(rules_rank_low + 12);  // the king
  EXPECT_EQ(defender_rules[0][36], 100 + 2 * 20 + 13);
  rules_editor_command(rules_remove_condition);
  EXPECT_EQ(defender_rules[0][0], 0);
  rules_editor_command(rules_west_hand);
  rules_editor_command(rules_done);
  EXPECT_EQ(defender_rules[0][37], card("S9"));
  EXPECT_EQ(defender_rules[0][49], card("CT"));

  rules_editor_command(rules_add_rule);
  EXPECT_EQ(rules_editor_rule, 1);
  rules_editor_list_text(1, text, sizeof text);
  EXPECT_STREQ(text, "Rule 2");
  rules_editor_command(rules_select_first);
  rules_editor_command(rules_delete_rule);
  EXPECT_EQ(defender_rules_last, 0);
  EXPECT_EQ(defender_rules[0][36], 1);  // the second rule moved up
  clear_fixture();
}
